#pragma once

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class GridControl;

// "Vencimentos da Nota de Entrada": every payable title of one entry invoice with its due
// date and its open and paid amounts, read-only. The opener sets the invoice before showing;
// created per use and released afterwards.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    qint64 pb_Sequencial_Nota_Entrada = 0;

    kv::db::Query Q_VencimentosNotaEntrada{QStringLiteral("Data_Base")};
    kv::db::DataSource DS_VencimentosNotaEntrada;
    GridControl *DBGrid1;

    void FormShow();
    void Q_VencimentosNotaEntradaBeforeOpen();
};

// "&Vencimentos" of the invoice group: the due dates of the invoice, when there is one.
void MostraVencimentosNotaEntrada(qint64 sequencialNotaEntrada, QWidget *owner = nullptr);
