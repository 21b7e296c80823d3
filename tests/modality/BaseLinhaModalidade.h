#pragma once

// A modality line on the test's own database, as the modality window holds it: a row of the
// title's modality lines with the columns the line query joins in (supplier bank name, modality
// bank name, INSS code and description), put in insert or edit state. The session works as the
// module does, as kalvo_user. Dialogs are scripted and recorded.

#include "modality/LinhaModalidade.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <memory>

class BaseLinhaModalidade : public kvtest::BancoTeste
{
protected:
    using Valores = QList<QPair<const char *, QVariant>>;

    void SetUp() override;
    void TearDown() override;

    // A supplier with its bank, entity and PIX key; a title of it; returns the title's key.
    qint64 titulo(const QVariant &bancoFornecedor = {}, const QString &observacaoPagfor = {},
                  const QString &tipoChave = {}, const QString &chave = {});
    // An active (or inactive) account of the title supplier's entity at a bank.
    void contaEntidade(const QVariant &banco, bool ativa = true);
    // A bank of the registry; `remessa` false leaves it out of electronic remittance.
    void banco(int codigo, const QString &nome, const QString &leiaute, bool remessa = true);

    // A stored line of the title with the given values, opened in edit state; or a new line
    // of the title in insert state with the values written.
    void editaLinha(qint64 tituloChave, const Valores &valores = {});
    void novaLinha(qint64 tituloChave, const Valores &valores = {});

    LinhaModalidade linha() const { return LinhaModalidade(*q); }
    // "COLUMN=value" for each column, joined by " | " (null as <null>).
    QString colunas(const QStringList &nomes) const;

    std::unique_ptr<kv::db::Query> q;
    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    qint64 fornecedor = 0;
    qint64 idLinha = 0;

private:
    void abre(qint64 id);
};
