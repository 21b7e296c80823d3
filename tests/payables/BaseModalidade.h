#pragma once

// The modality tab on a private database, hosted by a bare window with its page, over a title
// record that stands for the detail window's: a cached query on one title whose net, open and
// updated values the test chooses, saved by a counting Grava. The session works as the module
// does, as kalvo_user; only emptying the tables needs the owner.

#include "payables/ModalidadesTitulo.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <QPointer>

#include <memory>

namespace kvtest {

struct ValoresTitulo
{
    double valor = 100;
    double aberto = 100;
    double atualizado = 100;
    double liquido = 100;
};

class BaseModalidade : public BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A title of company 1 and supplier 500 (payee `favorecido` when not 0); returns its key.
    qint64 titulo(const QString &dataBaixa = {}, qint64 favorecido = 0);
    // A line written directly; returns its key. `extra` holds further "column = value" pairs
    // as column and value lists.
    qint64 linha(qint64 chave, double valor, const QString &colunas = {}, const QString &valores = {});
    // Opens the title record with these values and builds the tab for it (without opening the
    // lines: call abreLinhas).
    void abre(qint64 chave, const ValoresTitulo &v = {});
    void abreLinhas() { aba->Abre(chaveTitulo); }

    kv::db::Query qTitulo;
    kv::db::UpdateSQL updTitulo;
    LigacaoModalidade ligacao;
    qint64 chaveTitulo = 0;
    int gravacoes = 0;
    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    QPointer<kv::ui::Window> janela;
    kv::ui::TabSheet *pagina = nullptr;
    ModalidadesTitulo *aba = nullptr;
};

} // namespace kvtest
