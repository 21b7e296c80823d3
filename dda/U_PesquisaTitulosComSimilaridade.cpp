/*
 * Offers a modal choice between two lists of titles and hands back the key of the one chosen. The
 * caller runs Prepara, which writes and opens both queries, and then shows the window. FormShow
 * keeps the SQL text of both as the base for searching and fills the column list from the upper
 * query. Each search rebuilds both queries from that base plus one shared condition, so the two
 * lists are filtered alike. Closing with the confirming button reads Result from the list that has
 * the focus, and cancelling leaves Result null.
 */
#include "dda/U_PesquisaTitulosComSimilaridade.h"

#include "dda/SQLIntegracaoDDA.h"
#include "framework/GridControl.h"
#include "framework/U_Funcoes_Interface.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Guarded.h"
#include "shell/U_Funcoes_SQL.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

// The same name goes into the SQL text with a colon and into ParamByName without one, so both uses
// must take it from here.
const QString Parametro = QStringLiteral("VALOR_PESQUISA");

// The first three entries are words that Predicado turns into LIKE patterns. The others are copied
// into the SQL as they stand, so an entry added here must be a valid SQL operator or get its own
// branch there.
const QStringList Operadores = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                QStringLiteral("Contendo"), QStringLiteral("="),
                                QStringLiteral("<"),        QStringLiteral("<="),
                                QStringLiteral(">"),        QStringLiteral(">="),
                                QStringLiteral("<>")};

// Quotes a column name as an SQL identifier, doubling quotes inside it: a"b becomes "a""b". The
// copy is needed because replace changes the string in place.
QString entreAspas(const QString &nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Both value columns read as the database writes "Valor": "R$ 812,37".
const QString FormatoMoeda = QStringLiteral("R$ ,0.00;-R$ ,0.00");

// Builds either list, so both show the same columns. The later columnByField calls dereference
// their result unchecked: a field named there must also be in campos, spelled the same, accents
// included.
GridControl *criaGrade(QWidget *pai, const QString &nome, kv::db::DataSource *fonte)
{
    auto *grade = new GridControl(pai, nome, kv::grid::GridView::Kind::Table);
    grade->setReadOnly(true);
    grade->setRowSelect(true);
    grade->setShowBandHeaders(false);
    grade->setDataSource(fonte);
    const char *campos[] = {"Chave Título", "N° Titulo", "Valor", "Valor Aberto",
                            "Razão Social Fornecedor", "Nome Fantasia Fornecedor"};
    // Each caption over its values (keys and amounts to the right); all six columns in view at
    // the window's size, with room for the lower list's scroll bar.
    for (const char *campo : campos) {
        kv::grid::GridColumn &coluna = grade->addColumn(QString::fromUtf8(campo), QString::fromUtf8(campo));
        coluna.setWidth(110);
        coluna.setHeaderAlignment({});
    }
    for (const char *campo : {"Valor", "Valor Aberto"})
        grade->columnByField(QString::fromUtf8(campo))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grade->columnByField(QStringLiteral("Valor Aberto"))->setDisplayFormat(FormatoMoeda);
    grade->columnByField(QStringLiteral("Razão Social Fornecedor"))->setWidth(220);
    grade->columnByField(QStringLiteral("Nome Fantasia Fornecedor"))->setWidth(220);
    grade->setSortOrder(*grade->columnByField(QStringLiteral("Chave Título")),
                        kv::grid::SortOrder::Ascending);
    return grade;
}

} // namespace

TF_PesquisaTitulosComSimilaridade::TF_PesquisaTitulosComSimilaridade(QWidget *owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_PesquisaTitulosComSimilaridade"))
{
    SetCaption(QStringLiteral("Pesquisa"));
    resize(960, 560);
    // The inherited toolbar buttons get new roles: the exit button accepts the choice and the
    // details button cancels. That is why B_SairClick returns a title and b_detalheClick returns
    // nothing.
    B_Sair->SetCaption(QStringLiteral("&OK"));
    B_Sair->Tag = 1;
    b_detalhe->SetCaption(QStringLiteral("&Cancela"));
    b_detalhe->Tag = 2;
    B_Localiza->Tag = 3;
    b_imprime->Tag = 4;
    b_grafico->Tag = 5;
    b_imprime->SetEnabled(false);
    b_imprime->SetVisible(false);
    b_grafico->SetEnabled(false);

    Panel_Pesquisa = new Panel(this, QStringLiteral("Panel_Pesquisa"));
    ComboBox1 = new ComboBox(Panel_Pesquisa, QStringLiteral("ComboBox1"));
    ComboBox2 = new ComboBox(Panel_Pesquisa, QStringLiteral("ComboBox2"));
    ComboBox2->SetItems(Operadores);
    Word_Search = new Edit(Panel_Pesquisa, QStringLiteral("Word_Search"));
    RadioMaiuscula = new RadioButton(Panel_Pesquisa, QStringLiteral("RadioMaiuscula"),
                                     QStringLiteral("&Maiúsculas"));
    RadioMinuscula = new RadioButton(Panel_Pesquisa, QStringLiteral("RadioMinuscula"),
                                     QStringLiteral("Mi&núsculas"));
    RadioMaiuscula->SetChecked(true);
    auto *linha = new QHBoxLayout(Panel_Pesquisa);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    clientLayout()->addWidget(Panel_Pesquisa);

    DS_Correspondentes.setDataSet(&Q_Correspondentes);
    DS_Similares.setDataSet(&Q_Similares);
    gbCorrespondentes = new GroupBox(this, QStringLiteral("gbCorrespondentes"),
                                     QStringLiteral(" Correspondentes "));
    grd_Correspondente = criaGrade(gbCorrespondentes, QStringLiteral("grd_Correspondente"),
                                   &DS_Correspondentes);
    (new QVBoxLayout(gbCorrespondentes))->addWidget(grd_Correspondente);
    gbSimilares = new GroupBox(this, QStringLiteral("gbSimilares"), QStringLiteral(" Similares "));
    grd_Similares = criaGrade(gbSimilares, QStringLiteral("grd_Similares"), &DS_Similares);
    (new QVBoxLayout(gbSimilares))->addWidget(grd_Similares);
    clientLayout()->addWidget(gbCorrespondentes, 2);
    clientLayout()->addWidget(gbSimilares, 3);
    // A double-click answers with the row clicked: the list clicked into takes the focus.
    for (GridControl *grade : {grd_Correspondente, grd_Similares}) {
        connect(grade, &kv::grid::GridView::doubleClicked, this, guarded([this, grade] {
                    // The focus has to move before the handler runs, because B_SairClick decides
                    // by the focus which query answers.
                    grade->setFocus();
                    view_CorrespondenteDblClick();
                }));
    }

    OnShow = [this] { FormShow(); };
    // Replaces the handler set by the base constructor. B_LocalizaClick is not virtual, so the
    // base's own lambda would run just the base version and no search.
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
    b_detalhe->OnClick = [this] { b_detalheClick(); };
    // Enter starts a search only while the search field is active; in the grids and the combo
    // boxes the key passes through here untouched.
    OnKeyDown = [this](int &key, Qt::KeyboardModifiers) {
        if (ActiveControl() == Word_Search)
            Word_SearchKeyDown(key);
    };
    connect(RadioMaiuscula, &QRadioButton::clicked, this, guarded([this] { RadioMaiusculaClick(); }));
    connect(RadioMinuscula, &QRadioButton::clicked, this, guarded([this] { RadioMinusculaClick(); }));
    Create();
}

// The queries and data sources are members and die before the QWidget base deletes the child
// grids. Detaching first keeps the grids from holding pointers to destroyed sources.
TF_PesquisaTitulosComSimilaridade::~TF_PesquisaTitulosComSimilaridade()
{
    grd_Correspondente->setDataSource(nullptr);
    grd_Similares->setDataSource(nullptr);
}

// Splits the titles by open amount into two lists that do not overlap. With valor 100, minimo 95
// and maximo 105, a title owing 100 goes to the upper list, those owing 95 or 105 to the lower
// one, and one owing 106 to neither.
void TF_PesquisaTitulosComSimilaridade::Prepara(qint64 empresa, kv::Money valor, kv::Money minimo,
                                                kv::Money maximo)
{
    Q_Correspondentes.Close();
    Q_Correspondentes.SQL().Assign(SQLIntegracaoDDA::SelecaoTitulos());
    // The condition is opened with WHERE here, and a search later appends its line with AND, so
    // this clause must stay last in the text and be present in both queries.
    Q_Correspondentes.SQL().Add(QStringLiteral(" WHERE tmp.\"Valor Aberto\" = CAST(:VALOR AS numeric)"));
    Q_Correspondentes.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    Q_Correspondentes.ParamByName(QStringLiteral("VALOR")).setAsCurrency(valor);
    Q_Correspondentes.Open();

    Q_Similares.Close();
    Q_Similares.SQL().Assign(SQLIntegracaoDDA::SelecaoTitulos());
    Q_Similares.SQL().Add(QStringLiteral(
        " WHERE tmp.\"Valor Aberto\" BETWEEN CAST(:VALOR_MINIMO AS numeric) AND CAST(:VALOR_MAXIMO AS numeric)"));
    // BETWEEN includes both ends and would also return the exact value, which already stands in
    // the upper list.
    Q_Similares.SQL().Add(QStringLiteral("   AND tmp.\"Valor Aberto\" <> CAST(:VALOR AS numeric)"));
    Q_Similares.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    Q_Similares.ParamByName(QStringLiteral("VALOR")).setAsCurrency(valor);
    Q_Similares.ParamByName(QStringLiteral("VALOR_MINIMO")).setAsCurrency(minimo);
    Q_Similares.ParamByName(QStringLiteral("VALOR_MAXIMO")).setAsCurrency(maximo);
    Q_Similares.Open();
}

void TF_PesquisaTitulosComSimilaridade::FormShow()
{
    TF_Single_Form5::FormShow();
    OrganizaToolBar(*ToolBar1);
    // The text is taken as it stands at this moment. Prepara must therefore have run before the
    // window is shown, or the searches would build on an empty or outdated base.
    SQL_Correspondentes_Original = Q_Correspondentes.SQL().lines();
    SQL_Similares_Original = Q_Similares.SQL().lines();
    B_Localiza->SetVisible(true);
    Panel_Pesquisa->SetVisible(true);
    QStringList campos;
    // The fields are known only while the query is open; otherwise the column list stays empty and
    // nothing is selected. The upper query can speak for both because both start from the same
    // selection.
    if (Q_Correspondentes.Active()) {
        for (const kv::db::Field *f : Q_Correspondentes.FieldList())
            if (f->FieldName().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) != 0)
                campos << f->FieldName();
    }
    ComboBox1->SetItems(campos);
    ComboBox1->SetItemIndex(campos.isEmpty() ? -1 : 0);
    ComboBox2->SetItemIndex(int(Operadores.indexOf(QStringLiteral("Contendo"))));
    Word_Search->setFocus();
    Word_Search->selectAll();
}

// Returns the right-hand side of the condition and puts the value to bind in valorLigado.
// "Contendo" with ABC gives LIKE :VALOR_PESQUISA and binds %ABC%, while ">=" with 10 gives >=
// :VALOR_PESQUISA and binds 10. An operator outside the list raises an error instead of reaching
// the SQL.
QString TF_PesquisaTitulosComSimilaridade::Predicado(const QString &operador, const QString &valor,
                                                     QString &valorLigado) const
{
    const QString bind = QLatin1Char(':') + Parametro;
    if (operador == QLatin1String("Contendo"))
        valorLigado = QLatin1Char('%') + valor + QLatin1Char('%');
    else if (operador == QLatin1String("Iniciado"))
        valorLigado = valor + QLatin1Char('%');
    else if (operador == QLatin1String("Finalizado"))
        valorLigado = QLatin1Char('%') + valor;
    else if (Operadores.contains(operador))
        valorLigado = valor;
    else
        throw kv::Error(QStringLiteral("Operador de pesquisa desconhecido: ") + operador);
    // Each word operator adds at least one % to the value, even to an empty one, so a difference
    // here means a pattern. A comparison binds the text unchanged.
    if (valorLigado != valor)
        return QStringLiteral("LIKE ") + bind;
    return operador + QLatin1Char(' ') + bind;
}

// Starts again from the saved text each time, so a new search replaces the former one instead of
// narrowing it, and an empty linha brings the full list back. The company and amounts bound in
// Prepara are not set again, so this relies on the query keeping them when its text is replaced.
void TF_PesquisaTitulosComSimilaridade::reabre(kv::db::Query &q, const QStringList &original,
                                               const QString &linha, const QString &valor)
{
    q.Close();
    q.SQL().Assign(original);
    if (!linha.isEmpty()) {
        q.SQL().Add(linha);
        // Bound after the line is added, since that line is what brings the parameter into the
        // text.
        q.ParamByName(Parametro).setAsString(valor);
    }
    q.Open();
}

// Turns the search panel into one extra SQL line and applies it to both queries. Blank or
// all-space text leaves the line empty, which undoes an earlier search.
void TF_PesquisaTitulosComSimilaridade::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    QString texto = Word_Search->Text().trimmed();
    QString linha;
    QString valor;
    if (!texto.isEmpty()) {
        texto = RadioMinuscula->Checked() ? texto.toLower() : texto.toUpper();
        const QString operador = ComboBox2->Text();
        QString condicao = Predicado(operador, texto, valor);
        // The names hold spaces and accents, such as "Razão Social Fornecedor", and are valid in
        // SQL only when quoted.
        const QString coluna = entreAspas(ComboBox1->Text());
        // Looked up while the query still has its fields, before reabre closes it. The field's
        // type steers how the column or the typed value is converted below.
        const kv::db::Field *campo = Q_Correspondentes.FindField(ComboBox1->Text());
        // LIKE reads any column as text; the comparisons keep the column's own type, a number
        // column reading the typed text as a number.
        const bool like = condicao.startsWith(QLatin1String("LIKE"));
        const QString expressao = like ? SqlColunaComoTexto(coluna, campo) : coluna;
        if (!like)
            condicao.replace(QLatin1Char(':') + Parametro, SqlValorDigitado(QLatin1Char(':') + Parametro, campo));
        linha = QStringLiteral(" AND ") + expressao + QStringLiteral("  ") + condicao;
    }
    reabre(Q_Correspondentes, SQL_Correspondentes_Original, linha, valor);
    reabre(Q_Similares, SQL_Similares_Original, linha, valor);
    // The user goes on typing: another search, or "&OK" for the lower list.
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::B_SairClick()
{
    // The upper list answers only when it has the focus; from anywhere else (the lower list,
    // the search field) the lower list answers.
    const QWidget *foco = focusWidget();
    // The focus may sit on a child widget of the grid, so descendants count as the grid too.
    const bool superior = foco && (foco == grd_Correspondente || grd_Correspondente->isAncestorOf(foco));
    kv::db::Query &q = superior ? Q_Correspondentes : Q_Similares;
    // A closed or empty list answers 0 rather than null, so the caller can tell an acceptance
    // without a title from a cancellation.
    Result = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("Chave Título")).Value()
                                        : QVariant(0);
    SetModalResult(ModalResult::OK);
}

void TF_PesquisaTitulosComSimilaridade::b_detalheClick()
{
    Result = QVariant();
    SetModalResult(ModalResult::Cancel);
}

void TF_PesquisaTitulosComSimilaridade::view_CorrespondenteDblClick()
{
    B_SairClick();
}

void TF_PesquisaTitulosComSimilaridade::Word_SearchKeyDown(int &key)
{
    // The key is a reference, so setting it to 0 tells the caller it has been used. The search
    // then goes through the button, as a mouse click would.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        B_Localiza->Click();
    }
}

// Changes how the next search converts the typed text; the lists shown stay as they are until
// then. The focus goes back to the field so that typing can continue.
void TF_PesquisaTitulosComSimilaridade::RadioMaiusculaClick()
{
    RadioMinuscula->SetChecked(false);
    Word_Search->setFocus();
}

void TF_PesquisaTitulosComSimilaridade::RadioMinusculaClick()
{
    RadioMaiuscula->SetChecked(false);
    Word_Search->setFocus();
}
