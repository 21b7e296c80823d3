/*
 * Runs a look-up on any query by wrapping it in a sub-select that ends with two marker lines. abre
 * opens that text, fills the search lists, shows the dialog modally and returns a column of the
 * chosen row. While it is shown, Pesquisa replaces the line between the markers and CliqueTitulo
 * the lines after the second one, so a search keeps the ordering and an ordering keeps the search.
 * Predicado leaves the search value in m_valorLigado, from where it is bound once the new text is
 * in place. m_geracao, set at construction, switches the points in which the dialogs differ.
 */
#include "framework/C_PesquisaPredicado.h"

#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_SQL.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

namespace {

bool ehRowid(const QString &nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

// Must name the same operators that get a "%" in Predicado: one missing here would go on to the
// list of comparisons and throw.
bool operadorLike(const QString &operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
}

} // namespace

TF_PesquisaPredicado::TF_PesquisaPredicado(QWidget *owner, const QString &name,
                                           const Geracao &geracao)
    : TF_PesquisaBase(owner, name)
    , m_geracao(geracao)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    ComboBox1 = new ComboBox(Panel1, QStringLiteral("ComboBox1"));
    ComboBox2 = new ComboBox(Panel1, QStringLiteral("ComboBox2"));
    ComboBox2->SetItems(m_geracao.operadores);
    Word_Search = new Edit(Panel1, QStringLiteral("Word_Search"));
    // The lists, the button and the case options beside it would leave the field a few letters
    // wide: it keeps room for a name of some twenty letters, and the dialog opens wide enough.
    Word_Search->setMinimumWidth(
        Word_Search->fontMetrics().horizontalAdvance(QStringLiteral("PAPELARIA CENTRAL LTDA")) + 16);
    RadioMaiuscula = new RadioButton(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new RadioButton(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"));
    RadioIdentico = new RadioButton(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"));
    BotaoBusca = new Button(Panel1, m_geracao.nomeBotaoBusca, m_geracao.legendaBotaoBusca);
    // In a Qt dialog an auto-default button can be pressed by Enter; here Enter in the search
    // field has its own path through pesquisaPeloCampo and MenuEnter.
    BotaoBusca->setAutoDefault(false);
    auto *linha = new QHBoxLayout(Panel1);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(BotaoBusca);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);
    m_layout->insertWidget(0, Panel1);

    Pesquisar1 = new MenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), m_geracao.legendaBotaoBusca,
                              QKeySequence(Qt::Key_F3));
    MenuEnter = new MenuItem(PopupMenu1, m_geracao.nomeMenuEnter, m_geracao.legendaBotaoBusca);
    // Both menu items click the button instead of calling Pesquisa, so a subclass that gives the
    // button another handler changes F3 and Enter with it.
    Pesquisar1->clicks(*BotaoBusca);
    // The search may already have ended the dialog with its single hit, so the focus moves to the
    // grid only while the window is still visible and modal.
    MenuEnter->OnClick = [this] {
        BotaoBusca->Click();
        if (DBGrid1 && isVisible() && Modal())
            SetActiveControl(DBGrid1);
    };
    BotaoBusca->OnClick = [this] { Pesquisa(); };
    if (m_geracao.buscaSoComTexto) {
        connect(Word_Search, &QLineEdit::textChanged, this,
                [this] { BotaoBusca->SetEnabled(!Word_Search->Text().isEmpty()); });
        BotaoBusca->SetEnabled(false);
    }
    OnShow = [this] { FormShow(); };
}

// "Contendo" with " ana " returns "LIKE :VALOR_PESQUISA" and keeps "%ana%"; ">=" with "10" returns
// ">= :VALOR_PESQUISA" and keeps "10". An empty text with "Contendo" keeps "%%", which matches
// every value that is not null.
QString TF_PesquisaPredicado::Predicado(const QString &operador, const QString &valor)
{
    const QString v = valor.trimmed();
    const QString parametro = QLatin1Char(':') + ParametroPesquisa;
    if (operador == QLatin1String("Contendo"))
        m_valorLigado = QLatin1Char('%') + v + QLatin1Char('%');
    else if (operador == QLatin1String("Iniciado"))
        m_valorLigado = v + QLatin1Char('%');
    else if (operador == QLatin1String("Finalizado"))
        m_valorLigado = QLatin1Char('%') + v;
    else
        m_valorLigado = v;
    if (operadorLike(operador))
        return QStringLiteral("LIKE ") + parametro;
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),
                                         QStringLiteral(">="), QStringLiteral("<>")};
    // The operator becomes part of the SQL text, so only the listed ones pass; an empty operator,
    // as when none is chosen, throws too.
    if (!comparacoes.contains(operador))
        throw kv::Error(QStringLiteral("Operador de pesquisa desconhecido: ") + operador);
    return operador + QLatin1Char(' ') + parametro;
}

// valor is changed in place: in upper-case mode "ana" becomes "ANA" to meet Upper() on the
// column's side. Callers must therefore run this before Predicado, or the old case would be bound.
QString TF_PesquisaPredicado::ExpressaoColuna(const QString &operador, QString &valor) const
{
    const QString coluna = NomeEntreAspas(ComboBox1->Text());
    const kv::db::Field *campo = Query.FindField(ComboBox1->Text());
    // Any column type can be searched as text; an exact comparison keeps the column's own type,
    // so numbers and dates compare as such.
    if (RadioMaiuscula->Checked()) {
        valor = MaiusculasAZ(valor);
        return QStringLiteral("Upper(") + SqlColunaComoTexto(coluna, campo) + u')';
    }
    if (RadioMinuscula->Checked()) {
        valor = MinusculasAZ(valor);
        return QStringLiteral("Lower(") + SqlColunaComoTexto(coluna, campo) + u')';
    }
    // With identical case only LIKE needs the column as text; valor stays as typed.
    return operadorLike(operador) ? SqlColunaComoTexto(coluna, campo) : coluna;
}

void TF_PesquisaPredicado::Pesquisa()
{
    BusyCursor ampulheta;
    const QString operador = ComboBox2->Text();
    QString valor = Word_Search->Text();
    const QString expressao = ExpressaoColuna(operador, valor);
    QString predicado = Predicado(operador, valor);
    // Compared with the column itself (identical case, no LIKE), a number column reads the typed
    // text as a number.
    if (RadioIdentico->Checked() && !operadorLike(operador))
        predicado.replace(QLatin1Char(':') + ParametroPesquisa,
                          SqlValorDigitado(QLatin1Char(':') + ParametroPesquisa,
                                           Query.FindField(ComboBox1->Text())));
    // The column's field has been looked up above, before the query closes. The text is swapped
    // next and the parameter bound last, because the text from abre has no parameter until the
    // predicate is in it.
    Query.Close();
    TrocaPredicado(Query.SQL(), QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + predicado);
    Query.ParamByName(ParametroPesquisa).setValue(m_valorLigado);
    Query.Open();
    aposAbrir();
    if (m_geracao.fechaComUmaLinha) {
        // No hit leaves the dialog open with an empty grid, so the user can search again.
        if (Query.RecordCount() == 1 && Modal())
            SetModalResult(ModalResult::OK);
        else if (Query.RecordCount() > 1)
            Query.First();
    }
}

// Orders by the clicked column, ascending, in place of the previous ordering. The name comes from
// the bound field, or from the column itself when it has none. The last argument is false because
// the text already carries both markers.
void TF_PesquisaPredicado::CliqueTitulo(kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!Column)
        return;
    const kv::db::Field *field = Column->field();
    Query.Close();
    TrocaOrdenacao(Query.SQL(), field ? field->FieldName() : Column->fieldName(), false);
    Query.Open();
    aposAbrir();
}

void TF_PesquisaPredicado::pesquisaPeloCampo()
{
    MenuEnter->Click();
}

void TF_PesquisaPredicado::aposAbrir()
{
    if (!m_geracao.escondeRowid || !DBGrid1)
        return;
    for (int i = 0; i < DBGrid1->columnCount(); ++i) {
        if (ehRowid(DBGrid1->column(i).fieldName()))
            DBGrid1->column(i).setVisible(false);
    }
}

// Returns the value of the chosen row, or an invalid QVariant when the dialog is cancelled.
// defaultField and defaultOperator count from 1; a number out of range leaves the list without a
// choice.
QVariant TF_PesquisaPredicado::abre(const QString &sql, int resultField, int defaultField,
                                    int defaultOperator, pgStyle style, const QString &orderField)
{
    Query.Close();
    QStringList linhas{QStringLiteral("SELECT * FROM (")};
    // The closing parenthesis goes on a line of its own, so a "--" comment in the caller's last
    // line cannot swallow it.
    linhas += sql.split(QLatin1Char('\n'));
    // The sub-select needs an alias of its own.
    linhas += {QStringLiteral(") PESQUISA"), MarcadorWhere, MarcadorOrderBy};
    // The initial order stands after the ORDER BY marker, where a title click replaces it and a
    // search leaves it alone.
    if (!orderField.trimmed().isEmpty())
        linhas += QStringLiteral("ORDER BY ") + NomeEntreAspas(orderField.trimmed());
    Query.SQL().Assign(linhas);
    Query.Open();
    recriaGrade();
    aposAbrir();

    m_painelEmUso = style == pgWordSearch;
    Panel1->SetVisible(m_painelEmUso);
    BotaoBusca->SetVisible(m_painelEmUso);
    Pesquisar1->SetEnabled(m_painelEmUso);
    if (m_painelEmUso) {
        QStringList colunas;
        for (int i = 0; i < Query.FieldCount(); ++i)
            colunas += Query.Fields(i).FieldName();
        int escolhida = defaultField - 1;
        if (m_geracao.escondeRowid) {
            // ROWID counts in the default position but cannot be searched.
            for (int i = int(colunas.size()) - 1; i >= 0; --i) {
                // For ID, ROWID, NOME and defaultField 3, escolhida starts at 2; removing ROWID at
                // index 1 lowers it to 1, still NOME. If the default is ROWID itself, the column
                // after it moves into its place, or nothing is chosen when it was the last. Going
                // backwards keeps the indexes still to be visited valid.
                if (ehRowid(colunas.at(i))) {
                    colunas.removeAt(i);
                    if (i < escolhida)
                        --escolhida;
                }
            }
        }
        ComboBox1->SetItems(colunas);
        ComboBox1->SetItemIndex(escolhida >= 0 && escolhida < colunas.size() ? escolhida : -1);
        ComboBox2->SetItemIndex(defaultOperator >= 1 && defaultOperator <= ComboBox2->count()
                                    ? defaultOperator - 1
                                    : -1);
        if (m_geracao.buscaSoComTexto)
            BotaoBusca->SetEnabled(!Word_Search->Text().isEmpty());
    }

    QVariant resultado;
    try {
        // The value is read while the query is still open; both the normal way out and the
        // exception path close it afterwards.
        if (ShowModal() == toInt(ModalResult::OK))
            resultado = ValorDaColuna(resultField);
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

// With the panel in use the search field gets the focus. Without it the focus goes to the grid
// only for dialogs with buscaSoComTexto; the others keep the focus as it is.
void TF_PesquisaPredicado::FormShow()
{
    if (m_painelEmUso) {
        SetActiveControl(*Word_Search);
        if (m_geracao.buscaSoComTexto)
            Word_Search->selectAll();
    } else if (m_geracao.buscaSoComTexto && DBGrid1) {
        SetActiveControl(DBGrid1);
    }
}
