/*
 * Lets the user build a filter condition as text in MemoWhere, together with a list of order
 * columns, and turns both into a new query text. Filtro takes the fields and parameters from the
 * caller's query, and the operator buttons append fragments to the memo. OK runs confirma, which
 * translates the memo, joins it with CONDICAO_EXTRA around SQL_MAINTABLE and opens a test query
 * that returns no rows. ResultCommand changes only after that test has passed, and SQL_MAINTABLE
 * must be set before Filtro is called.
 */
#include "framework/C_FiltroGlobal.h"

#include "framework/C_Global_Form.h"
#include "framework/ClausulaSQL.h"
#include "framework/CriteriosFiltro.h"
#include "platform/core/Errors.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_SQL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// legenda serves twice, as the button's caption and as the operator written into the criterion, so
// changing a caption changes the condition. The constructor reads nome and legenda as Latin-1 but
// dica and titulo as UTF-8, so accented text belongs only in the last two.
struct Comparacao
{
    const char *nome;
    const char *legenda;
    const char *dica;
    const char *titulo;
};

// The six comparison buttons: caption, hint and the prompt's title.
constexpr Comparacao Comparacoes[] = {
    {"B_Igual", "=", "Igual", "Valor igual a"},
    {"B_Diferente", "<>", "Diferente", "Diferente de"},
    {"B_Menor", "<", "Menor", "Menor que"},
    {"B_Maior", ">", "Maior", "Maior que"},
    {"B_MenorIgual", "<=", "Menor ou Igual", "Menor ou igual a"},
    {"B_MaiorIgual", ">=", "Maior ou Igual", "Maior ou igual a"},
};

// Quotes are doubled so that one inside the value does not end the literal: D'Avila becomes
// 'D''Avila'.
QString literalTexto(const QString &valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// A number as the criterion itself writes one: digits, a sign and a decimal point.
bool numeroDoCriterio(const QString &valor)
{
    // Accepts 12, -3 and 1040.50 but not 1040,50, +5, .5 or an empty text: only a minus sign may
    // lead, and a point needs digits on both sides.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+([.][0-9]+)?$"));
    return numero.match(valor).hasMatch();
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget *owner)
    : Window(owner, QStringLiteral("F_FiltroGlobal"))
{
    SetCaption(QStringLiteral("Filtro"));
    auto *layout = new QVBoxLayout(this);
    ToolBar1 = new Panel(this, QStringLiteral("ToolBar1"), kinds::ToolBar);
    ToolBar1->setFixedHeight(30);
    B_OK = BotaoToolBar(ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, 50);
    B_Cancela = BotaoToolBar(ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {}, 60);
    layout->addWidget(ToolBar1);

    PageControl1 = new PageControl(this, QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);
    TabCriterio = new TabSheet(PageControl1, QStringLiteral("TabCriterio"), QStringLiteral("Critério de Seleção"));
    TabClassificacao = new TabSheet(PageControl1, QStringLiteral("TabClassificacao"), QStringLiteral("Classificação"));

    auto *criterio = new QGridLayout(TabCriterio);
    criterio->addWidget(new Label(TabCriterio, QStringLiteral("Label1"), QStringLiteral("Campos disponíveis")), 0, 0);
    criterio->addWidget(new Label(TabCriterio, QStringLiteral("Label2"), QStringLiteral("Critério")), 0, 1);
    ListFieldWhere = new ListBox(TabCriterio, QStringLiteral("ListFieldWhere"));
    ListFieldWhere->SetSorted(true);
    MemoWhere = new Memo(TabCriterio, QStringLiteral("MemoWhere"));
    criterio->addWidget(ListFieldWhere, 1, 0, 3, 1);
    criterio->addWidget(MemoWhere, 1, 1);
    auto *memoBotoes = new QHBoxLayout;
    B_Limpar = new Button(TabCriterio, QStringLiteral("B_Limpar"), QStringLiteral("&Limpar"));
    B_Restaurar = new Button(TabCriterio, QStringLiteral("B_Restaurar"), QStringLiteral("&Restaurar"));
    memoBotoes->addWidget(B_Limpar);
    memoBotoes->addWidget(B_Restaurar);
    criterio->addLayout(memoBotoes, 2, 1);
    GroupOperadores = new GroupBox(TabCriterio, QStringLiteral("GroupOperadores"), QStringLiteral("Operadores"));
    criterio->addWidget(GroupOperadores, 3, 1);
    auto *ops = new QGridLayout(GroupOperadores);
    // These addresses stand in the same order as Comparacoes and the loop pairs the two by index,
    // so a comparison added or moved in one must be added or moved in the other, and the bound of
    // 6 must follow.
    Button **comparacoes[] = {&B_Igual, &B_Diferente, &B_Menor, &B_Maior, &B_MenorIgual, &B_MaiorIgual};
    for (int i = 0; i < 6; ++i) {
        const Comparacao &c = Comparacoes[i];
        Button *b = new Button(GroupOperadores, QString::fromLatin1(c.nome), QString::fromLatin1(c.legenda));
        b->SetHint(QString::fromUtf8(c.dica));
        const QString titulo = QString::fromUtf8(c.titulo);
        const QString operador = QString::fromLatin1(c.legenda);
        // Expressao runs at the click and so sees the field selected at that moment. titulo and
        // operador are captured by copy because the loop's own strings are gone by then.
        b->OnClick = [this, titulo, operador] { acrescenta(Expressao(titulo, operador)); };
        *comparacoes[i] = b;
        ops->addWidget(b, 0, i);
    }
    auto simples = [&](const char *nome, const QString &legenda, const QString &dica,
                       const QString &fragmento, int coluna) {
        Button *b = new Button(GroupOperadores, QString::fromLatin1(nome), legenda);
        b->SetHint(dica);
        // The text is captured by copy, since the parameter refers to a temporary that no longer
        // exists when the button is clicked.
        b->OnClick = [this, fragmento] { acrescenta(fragmento); };
        ops->addWidget(b, 1, coluna);
        return b;
    };
    B_AbreParenteses = simples("B_AbreParenteses", QStringLiteral("("), QStringLiteral("Abre Parênteses"), QStringLiteral(" ( "), 0);
    B_FechaParenteses = simples("B_FechaParenteses", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"), QStringLiteral(" ) "), 1);
    B_E = simples("B_E", QStringLiteral("E"), {}, QStringLiteral(" AND "), 2);
    B_OU = simples("B_OU", QStringLiteral("OU"), {}, QStringLiteral(" OR "), 3);
    B_IniciadoPor = new Button(GroupOperadores, QStringLiteral("B_IniciadoPor"), QStringLiteral("Iniciado por"));
    B_Contendo = new Button(GroupOperadores, QStringLiteral("B_Contendo"), QStringLiteral("Contendo"));
    B_FinalizadoPor = new Button(GroupOperadores, QStringLiteral("B_FinalizadoPor"), QStringLiteral("Finalizado por"));
    B_Periodo = new Button(GroupOperadores, QStringLiteral("B_Periodo"), QStringLiteral("Período"));
    ops->addWidget(B_IniciadoPor, 2, 0, 1, 2);
    ops->addWidget(B_Contendo, 2, 2, 1, 2);
    ops->addWidget(B_FinalizadoPor, 2, 4, 1, 2);
    ops->addWidget(B_Periodo, 1, 4, 1, 2);
    B_IniciadoPor->OnClick = [this] { acrescenta(ExpressaoLike(1)); };
    B_Contendo->OnClick = [this] { acrescenta(ExpressaoLike(2)); };
    B_FinalizadoPor->OnClick = [this] { acrescenta(ExpressaoLike(3)); };
    B_Periodo->OnClick = [this] {
        const QString campo = campoSelecionado();
        if (campo.isEmpty()) {
            Dialogs::error(QStringLiteral("Selecione um campo disponível!"));
            return;
        }
        QString inicial, final_;
        Dialogs::inputQuery(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"), inicial);
        Dialogs::inputQuery(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), final_);
        bool ok1 = true, ok2 = true;
        // Both ends are formatted before either result is looked at, so two bad dates give two
        // messages and nothing is appended. On a numeric field, 10 and 20 give a fragment that
        // ends in BETWEEN 10 AND 20.
        const QString de = formataValor(campo, inicial, ok1);
        const QString ate = formataValor(campo, final_, ok2);
        if (!ok1 || !ok2)
            return;
        acrescenta(QLatin1Char(' ') + NomeEntreAspas(campo) + QStringLiteral(" BETWEEN ") + de
                   + QStringLiteral(" AND ") + ate);
    };
    B_Limpar->OnClick = [this] { MemoWhere->SetText(QString()); };
    // StrWhere holds the memo as it was when Filtro was last called, so this takes back all edits
    // made since then, not just the latest one.
    B_Restaurar->OnClick = [this] { MemoWhere->SetText(StrWhere); };

    auto *ordem = new QGridLayout(TabClassificacao);
    ordem->addWidget(new Label(TabClassificacao, QStringLiteral("Label3"), QStringLiteral("Campos disponíveis")), 0, 0);
    ordem->addWidget(new Label(TabClassificacao, QStringLiteral("Label4"), QStringLiteral("Classificar por")), 0, 2);
    ListFieldOrder = new ListBox(TabClassificacao, QStringLiteral("ListFieldOrder"));
    ListFieldOrder->SetSorted(true);
    ListFieldOrderSelect = new ListBox(TabClassificacao, QStringLiteral("ListFieldOrderSelect"));
    B_Adiciona = new Button(TabClassificacao, QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona >>"));
    B_Remove = new Button(TabClassificacao, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"));
    ckDesc = new CheckBox(TabClassificacao, QStringLiteral("ckDesc"), QStringLiteral("Decrescente"));
    auto *meio = new QVBoxLayout;
    meio->addWidget(B_Adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    ordem->addWidget(ListFieldOrder, 1, 0);
    ordem->addLayout(meio, 1, 1);
    ordem->addWidget(ListFieldOrderSelect, 1, 2);
    B_Adiciona->OnClick = [this] { adicionaOrdem(); };
    ListFieldOrder->OnDblClick = [this] { adicionaOrdem(); };
    B_Remove->OnClick = [this] { removeOrdem(); };
    ListFieldOrderSelect->OnDblClick = [this] { removeOrdem(); };

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    resize(620, 420);
}

void TF_FiltroGlobal::SetOrdem(const QString &ordem)
{
    QStringList itens;
    // Empty pieces are dropped and blanks trimmed: "NOME,, DATA desc" gives the two items NOME and
    // DATA desc. The suffix stays part of the item because removeOrdem and Filtro look for it
    // there.
    for (const QString &i : ordem.split(QLatin1Char(','), Qt::SkipEmptyParts))
        itens << i.trimmed();
    ListFieldOrderSelect->SetItems(itens);
}

QString TF_FiltroGlobal::Ordem() const
{
    return ListFieldOrderSelect->Items().join(QLatin1Char(','));
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    return ListFieldWhere->Selected();
}

// Writes a value the way the criterion has to spell it for the field's type. On failure it shows a
// message and sets valido to false. Callers must look at valido and not at an empty return,
// because an empty value can also come back unchanged as a valid result.
QString TF_FiltroGlobal::formataValor(const QString &campo, const QString &valor, bool &valido) const
{
    valido = true;
    const kv::db::Field *f = MTable ? MTable->FindField(campo) : nullptr;
    const kv::db::FieldType tipo = f ? f->DataType() : kv::db::FieldType::Unknown;
    if (tipo == kv::db::FieldType::String || tipo == kv::db::FieldType::Memo)
        return literalTexto(valor);
    if (tipo == kv::db::FieldType::Date || tipo == kv::db::FieldType::DateTime) {
        // A day that does not exist, such as 31/02/2024, fails here, and so does an empty value.
        // The literal below is written from the parsed date and not from the typed text.
        const QDate d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            Dialogs::error(QStringLiteral("Data Inválida!\nEstilo válido : DD/MM/AAAA"));
            valido = false;
            return {};
        }
        return QStringLiteral("TO_DATE('") + d.toString(QStringLiteral("dd/MM/yyyy"))
            + QStringLiteral("', 'DD-MM-YYYY')");
    }
    if (CampoNumerico(f) && !valor.isEmpty() && !numeroDoCriterio(valor)) {
        // Typed as the ERP's users type numbers ("1040,50"): kept as the text they typed, which
        // the criterion reads as a number against this column, once the database took it for one.
        try {
            ConfereNumerosDigitados({ValorLigado{QString(), valor, kv::db::FieldType::String, campo}});
        } catch (const ErroNumeroCriterio &e) {
            Dialogs::error(e.mensagem());
            valido = false;
            return {};
        }
        return literalTexto(valor);
    }
    // Reached by numbers already in the criterion's own form, by empty values of numeric fields
    // and by types not handled above. So 1040.50 goes in bare, whereas 1040,50 has already left as
    // a quoted literal.
    return valor;
}

// Asks for the value first and checks the field afterwards. Each way out without a usable value
// returns an empty fragment, which acrescenta ignores. The leading blank lets the fragment follow
// whatever the memo already holds.
QString TF_FiltroGlobal::Expressao(const QString &titulo, const QString &operador)
{
    QString valor;
    Dialogs::inputQuery(titulo, titulo, valor);
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        Dialogs::error(QStringLiteral("Selecione um campo disponível!"));
        return {};
    }
    if (valor.isEmpty())
        return {};
    bool valido = true;
    const QString formatado = formataValor(campo, valor, valido);
    if (!valido)
        return {};
    return QLatin1Char(' ') + NomeEntreAspas(campo) + QLatin1Char(' ') + operador
        + QLatin1Char(' ') + formatado;
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    static const QStringList titulos{QStringLiteral("Iniciado por"), QStringLiteral("Contendo"),
                                     QStringLiteral("Finalizado por")};
    // 1 means starts with, 2 contains and 3 ends with. The check also keeps titulos.at(opcao - 1)
    // below within its three entries.
    if (opcao < 1 || opcao > 3)
        return {};
    const QString campo = campoSelecionado();
    // A missing field is raised as an exception here, while Expressao shows a message and returns
    // an empty fragment, so a caller of this method has to expect the throw.
    if (campo.isEmpty())
        throw kv::Error(QStringLiteral("Nenhum campo foi selecionado !"));
    QString valor;
    const QString titulo = titulos.at(opcao - 1);
    Dialogs::inputQuery(titulo, titulo, valor);
    if (valor.isEmpty())
        return {};
    // For the value AN the three patterns are AN%, %AN% and %AN. Wildcards the user typed are left
    // in place, and the pattern is written as a text literal whatever the field's type is.
    QString padrao = valor;
    if (opcao == 1)
        padrao = valor + QLatin1Char('%');
    else if (opcao == 2)
        padrao = QLatin1Char('%') + valor + QLatin1Char('%');
    else
        padrao = QLatin1Char('%') + valor;
    return QLatin1Char(' ') + NomeEntreAspas(campo) + QStringLiteral(" like ")
        + literalTexto(padrao);
}

void TF_FiltroGlobal::acrescenta(const QString &fragmento)
{
    if (!fragmento.isEmpty())
        MemoWhere->SetText(MemoWhere->Text() + fragmento);
}

void TF_FiltroGlobal::adicionaOrdem()
{
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0)
        return;
    // The name is read before Delete, while the item is still the selected one. Moving it out of
    // the available list keeps a field from being chosen twice, once ascending and once
    // descending.
    const QString campo = ListFieldOrder->Selected();
    ListFieldOrder->Delete(i);
    ListFieldOrderSelect->Add(ckDesc->Checked() ? campo + QStringLiteral(" desc") : campo);
}

void TF_FiltroGlobal::removeOrdem()
{
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0)
        return;
    QString campo = ListFieldOrderSelect->Selected();
    // Cuts the five characters of the suffix, so "NOME desc" goes back to the available list as
    // the plain field name NOME.
    if (campo.endsWith(QLatin1String(" desc")))
        campo.chop(5);
    ListFieldOrderSelect->Delete(i);
    ListFieldOrder->Add(campo);
}

// The parameter list is rebuilt from MainTable on each call, which drops the values an earlier
// confirma appended to it. MTable keeps the query's address for formataValor, so the query must
// stay alive while the dialog is in use.
QString TF_FiltroGlobal::Filtro(kv::db::Query &MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.ParamCount(); ++i) {
        const kv::db::Param &p = MainTable.Params()[i];
        ParametersValues.push_back({p.Name(), p.Value(), p.DataType()});
    }
    ParametersCount = int(ParametersValues.size());

    m_campos.clear();
    m_camposCriterio = CamposCriterio(MainTable);
    for (const CampoCriterio &c : m_camposCriterio)
        m_campos << c.nome;
    ListFieldWhere->SetItems(m_campos);
    // Order columns chosen earlier, or given through SetOrdem, stay chosen and are left out of the
    // available list in either form: with "NOME desc" chosen, NOME is not offered again.
    const QStringList escolhidos = ListFieldOrderSelect->Items();
    QStringList disponiveis;
    for (const QString &c : m_campos) {
        if (!escolhidos.contains(c, Qt::CaseInsensitive)
            && !escolhidos.contains(c + QStringLiteral(" desc"), Qt::CaseInsensitive))
            disponiveis << c;
    }
    ListFieldOrder->SetItems(disponiveis);
    StrWhere = MemoWhere->Text();

    if (Oculto) {
        if (!confirma())
            kv::Abort();
        return ResultCommand;
    }
    if (ShowModal() == toInt(ModalResult::OK))
        return ResultCommand;
    return MainTable.SQL().Text();
}

void TF_FiltroGlobal::mostraErroFiltro(const QString &detalhe)
{
    Dialogs::error(QStringLiteral("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n")
                   + detalhe);
}

// Returns false after showing a message when the criterion, the order or the test query is
// refused. The members the caller reads are written only at the end, so a refused attempt leaves
// the former result in place and the user can correct the memo and try again.
bool TF_FiltroGlobal::confirma()
{
    const QString criterio = MemoWhere->Text().trimmed();
    ExpressaoTraduzida traduzido;
    QString ordem;
    try {
        // Translation yields SQL text plus the list of values it refers to. The order list is
        // translated only when it has entries; otherwise ordem stays empty and no order by is
        // written below.
        traduzido = TraduzCriterio(criterio, m_camposCriterio);
        ConfereNumerosDigitados(traduzido.valores);
        if (ListFieldOrderSelect->count() > 0)
            ordem = TraduzOrdenacao(Ordem(), m_campos);
    } catch (const ErroExpressaoFiltro &e) {
        mostraErroFiltro(e.mensagem());
        return false;
    } catch (const kv::db::EDatabaseError &e) {
        mostraErroFiltro(e.message());
        return false;
    }
    QString combinado;
    // Each side gets its own parentheses so that an OR inside it stays there. A OR B with the
    // extra condition C becomes (A OR B) AND (C); without them AND would bind first and C would
    // apply to B alone.
    if (!traduzido.sql.isEmpty() && !CONDICAO_EXTRA.isEmpty())
        combinado = QLatin1Char('(') + traduzido.sql + QStringLiteral(") AND (") + CONDICAO_EXTRA + QLatin1Char(')');
    else if (!traduzido.sql.isEmpty())
        combinado = QLatin1Char('(') + traduzido.sql + QLatin1Char(')');
    else if (!CONDICAO_EXTRA.isEmpty())
        combinado = QLatin1Char('(') + CONDICAO_EXTRA + QLatin1Char(')');

    // The list's text becomes a derived table, so the condition applies to its result columns and
    // need not be merged with a where clause the text may already contain.
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    QString resultado = base;
    QString teste = base;
    if (!combinado.isEmpty()) {
        resultado += QStringLiteral(" where ") + combinado;
        // The test text differs from the result only by 1 = 0: the server has to accept the same
        // condition, order and parameters, but no row comes back.
        teste += QStringLiteral(" where ") + combinado + QStringLiteral(" and 1 = 0");
    } else {
        teste += QStringLiteral(" where 1 = 0");
    }
    if (!ordem.isEmpty()) {
        const QString ordena = MarcadorOrderBy + QStringLiteral(" order by ") + ordem;
        resultado += ordena;
        teste += ordena;
    }

    // Works on a copy, so a failed test leaves ParametersValues as it was. The list's own values
    // come first and the criterion's follow.
    std::vector<ValorLigado> valores = ParametersValues;
    valores.resize(std::size_t(ParametersCount));
    valores.insert(valores.end(), traduzido.valores.begin(), traduzido.valores.end());
    try {
        kv::db::Query q(QStringLiteral("Data_Base"));
        q.SQL().SetText(teste);
        for (const ValorLigado &v : valores) {
            // A value whose name does not occur in the text is skipped. If a name stands twice in
            // valores, the later entry overwrites the earlier one, so the criterion's value wins
            // over the list's.
            if (kv::db::Param *p = q.FindParam(v.nome)) {
                p->setValue(v.valor);
                p->setDataType(v.tipo);
            }
        }
        q.Open();
        q.Close();
    } catch (const kv::db::EDatabaseError &e) {
        mostraErroFiltro(e.message());
        return false;
    }
    ResultCommand = resultado;
    ParametersValues = std::move(valores);
    // The count has to move together with the vector, because confirma cuts its copy to this
    // length.
    ParametersCount = int(ParametersValues.size());
    return true;
}

// The modal result is set only after success, so a refused criterion leaves the dialog open with
// the memo unchanged.
void TF_FiltroGlobal::B_OKClick()
{
    if (confirma())
        SetModalResult(ModalResult::OK);
}

void TF_FiltroGlobal::B_CancelaClick()
{
    SetModalResult(ModalResult::Cancel);
}
