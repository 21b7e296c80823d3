// The document fields of the title detail window: what leaving each field or pressing its
// look-up button does, the values derived from others, and the payee.

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/RegrasTituloDetalhe.h"
#include "payables/ConsultaDetalhe.h"
#include "payables/SQLTituloDetalhe.h"
#include "payables/SQLTituloPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <initializer_list>
#include <memory>

using namespace kv::ui;
using kv::db::DataSetState;
using kv::db::Field;
using kv::db::Query;
using ConsultaDetalhe::consulta;
using ConsultaDetalhe::primeiro;

namespace {

// The literals hold accented letters in UTF-8, so they are decoded as such.
QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Text made only of blanks counts as empty, but a stored 0 does not; rules that treat 0 as missing
// test for it themselves.
bool vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// A null amount reads as zero, so the rules below can compare and multiply without testing for
// null each time.
kv::Money dinheiro(const Field &f)
{
    return f.IsNull() ? kv::Money() : f.AsCurrency();
}

// Does nothing for a missing, hidden or disabled control, so callers may ask for focus without
// knowing which fields the rules have closed.
void focaSePuder(Window &janela, Control &c)
{
    QWidget *w = c.widget();
    if (w && w->isVisible() && w->isEnabled())
        janela.SetActiveControl(w);
}

// The dialog is a global pointer that may be null. Going through this function turns that into an
// error message rather than a null dereference; pesquisa() does the same for the other dialog.
TF_PesquisaGlobal5 &pesquisa5()
{
    if (!F_PesquisaGlobal5)
        throw kv::Error(s("O diálogo de pesquisa não está disponível."));
    return *F_PesquisaGlobal5;
}

TF_PesquisaGlobal &pesquisa()
{
    if (!F_PesquisaGlobal)
        throw kv::Error(s("O diálogo de pesquisa não está disponível."));
    return *F_PesquisaGlobal;
}

// Search modes handed to the dialog of pesquisa5(). The payee look-up uses Contendo, the others
// Iniciado.
constexpr int Iniciado = 1;
constexpr int Contendo = 3;

} // namespace

// ---- look-ups ------------------------------------------------------------------------------
// F3 in a field clicks its button even where the button is locked: a locked look-up does
// nothing, so a field closed by the rules cannot be changed that way.

namespace {

// A chosen value goes into the record (editing it first) and the field's exit rule runs.
void escreve(TF_Titulo_Pagar_Detalhe &j, const char *coluna, const QVariant &valor,
             void (TF_Titulo_Pagar_Detalhe::*saida)())
{
    // A null value means nothing was chosen: the record is not put into edit and the exit rule
    // does not run.
    if (valor.isNull())
        return;
    kv::db::Query &t = *j.MainTable;
    // Edit has to come before the exit rule, because rules such as DBEdit20Exit return at once
    // when the record is not being edited.
    if (t.State() != DataSetState::Edit && t.State() != DataSetState::Insert)
        t.Edit();
    t.FieldByName(s(coluna)).setValue(valor);
    (j.*saida)();
}

} // namespace

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick()
{
    if (!b_Empresa->Enabled())
        return;
    focaSePuder(*this, *DBEdit20);
    // The search runs while the arguments of escreve are being evaluated, so the record is touched
    // only after the dialog has closed.
    escreve(*this, "CODIGO_EMPRESA", pesquisa5().Open(SQLTituloDetalhe::PesquisaEmpresas(), 1, 2, Iniciado, pgWordSearch),
            &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick()
{
    if (!B_Local->Enabled())
        return;
    focaSePuder(*this, *DBEdit13);
    escreve(*this, "CODIGO_EMPRESA_LOCAL",
            pesquisa5().Open(SQLTituloDetalhe::PesquisaEmpresas(), 1, 2, Iniciado, pgWordSearch),
            &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick()
{
    if (!B_Especie->Enabled())
        return;
    focaSePuder(*this, *DBEdit15);
    TF_PesquisaGlobal &p = pesquisa();
    // This dialog object is shared by several look-ups, so the query text, result column and word
    // search are set again before each Open; otherwise settings of the previous look-up would
    // remain. The user parameter is set after the text that it belongs to.
    p.Query.Close();
    p.Query.SQL().SetText(SQLTituloDetalhe::PesquisaEspecies());
    p.Query.ParamByName(s("USUARIO")).setAsString(UsuarioAtual().trimmed().toUpper());
    p.ResultField = 2;
    p.WordSearch = false;
    escreve(*this, "CODIGO_ESPECIE", p.Open(), &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick()
{
    if (!b_Fornecedor->Enabled())
        return;
    focaSePuder(*this, *DBEdit2);
    escreve(*this, "CODIGO_FORNECEDOR",
            pesquisa5().Open(SQLTituloDetalhe::PesquisaFornecedores(), 2, 1, Iniciado, pgWordSearch),
            &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick()
{
    if (!b_Banco->Enabled())
        return;
    focaSePuder(*this, *DBEdit10);
    TF_PesquisaGlobal &p = pesquisa();
    p.Query.Close();
    p.Query.SQL().SetText(SQLTituloDetalhe::PesquisaBancos());
    p.ResultField = 2;
    // Banks turn word search on, while species and currencies turn it off, which is why each
    // look-up states it.
    p.WordSearch = true;
    escreve(*this, "CODIGO_BANCO", p.Open(), &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick()
{
    if (!b_indice->Enabled())
        return;
    focaSePuder(*this, *DBEdit4);
    TF_PesquisaGlobal &p = pesquisa();
    p.Query.Close();
    p.Query.SQL().SetText(SQLTituloDetalhe::PesquisaIndices());
    p.ResultField = 2;
    p.WordSearch = false;
    escreve(*this, "CODIGO_INDICE", p.Open(), &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick()
{
    if (!B_Contrato->Enabled())
        return;
    focaSePuder(*this, *DBEdit18);
    // The search is built from the supplier now on the record, so the supplier should be filled in
    // first.
    const QVariant v = pesquisa5().Open(SQLTituloDetalhe::PesquisaContratos(campo("CODIGO_FORNECEDOR").AsInteger()),
                                        2, 1, Iniciado, pgWordSearch);
    if (v.isNull())
        return;
    // The value is written directly instead of through escreve, since no exit rule is to be run
    // here.
    if (!editando())
        MainTable->Edit();
    campo("ID_CONTRATO").setValue(v);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick()
{
    if (!b_Matricula->Enabled())
        return;
    focaSePuder(*this, *dbdtDocumento);
    // The search depends on the company on the record, and its result is stored as text in
    // DOCUMENTO.
    const QVariant v = pesquisa5().Open(SQLTituloDetalhe::PesquisaMatriculas(campo("CODIGO_EMPRESA").AsInteger()),
                                        1, 1, Iniciado, pgWordSearch);
    if (v.isNull())
        return;
    if (!editando())
        MainTable->Edit();
    campo("DOCUMENTO").setAsString(v.toString());
}

// ---- exit rules ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant &empresa, Control &campoSaida)
{
    // No row means the company is not permitted. Focus returns to the field before the throw, and
    // the throw keeps the calling exit rule from going on to fill in the company name.
    if (consulta(SQLTituloDetalhe::EmpresaPermitida(), {{"EMPRESA", empresa}})->IsEmpty()) {
        focaSePuder(*this, campoSaida);
        throw kv::Error(s("Empresa não permitida!"));
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit()
{
    if (vazio(campo("CODIGO_EMPRESA")) || !editando())
        return;
    // Permission is checked first, so a refused company neither changes the collection place nor
    // gets its name filled in.
    VerificaEmpresaPermitida(campo("CODIGO_EMPRESA").Value(), *DBEdit20);
    PreencheLocalCobranca();
    campo("RAZAO_SOCIAL_EMPRESA")
        .setValue(primeiro(SQLTituloDetalhe::NomeEmpresa(), {{"EMPRESA", campo("CODIGO_EMPRESA").Value()}}));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit()
{
    if (vazio(campo("CODIGO_EMPRESA_LOCAL")) || !editando())
        return;
    VerificaEmpresaPermitida(campo("CODIGO_EMPRESA_LOCAL").Value(), *DBEdit13);
    campo("RAZAO_SOCIAL_LOCAL")
        .setValue(primeiro(SQLTituloDetalhe::NomeEmpresa(), {{"EMPRESA", campo("CODIGO_EMPRESA_LOCAL").Value()}}));
}

// Applies only to titles whose ORIGEM is M. When the query finds a collection place for this
// company and user, the field is locked; when it finds none, the field is opened for typing.
void TF_Titulo_Pagar_Detalhe::PreencheLocalCobranca()
{
    if (campo("ORIGEM").AsString() != QLatin1String("M"))
        return;
    const auto q = consulta(SQLTituloDetalhe::LocalCobranca(),
                            {{"EMPRESA", campo("CODIGO_EMPRESA").Value()}, {"USUARIO", UsuarioAtual()}});
    if (q->IsEmpty()) {
        DBEdit13->SetEnabled(true);
        B_Local->SetEnabled(true);
        DBEdit13->SetColor(colors::window());
        return;
    }
    // Only a record being edited takes the collection place: showing a title writes nothing.
    const bool semLocal = campo("CODIGO_EMPRESA_LOCAL").IsNull() || campo("CODIGO_EMPRESA_LOCAL").AsInteger() == 0;
    // A new title takes the place found even over one already there. An existing title takes it
    // only when its own is null or 0: with place 5 it keeps 5, with 0 it gets the one found.
    if (editando() && (inserindo() || semLocal)) {
        campo("CODIGO_EMPRESA_LOCAL").setValue(q->Fields(0).Value());
        campo("RAZAO_SOCIAL_LOCAL").setValue(q->Fields(1).Value());
    }
    // The lock follows the query result alone, so it also applies when the record is only being
    // shown.
    DBEdit13->SetEnabled(false);
    B_Local->SetEnabled(false);
    DBEdit13->SetColor(colors::menu());
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit()
{
    if (!editando())
        return;
    // The description stays null for a blank code, so a blank, an unknown code and one the user
    // may not use all end in the same refusal.
    QVariant descricao;
    if (!vazio(campo("CODIGO_ESPECIE")))
        descricao = primeiro(SQLTituloDetalhe::DescricaoEspecie(),
                             {{"ESPECIE", campo("CODIGO_ESPECIE").AsString()}, {"USUARIO", UsuarioAtual()}});
    if (descricao.toString().isEmpty()) {
        Dialogs::information(s("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        // The control's text is emptied as well as the field, so the refused code does not stay on
        // screen.
        DBEdit15->SetText(QString());
        campo("CODIGO_ESPECIE").Clear();
        campo("DESCRICAO_ESPECIE_TITULO").Clear();
        // Abort must leave the method, otherwise the empty description would be written below.
        kv::Abort();
    }
    campo("DESCRICAO_ESPECIE_TITULO").setValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit()
{
    if (vazio(campo("CODIGO_FORNECEDOR")) || !editando())
        return;
    const auto f = consulta(SQLTituloDetalhe::Fornecedor(), {{"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
    // An unknown supplier only loses its name; there is no message and no abort.
    if (f->IsEmpty()) {
        campo("RAZAO_SOCIAL_FORNECEDOR").Clear();
        return;
    }
    // The supplier's data is copied before the two checks below, so it is already on the record
    // when one of them aborts.
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(f->FieldByName(s("RAZAO_SOCIAL")).Value());
    campo("CGC_FORNECEDOR").setValue(f->FieldByName(s("CGC")).Value());
    campo("TIPO_PESSOA_FORNECEDOR").setValue(f->FieldByName(s("TIPO_PESSOA")).Value());
    const Field &entidade = f->FieldByName(s("ID_ENTIDADE"));
    // A supplier without an entity skips the activity check; with one, a result of 0 means
    // inactive.
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsInteger()) == 0) {
        Dialogs::error(s("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                         "Entidades! "));
        kv::Abort();
    }
    if (f->FieldByName(s("SITUACAO")).AsString() == QLatin1String("B")) {
        Dialogs::messageBox(MessageKind::Warning,
                            s("Não é possível realizar esta operação com um fornecedor bloqueado"),
                            MessageButtons::OK, s("Fornecedor bloqueado"));
        focaSePuder(*this, *DBEdit2);
        kv::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit()
{
    if (!editando())
        return;
    // Starts from the text in the control, and writes the field only when the normalised number
    // differs, so leaving an unchanged field does not modify the record.
    const QString normalizado = RegrasTituloDetalhe::NormalizaNumeroTitulo(DBEdit1->Text());
    if (normalizado != campo("NUMERO_TITULO").AsString())
        campo("NUMERO_TITULO").setAsString(normalizado);
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit()
{
    if (vazio(campo("CODIGO_BANCO")) || !editando())
        return;
    campo("NOME_BANCO").setValue(primeiro(SQLTituloDetalhe::NomeBanco(), {{"BANCO", campo("CODIGO_BANCO").Value()}}));
}

// Works in two parts: the description and display formats are refreshed only while editing, while
// the quotation, closing and currency panels are refreshed each time, so the display also follows
// a title that is only being viewed.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit()
{
    const QString formato = campo("VALOR").DisplayFormat();
    if (editando()) {
        if (!vazio(campo("CODIGO_INDICE"))) {
            campo("DESCRICAO_INDICE")
                .setValue(primeiro(SQLTituloDetalhe::DescricaoIndice(), {{"INDICE", campo("CODIGO_INDICE").Value()}}));
        } else {
            // A blank currency gives a warning and returns the focus but does not abort, so the
            // panels below are still updated.
            Dialogs::warning(s("Moeda Inválida"));
            focaSePuder(*this, *DBEdit4);
        }
        // These amounts are shown in the same format as VALOR. FindField is used so that a query
        // without one of the columns is tolerated.
        for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            if (Field *f = MainTable->FindField(s(c)))
                f->setDisplayFormat(formato);
    }
    const qint64 indice = campo("CODIGO_INDICE").AsInteger();
    // A quotation is shown only for a currency that is neither the national nor the first foreign
    // one. If those were 1 and 2, a title in 3 would show it and a title in 2 would not.
    const bool cotacao = !campo("CODIGO_INDICE").IsNull()
        && indice != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong()
        && indice != BuscaConfiguracao(s("MOEDA_ESTRANGEIRA1")).toLongLong();
    // The quotation text is a value of the record: it is written only while editing.
    if (cotacao && editando())
        campo("COTACAO_DIA").setValue(primeiro(SQLTituloDetalhe::CotacaoDia(),
                                               {{"HOJE", DataHoraServidor().date()}, {"INDICE", indice}}));
    Label45->SetVisible(cotacao);
    DBText28->SetVisible(cotacao);
    ExibeFechamentoCambio();
    // This test is wider than the quotation test: with national currency 1 and first foreign
    // currency 2, a title in 2 still gets the foreign panel.
    const bool estrangeira = indice != BuscaConfiguracao(s("MOEDA_NACIONAL")).toLongLong();
    Historico.historico->ExibePaineisMoeda(estrangeira);
    // The foreign panel is captioned with the symbol of the currency now chosen.
    if (estrangeira)
        Historico.historico->lbMoedaEstrangeira->SetCaption(
            HistoricoPagamentoTitulo::CifraIndice(campo("CODIGO_INDICE").Value()));
}

void TF_Titulo_Pagar_Detalhe::ExibeFechamentoCambio()
{
    bool mostra = false;
    // If the setting cannot be read, the error is swallowed and the title is treated as having no
    // exchange closing, so the panel is hidden.
    try {
        const QVariant nacional = BuscaConfiguracao(s("MOEDA_NACIONAL"));
        mostra = campo("CODIGO_INDICE").AsInteger() != nacional.toLongLong();
    } catch (const std::exception &) {
        mostra = false;
    }
    pnlFechamentoCambio->SetVisible(mostra);
    if (mostra)
        return;
    if (!editando())
        MainTable->Edit();
    // The closing date and amount have meaning only while the panel is shown, so hiding it also
    // empties them.
    campo("DATA_FECHAMENTO_CAMBIO").Clear();
    campo("VALOR_FECHAMENTO_CAMBIO").setAsInteger(0);
}

kv::Money TF_Titulo_Pagar_Detalhe::ValorIndiceHoje(const QVariant &indice)
{
    const QVariant v = primeiro(SQLTituloDetalhe::ValorIndice(), {{"INDICE", indice}, {"DATA", DataHoraServidor().date()}});
    // Without a quotation for today the factor is 1, so multiplying by it leaves an amount
    // unchanged: 100 stays 100.
    return v.isNull() ? kv::Money(1) : kv::Money::fromString(v.toString());
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit()
{
    // The cost and the percentage rules come first because they follow from VALOR, which has just
    // been left. They run for existing titles too; the starting values further down are only for a
    // title being inserted.
    GeraCustoTituloPagar();
    dbMultaPercExit();
    dbMoraPercExit();
    if (!inserindo())
        return;
    Query &cotacaoHoje = Historico.cotacao->Q_Cotacao;
    // The quotation is opened here so that its row can be copied at the end of the method.
    Historico.cotacao->Abre();
    const kv::Money valor = dinheiro(campo("VALOR"));
    const kv::Money indice = ValorIndiceHoje(campo("CODIGO_INDICE").Value());
    // Currency code 1 swaps the two columns. With VALOR 100, a rate of 5 and code 2, VALOR_TOTAL
    // gets 100 and VALOR_TITULO 500; with code 1, VALOR_TOTAL would get the product and
    // VALOR_TITULO the plain amount.
    if (campo("CODIGO_INDICE").AsInteger() != 1) {
        campo("VALOR_TOTAL").setAsCurrency(valor);
        campo("VALOR_TITULO").setAsCurrency(valor * indice);
    } else {
        campo("VALOR_TOTAL").setAsCurrency(valor * indice);
        campo("VALOR_TITULO").setAsCurrency(valor);
    }
    // Replaces whatever Calcula_Valor_Liquido stored through the percentage rules above, so it
    // must stay after them.
    campo("VALOR_ATUALIZADO").setAsCurrency(valor * indice);
    campo("VALOR_ABERTO").setAsCurrency(valor);
    // The exchange values are copied only when the quotation has a row; otherwise the title keeps
    // what it had.
    if (cotacaoHoje.Active() && !cotacaoHoje.IsEmpty()) {
        for (const char *c : {"VALOR_CAMBIO", "COTACAO_HOJE"})
            if (Field *f = cotacaoHoje.FindField(s(c)))
                campo(c).setValue(f->Value());
    }
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit()
{
    // The percentage sets the amount: VALOR 200 with JUROS_MULTA 2 gives 200 * 2 / 100 = 4. A zero
    // or null percentage leaves a typed fine as it is.
    if (editando() && dinheiro(campo("JUROS_MULTA")) > kv::Money())
        campo("MULTA").setAsCurrency(
            kv::Money::mulDiv(dinheiro(campo("VALOR")), dinheiro(campo("JUROS_MULTA")), kv::Money(100)));
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit()
{
    if (!editando())
        return;
    if (dinheiro(campo("JUROS_MORA")) > kv::Money())
        campo("MORA_DIARIA").setAsCurrency(
            kv::Money::mulDiv(dinheiro(campo("VALOR")), dinheiro(campo("JUROS_MORA")), kv::Money(100)));
    // Daily interest and a fixed interest amount exclude each other. Here the daily one wins,
    // since its field was the one just left; DBEdit12Exit settles it the other way round.
    if (!dinheiro(campo("MORA_DIARIA")).isZero() && !dinheiro(campo("VALOR_JUROS")).isZero())
        campo("VALOR_JUROS").setAsInteger(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit()
{
    if (!editando())
        return;
    if (!dinheiro(campo("VALOR_JUROS")).isZero() && !dinheiro(campo("MORA_DIARIA")).isZero()) {
        campo("MORA_DIARIA").setAsInteger(0);
        // The percentage has to go as well, or the next dbMoraPercExit would calculate the daily
        // interest again from it.
        campo("JUROS_MORA").setAsInteger(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit()
{
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit()
{
    if (!editando())
        return;
    // A daily and a fixed discount exclude each other. The daily one wins here, and the deadline
    // goes with the fixed discount it belonged to.
    if (dinheiro(campo("DESCONTO_DIARIO")) > kv::Money() && dinheiro(campo("DESCONTO")) > kv::Money()) {
        campo("DESCONTO").setAsInteger(0);
        campo("DATA_DESCONTO").Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit()
{
    if (!editando())
        return;
    // A fixed discount opens its type and deadline, moves on to the type, and cancels the daily
    // discount. A zero one clears and closes the deadline, closes the type, and moves on to the
    // daily discount instead.
    if (!dinheiro(campo("DESCONTO")).isZero()) {
        DBDateEdit4->SetEnabled(true);
        DBComboBox1->SetEnabled(true);
        DBComboBox1->SetColor(colors::window());
        focaSePuder(*this, *DBComboBox1);
        if (!dinheiro(campo("DESCONTO_DIARIO")).isZero())
            campo("DESCONTO_DIARIO").setAsInteger(0);
    } else {
        campo("DATA_DESCONTO").Clear();
        DBDateEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
        DBComboBox1->SetColor(colors::menu());
        focaSePuder(*this, *DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit()
{
    if (!editando())
        return;
    // Repeats the test made on leaving the discount amount and carries the focus on to the
    // deadline, or to the daily discount when there is no fixed one.
    if (!dinheiro(campo("DESCONTO")).isZero()) {
        DBDateEdit4->SetEnabled(true);
        focaSePuder(*this, *DBDateEdit4);
        if (!dinheiro(campo("DESCONTO_DIARIO")).isZero())
            campo("DESCONTO_DIARIO").setAsInteger(0);
    } else {
        campo("DATA_DESCONTO").Clear();
        DBDateEdit4->SetEnabled(false);
        focaSePuder(*this, *DBEdit16);
    }
    Calcula_Valor_Liquido();
}

namespace {

const char *const MensagemDataDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!";

} // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit()
{
    const QDate vencimento = campo("DATA_VENCIMENTO").AsDate();
    const QDate desconto = campo("DATA_DESCONTO").AsDate();
    // Both dates must be present for the comparison. A discount deadline equal to the due date is
    // accepted: with a due date of the 10th, the 10th stays and the 12th is cleared.
    if (vencimento.isValid() && desconto.isValid() && vencimento < desconto) {
        Dialogs::information(s(MensagemDataDesconto));
        if (!editando())
            MainTable->Edit();
        campo("DATA_DESCONTO").Clear();
        focaSePuder(*this, *DBDateEdit4);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit()
{
    if (editando() && !dinheiro(campo("TAXA_BOLETO")).isZero())
        Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit()
{
    // The original due date is offered as the due date only while that is still empty and its
    // control can be used, so a date already entered is not overwritten.
    if (!DBDateEdit3->isEnabled() || !DBDateEdit3->isVisible() || !campo("DATA_VENCIMENTO").IsNull())
        return;
    DBDateEdit3->SetText(DBDateEdit2->Text());
    // An unfilled date control shows the separators of its mask, so that text counts as no date,
    // just like a blank one. The value itself is taken from the field, not from the text.
    if (DBDateEdit3->Text() != QLatin1String("  /  /    ") && !DBDateEdit3->Text().trimmed().isEmpty()
        && editando())
        campo("DATA_VENCIMENTO").setValue(campo("DATA_VENCIMENTO_ORIGINAL").Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit()
{
    // The due date is required even when the record is not being edited, and the abort stops
    // whatever led to leaving the field.
    if (campo("DATA_VENCIMENTO").IsNull()) {
        Dialogs::information(s("Atenção! Informe a data de vencimento! "));
        focaSePuder(*this, *DBDateEdit3);
        kv::Abort();
    }
    const QDate desconto = campo("DATA_DESCONTO").AsDate();
    if (desconto.isValid() && campo("DATA_VENCIMENTO").AsDate() < desconto) {
        Dialogs::information(s(MensagemDataDesconto));
        if (!editando())
            MainTable->Edit();
        campo("DATA_DESCONTO").Clear();
        focaSePuder(*this, *DBDateEdit4);
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit()
{
    // Only titles of origin T with a contract filled in are checked against the supplier.
    if (OrigemEscolhida() != QLatin1String("T") || vazio(campo("ID_CONTRATO")))
        return;
    const auto q = consulta(SQLTituloPagar::ContratoDoFornecedor().join(QLatin1Char('\n')),
                            {{"CONTRATO", campo("ID_CONTRATO").Value()},
                             {"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
    if (q->IsEmpty()) {
        Dialogs::warning(s("Este contrato não pertence a este fornecedor !"));
        focaSePuder(*this, *DBEdit18);
        kv::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    // The updated value is asked from the database by the title's key, while the net value is
    // worked out from the fields in memory, so it includes changes not yet saved.
    const QVariant atualizado = primeiro(SQLTituloDetalhe::ValorAtualizado(),
                                         {{"CHAVE", campo("SEQUENCIAL_TITULO_PAGAR").Value()}, {"HOJE", Hoje()}});
    if (!editando())
        return;
    campo("VALOR_ATUALIZADO").setValue(atualizado);
    campo("VALOR_LIQUIDO").setAsCurrency(ValorLiquidoCalculado());
}

kv::Money TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado()
{
    // The record is copied into a plain structure, so that the calculation itself depends on
    // neither the data set nor the controls. A title counts as settled once it has a DATA_BAIXA,
    // and null amounts go in as zero.
    RegrasTituloDetalhe::ValoresTitulo t;
    t.liquidado = !campo("DATA_BAIXA").IsNull();
    t.valor = dinheiro(campo("VALOR"));
    t.abatimento = dinheiro(campo("ABATIMENTO"));
    t.vencimentoOriginal = campo("DATA_VENCIMENTO_ORIGINAL").AsDate();
    t.multa = dinheiro(campo("MULTA"));
    t.moraDiaria = dinheiro(campo("MORA_DIARIA"));
    t.valorJuros = dinheiro(campo("VALOR_JUROS"));
    t.dataDesconto = campo("DATA_DESCONTO").AsDate();
    t.desconto = dinheiro(campo("DESCONTO"));
    t.tipoDesconto = campo("DESC_TIPO_DESCONTO").AsString();
    t.descontoDiario = dinheiro(campo("DESCONTO_DIARIO"));
    t.taxaBoleto = dinheiro(campo("TAXA_BOLETO"));
    return RegrasTituloDetalhe::ValorLiquidoCalculado(t, Hoje());
}

// ---- payee ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick()
{
    if (!btnFavorecido->Enabled())
        return;
    // The payee search is limited to the supplier on the record, so it cannot start without one.
    if (vazio(campo("CODIGO_FORNECEDOR"))) {
        Dialogs::error(s("Informe o Fornecedor!"));
        kv::Abort();
    }
    focaSePuder(*this, *edtFavorecido);
    escreve(*this, "CODIGO_FAVORECIDO",
            pesquisa5().Open(SQLTituloDetalhe::PesquisaFavorecidos(campo("CODIGO_FORNECEDOR").AsInteger()), 1, 2,
                             Contendo, pgWordSearch),
            &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit()
{
    const Field &codigo = campo("CODIGO_FAVORECIDO");
    // A null or 0 code means the title has no separate payee, which is accepted without a message.
    if (!editando() || codigo.IsNull() || codigo.AsInteger() == 0)
        return;
    // The payee is looked up together with the supplier, so a code valid for another supplier
    // alone is refused.
    const auto f = consulta(SQLTituloDetalhe::Favorecido(),
                            {{"FAVORECIDO", codigo.Value()}, {"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
    if (f->IsEmpty()) {
        for (const char *c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                              "CONTA_CORRENTE_FAV"})
            campo(c).Clear();
        Dialogs::warning(s("Favorecido inválido, ou não ativo no Sistema!"));
        kv::Abort();
    }
    auto v = [&f](const char *c) { return f->FieldByName(s(c)).AsString(); };
    campo("RAZAO_FAVORECIDO").setAsString(v("RAZAO_SOCIAL"));
    campo("CGC_FAVORECIDO").setAsString(v("CGC"));
    // These columns join code and complement for display: agency 123 with digit 4 becomes 123-4.
    // The CCE columns below keep the same parts separate.
    campo("BANCO_FAV").setAsString(v("CODIGO_BANCO") + QLatin1Char('-') + v("NOME_BANCO"));
    campo("CODIGO_AGENCIA_FAV").setAsString(v("AGENCIA") + QLatin1Char('-') + v("DIGITO_AGENCIA"));
    campo("CONTA_CORRENTE_FAV").setAsString(v("CONTA") + QLatin1Char('-') + v("DIGITO_CONTA"));
    campo("CODIGO_BANCO_FAVORECIDO_CCE").setAsString(v("CODIGO_BANCO"));
    campo("TIPO_PESSOA_FAVORECIDO_CCE").setAsString(v("TIPO_PESSOA_FAVORECIDO"));
    campo("CONTA_FAVORECIDO_CCE").setAsString(v("CONTA"));
    campo("DIGITO_CONTA_FAVORECIDO_CCE").setAsString(v("DIGITO_CONTA"));
    campo("AGENCIA_FAVORECIDO_CCE").setAsString(v("AGENCIA"));
    campo("DIGITO_AGENCIA_CCE").setAsString(v("DIGITO_AGENCIA"));
    const QString tipo = v("TIPO_PESSOA_FAVORECIDO");
    // Only type J is labelled CNPJ; any other value, including an empty one, gets CPF.
    lblCNPJ->SetCaption(tipo == QLatin1String("J") ? s("CNPJ") : s("CPF"));
    MascaraFavorecido(tipo);
}

void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const QString &tipoPessoa)
{
    // Closed first so that Open runs again with the new type. The SQL of Q_Aux is not set here, so
    // it must already hold the mask query with its TIPO_ENTIDADE parameter.
    Q_Aux.Close();
    Q_Aux.ParamByName(s("TIPO_ENTIDADE")).setAsString(tipoPessoa);
    Q_Aux.Open();
    // When no mask is registered for the type, an empty one is passed on.
    const QString mascara = Q_Aux.IsEmpty() ? QString() : Q_Aux.Fields(0).AsString();
    campo("CGC_FAVORECIDO").setEditMask(RegrasTituloDetalhe::MascaraEntrada(mascara));
    // The document shows through its new mask at once.
    if (m_fonte)
        m_fonte->notifyDataChanged(&campo("CGC_FAVORECIDO"));
}
