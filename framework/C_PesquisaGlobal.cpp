/*
 * Runs a modal look-up on a query text supplied by the caller and hands back the chosen row. Open
 * shows the dialog; FormShow then binds the search word if searching is on, opens the query and
 * builds the grid from its columns. Searches bind a new pattern and reopen the same text, whereas
 * a title click rewrites the text with another ordering. The row is copied into Results before the
 * query is closed, so GetResults still works afterwards.
 */
#include "framework/C_PesquisaGlobal.h"

#include "framework/ClausulaSQL.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *owner)
    : TF_PesquisaBase(owner, QStringLiteral("F_PesquisaGlobal"))
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    Word_Search = new Edit(Panel1, QStringLiteral("Word_Search"));
    B_Pesquisa = new Button(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    B_Pesquisa->setAutoDefault(false);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Modo de Pesquisa:"));
    RadioButton1 = new RadioButton(Panel1, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"));
    RadioButton1->SetHint(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->SetChecked(true);
    RadioButton2 = new RadioButton(Panel1, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"));
    RadioButton2->SetHint(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new RadioButton(Panel1, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"));
    RadioButton3->SetHint(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    auto *linha = new QHBoxLayout(Panel1);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(B_Pesquisa);
    linha->addWidget(Label1);
    linha->addWidget(RadioButton1);
    linha->addWidget(RadioButton2);
    linha->addWidget(RadioButton3);
    m_layout->insertWidget(0, Panel1);

    Pesquisar1 = new MenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                              QKeySequence(Qt::Key_F3));
    Pesquisar2 = new MenuItem(PopupMenu1, QStringLiteral("Pesquisar2"), QStringLiteral("&Pesquisar"));
    Pesquisar1->clicks(*B_Pesquisa);
    // Used for Enter in the search field: it searches and then moves the focus to the grid, so
    // that a second Enter chooses the row. F3, through Pesquisar1, leaves the focus where it is.
    Pesquisar2->OnClick = [this] {
        B_Pesquisa->Click();
        if (DBGrid1)
            SetActiveControl(DBGrid1);
    };
    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    OnShow = [this] { FormShow(); };
    // Esc cancels only from the grid; in the search field it does nothing.
    m_escEmQualquerLugar = false;
}

void TF_PesquisaGlobal::pesquisaPeloCampo()
{
    Pesquisar2->Click();
}

// Turns the word into a LIKE pattern for the chosen mode: ABC becomes ABC% for a beginning, %ABC
// for an ending and %ABC% for content. An empty word leaves only percent signs, which match any
// text that is not null.
void TF_PesquisaGlobal::ligaPalavra()
{
    const QString palavra = MaiusculasAZ(Word_Search->Text().trimmed());
    QString valor;
    if (RadioButton2->Checked())
        valor = palavra + QLatin1Char('%');
    else if (RadioButton3->Checked())
        valor = QLatin1Char('%') + palavra;
    else
        valor = QLatin1Char('%') + palavra + QLatin1Char('%');
    Query.ParamByName(QStringLiteral("WordSearch")).setValue(valor);
}

// The order matters: the field is emptied before its word is bound, so each showing starts
// unrestricted, and the query is opened before the grid takes its columns. The search mode is not
// reset and stays as last used. With WordSearch off no parameter is touched, so the query text
// needs none.
void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText(QString());
    Panel1->SetVisible(WordSearch);
    if (WordSearch)
        ligaPalavra();
    Query.Close();
    Query.Open();
    recriaGrade();
    if (WordSearch)
        SetActiveControl(*Word_Search);
    else
        SetActiveControl(DBGrid1);
}

// The text of the query does not change here, only the bound value, so the columns and the grid
// stay as they are.
void TF_PesquisaGlobal::B_PesquisaClick()
{
    BusyCursor ampulheta;
    ligaPalavra();
    Query.Close();
    Query.Open();
}

// Results is emptied first, so after a cancel GetResults cannot return values of an earlier
// choice. The values have to be read before the close, and the query is closed on an exception
// too, before it is passed on.
QVariant TF_PesquisaGlobal::Open()
{
    Results.clear();
    QVariant resultado;
    try {
        if (ShowModal() == toInt(ModalResult::OK) && Query.Active() && !Query.IsEmpty()) {
            resultado = ValorDaColuna(ResultField);
            for (int i = 0; i < Query.FieldCount(); ++i)
                Results.push_back(Query.Fields(i).Value());
        }
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || index > int(Results.size()))
        return {};
    return Results[size_t(index - 1)];
}

void TF_PesquisaGlobal::CliqueTitulo(kv::grid::GridColumn *Column)
{
    BusyCursor ampulheta;
    if (!Column)
        return;
    const kv::db::Field *field = Column->field();
    const QString nome = NomeEntreAspas(field ? field->FieldName() : Column->fieldName());
    const QString anterior = Query.SQL().Text();
    QString texto = anterior;
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    // The lower-case copy serves only to find the keywords; the pieces are cut from the original
    // text and keep their case.
    const QString minusculo = texto.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    const qsizetype fimCabeca = where >= 0 ? where : (orderBy >= 0 ? orderBy : texto.size());
    const QString cabeca = texto.left(fimCabeca);
    QString condicao;
    if (where >= 0) {
        // With "select A from T where A > 1 order by B", where is 16, the condition starts at 22
        // and ends before the ordering, giving "A > 1".
        const qsizetype inicio = where + 6; // after "where "
        const qsizetype fim = orderBy > where ? orderBy : texto.size();
        condicao = texto.mid(inicio, fim - inicio).trimmed();
    }
    const QString ordemAntiga = orderBy >= 0 ? texto.mid(orderBy + 9) : QString();

    QString novo = cabeca;
    if (!condicao.isEmpty())
        novo += QStringLiteral(" where ") + condicao;
    if (ordemAntiga != nome) {
        // The direction is remembered in the query text itself: the match needs exactly the ending
        // written below, comment included, so both must change together. A first click on C
        // appends C ASC, the second finds that and writes DESC, the third finds no ASC and writes
        // ASC again.
        const bool eraAscendente = texto.contains(QStringLiteral(" order by ") + nome
                                                  + QStringLiteral(" ASC /* ORDER ASC */"));
        novo += QStringLiteral(" order by ") + nome
            + (eraAscendente ? QStringLiteral(" DESC /* ORDER DESC */")
                             : QStringLiteral(" ASC /* ORDER ASC */"));
    }
    // The parameters survive the new text by name, with their values.
    Query.Close();
    Query.SQL().SetText(novo);
    try {
        Query.Open();
    } catch (const kv::EAbort &) {
        throw;
    } catch (...) {
        // When the new ordering cannot be opened, the previous text is put back and reopened so
        // the grid has rows again, and the click then ends with an abort.
        Dialogs::error(QStringLiteral("Erro no filtro!"));
        Query.Close();
        Query.SQL().SetText(anterior);
        Query.Open();
        kv::Abort();
    }
}
