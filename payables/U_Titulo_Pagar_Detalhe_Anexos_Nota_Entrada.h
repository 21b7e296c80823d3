#pragma once

#include "framework/C_Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class GridControl;

// "Titulo Pagar Detalhe Anexos Nota Entrada": read-only, the attachments of an entry invoice
// together with those of the titles that pay it. Created per use and released afterwards.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    kv::db::Query Q_NotaEntradaAnexos{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_NotaEntradaAnexos;
    GridControl *cxGridAnexosNotaEntrada;

    void Abre(qint64 sequencialNotaEntrada);
    // The link of the "Arquivo" column: opens the current attachment from its own table.
    void NOME_ARQUIVOClick();
};

// "Anexos" of the invoice group (B_AnexosNotaEntrada): shows the invoice's attachments, or
// says that it has none.
void MostraAnexosNotaEntrada(qint64 sequencialNotaEntrada);
