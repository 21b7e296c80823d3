#pragma once

// The occurrence and attachment tabs on a private database, hosted by a bare window with the
// two pages, over a title record that stands for the detail window's: a cached query on one
// title, saved by a counting Grava, refreshed by a counting AtualizaTituloDoBanco. The session
// works as the module does, as kalvo_user; only emptying the tables needs the owner.

#include "payables/AbasOcorrenciaAnexos.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QPointer>

#include <memory>

class BaseTitulo : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A title of company 1; returns its key.
    qint64 titulo(const QString &numero, const QString &numeroBanco = {},
                  const QString &dataBaixa = {}, const QString &notaEntrada = {});
    // Opens the title record on that title and both tabs for it.
    void abre(qint64 chave);
    // The login user, as the module reads it.
    QString usuario();

    kv::db::Query qTitulo;
    kv::db::UpdateSQL updTitulo;
    LigacaoTitulo ligacao;
    int gravacoes = 0;
    int atualizacoes = 0;
    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    QPointer<kv::ui::Window> janela;
    kv::ui::TabSheet *abaOcorrencias = nullptr;
    kv::ui::TabSheet *abaAnexos = nullptr;
    AbasOcorrenciaAnexos abas;
};
