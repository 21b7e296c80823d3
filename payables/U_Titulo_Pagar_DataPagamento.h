#pragma once

#include "framework/C_Filter.h"
#include "payables/SelecaoTitulos.h"
#include "platform/core/Money.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/text/Extenso.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class EditData;
struct FolhaRecibo;

// The payment receipts of the payable-title list: the receipt layouts, their queries and the
// small dialog that asks for the payment date of the layouts printed per payment day. The list
// window owns one instance and calls Recibo from its receipt button.
class TF_Titulo_Pagar_DataPagamento : public TFilter
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    kv::ui::Label *Label1;
    EditData *data_pagamento;

    kv::text::Extenso Extenso1;
    // Total of the receipt being printed (layouts of a payment day).
    kv::Money v_valor_titulo;
    // Always "N": receipts state the titles' own net values.
    QString v_lista_valor_liquidado = QStringLiteral("N");

    kv::db::Query Q_Recibo;
    kv::db::Query Q_Pagamento;
    kv::db::Query Q_FormaPagamento;
    kv::db::Query Q_HistoricoPagamento;
    kv::db::Query Q_Recibo_layoutA;
    kv::db::Query Q_Empresa_Report;
    kv::db::Query Q_Firma;

    kv::report::Report ppReport1;   // "LAYOUT_B"
    kv::report::Report ppReport2;   // "LAYOUT_C"
    kv::report::Report ppReport3;   // "LAYOUT_D"
    kv::report::Report ppReport4;   // the default layout
    kv::report::Report ppReport5;   // "LAYOUT_E"
    kv::report::Report ppRLayout_F; // "LAYOUT_F"

    // The receipt action of the list ("&Recibo"): previews the receipts of the selected titles
    // when naTela, else sends them to the printer (after the print dialog).
    void Recibo(const SelecaoTitulos &selecao, bool naTela);

    void B_OKClick();

    // The report of a configured layout value (the default layout for any unknown value).
    kv::report::Report &RelatorioDoLayout(const QString &layout);
    static bool LayoutComData(const QString &layout);
    // The date given to the receipt queries: the typed date when it lies between 01/01/1970
    // and today + 3650 days, else none.
    static QDate DataConsulta(const QDate &digitada, const QDate &hoje);
    // The settlement wording of a payment day by the first payment row of the receipt.
    static QString TextoQuitacao(int qtdBaixas, const QDate &dataBaixa, const QDate &dataPagamento);
    // The last payment date of a title by a settlement type that names a receipt; invalid when
    // there is none.
    static QDate UltimoPagamento(qint64 titulo);

    // Reopened for a receipt's supplier, settlement state and company (see the queries).
    void AbrePagamento(const QVariant &fornecedor, const QVariant &baixaLiquidada,
                       const QVariant &empresa);
    void AbreFormaPagamento(const QVariant &fornecedor, const QVariant &baixaLiquidada,
                            const QVariant &empresa);
    // baixaLiquidada null: every state.
    void AbreHistoricoPagamento(const QDate &dia, const QVariant &fornecedor,
                                const QVariant &baixaLiquidada);

    // What a payment-day receipt states, from Q_HistoricoPagamento.
    struct Quitacao
    {
        QString texto;
        QStringList descricoes;
        // Observation lines with the title label beside each (empty for a repeated title).
        QStringList observacoes;
        QStringList titulosObservacao;
    };
    Quitacao LeQuitacao(int maxDescricoes, int maxObservacoes);

private:
    void montaRelatorios();
    void abreRecibo(const QString &layout, const QDate &data);
    void abreEmpresa(const QVariant &empresa);
    void imprime(kv::report::Report &relatorio, bool naTela);

    QDate m_dataConsulta;
    QString m_layout;
    // The printed items and how each one's text is made, per report.
    std::vector<std::unique_ptr<FolhaRecibo>> m_folhas;
};
