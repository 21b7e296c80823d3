#pragma once

// The payable-title list on a private database: two companies, the national currency and the
// dollar, the species "DUP", "TIT" and "NF" (the first two allowed to the connected user),
// suppliers, and helpers to add titles. The fixture writes as the owner; the window then runs
// as the module does, as kalvo_user.

#include "payables/U_Titulo_Pagar.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QDate>
#include <QStringList>

#include <memory>

class BaseTituloPagar : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    struct Titulo
    {
        QString numero = QStringLiteral("NF-1");
        int empresa = 1;
        int fornecedor = 10;
        QString valor = QStringLiteral("100.00");
        QDate vencimento = QDate::currentDate().addDays(10);
        QDate baixa;          // invalid: open
        QString especie = QStringLiteral("1");
        QString origem = QStringLiteral("D");
        QString usuario;      // empty: the connected user
        int indice = 1;
    };
    // Inserts a title and returns its key.
    qint64 titulo(const Titulo &t);
    qint64 titulo(const QString &numero, const QDate &vencimento, const QDate &baixa = {});
    // A title whose exchange closing is already as a national-currency title keeps it, so that
    // showing it changes nothing.
    qint64 tituloLimpo(const Titulo &t);
    qint64 tituloLimpo();
    // One column of a stored title, as text.
    QString armazenado(qint64 chave, const QString &coluna);

    // Switches to the module's role; fixture rows must be written before.
    void comoModulo();
    // Creates the list window (as its creator does, without showing it).
    void cria();
    // Opens the query as B_Pesquisa does with the boxes given.
    void lista(bool aberto, bool liquidado, bool vencido);
    // The listed titles' numbers in key order.
    QStringList numeros();
    void novosDialogos();
    // The message boxes shown, without the modal runs.
    QStringList mensagens() const;

    kv::db::Query &q();
    TF_Titulo_Pagar_Detalhe *d();
    // The list's query on one title, as the DDA window opens it (the list window made first
    // when there is none).
    void posiciona(qint64 chave);

    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    TF_Titulo_Pagar *janela = nullptr;
};
