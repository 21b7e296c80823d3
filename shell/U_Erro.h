#pragma once

#include "platform/ui/MenuItem.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QPointer>

namespace kv::db {
class Database;
}

#include <exception>
#include <functional>

// The application's exception window: every error that leaves an event handler ends here. The
// database turns the technical text into a message for the user; the technical text is kept
// for copying. Errors of the online accounting postings ("CTB_ONLINE") are listed as
// accounting inconsistencies instead, and cleared afterwards.
class TF_Erro : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Erro(QWidget *owner = nullptr);

    kv::ui::Memo *Memo1;
    kv::ui::SpeedButton *SpeedButton1;
    kv::ui::PopupMenu *PopupMenu1;
    kv::ui::MenuItem *Copiarinformaestcnicas1;
    kv::ui::MenuItem *Fechar1;
    // The technical message of the last error shown (secrets masked).
    QString sMensagemTecnica;

    // The exception handler that DBSync installs. When the user's text cannot be had from
    // the database, the error's own text is shown.
    void Translate(std::exception_ptr E);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    // The clipboard text: the shown message and the technical one under their headings.
    QString InformacoesTecnicas() const;

    // The width of the coloured band down the left edge.
    static constexpr int LarguraFaixa = 56;

protected:
    // A borderless white window over a white grid: a frame and a band with the error icon
    // set it apart.
    void paintEvent(QPaintEvent *event) override;

private:
    static QString MensagemUsuario(kv::db::Database &db, const QString &erro);
};

// Owned by the application object; LibExit frees it.
inline QPointer<TF_Erro> F_Erro;

// Shows the accounting inconsistencies of the session (creates the list window, opens it when
// it has rows, releases it). The framework installs it at load; without it nothing is listed,
// but the inconsistencies are still recorded and cleared.
using ListaInconsistencias = std::function<void()>;
void DefineListaInconsistencias(ListaInconsistencias lista);
// The unload handler's release of what DefineListaInconsistencias installed.
void LiberaListaInconsistencias();

// The text with passwords and connection secrets masked, for anything shown, copied or logged.
QString OcultaSegredos(const QString &texto);

namespace R61940_KV27315 {
// Load-time creation and LibExit's release of F_Erro.
void CriaF_Erro();
void LiberaF_Erro();
// What DBSync installs as the application's exception handler.
void InstalaTratadorExcecoes();
} // namespace R61940_KV27315
