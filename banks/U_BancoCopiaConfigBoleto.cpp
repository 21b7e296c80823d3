/*
 * Copies boleto layout rows in CONFIG_BOLETO from one bank to another, for the bar code (TIPO 0),
 * the Linha Digitável (TIPO 1) or both. The opener hands over the source bank with DefineOrigem
 * before the window shows; the user types or searches for the destination, and B_OkClick does the
 * rest. That method goes through its checks and questions first and only then deletes and inserts.
 * The tick boxes are state shared by these steps: a kind the source lacks is unticked on the way,
 * and the SQL condition is built from what is left.
 */
#include "banks/U_BancoCopiaConfigBoleto.h"

#include "banks/BotoesOkCancela.h"
#include "banks/U_BancoDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// The kinds of code a copy takes: the condition on TIPO and its count.
struct TiposCopiados
{
    bool codigoBarra;
    bool linhaDigitavel;

    // Gives text to append to a WHERE clause, hence the leading space and AND. With neither flag
    // set it would still answer TIPO = 1, so B_OkClick turns that case away before it builds this
    // struct.
    QString condicao() const
    {
        if (codigoBarra && linhaDigitavel)
            return QStringLiteral(" AND TIPO IN (0, 1)");
        return codigoBarra ? QStringLiteral(" AND TIPO = 0") : QStringLiteral(" AND TIPO = 1");
    }
};

// The bank travels as a parameter, but the condition is pasted into the statement, so callers must
// pass fixed SQL text and not user input. COUNT(*) gives one row even when nothing matches, which
// is why field 0 is read without an empty check.
int contaLinhas(kv::db::Database &db, const QVariant &banco, const QString &condicao)
{
    kv::db::Query q(db);
    q.SQL().Add(QStringLiteral("/*PRG #4044*/ SELECT COUNT(*) FROM KALVO_FIN.CONFIG_BOLETO"));
    q.SQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO") + condicao);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    q.Open();
    return int(q.Fields(0).AsInteger());
}

} // namespace

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget *owner)
    : Window(owner, QStringLiteral("F_BancoCopiaConfigBoleto"))
{
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    auto *layout = new QVBoxLayout(this);
    auto *origem = new GroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Banco Origem"));
    auto *linhaOrigem = new QHBoxLayout(origem);
    L_BancoOrigem = new Label(origem, QStringLiteral("L_BancoOrigem"));
    L_NomeBancoOrigem = new Label(origem, QStringLiteral("L_NomeBancoOrigem"));
    linhaOrigem->addWidget(L_BancoOrigem);
    linhaOrigem->addWidget(L_NomeBancoOrigem, 1);
    layout->addWidget(origem);

    auto *tipo = new GroupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Tipo Origem"));
    auto *linhaTipo = new QHBoxLayout(tipo);
    CheckBox1 = new CheckBox(tipo, QStringLiteral("CheckBox1"), QStringLiteral("Código de Barras"));
    CheckBox2 = new CheckBox(tipo, QStringLiteral("CheckBox2"), QStringLiteral("Linha Digitável"));
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(true);
    linhaTipo->addWidget(CheckBox1);
    linhaTipo->addWidget(CheckBox2);
    layout->addWidget(tipo);

    auto *destino = new GroupBox(this, QStringLiteral("GroupBox3"), QStringLiteral("Banco Destino"));
    auto *linhaDestino = new QHBoxLayout(destino);
    NumEdit1 = new TNumEdit(destino, QStringLiteral("NumEdit1"));
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    b_banco = new SpeedButton(destino, QStringLiteral("b_banco"), QStringLiteral("..."));
    Label36 = new Label(destino, QStringLiteral("Label36"));
    linhaDestino->addWidget(NumEdit1);
    linhaDestino->addWidget(b_banco);
    linhaDestino->addWidget(Label36, 1);
    layout->addWidget(destino);

    PoeBotoesOkCancela(this, layout, B_Ok, B_Cancel);

    NumEdit1->SetLookupButton(b_banco);
    NumEdit1->OnExit = [this] { NumEdit1Exit(); };
    b_banco->OnClick = [this] { b_bancoClick(); };
    B_Ok->OnClick = [this] { B_OkClick(); };
    B_Cancel->OnClick = [this] { Close(); };
    OnShow = [this] { FormShow(); };
}

void TF_BancoCopiaConfigBoleto::DefineOrigem(const QVariant &codigoBanco, const QString &nome)
{
    // B_OkClick queries with m_origem but compares banks through the caption, so both must be set
    // together from the same code.
    m_origem = codigoBanco;
    L_BancoOrigem->SetCaption(codigoBanco.toString());
    L_NomeBancoOrigem->SetCaption(nome);
}

void TF_BancoCopiaConfigBoleto::FormShow()
{
    SetActiveControl(CheckBox1);
}

// Shows the name of the bank whose number was typed. The value is cut to a whole number, and 0
// clears the name without a lookup.
void TF_BancoCopiaConfigBoleto::NumEdit1Exit()
{
    const auto codigo = qint64(NumEdit1->Value());
    Label36->SetCaption(codigo == 0 ? QString()
                                    : BuscaValorCampo(QStringLiteral("KALVO_FIN.Banco"), QStringLiteral("Nome"),
                                                      QStringLiteral("codigo_banco"), QString(), codigo)
                                          .toString());
}

void TF_BancoCopiaConfigBoleto::b_bancoClick()
{
    SetActiveControl(NumEdit1);
    if (!F_PesquisaGlobal5)
        throw kv::Error(QStringLiteral("O diálogo de pesquisa não está disponível."));
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT Nome AS \"Nome\", codigo_banco AS \"CÓDIGO\" FROM KALVO_FIN.Banco"), 2, 1, 1,
        pgWordSearch);
    // A null result leaves the number and the name as they were.
    if (codigo.isNull())
        return;
    NumEdit1->SetValue(codigo.toDouble());
    // The name is refreshed by a direct call, so it does not depend on the edit losing the focus.
    NumEdit1Exit();
}

void TF_BancoCopiaConfigBoleto::B_OkClick()
{
    const auto destino = qint64(NumEdit1->Value());
    // Both sides are compared as text: 237 typed here becomes "237" and is matched with the
    // caption that DefineOrigem wrote.
    if (QString::number(destino) == L_BancoOrigem->Caption()) {
        Dialogs::error(QStringLiteral("Não é permitido fazer a copia para o mesmo banco!"));
        SetActiveControl(NumEdit1);
        return;
    }
    kv::db::Database *db = kv::db::Database::byName(QStringLiteral("Data_Base"));
    if (!db)
        throw kv::Error(QStringLiteral("Banco de dados não conectado."));
    // Agreeing to go on drops the empty kind instead of copying nothing over it. If the source has
    // only TIPO 0 rows, the second question unticks CheckBox2, the condition becomes TIPO = 0, and
    // the destination keeps its TIPO 1 rows.
    if (CheckBox1->Checked() && contaLinhas(*db, m_origem, QStringLiteral(" AND TIPO = 0")) == 0) {
        if (!Dialogs::confirm(QStringLiteral("O Banco Origem não possui configurações para Código de "
                                             "Barras! Deseja continuar mesmo assim?")))
            return;
        CheckBox1->SetChecked(false);
    }
    if (CheckBox2->Checked() && contaLinhas(*db, m_origem, QStringLiteral(" AND TIPO = 1")) == 0) {
        if (!Dialogs::confirm(QStringLiteral("O Banco Origem não possui configurações para Linha "
                                             "Digitável! Deseja continuar mesmo assim?")))
            return;
        CheckBox2->SetChecked(false);
    }
    // Without a kind the copy would only wipe the destination.
    if (!CheckBox1->Checked() && !CheckBox2->Checked()) {
        Dialogs::error(MensagemSemTipo);
        SetActiveControl(CheckBox1);
        return;
    }
    // Read only after the questions above, which may have unticked a box. The count, the delete
    // and the insert share this one condition, so the kinds removed are exactly the kinds copied.
    const TiposCopiados tipos{CheckBox1->Checked(), CheckBox2->Checked()};
    const bool regrava = contaLinhas(*db, destino, tipos.condicao()) > 0;
    if (regrava
        && !Dialogs::confirm(QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?")))
        return;

    // The destination's rows go and the source's come in one piece of work.
    const bool propria = !db->InTransaction();
    // When a transaction is already running, this code joins it and leaves the commit or rollback
    // to whoever started it.
    if (propria)
        db->StartTransaction();
    try {
        // The delete has to run before the insert, since its condition would match the freshly
        // copied rows as well.
        if (regrava) {
            kv::db::Query apaga(*db);
            apaga.SQL().Add(QStringLiteral("/*PRG #4044*/ DELETE FROM KALVO_FIN.CONFIG_BOLETO"));
            apaga.SQL().Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO") + tipos.condicao());
            apaga.ParamByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(destino);
            apaga.ExecSQL();
        }
        kv::db::Query copia(*db);
        copia.SQL().Add(QStringLiteral("/*PRG #4044*/ INSERT INTO KALVO_FIN.CONFIG_BOLETO (ORDEM, NOME_CAMPO, "
                                       "POSICAO, TAMANHO, DESCRICAO, TIPO, CODIGO_BANCO, ID_TIPO_CODBAR)"));
        // In a select list no column comparison tells the server the type of a parameter, so the
        // casts state it. This also covers a null bar-code type.
        copia.SQL().Add(QStringLiteral(" SELECT ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO, "
                                       "CAST(:DESTINO AS numeric), CAST(:ID_TIPO_CODBAR AS numeric)"));
        copia.SQL().Add(QStringLiteral("   FROM KALVO_FIN.CONFIG_BOLETO"));
        copia.SQL().Add(QStringLiteral("  WHERE CODIGO_BANCO = :CODIGO_BANCO") + tipos.condicao());
        // The source key settles the order between rows that share TIPO and ORDEM.
        copia.SQL().Add(QStringLiteral("  ORDER BY TIPO, ORDEM, SEQUENCIAL_CONFIG_BOLETO"));
        copia.ParamByName(QStringLiteral("DESTINO")).setAsInteger(destino);
        // The rows take the destination bank's own default bar-code type.
        copia.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(TF_BancoDetalhe::TipoCodBarPadrao(destino));
        copia.ParamByName(QStringLiteral("CODIGO_BANCO")).setValue(m_origem);
        copia.ExecSQL();
        if (propria)
            db->Commit();
    } catch (...) {
        // Commit is inside the try too, so the transaction may already be over when an error
        // arrives here; hence the second test.
        if (propria && db->InTransaction())
            db->Rollback();
        // Passing the error on also keeps the success message below from showing.
        throw;
    }
    Dialogs::information(QStringLiteral("Copia Efetuada!"));
}
