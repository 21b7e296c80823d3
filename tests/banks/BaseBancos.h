#pragma once

// The bank registry on a private database: banks 237 and 341 with agencies and accounts (the
// account number 12345-6 exists at both banks, 341's first), bar-code types and a few layout
// rows; the shared look-up dialog.

#include "banks/U_Banco.h"
#include "banks/U_BancoDetalhe.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"
#include "tests/shell/BancoTeste.h"

#include <functional>
#include <memory>

class BaseBancos : public kvtest::BancoTeste
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The list window with its rows read, as showing it does.
    void abreLista();
    // Moves the list to a bank.
    void vaiPara(int banco);
    // Opens the record window of the list's current bank ("Altera") and runs `passo` while it
    // shows; `passo` ends it (save, "Sair"), or the window ends when `passo` returns.
    void altera(const std::function<void(TF_BancoDetalhe &)> &passo);
    // A bank's stored row: the columns given, joined by '|'.
    QString banco(int codigo, const QString &colunas);
    // A bank's layout rows, one per line: "tipo ordem nome posicao/tamanho tipocodbar".
    QStringList layout(int codigo);

    std::unique_ptr<kv::ui::testing::TestDialogs> dialogos;
    TF_Banco *lista = nullptr;
};
