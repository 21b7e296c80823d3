#include "banks/U_BancoDetalheCheque.h"

#include "banks/BotoesOkCancela.h"
#include "banks/JanelaPorClique.h"
#include "banks/U_Banco.h"

#include <QGridLayout>
#include <QHBoxLayout>


using namespace kv::ui;

TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(
    QWidget *owner, const QString &name, const QString &caption, kv::db::DataSource *banco,
    const QString &campoLinha, const QString &campoColuna)
    : TF_Global_Form5(owner, name)
{
    SetCaption(caption);
    auto *editores = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(editores);
    AdrockDBSpinEdit1 = new DBSpinEdit(editores, QStringLiteral("AdrockDBSpinEdit1"));
    AdrockDBSpinEdit2 = new DBSpinEdit(editores, QStringLiteral("AdrockDBSpinEdit2"));
    if (!banco)
        banco = DadosDoBanco();
    AdrockDBSpinEdit1->bind(banco, campoLinha);
    AdrockDBSpinEdit2->bind(banco, campoColuna);
    grade->addWidget(new Label(editores, QStringLiteral("Label1"), QStringLiteral("Linha")), 0, 0);
    grade->addWidget(AdrockDBSpinEdit1, 0, 1);
    grade->addWidget(new Label(editores, QStringLiteral("Label2"), QStringLiteral("Coluna")), 1, 0);
    grade->addWidget(AdrockDBSpinEdit2, 1, 1);
    m_layout->addWidget(editores);
    PoeBotoesOkCancela(this, m_layout, B_Ok, B_Cancel);
    B_Ok->OnClick = [this] { SetModalResult(ModalResult::OK); };
    B_Cancel->OnClick = [this] { SetModalResult(ModalResult::Cancel); };
    OnShow = [this] { FormShow(); };
}

void TCF_BancoDetalheChequeValores::FormShow()
{
    SetActiveControl(AdrockDBSpinEdit1);
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeValores"),
                                    QStringLiteral("Informe os valores..."), banco,
                                    QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"))
{
}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeExtenso1"),
                                    QStringLiteral("Informe os Valores..."), banco,
                                    QStringLiteral("LINHA_EXTENSO1"), QStringLiteral("COLUNA_EXTENSO1"))
{
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeExtenso2"),
                                    QStringLiteral("Informe os Valores..."), banco,
                                    QStringLiteral("LINHA_EXTENSO2"), QStringLiteral("COLUNA_EXTENSO2"))
{
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeNominal"),
                                    QStringLiteral("Informe o Valor..."), banco,
                                    QStringLiteral("LINHA_NOMINAL"), QStringLiteral("COLUNA_NOMINAL"))
{
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeData"),
                                    QStringLiteral("Informe os Valores..."), banco,
                                    QStringLiteral("LINHA_DATA"), QStringLiteral("COLUNA_DATA"))
{
}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheChequeValores(owner, QStringLiteral("F_BancoDetalheChequeAno"),
                                    QStringLiteral("Informe os Valores..."), banco,
                                    QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"))
{
}

TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(QWidget *owner)
    : TF_Single_Form5(owner, QStringLiteral("F_BancoDetalheCheque"))
{
    SetCaption(QStringLiteral("Cheque"));
    GroupBox1 = new GroupBox(this, QStringLiteral("GroupBox1"));
    auto *cheque = new QGridLayout(GroupBox1);
    SpeedButton1 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton1"), QStringLiteral("&R$ 1.234,78"));
    SpeedButton2 = new SpeedButton(GroupBox1, QStringLiteral("SpeedButton2"),
                                   QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "));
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

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget *owner, kv::db::DataSource *banco)
    : TCF_BancoDetalheCheque(owner)
    , m_banco(banco ? banco : DadosDoBanco())
{
    DBEdit1->bind(m_banco, QStringLiteral("QUANTIDADE_LINHAS"));
    DBEdit2->bind(m_banco, QStringLiteral("LARGURA"));
    SpeedButton1->OnClick = [this] { mostraItem<TF_BancoDetalheChequeValores>(); };
    SpeedButton2->OnClick = [this] { mostraItem<TF_BancoDetalheChequeExtenso1>(); };
    SpeedButton3->OnClick = [this] { mostraItem<TF_BancoDetalheChequeExtenso2>(); };
    SpeedButton4->OnClick = [this] { mostraItem<TF_BancoDetalheChequeNominal>(); };
    SpeedButton5->OnClick = [this] { mostraItem<TF_BancoDetalheChequeData>(); };
    Button1->OnClick = [this] { mostraItem<TF_BancoDetalheChequeAno>(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
}

template <class Dialogo>
void TF_BancoDetalheCheque::mostraItem()
{
    CriaJanelaPorClique<Dialogo>(this, m_banco)->ShowModal();
}

void TF_BancoDetalheCheque::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    // Leaving both edits writes what is still being typed into the bank.
    SetActiveControl(DBEdit2);
    SetActiveControl(DBEdit1);
}
