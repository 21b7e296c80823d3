#pragma once

#include "framework/NumEdit.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <QPointer>
#include <QVariant>

// "Copiar Configuração do Boleto de um Banco para Outro": copies the current bank's layout
// rows of the ticked kinds onto another bank, replacing that bank's rows of those kinds.
class TF_BancoCopiaConfigBoleto : public kv::ui::Window
{
    Q_OBJECT

public:
    explicit TF_BancoCopiaConfigBoleto(QWidget *owner = nullptr);

    kv::ui::Label *L_BancoOrigem;
    kv::ui::Label *L_NomeBancoOrigem;
    kv::ui::CheckBox *CheckBox1;
    kv::ui::CheckBox *CheckBox2;
    TNumEdit *NumEdit1;
    kv::ui::SpeedButton *b_banco;
    kv::ui::Label *Label36;
    kv::ui::Button *B_Ok;
    kv::ui::Button *B_Cancel;

    // The source bank, shown before the dialog opens.
    void DefineOrigem(const QVariant &codigoBanco, const QString &nome);

    static inline const QString MensagemSemTipo
        = QStringLiteral("Marque o tipo de origem (Código de Barras ou Linha Digitável) a copiar!");

    void FormShow();
    void B_OkClick();
    void b_bancoClick();
    void NumEdit1Exit();

private:
    QVariant m_origem;
};

inline QPointer<TF_BancoCopiaConfigBoleto> F_BancoCopiaConfigBoleto;
