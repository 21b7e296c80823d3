#pragma once

// The cost allocation and the installments on a private database: a title query standing in
// for the detail window's Q_TituloPagar, the detail window's operations on it, and a company,
// supplier, species, commitments and cost objects that the connected user may use.

#include "payables/CustoTituloPagar.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QStringList>
#include <memory>

class BaseCusto : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A title of company 1, supplier 10, species NF (allocation required); returns its key.
    qint64 titulo(const QString &valor, const QString &numero = QStringLiteral("1234-1/3"),
        const QString &extras = {});
    // An allocation line stored for a title.
    void linha(qint64 titulo, int empenho, const QVariant &objeto, const QString &valor,
        const QString &origem = {});
    // Opens the title query on a title (and the allocation on it), optionally into edit.
    void abre(qint64 chave, bool editar = true);
    // The stored lines of a title: "empenho/objeto=valor" by key order, joined by ", ".
    QString linhas(qint64 titulo);
    // Runs an owner statement (fixture set-up after the role was taken).
    void comoDono(const QString &sql);

    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    kv::db::Query Q_TituloPagar { QStringLiteral("Data_Base") };
    kv::db::UpdateSQL Upd_TituloPagar;
    kv::ui::Window *janela = nullptr;
    QWidget *pagina = nullptr;
    CustoTituloPagar *custo = nullptr;
    TituloPagarHospedeiro host;
    bool ativa = true;
    int plano = 0;
    QList<qint64> reabertos;
    int origemAvulso = 0;
    std::function<void()> falhaAoGravar;
};
