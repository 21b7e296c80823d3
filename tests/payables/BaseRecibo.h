#pragma once

// The receipts on a private database, run as the module runs (kalvo_user): one company, two
// suppliers and a customer, settlement types, a bank account with its movements, and helpers
// that add titles and their payments. The list's query stands in for the title list window.

#include "payables/SelecaoTitulos.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QDate>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

// A script whose accepted print dialogs print into a PDF file (or, with falhaImpressao, onto a
// printer that cannot start).
class DialogosPdf : public kv::ui::testing::TestDialogs
{
public:
    QString arquivo;
    bool falhaImpressao = false;
    bool print(QPrinter &printer, const QString &title) override;
};

class BaseRecibo : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    void layout(const QString &valor);
    // A title of a supplier (or of a customer when cliente is set); returns its key.
    qint64 titulo(int fornecedor, const QString &numero, const QString &valor,
                  const QDate &baixa = {}, const QVariant &cliente = {},
                  const QString &observacao = {});
    // A payment through a new bank movement; tipo 1 "PAGAMENTO BANCARIO" (B), 29
    // "COMPENSACAO" (C), 7 "DEVOLUCAO" (a type a receipt does not name).
    void pagamento(qint64 titulo, const QDate &data, const QString &valor, int tipo = 1,
                   const QString &documento = QStringLiteral("000123"), const QString &observacao = {});
    void pagamentoFatura(qint64 titulo, const QDate &data, const QString &valor);

    // Opens the list and puts its current row on `atual`; the selection holds `chaves`.
    SelecaoTitulos selecao(const QList<qint64> &chaves, qint64 atual);
    // Runs the receipt action to the printer; the PDF's text with its whitespace collapsed,
    // pages separated by " | ".
    QString imprimeRecibo(const SelecaoTitulos &s);
    // Answers the date dialog with a typed text and OK.
    void respondeData(const QString &texto);
    int ocorrencias(const QString &texto, const QString &trecho) const;

    std::unique_ptr<DialogosPdf> dialogos;
    kv::db::Query lista;
    TF_Titulo_Pagar_DataPagamento *janela = nullptr;
    QTemporaryDir pasta;
    QDate hoje; // the server's day, read in SetUp
};
