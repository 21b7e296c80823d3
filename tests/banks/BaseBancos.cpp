/*
 * Gives each test the same small bank registry and drives the list and record windows over it.
 * SetUp empties and refills the tables and creates the look-up dialog, but no list: abreLista must
 * run before vaiPara or altera, which both work through `lista`. banco and layout query the
 * database itself, so they see what was stored and not what a window still holds.
 */
#include "tests/banks/BaseBancos.h"

#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"

void BaseBancos::SetUp()
{
    BancoTeste::SetUp();
    db->setLogEnabled(false);
    dialogos = std::make_unique<kv::ui::testing::TestDialogs>();
    exec(QStringLiteral("TRUNCATE kalvo_fin.banco, kalvo_fin.agencia, kalvo_fin.conta_corrente, "
                        "kalvo_fin.tipo_codbar, kalvo_fin.config_boleto"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome, home_page, largura, "
                        "quantidade_linhas, quantidade_cheques) VALUES "
                        "(237, 'BRADESCO', 'www.bradesco.com.br', 80, 22, 1), "
                        "(341, 'ITAU', NULL, 80, 22, 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                        "VALUES (1, 237, '1234'), (2, 341, '0789')"));
    // An account reaches its bank through its agency: account 5 belongs to agency 2 of bank 341,
    // accounts 11 and 12 to agency 1 of bank 237.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente (sequencial_conta_corrente, "
                        "sequencial_agencia, numero_conta, nome) VALUES "
                        "(5, 2, '12345-6', 'ITAU MOVIMENTO'), (11, 1, '12345-6', 'BRADESCO MOVIMENTO'), "
                        "(12, 1, '98765-4', 'BRADESCO COBRANCA')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, "
                        "codigo_barra_padrao) VALUES (3, 237, 'BOLETO BRADESCO', 1), "
                        "(4, 237, 'CONVENIO', 0), (7, 341, 'BOLETO ITAU', 1)"));
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
}

void BaseBancos::TearDown()
{
    // Still null in a test that never called abreLista; deleting null does nothing.
    delete lista;
    lista = nullptr;
    delete F_PesquisaGlobal5.data();
    dialogos.reset();
}

void BaseBancos::abreLista()
{
    lista = kv::ui::createWindow<TF_Banco>();
    F_Banco = lista;
    lista->FormShow();
}

void BaseBancos::vaiPara(int codigo)
{
    // A failed ASSERT leaves only this function: the calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("CODIGO_BANCO"), codigo));
}

void BaseBancos::altera(const std::function<void(TF_BancoDetalhe &)> &passo)
{
    // `passo` is captured by reference, which holds because the click below runs it before altera
    // returns.
    dialogos->answerModal([&](QDialog &) {
        passo(*F_BancoDetalhe);
        return 0;
    });
    lista->B_Altera->Click();
}

QString BaseBancos::banco(int codigo, const QString &colunas)
{
    // A NULL column vanishes from the result with its separator: 'A', NULL, 'B' reads "A|B".
    return valor(QStringLiteral("SELECT concat_ws('|', %1) FROM kalvo_fin.banco WHERE codigo_banco = %2")
                     .arg(colunas)
                     .arg(codigo));
}

QStringList BaseBancos::layout(int codigo)
{
    // The '-' keeps a NULL order or type visible, so the other parts keep their place.
    return primeiraColuna(QStringLiteral(
        "SELECT concat_ws(' ', tipo, coalesce(CAST(ordem AS text), '-'), nome_campo, posicao || '/' || tamanho, "
        "coalesce(CAST(id_tipo_codbar AS text), '-')) FROM kalvo_fin.config_boleto WHERE codigo_banco = "
        "%1 ORDER BY tipo, ordem, sequencial_config_boleto").arg(codigo));
}
