#pragma once

// The DDA window on a private database: two companies, suppliers of two CNPJ roots, the
// installation's parameter row and helpers to add imported files, documents and titles.

#include "dda/U_IntegracaoDDA.h"
#include "framework/GridControl.h"
#include "platform/ui/EditData.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BaseJanelaDDA : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The parameter row: bank type, layout, similarity, margin.
    void parametros(const QString &tipoBanco, const QString &layout, int similaridade = 0,
                    const QString &margem = QStringLiteral("5"));
    // An imported file of a bank and company dated `dias` days before today; returns its id.
    qint64 arquivo(int banco, int empresa = 1, int dias = 0);
    // A document of supplier 10 (root 12345678); returns its id.
    qint64 documento(qint64 arquivo, const QString &valor, const QString &vencimento = {},
                     const QVariant &titulo = {}, const QString &modalidade = QStringLiteral("31"));
    // An open title of a supplier in company 1; returns its key.
    qint64 titulo(const QString &valor, const QString &vencimento = QStringLiteral("2030-01-10"),
                  int fornecedor = 10, int empresaLocal = 1);

    // Opens the window as FormShow does, with the period widened to `dias` days back.
    void abre(int dias = 1);
    // The listing, one row per line: the fields given, joined by '|'.
    QStringList listagem(const QStringList &campos);
    // Moves the listing to a document.
    void vaiPara(qint64 item);
    // The title keys ("Chave Título") a list of the title picker shows, in its order.
    static QStringList chavesTitulo(kv::db::Query &lista);
    // Opens the title picker from the current document's title cell and picks with "&OK" from
    // the similar titles, which have the focus; returns the keys that list showed.
    QStringList escolheSimilar();
    // Stored columns of a document and the package calls made, one per line.
    QString item(qint64 id);
    QStringList chamadas();
    QStringList ocorrencias();
    // A fresh script; the old one goes first, as each puts back the responder it found.
    void novosDialogos();
    // A Bradesco 500 return file of one document, dated 15/03/2024 for company 1's CNPJ, written
    // to a folder of the test; returns its path.
    QString retornoGerado();

    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    TF_IntegracaoDDA *janela = nullptr;
    QTemporaryDir temporaria; // what retornoGerado writes
};
