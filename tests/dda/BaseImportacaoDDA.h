#pragma once

// A private database with the rows an import needs, the shared connection "Data_Base" on it,
// and scripted dialogs.

#include "dda/ImportacaoDDA.h"
#include "platform/db/Database.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/dda/GeradorArquivoDDA.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

struct pg_conn;

class BaseImportacaoDDA : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the shared connection.
    void sql(const QString &texto);
    // Each row of the query as its columns joined by '|' (null as "null").
    QStringList linhas(const QString &select);
    int conta(const QString &tabela);
    // Rows as another connection sees them: what has been committed.
    int contaComitado(const QString &tabela);

    QString grava(const QByteArray &conteudo, const QString &nome = QStringLiteral("retorno.ret"));
    // A fresh script; the old one must go first, as each puts back the responder it found.
    void novosDialogos();
    JanelaImportacaoDDA janela(const QString &arquivo, qint64 empresaFiltro = 0);

    std::unique_ptr<kv::db::Database> db;
    pg_conn *conexao = nullptr;
    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    QTemporaryDir pasta;
    QStringList chamadasJanela; // hooks of the window, in order
};
