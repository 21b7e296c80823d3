/*
 * Edits where each part of a cheque is printed for a bank. The main window draws a sample cheque
 * whose buttons stand for the printed items; pressing one opens a small dialog with that item's
 * line and column. The dialogs share one base class, and the DialogosItem table tells it which two
 * bank columns to bind. All windows work on the same data source, passed from the main window to
 * each dialog, so the positions land directly in the bank record that the opener is showing.
 */
#include "banks/U_BancoDetalheCheque.h"

#include "banks/BotoesOkCancela.h"
#include "banks/JanelaPorClique.h"
#include "banks/U_Banco.h"

#include <QGridLayout>
#include <QHBoxLayout>


using namespace kv::ui;

namespace {

// Each item's dialog: its window name, its caption and the bank's columns of the item's line and
// column, in the order of TCF_BancoDetalheChequeValores::Item.
struct DialogoItem
{
    // Passed to the base constructor as the window's name, so each dialog has its own although
    // they share one class body.
    const char *nome;
    const char *titulo;
    // Together with coluna, this names a field that must exist in the bank's dataset, since both
    // are bound by name.
    const char *linha;
    const char *coluna;
};

// The item's number is used as an index with no range check, so a new Item needs its entry at the
// same position here. A swapped pair would make a dialog edit another item's position without any
// error.
constexpr DialogoItem DialogosItem[] = {
    {"F_BancoDetalheChequeValores", "Informe os valores...", "LINHA_VALOR", "COLUNA_VALOR"},
    {"F_BancoDetalheChequeExtenso1", "Informe os Valores...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"},
    {"F_BancoDetalheChequeExtenso2", "Informe os Valores...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2"},
    {"F_BancoDetalheChequeNominal", "Informe o Valor...", "LINHA_NOMINAL", "COLUNA_NOMINAL"},
    {"F_BancoDetalheChequeData", "Informe os Valores...", "LINHA_DATA", "COLUNA_DATA"},
    {"F_BancoDetalheChequeAno", "Informe os Valores...", "LINHA_ANO", "COLUNA_ANO"},
};

} // namespace

// Builds the dialog for one item from its table entry. The entry is read twice because the base
// class needs the name before the body runs. For Item::Ano, for example, the spin edits are bound
// to LINHA_ANO and COLUNA_ANO.
TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(QWidget *owner, Item item,
                                                             kv::db::DataSource *banco)
    : TF_Global_Form5(owner, QString::fromLatin1(DialogosItem[int(item)].nome))
{
    const DialogoItem &dialogo = DialogosItem[int(item)];
    SetCaption(QString::fromLatin1(dialogo.titulo));
    auto *editores = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(editores);
    AdrockDBSpinEdit1 = new DBSpinEdit(editores, QStringLiteral("AdrockDBSpinEdit1"));
    AdrockDBSpinEdit2 = new DBSpinEdit(editores, QStringLiteral("AdrockDBSpinEdit2"));
    // Without a source from the caller, the dialog falls back to the bank list's own; this has to
    // be settled before the two binds.
    if (!banco)
        banco = DadosDoBanco();
    AdrockDBSpinEdit1->bind(banco, QString::fromLatin1(dialogo.linha));
    AdrockDBSpinEdit2->bind(banco, QString::fromLatin1(dialogo.coluna));
    grade->addWidget(new Label(editores, QStringLiteral("Label1"), QStringLiteral("Linha")), 0, 0);
    grade->addWidget(AdrockDBSpinEdit1, 0, 1);
    grade->addWidget(new Label(editores, QStringLiteral("Label2"), QStringLiteral("Coluna")), 1, 0);
    grade->addWidget(AdrockDBSpinEdit2, 1, 1);
    m_layout->addWidget(editores);
    // B_Ok and B_Cancel are handed over here and get their handlers just below, so this call must
    // come first.
    PoeBotoesOkCancela(this, m_layout, B_Ok, B_Cancel);
    B_Ok->OnClick = [this] { SetModalResult(ModalResult::OK); };
    B_Cancel->OnClick = [this] { SetModalResult(ModalResult::Cancel); };
    OnShow = [this] { FormShow(); };
}

void TCF_BancoDetalheChequeValores::FormShow()
{
    SetActiveControl(AdrockDBSpinEdit1);
}

// This class and the five after it only fix the item. Separate types are needed because mostraItem
// picks the dialog by its type and builds each one from the same two arguments, owner and source.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Valor, banco)
{
}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Extenso1, banco)
{
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Extenso2, banco)
{
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Nominal, banco)
{
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Data, banco)
{
}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, Item::Ano, banco)
{
}

// Places the controls like a paper cheque: amount at the top right, the sum in words over two
// rows, payee, place and date, then the signature. The binding and the handlers come in the
// derived constructor.
TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(QWidget *owner)
    : TF_Single_Form5(owner, QStringLiteral("F_BancoDetalheCheque"))
{
    SetCaption(QStringLiteral("Cheque"));
    GroupBox1 = new GroupBox(this, QStringLiteral("GroupBox1"));
    auto *cheque = new QGridLayout(GroupBox1);
    SpeedButton1 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton1"), QStringLiteral("&R$ 1.234,78"));
    // The sample sum 1.234,78 is written out across this button and the next, because the two rows
    // of words have separate positions, Extenso1 and Extenso2.
    SpeedButton2 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton2"),
                                   QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "));
    // The forty asterisks fill up the rest of the second row, as is usual on a cheque to leave no
    // room for additions.
    SpeedButton3 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton3"),
                                   QStringLiteral("&Oito Centavos)") + QString(40, QLatin1Char('*')));
    SpeedButton4 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton4"), QStringLiteral("Nome da Empresa"));
    SpeedButton5 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton5"), QStringLiteral("Cidade, Dia de Mês "));
    Button1 = new Button(GroupBox1, QStringLiteral("Button1"), QStringLiteral("Ano"));
    cheque->addWidget(SpeedButton1, 0, 3, Qt::AlignRight);
    cheque->addWidget(new Label(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Pague por este cheque")), 1, 0);
    cheque->addWidget(SpeedButton2, 1, 1, 1, 3, Qt::AlignLeft);
    cheque->addWidget(SpeedButton3, 2, 0, 1, 4, Qt::AlignLeft);
    cheque->addWidget(new Label(GroupBox1, QStringLiteral("Label2"), QStringLiteral("Nominal a")), 3, 0);
    cheque->addWidget(SpeedButton4, 3, 1, 1, 3, Qt::AlignLeft);
    cheque->addWidget(SpeedButton5, 4, 2, Qt::AlignRight);
    cheque->addWidget(Button1, 4, 3, Qt::AlignLeft);
    cheque->addWidget(new Label(GroupBox1, QStringLiteral("Label3"), QStringLiteral("________________________")), 5, 3);
    cheque->addWidget(new Label(GroupBox1, QStringLiteral("Label4"), QStringLiteral("Assinatura")), 6, 3, Qt::AlignHCenter);
    m_layout->addWidget(GroupBox1, 1);

    auto *medidas = new Panel(this, QStringLiteral("Panel1"));
    auto *linha = new QHBoxLayout(medidas);
    DBEdit1 = new DBEdit(medidas, QStringLiteral("DBEdit1"));
    DBEdit2 = new DBEdit(medidas, QStringLiteral("DBEdit2"));
    linha->addWidget(new Label(medidas, QStringLiteral("Label5"), QStringLiteral("Quantidade Linhas")));
    linha->addWidget(DBEdit1);
    linha->addWidget(new Label(medidas, QStringLiteral("Label6"), QStringLiteral("Largura")));
    linha->addWidget(DBEdit2);
    linha->addStretch(1);
    m_layout->addWidget(medidas);
    resize(640, 320);
}

// The source is resolved once into m_banco and reused for both edits here and for each dialog
// opened later, so they cannot end up on different sources.
TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheCheque(owner)
    , m_banco(banco ? banco : DadosDoBanco())
{
    DBEdit1->bind(m_banco, QStringLiteral("QUANTIDADE_LINHAS"));
    DBEdit2->bind(m_banco, QStringLiteral("LARGURA"));
    // Each button names its dialog type, and that type alone decides which columns are edited.
    SpeedButton1->OnClick = [this] { mostraItem<TF_BancoDetalheChequeValores>(); };
    SpeedButton2->OnClick = [this] { mostraItem<TF_BancoDetalheChequeExtenso1>(); };
    SpeedButton3->OnClick = [this] { mostraItem<TF_BancoDetalheChequeExtenso2>(); };
    SpeedButton4->OnClick = [this] { mostraItem<TF_BancoDetalheChequeNominal>(); };
    SpeedButton5->OnClick = [this] { mostraItem<TF_BancoDetalheChequeData>(); };
    Button1->OnClick = [this] { mostraItem<TF_BancoDetalheChequeAno>(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
}

// The template's body is in this source file, so it can be instantiated only from here; the
// constructor above holds its uses.
template <class Dialogo>
void TF_BancoDetalheCheque::mostraItem()
{
    // A new dialog is made for each click and runs modally on m_banco.
    CriaJanelaPorClique<Dialogo>(this, m_banco)->ShowModal();
}

void TF_BancoDetalheCheque::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    // Leaving both edits writes what is still being typed into the bank.
    SetActiveControl(DBEdit2);
    // Two moves are needed because the focus may be in either edit. From DBEdit1 the first move
    // leaves it; from DBEdit2 the first changes nothing and this one leaves it.
    SetActiveControl(DBEdit1);
}
