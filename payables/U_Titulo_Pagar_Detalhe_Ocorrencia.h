#pragma once

#include "framework/C_DetailGrid2.h"
#include "payables/LigacaoTitulo.h"
#include "platform/ui/DBControls.h"

namespace kv::db {
class DataSource;
}

// "Detalhes Ocorrências": a new occurrence of the title, on the occurrence tab's query. It only
// ever opens on a new row: recorded occurrences are added or deleted, never changed.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2
{
    Q_OBJECT

public:
    // The controls are bound to `fonte` (DS_HistoricoOcorrencia); the title record of
    // `ligacao` prefills the complements taken from the title.
    TF_Titulo_Pagar_Detalhe_Ocorrencia(kv::db::DataSource &fonte, const LigacaoTitulo &ligacao,
                                       QWidget *owner = nullptr);

    // The edit mask of a date complement: eight digits shown as dd/mm/yyyy, stored bare.
    static const QString MascaraData;

    kv::ui::Label *Label_Data;
    kv::ui::DBDateEdit *AdrockDBDateTimeEdit1;
    kv::ui::Label *Label_Ocorrencia;
    kv::ui::DBEdit *DBEdit1;
    kv::ui::SpeedButton *b_ocorrencia;
    kv::ui::DBText *DBText3;
    kv::ui::Label *Label_Complemento;
    kv::ui::Edit *AdrockMaskEdit1;
    kv::ui::Label *Label_Observacao;
    kv::ui::DBMemo *DBMemo1;

    void FormShow();
    void DBEdit1Exit();
    void b_ocorrenciaClick();
    void AdrockMaskEdit1Change();
    // Focus to the type first, then save and start the next occurrence.
    void B_NovoClick();

    // The complement as it is stored: the digits alone while a date mask is on.
    QString ComplementoDigitado() const;

private:
    void mascara(const QString &mascara);
    kv::db::Field *campo(const QString &nome) const;

    kv::db::DataSource &m_fonte;
    LigacaoTitulo m_ligacao;
    QString m_mascara;
    bool m_limitando = false;
};
