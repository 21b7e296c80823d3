// The checks a cost-allocation line passes before it is posted, in the order they run.

#include "payables/CustoTituloPagar.h"
#include "payables/SQLLinhaCusto.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

using namespace kv::ui;
namespace sl = sql_linha_custo;

namespace {

// Shows the message and then leaves through kv::Abort, so control never comes back to the caller.
// The checks below rely on this: they need no return after a refusal, and one refusal stops the
// later checks as well as the rest of Q_Custo_Titulo_PagarBeforePost.
[[noreturn]] void recusa(kv::ui::MessageKind tipo, const QString &texto)
{
    Dialogs::messageBox(tipo, texto, MessageButtons::OK);
    kv::Abort();
}

} // namespace

namespace {

// Gathers the values for the counting queries: commitment and cost object from the line being
// posted, company from the title, plus the current user. It reads the fields at each call, so a
// change made to the line between two checks is seen by the next one. contaContabil is not filled
// here; verificaPlanoUnificado adds it for its own query.
sl::Valores valoresDaLinha(const CustoTituloPagar &c)
{
    const kv::db::Query &q = c.Q_Custo_Titulo_Pagar;
    sl::Valores v;
    v.empenho = q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    v.objetoCusto = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    v.empresa = c.CampoTitulo(QStringLiteral("CODIGO_EMPRESA"));
    v.usuario = UsuarioAtual();
    return v;
}

bool temObjeto(const CustoTituloPagar &c)
{
    return !c.Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull();
}

} // namespace

// Reads the account query of the line window as it stands, without opening it. No window, a closed
// query or an empty one gives 0. Callers compare the result with 1, so under the unified chart
// both 0 and 1 keep their refusals silent.
int CustoTituloPagar::objetosDaContaNaJanela() const
{
    const kv::db::Query *conta =
        F_Titulo_Pagar_Detalhe_Custo ? &F_Titulo_Pagar_Detalhe_Custo->Q_ContaContabil : nullptr;
    if (!conta || !conta->Active() || conta->IsEmpty())
        return 0;
    return int(conta->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger());
}

// Runs the checks from user permission to entry invoice, and fills ID_HISTORICO only once all have
// passed. The chart flag and the account's object count are read once at the start, so the first
// three checks decide on the same values.
void CustoTituloPagar::Q_Custo_Titulo_PagarBeforePost()
{
    const bool unificado = m_host.plano_contas_unificado && m_host.plano_contas_unificado() == 1;
    const int objetos = objetosDaContaNaJanela();
    // With METODO_C only this check is skipped; the others still run, including the cost object
    // check against the user in verificaObjetoUsuario.
    if (BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString()
        != QLatin1String("METODO_C"))
        verificaPermissaoUsuario(unificado, objetos);
    verificaEmpenhoObjeto(unificado, objetos);
    verificaObjetoUsuario(unificado, objetos);
    verificaGrupoEmpenho();
    verificaPrazoMinimo();
    // This test looks at the line window's own chart setting, not the host's used above. It also
    // guarantees that the window exists, which verificaPlanoUnificado needs because it
    // dereferences the pointer without testing it.
    if (F_Titulo_Pagar_Detalhe_Custo && F_Titulo_Pagar_Detalhe_Custo->plano_contas_unificado == 1)
        verificaPlanoUnificado();
    // Has to follow verificaPlanoUnificado, which may clear the cost object: that clearing then
    // counts as a change to the line.
    verificaNotaEntrada();
    kv::db::Field &historico = Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("ID_HISTORICO"));
    const QVariant codigo =
        Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    // A line without CODIGO_HISTORICO gets a null ID_HISTORICO, so an id from an earlier code does
    // not stay behind.
    historico.setValue(codigo.isNull()
            ? QVariant()
            : BuscaValorCampo(QStringLiteral("kalvo_fis.historico"), QStringLiteral("id_historico"),
                QStringLiteral("codigo_historico"), {}, codigo));
}

void CustoTituloPagar::verificaPermissaoUsuario(bool unificado, int objetosDaConta)
{
    const sl::Valores v = valoresDaLinha(*this);
    // Under the unified chart a count of zero refuses the line only when the account has more than
    // one cost object. With objetosDaConta at 1, the check goes on to the cost object below.
    if (sl::Conta(sl::ContaPermissaoEmpenho(unificado), v) == 0) {
        if (!unificado)
            recusa(MessageKind::Warning,
                QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"));
        if (objetosDaConta > 1)
            recusa(MessageKind::Warning,
                QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"));
    }
    if (!temObjeto(*this) || sl::Conta(sl::ContaObjetoUsuario(unificado), v) > 0)
        return;
    if (!unificado)
        recusa(MessageKind::Warning,
            QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"));
    if (objetosDaConta > 1)
        recusa(MessageKind::Warning,
            QStringLiteral(
                "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado "
                "para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"));
}

void CustoTituloPagar::verificaEmpenhoObjeto(bool unificado, int objetosDaConta)
{
    sl::Valores v = valoresDaLinha(*this);
    // A line without a cost object is checked as cost object 0.
    if (v.objetoCusto.isNull())
        v.objetoCusto = 0;
    if (sl::Conta(sl::ContaEmpenhoObjeto(unificado), v) > 0)
        return;
    if (!unificado)
        recusa(MessageKind::Warning,
            QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"));
    if (objetosDaConta > 1)
        recusa(MessageKind::Warning,
            QStringLiteral(
                "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"));
}

// Repeats the condition of the second half of verificaPermissaoUsuario, so it matters mainly under
// METODO_C, where that check does not run. A line without a cost object passes.
void CustoTituloPagar::verificaObjetoUsuario(bool unificado, int objetosDaConta)
{
    if (!temObjeto(*this)
        || sl::Conta(sl::ContaObjetoUsuario(unificado), valoresDaLinha(*this)) > 0)
        return;
    if (!unificado || objetosDaConta > 1)
        recusa(MessageKind::Warning,
            QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"));
}

// Applies under both charts and whatever the account's object count, unlike the three checks
// before it.
void CustoTituloPagar::verificaGrupoEmpenho()
{
    if (sl::Conta(sl::ContaGrupoEmpenho(), valoresDaLinha(*this)) == 0)
        recusa(MessageKind::Error,
            QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou "
                           "'Não Operacionais' !"));
}

// Compares the days from issue to due date with a minimum taken from the company and replaced by
// the commitment's own when there is one. Issued on 1 March and due on 11 March gives 10 days: a
// company minimum of 15 alone fails, but a commitment minimum of 7 replaces it and the line
// passes.
void CustoTituloPagar::verificaPrazoMinimo()
{
    int minimo = 0;
    int dias = 0;
    {
        kv::db::Query q(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral("SELECT DIAS_MINIMO_VENCIMENTO FROM KALVO_FIN.PARAMETROS"));
        q.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL"));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
            .setValue(CampoTitulo(QStringLiteral("CODIGO_EMPRESA_LOCAL")));
        q.Open();
        if (!q.IsEmpty()) {
            minimo = int(q.FieldByName(QStringLiteral("DIAS_MINIMO_VENCIMENTO")).AsInteger());
            const QDate emissao = CampoTitulo(QStringLiteral("DATA_EMISSAO")).toDate();
            const QDate vencimento = CampoTitulo(QStringLiteral("DATA_VENCIMENTO")).toDate();
            if (emissao.isValid() && vencimento.isValid())
                dias = int(emissao.daysTo(vencimento));
        }
    }
    // A settled title no longer answers to the company's minimum term.
    if (!CampoTitulo(QStringLiteral("DATA_BAIXA")).isNull())
        minimo = 0;
    {
        kv::db::Query q(QStringLiteral("Data_Base"));
        q.SQL().Add(QStringLiteral(
            "SELECT MIN(PE.DIAS_MINIMO_VENCIMENTO) DIAS FROM KALVO_FIN.PARAMETROS_EMPENHO PE"));
        q.SQL().Add(QStringLiteral(
            "  JOIN KALVO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = PE.CODIGO_EMPRESA"));
        q.SQL().Add(QStringLiteral(
            " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PE.CODIGO_EMPENHO = :CODIGO_EMPENHO"));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(CampoTitulo(QStringLiteral("CODIGO_EMPRESA")));
        q.ParamByName(QStringLiteral("CODIGO_EMPENHO"))
            .setValue(Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        q.OpenSingleRow();
        const kv::db::Field &f = q.FieldByName(QStringLiteral("DIAS"));
        // MIN without matching rows still returns one row, holding null, and the company's minimum
        // then stands. A stored 0 does replace it and waives the term. As this runs after the
        // settled-title reset, a commitment's minimum applies to settled titles too.
        if (!f.IsNull() && f.AsInteger() >= 0)
            minimo = int(f.AsInteger());
    }
    // A term equal to the minimum passes: 10 days against 10 is accepted.
    if (minimo <= 0 || dias >= minimo)
        return;
    // A term that is too short is still accepted when LiberacaoVencimento returns 1 for this
    // company, supplier, title number, user and due date.
    const int liberado = LiberacaoVencimento(
        m_host.titulo->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
        m_host.titulo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(),
        CampoTitulo(QStringLiteral("NUMERO_TITULO")).toString(), UsuarioAtual().trimmed().toUpper(),
        CampoTitulo(QStringLiteral("DATA_VENCIMENTO")).toDate());
    if (liberado != 1)
        recusa(MessageKind::Information,
            QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo)
                + QStringLiteral(" dias!"));
}

void CustoTituloPagar::verificaPlanoUnificado()
{
    TF_Titulo_Pagar_Detalhe_Custo &janela = *F_Titulo_Pagar_Detalhe_Custo;
    kv::db::Field &objeto = Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    janela.verifica_conta_contabil(
        Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    const kv::db::Query &conta = janela.Q_ContaContabil;
    if (!conta.IsEmpty()) {
        // The threshold here is 1, while the earlier checks refuse only above 1. An account with
        // exactly one cost object therefore gets past those, but here the line must carry an
        // object that belongs to the account.
        if (conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() >= 1) {
            sl::Valores v = valoresDaLinha(*this);
            v.contaContabil = conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
            if (objeto.IsNull() || sl::Conta(sl::ContaObjetoDaConta(), v) == 0)
                recusa(MessageKind::Error,
                    QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! "
                                   "Verificar Tabela de Rateio! "));
        }
        // Changes the record being posted instead of refusing it. Code and description are cleared
        // together so that the line does not keep the text of an object it no longer has.
        if (conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0
            && !objeto.IsNull()) {
            objeto.Clear();
            Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        }
    }
    if (Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull())
        return;
    // Wraps the commitment list query in a count; zero rows for this line's values means refusal.
    // Lines without a commitment have already returned above.
    if (sl::Conta(QStringLiteral("SELECT COUNT(*) QTDE FROM (\n") + sl::Empenhos(true, true)
                + QStringLiteral("\n) X"),
            valoresDaLinha(*this))
        == 0)
        recusa(MessageKind::Error,
            QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! "
                           "É necessário configurá-la no cadastro de Plano de Contas! "));
}

void CustoTituloPagar::verificaNotaEntrada()
{
    if (!bloqueadoPelaNota())
        return;
    // An inserted line always counts as changed. An edited one does only if its commitment or cost
    // object differs from the value read, so edits to other fields pass even when the allocation
    // belongs to the invoice. The comparison is by text, which makes null and an empty string
    // equal.
    const bool mudou = [this] {
        if (Q_Custo_Titulo_Pagar.State() == kv::db::DataSetState::Insert)
            return true;
        for (const char *campo : { "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO" }) {
            const kv::db::Field &f = Q_Custo_Titulo_Pagar.FieldByName(QLatin1String(campo));
            if (f.OldValue().toString() != f.Value().toString())
                return true;
        }
        return false;
    }();
    if (mudou)
        recusa(MessageKind::Error, MensagemAjusteNota());
}
