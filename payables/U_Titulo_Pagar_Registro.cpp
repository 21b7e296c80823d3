// The record events of Q_TituloPagar: the blocks and parameters of each opening, the defaults
// of a new title, the refresh on edit, the checks before post and the delete rules.

#include "payables/CustoTituloPagar.h"
#include "payables/SQLTituloPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/core/Money.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"
#include "platform/ui/UiColor.h"
#include "shell/U_Funcoes_Banco.h"
#include "shell/U_Funcoes_SQL.h"

#include <initializer_list>
#include <memory>
#include <utility>

using namespace kv::ui;
using kv::db::DataSetState;
using kv::db::Field;
using kv::db::Query;

namespace {

// A one-off question on "Data_Base", opened with its binds.
std::unique_ptr<Query> consulta(const QStringList &sql,
                                std::initializer_list<std::pair<const char *, QVariant>> binds)
{
    // The caller owns the query, and the fields read from it belong to it, so a reference such as
    // entidade in Q_TituloPagarBeforePost must not outlive the unique_ptr it came from.
    auto q = std::make_unique<Query>(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql.join(QLatin1Char('\n')));
    // Each bind name has to match a parameter of the text set just above. The binds go in before
    // Open because the statement runs with the values it holds at that moment.
    for (const auto &[nome, valor] : binds)
        q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    q->Open();
    return q;
}

// The first column of the first row; null when there is none.
QVariant primeiro(const QStringList &sql, std::initializer_list<std::pair<const char *, QVariant>> binds)
{
    const std::unique_ptr<Query> q = consulta(sql, binds);
    // A null result has two causes, no row or a row whose first column is null, and callers cannot
    // tell them apart. They choose their own fallback: the current company, no limit, or a
    // refusal.
    return q->IsEmpty() ? QVariant() : q->Fields(0).Value();
}

[[noreturn]] void recusa(MessageKind tipo, const QString &texto, const QString &legenda = {})
{
    // Control never returns to the caller: after the message, Abort leaves the event and the post
    // or delete does not go on. Code below a recusa call can therefore rely on its check having
    // passed.
    Dialogs::messageBox(tipo, texto, MessageButtons::OK, legenda);
    kv::Abort();
}

bool zeroOuNulo(const Field &f)
{
    // Null and zero count as the same "not informed", so a DESCONTO of null and one of 0.00 both
    // pass the discount check without a limit date.
    return f.IsNull() || f.AsFloat() == 0;
}

// The block lines of a text as designed replace those of the current text, so an opening
// never meets an operator or a block state that an earlier opening left behind, while the
// filter's and the ordering's lines stay.
QString RestauraBlocos(const QString &atual, const QString &original)
{
    // Gathers the positions of the lines that carry a block marker, in text order. The same marker
    // test runs over both texts, so the n-th entry of one list answers to the n-th entry of the
    // other.
    auto linhasDeBloco = [](const QStringList &linhas) {
        std::vector<int> r;
        for (int i = 0; i < linhas.size(); ++i) {
            if (linhas[i].contains(QLatin1String("CRITERIO-")))
                r.push_back(i);
        }
        return r;
    };
    QStringList linhas = atual.split(QLatin1Char('\n'));
    const QStringList origem = original.split(QLatin1Char('\n'));
    const std::vector<int> a = linhasDeBloco(linhas);
    const std::vector<int> o = linhasDeBloco(origem);
    if (a.size() != o.size())
        return atual;
    for (size_t i = 0; i < a.size(); ++i)
        linhas[a[i]] = origem[o[i]];
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

bool TF_Titulo_Pagar::restringeTitulosUsuario()
{
    const QVariant v = primeiro(SQLTituloPagar::VisualizaTitulos(),
                                {{"USUARIO", UsuarioAtual().trimmed()}});
    // Only a nonzero answer lifts the restriction. A user without a row, or with a null, is
    // restricted, which turns on CRITERIO-U when the titles open.
    return v.isNull() || v.toLongLong() == 0;
}

RegrasTituloPagar::Caixa TF_Titulo_Pagar::caixa() const
{
    if (RadioMaiuscula->Checked())
        return RegrasTituloPagar::Caixa::Maiuscula;
    if (RadioMinuscula->Checked())
        return RegrasTituloPagar::Caixa::Minuscula;
    // With neither radio button checked, the search text keeps the case in which it was typed.
    return RegrasTituloPagar::Caixa::Identico;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen()
{
    Query &q = Q_TituloPagar;
    // This has to come before any block is switched, since it overwrites the block lines. It also
    // undoes the comparison that the last word search wrote into its block. While sql_titulo_pagar
    // is still empty there is nothing to restore from, and the text stays as it is.
    if (!sql_titulo_pagar.isEmpty())
        q.SQL().SetText(RestauraBlocos(q.SQL().Text(), sql_titulo_pagar));
    // All the criteria start switched off, and the list built below turns on just the ones this
    // opening needs. A new block must be in BlocosCriterio, or it would not be reset here.
    AlternaBlocosSQL(q, RegrasTituloPagar::BlocosCriterio(), false);

    q.ParamByName(QStringLiteral("HOJE")).setAsDate(DataHoraServidor().date());
    q.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual().trimmed());

    // Blocks are gathered first and switched on in one call. CRITERIO-U2 goes in for every user,
    // while the others depend on the user's permission and on parameters that were set before the
    // opening.
    QStringList ligar;
    if (restringeTitulosUsuario())
        ligar << QStringLiteral("CRITERIO-U");
    ligar << QStringLiteral("CRITERIO-U2");
    const kv::db::Param &empresa = q.ParamByName(QStringLiteral("EMPRESA"));
    // A null or zero company means no company filter, so the titles are not narrowed by
    // CRITERIO-E.
    if (!empresa.IsNull() && empresa.AsInteger() != 0)
        ligar << QStringLiteral("CRITERIO-E");
    const kv::db::Param &retorno = q.ParamByName(QStringLiteral("RETORNO_PAGFOR"));
    if (!retorno.IsNull() && retorno.AsInteger() == 1)
        ligar << QStringLiteral("CRITERIO-R");
    const kv::db::Param &chave = q.ParamByName(QStringLiteral("CHAVE"));
    // A nonzero CHAVE asks for one title by its key, and the status choices are then ignored, so
    // the title is found whether open, settled or overdue. The user, company and return blocks and
    // the word search still apply on top of it.
    if (!chave.IsNull() && chave.AsInteger() != 0) {
        ligar << QStringLiteral("CRITERIO-01");
    } else {
        auto marcado = [&q](const char *nome) {
            // The status parameters act as flags: exactly "S" means marked, and a null, a blank or
            // any other text means unmarked.
            return q.ParamByName(QString::fromLatin1(nome)).AsString() == QLatin1String("S");
        };
        ligar << RegrasTituloPagar::BlocosDoStatus(marcado("ABERTO"), marcado("LIQUIDADO"),
                                                   marcado("VENCIDO"));
    }
    AlternaBlocosSQL(q, ligar, true);

    // The word search: the field's block on, its comparison as chosen, the value bound.
    if (Word_Search->Text().isEmpty())
        return;
    // The one index picks both the entry of CamposPesquisa and its SQL block, so the items of
    // ComboBox1 must keep the order of that list. With nothing selected the index is -1, and the
    // titles open without the word search.
    const int indice = ComboBox1->ItemIndex();
    const auto &campos = RegrasTituloPagar::CamposPesquisa();
    if (indice < 0 || indice >= int(campos.size()))
        return;
    const RegrasTituloPagar::CampoPesquisa &campo = campos[size_t(indice)];
    const QString bloco = RegrasTituloPagar::BlocoDoCampo(indice);
    const QString operador = ComboBox2->Text();
    AlternaBlocosSQL(q, {bloco}, true);
    // The same operador goes to the SQL text here and to ValorPesquisa below, because the
    // comparison and the shape of the bound value have to agree. Changing one without the other
    // would make the search look for the wrong text.
    q.SQL().SetText(RegrasTituloPagar::AplicaOperadorPesquisa(q.SQL().Text().split(QLatin1Char('\n')),
                                                              bloco, operador)
                        .join(QLatin1Char('\n')));
    const QString valor = RegrasTituloPagar::ValorPesquisa(Word_Search->Text(), caixa(), operador);
    kv::db::Param &p = q.ParamByName(campo.parametro);
    // The value is bound by the type of the field, not as plain text: numbers pass through Money
    // and dates through readTypedDate. A new TipoPesquisa needs its own case here, or its
    // parameter would be left without the typed value.
    switch (campo.tipo) {
    case RegrasTituloPagar::TipoPesquisa::Texto:
        p.setAsString(valor);
        break;
    case RegrasTituloPagar::TipoPesquisa::Numero:
        p.setAsCurrency(kv::Money::fromString(valor));
        break;
    case RegrasTituloPagar::TipoPesquisa::Data: {
        p.setAsDate(kv::ui::readTypedDate(valor));
        break;
    }
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    // Amounts show two decimals, and the exchange rates in the second list show four. A new amount
    // column needs its name added here to get the same look.
    for (const char *campo :
         {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
          "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
          "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
          "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        Q_TituloPagar.FieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    for (const char *campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_TituloPagar.FieldByName(QString::fromLatin1(campo)).setDisplayFormat(QStringLiteral(",0.0000"));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert()
{
    Query &q = Q_TituloPagar;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QString::fromLatin1(nome)); };

    // The key is taken at insert and not at post, because Q_TituloPagarBeforePost already uses it
    // to look up the description and the abatements of the title.
    campo("SEQUENCIAL_TITULO_PAGAR").setValue(ProximoValorSequencia(QStringLiteral("kalvo_fin.sq_titulo_pagar")));

    const qint64 atual = EmpresaAtual();
    // The company chosen on the screen wins over the current one, with zero meaning none chosen.
    // With current company 3 and chosen company 7, the title belongs to 7, while the collection
    // place below is still looked up from 3.
    const qint64 empresa = EmpresaEscolhida() != 0 ? EmpresaEscolhida() : atual;
    campo("CODIGO_EMPRESA").setValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA").setValue(BuscaValorCampo(QStringLiteral("KALVO_FIS.EMPRESA"),
                                                           QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_EMPRESA"), {}, empresa));

    const QVariant local = primeiro(SQLTituloPagar::EmpresaLocal(), {{"EMPRESA", atual}});
    // A company with no local company of its own serves as its own collection place.
    const qint64 empresaLocal = local.isNull() ? atual : local.toLongLong();
    campo("CODIGO_EMPRESA_LOCAL").setValue(empresaLocal);
    campo("RAZAO_SOCIAL_LOCAL").setValue(BuscaValorCampo(QStringLiteral("KALVO_FIS.EMPRESA"),
                                                         QStringLiteral("RAZAO_SOCIAL"),
                                                         QStringLiteral("CODIGO_EMPRESA"), {}, empresaLocal));

    campo("CODIGO_USUARIO").setValue(CodigoUsuarioAtual());
    // This code makes habilitarDataEmissao treat the record as a loose title, so its issue date is
    // held to the allowed window when the post comes.
    campo("ORIGEM").setValue(QStringLiteral("D"));
    campo("USUARIO_CRIACAO").setValue(UsuarioAtual());
    campo("MODALIDADE_PAGAMENTO").setValue(QStringLiteral("00"));

    for (const char *nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                             "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA",
                             "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                             "VALOR_FECHAMENTO_CAMBIO"})
        campo(nome).setValue(QVariant::fromValue(kv::Money()));
    // The type code and its sign are set as a pair. Before each post the code is derived again
    // from the sign, so a change to TIPO_DESCONTO alone would be lost.
    campo("TIPO_DESCONTO").setValue(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").setValue(QStringLiteral("%"));

    {
        const std::unique_ptr<Query> e = consulta(SQLTituloPagar::EspeciePadrao(),
                                                  {{"USUARIO", UsuarioAtual().trimmed().toUpper()}});
        // The user may have no default species, in which case the three fields stay blank. The key
        // filled here is provisional: Q_TituloPagarBeforePost looks it up again from
        // CODIGO_ESPECIE.
        if (!e->IsEmpty()) {
            campo("SEQUENCIAL_ESPECIE_TITULO").setValue(e->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
            campo("CODIGO_ESPECIE").setValue(e->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
            campo("DESCRICAO_ESPECIE_TITULO").setValue(e->FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
    }
    {
        // The index follows the company that owns the title, not the collection place, and stays
        // blank when that company has none.
        const std::unique_ptr<Query> i = consulta(SQLTituloPagar::IndiceEmpresa(), {{"EMPRESA", empresa}});
        if (!i->IsEmpty()) {
            campo("CODIGO_INDICE").setValue(i->FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
            campo("DESCRICAO_INDICE").setValue(i->FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
    }
    const QString formato = campo("VALOR").DisplayFormat();
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(nome).setDisplayFormat(formato);
    // ValidaDataEmissao reads the same local clock, so the date proposed here falls on the last
    // day of its window and is accepted if left alone.
    campo("DATA_EMISSAO").setValue(QDate::currentDate());
}

void TF_Titulo_Pagar::regrasOrigem()
{
    // These rules act on the detail form alone, so without it there is nothing to do. They run
    // after an edit starts and again after a post, when ORIGEM may have changed.
    TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar_Detalhe;
    if (!d)
        return;
    // The choices by their codes: the group has seven or eight of them.
    if (Q_TituloPagar.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("O"))
        d->RG_Origem->SetItemEnabled(d->IndiceOrigem(QLatin1Char('O')), false);
    else
        d->RG_Origem->SetEnabled(false);
    // The choice L is closed whatever the origin of the title, and A is open only when
    // AdiantamentoFornecedorDetalhe is set. In a title of origin O the whole group is already
    // disabled at this point.
    d->RG_Origem->SetItemEnabled(d->IndiceOrigem(QLatin1Char('L')), false);
    d->RG_Origem->SetItemEnabled(d->IndiceOrigem(QLatin1Char('A')), d->AdiantamentoFornecedorDetalhe);
    d->desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit()
{
    Query &q = Q_TituloPagar;
    q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    regrasOrigem();
    // The row on screen may be older than the one stored, so the approval, the situation and the
    // due date are read again before the user works on them. If the title is no longer found, the
    // record keeps the values it had.
    const std::unique_ptr<Query> s = consulta(
        SQLTituloPagar::SituacaoArmazenada(),
        {{"CHAVE", q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    if (s->IsEmpty())
        return;
    q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).setValue(s->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).Value());
    q.FieldByName(QStringLiteral("SITUACAO")).setValue(s->FieldByName(QStringLiteral("SITUACAO")).Value());
    const QVariant vencimento = s->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value();
    Field &v = q.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // The due date is assigned only when it differs, so an unchanged date is not written again
    // into the record being edited.
    if (v.Value() != vencimento)
        v.setValue(vencimento);
}

bool TF_Titulo_Pagar::habilitarDataEmissao(const kv::db::DataSet &dataSet) const
{
    // The window applies only to a new record whose origin starts with D. A
    // DiasEmissaoTituloAvulso of zero or less switches the rule off.
    return dataSet.State() == DataSetState::Insert
        && dataSet.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D'))
        && DiasEmissaoTituloAvulso > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao()
{
    if (!habilitarDataEmissao(Q_TituloPagar))
        return true;
    const QDate hoje = QDate::currentDate();
    // Both ends are included: with 5 days allowed, on the 20th the accepted dates run from the
    // 15th to the 20th. A later date, or a blank one, gets the same warning.
    const QDate primeiroDia = hoje.addDays(-DiasEmissaoTituloAvulso);
    const QDate emissao = Q_TituloPagar.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    if (emissao.isValid() && emissao >= primeiroDia && emissao <= hoje) {
        // Once the date is accepted the control is closed and greyed, so the user cannot change it
        // again after the check.
        if (F_Titulo_Pagar_Detalhe) {
            F_Titulo_Pagar_Detalhe->DBDateEdit1->SetEnabled(false);
            F_Titulo_Pagar_Detalhe->DBDateEdit1->SetColor(colors::btnFace());
        }
        return true;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    Dialogs::warning(QStringLiteral("Data de Emissão não permitida!") + QLatin1Char('\n')
                         + QStringLiteral(" Informe uma data entre ") + primeiroDia.toString(formato)
                         + QStringLiteral(" e ") + hoje.toString(formato),
                     QStringLiteral("Atenção"));
    // The user has already been told why, so the caller only has to abort and must not show a
    // second message.
    return false;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforePost()
{
    // The steps run in order, and the first failure stops the post. Order matters: step 3 fills
    // the species key that step 12 tests. Steps that set fields replace what the user typed, as
    // with the abatement, and a later refusal does not undo them.
    Query &q = Q_TituloPagar;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QString::fromLatin1(nome)); };
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();
    TF_Titulo_Pagar_Detalhe *detalhe = F_Titulo_Pagar_Detalhe;
    auto foca = [detalhe](QWidget *controle) {
        // Focus moves only to a control that can take it. Callers still test detalhe themselves,
        // because they read a control from it before this lambda runs.
        if (detalhe && controle->isVisible() && controle->isEnabled())
            detalhe->SetActiveControl(controle);
    };

    // 1. No modality chosen.
    if (campo("MODALIDADE_PAGAMENTO").IsNull())
        campo("MODALIDADE_PAGAMENTO").setValue(QStringLiteral("00"));
    // 2. A valid supplier.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull())
        recusa(MessageKind::Error, QStringLiteral("Fornecedor inexistente ou inativo!"));
    // 3. The species key of the code.
    campo("SEQUENCIAL_ESPECIE_TITULO").setValue(
        primeiro(SQLTituloPagar::EspeciePorCodigo(), {{"CODIGO_ESPECIE", campo("CODIGO_ESPECIE").AsString()}}));
    // 4. The title's description.
    campo("FAVORECIDO").setValue(primeiro(SQLTituloPagar::DescricaoTitulo(), {{"CHAVE", chave}}));
    // 5. An academic title's enrolment belongs to the title's company.
    if (campo("ORIGEM").AsString() == QLatin1String("C")) {
        bool numero = false;
        // The enrolment number is kept in DOCUMENTO. Blanks around it are accepted, so " 123 "
        // gives 123, but "12A" or an empty field raises the error below.
        const qint64 matricula = campo("DOCUMENTO").AsString().trimmed().toLongLong(&numero);
        if (!numero)
            throw kv::Error(QStringLiteral("'") + campo("DOCUMENTO").AsString()
                            + QStringLiteral("' não é um número inteiro válido"));
        const std::unique_ptr<Query> m = consulta(
            SQLTituloPagar::MatriculaDaEmpresa(),
            {{"EMPRESA", campo("CODIGO_EMPRESA").Value()}, {"MATRICULA", matricula}});
        if (m->IsEmpty() || m->Fields(0).IsNull())
            recusa(MessageKind::Error,
                   QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
    }
    // 6. The company's horizon of due dates, for titles with allocation lines.
    if (detalhe && detalhe->Custo && detalhe->Custo->Q_Custo_Titulo_Pagar.Active()
        && !detalhe->Custo->Q_Custo_Titulo_Pagar.IsEmpty()) {
        const QVariant dias = primeiro(SQLTituloPagar::DiasVencimentoFuturo(),
                                       {{"EMPRESA", campo("CODIGO_EMPRESA_LOCAL").Value()}});
        // No configured value becomes 0, and 0 means no limit. The company asked is the collection
        // place, unlike the enrolment check, which uses the title's own company.
        const qint64 limite = dias.isNull() ? 0 : dias.toLongLong();
        const QDate emissao = campo("DATA_EMISSAO").AsDate();
        const QDate vencimento = campo("DATA_VENCIMENTO").AsDate();
        // The limit itself is allowed: with 90 days, a due date 90 days after issue passes and one
        // 91 days after is refused. If either date is missing the comparison is skipped.
        if (limite > 0 && emissao.isValid() && vencimento.isValid() && limite < emissao.daysTo(vencimento))
            recusa(MessageKind::Information,
                   QStringLiteral("Data vencimento maior que ") + QString::number(limite) + QStringLiteral(" dias!"));
    }
    // 7. The supplier and its entity are active.
    {
        const std::unique_ptr<Query> f = consulta(SQLTituloPagar::SituacaoFornecedor(),
                                                  {{"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
        // A supplier without a row passes this step. When there is one, its own situation is
        // tested first, and the entity only if the supplier is linked to one.
        if (!f->IsEmpty()) {
            if (f->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I"))
                recusa(MessageKind::Error, QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
            const Field &entidade = f->FieldByName(QStringLiteral("ID_ENTIDADE"));
            if (!entidade.IsNull() && EntidadeAtiva(entidade.AsInteger()) != 1)
                recusa(MessageKind::Error,
                       QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                      "Verificar o Cadastro de Entidades! "));
        }
    }
    // 8. A contract title names a contract of its supplier.
    if (campo("ORIGEM").AsString() == QLatin1String("T") && zeroOuNulo(campo("CONTRATO_CAMBIO"))
        && zeroOuNulo(campo("ID_CONTRATO_CAMBIO"))) {
        // This point is reached only when both exchange contract fields are null or zero. A title
        // tied to an exchange contract needs no ID_CONTRATO and skips the supplier match too.
        if (zeroOuNulo(campo("ID_CONTRATO")))
            recusa(MessageKind::Warning, QStringLiteral("É necessário informar o contrato !"));
        const QVariant contrato = primeiro(SQLTituloPagar::ContratoDoFornecedor(),
                                           {{"CONTRATO", campo("ID_CONTRATO").Value()},
                                            {"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
        if (contrato.isNull())
            recusa(MessageKind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"));
    }
    // 9. The abatement is the sum of the abatement occurrences.
    campo("ABATIMENTO").setValue(primeiro(SQLTituloPagar::SomaAbatimentos(), {{"CHAVE", chave}}));
    // 10. Both companies are permitted to the user.
    auto permitida = [](const QVariant &empresa) {
        // No row gives a null, which converts to 0, so a company that the query does not return
        // counts as not permitted.
        return primeiro(SQLTituloPagar::EmpresaPermitida(), {{"EMPRESA", empresa}}).toLongLong() > 0;
    };
    if (!permitida(campo("CODIGO_EMPRESA").Value()))
        recusa(MessageKind::Error, QStringLiteral("Empresa não permitida para este usuário! "));
    if (!permitida(campo("CODIGO_EMPRESA_LOCAL").Value()))
        recusa(MessageKind::Error, QStringLiteral("Local de Cobrança não permitido para este usuário! "));
    // 11. A discount needs its limit date.
    if (!zeroOuNulo(campo("DESCONTO")) && campo("DATA_DESCONTO").IsNull()) {
        // The message, the focus and the abort are written out here instead of calling recusa,
        // which would leave before the cursor could be placed on the limit date. The species check
        // below does the same.
        Dialogs::error(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a "
                                      "Data Limite do Desconto. Por favor, verifique!"));
        if (detalhe)
            foca(detalhe->DBDateEdit4);
        kv::Abort();
    }
    // 12. The species is allowed to the user.
    if (primeiro(SQLTituloPagar::EspeciePermitida(),
                 {{"ESPECIE", campo("SEQUENCIAL_ESPECIE_TITULO").Value()},
                  {"USUARIO", UsuarioAtual().trimmed().toUpper()}})
            .toLongLong()
        == 0) {
        Dialogs::error(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        if (detalhe)
            foca(detalhe->DBEdit15);
        kv::Abort();
    }
    // 13. The discount type from its sign.
    campo("TIPO_DESCONTO").setValue(campo("DESC_TIPO_DESCONTO").AsString() == QLatin1String("%")
                                        ? QStringLiteral("P")
                                        : QStringLiteral("V"));
    // 14. The issue date of a new loose title.
    if (!ValidaDataEmissao())
        kv::Abort();
    // 15. The payee's account; the payee of an approved title stays.
    const Field &favorecido = campo("CODIGO_FAVORECIDO");
    // Without a payee, an account kept from an earlier choice would be wrong, so it is cleared.
    // Otherwise it is looked up again for the supplier and payee pair on every post.
    if (favorecido.IsNull() || favorecido.AsInteger() <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    } else {
        campo("ID_CONTA_CORRENTE_ENTIDADE").setValue(primeiro(
            SQLTituloPagar::ContaFavorecido(),
            {{"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}, {"FAVORECIDO", favorecido.Value()}}));
        if (q.State() == DataSetState::Edit) {
            // The record in memory already holds the new payee, so the comparison needs the stored
            // row. With 12 stored, 15 in the record and approval "A", the post is refused. A new
            // title has no stored payee, hence the test for Edit.
            const std::unique_ptr<Query> a = consulta(SQLTituloPagar::FavorecidoArmazenado(), {{"CHAVE", chave}});
            if (!a->IsEmpty()) {
                const Field &armazenado = a->FieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
                const bool mudou = armazenado.IsNull() || armazenado.AsInteger() != favorecido.AsInteger();
                if (mudou && a->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("A"))
                    recusa(MessageKind::Error,
                           QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, "
                                          "caso necessário desfaça o processo de aprovação!"));
            }
        }
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost()
{
    TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar_Detalhe;
    // The cost allocation is generated by the detail form once the title itself has been posted,
    // and is not run when that form does not exist.
    if (d)
        d->GeraCustoTituloPagar();
    // Where data replication is in use, the company of a posted title is closed to change: its
    // edit becomes read only and its search button is disabled.
    if (d && BuscaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toLongLong() == 1
        && !Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
        d->DBEdit20->SetReadOnly(true);
        d->DBEdit20->SetColor(colors::btnFace());
        d->b_Empresa->SetEnabled(false);
    }
    regrasOrigem();
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete()
{
    const QString origem = Q_TituloPagar.FieldByName(QStringLiteral("ORIGEM")).AsString();
    // Titles of origin M, T, A or O are refused here unless v_origem is "O", which lifts the block
    // for all four. A title of origin D goes straight on to the approval checks.
    if (v_origem != QLatin1String("O")
        && QStringList({QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("O")})
               .contains(origem))
        recusa(MessageKind::Information,
               QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, "
                              "Contratos, Adiantamentos e Conversão por suas respectivas Telas!"));
    // Where payment approval is not in use, the delete goes ahead without looking at any
    // approvals.
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toLongLong() != 1)
        return;
    const std::unique_ptr<Query> a = consulta(
        SQLTituloPagar::AprovacoesPorTipo(),
        {{"CHAVE", Q_TituloPagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    // The first positive count decides the message: with one approval and two "vistado" entries,
    // the user is told that the title is approved.
    if (a->FieldByName(QStringLiteral("APROVADO")).AsInteger() > 0)
        recusa(MessageKind::Information, QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"));
    if (a->FieldByName(QStringLiteral("VISTADO")).AsInteger() > 0)
        recusa(MessageKind::Information, QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
    if (a->FieldByName(QStringLiteral("REPROVADO")).AsInteger() > 0)
        recusa(MessageKind::Information, QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
}
