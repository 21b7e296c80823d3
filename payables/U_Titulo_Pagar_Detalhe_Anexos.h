#pragma once

#include "framework/C_DetailGrid5.h"
#include "platform/ui/DBControls.h"

namespace kv::db {
class DataSource;
}

// "Título Pagar Detalhe Anexos": one attachment of the title, on the attachment tab's query.
// The file chosen here is read when the row is saved (by the tab's after-post rule).
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(kv::db::DataSource &fonte, QWidget *owner = nullptr);

    kv::ui::Label *Label_Arquivo;
    kv::ui::DBEdit *edtArquivo;
    kv::ui::SpeedButton *B_Anexo;
    kv::ui::Label *Label_Descricao;
    kv::ui::DBMemo *edtDescricao;

    // The full path of the file chosen in this use of the window; empty when none was chosen.
    QString arquivoAnexado;

    void FormShow();
    void B_AnexoClick();
    // Focus to the file first, then save and start the next attachment.
    void B_NovoClick();

private:
    kv::db::DataSource &m_fonte;
    bool m_limitando = false;
};
