// The title detail window: which controls its show sequence leaves usable on each road, the
// show sequence's notices and tabs, the close question and what it leaves in the database, the
// due-term refusal, the invoice-unlink question, the payee, the field rules, the DDA window's
// read-only road, and a picture of the window on a demo title.

#include "tests/payables/BaseTituloPagar.h"
#include "tests/payables/LarguraColunas.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Globais.h"
#include "payables/AbasHistoricoTitulo.h"
#include "payables/AnexoArquivo.h"
#include "payables/AnexosTitulo.h"
#include "payables/CustoTituloPagar.h"
#include "framework/GridControl.h"
#include "payables/AberturaTituloSomenteLeitura.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/MenuItem.h"
#include "tests/shell/QtPrint.h"
#include "tests/shell/RelogioServidor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTabBar>
#include <QToolButton>

#include <functional>

namespace {

using kv::db::DataSetState;
using kv::ui::ModalResult;

class DetalheTituloPagarTest : public BaseTituloPagar
{
protected:
    qint64 tituloComTodasAsAbas(const QString &origem, const QString &numero);

    // Shows the detail as the list does (viewing, or editing through AlteraRegistro) and runs
    // `dentro` while it is on screen.
    void mostra(bool edita, const std::function<void()> &dentro)
    {
        dialogos->answerModal([&](QDialog &) {
            dentro();
            return 0;
        });
        d()->AtivaOuDesativa = edita;
        if (edita)
            d()->AlteraRegistro(q());
        else
            d()->ShowModal();
    }


};

// Enabled (E) or disabled (D), then read-only (r) or writable (w); tabs visible (V) or hidden.
QString estados(TF_Titulo_Pagar_Detalhe &d)
{
    QStringList r;
    for (const char *nome : {"RG_Origem", "DBEdit20", "DBEdit15", "DBEdit1", "DBEdit13", "DBDateEdit3",
                             "DBDateEdit4", "DBComboBox1", "AdrockDBCalcEdit4", "DBEdit4", "edmObservacao",
                             "edmObservacaoPagEletronico"}) {
        const kv::ui::Control &c = d.control(QString::fromLatin1(nome));
        r << QString::fromLatin1(nome) + QLatin1Char('=') + (c.Enabled() ? QLatin1Char('E') : QLatin1Char('D'))
                + (c.ReadOnly() ? QLatin1Char('r') : QLatin1Char('w'));
    }
    for (const char *nome : {"DBDateEdit2", "B_Especie", "b_Fornecedor", "b_Matricula", "b_parcela", "b_adiciona",
                             "b_modifica", "B_Novo", "TabSheet5", "b_add_ocorrencia", "SpeedButton2", "SpeedButton3"})
        r << QString::fromLatin1(nome) + QLatin1Char('=')
                + (d.control(QString::fromLatin1(nome)).Enabled() ? QLatin1Char('E') : QLatin1Char('D'));
    r << QStringLiteral("b_imprimir=") + (d.Historico.historico->b_imprimir->Enabled() ? QLatin1Char('E') : QLatin1Char('D'));
    r << QStringLiteral("TabSheet6=") + (d.TabSheet6->TabVisible() ? QLatin1Char('V') : QLatin1Char('H'));
    return r.join(QLatin1Char(' '));
}

enum class Caminho { DDA, ListaConsulta, ListaEdicao };

struct CasoControle
{
    const char *nome;
    Caminho caminho;
    int aprovacaoPagamento;
    int replicacao;
    int alteraTitulo;
    const char *situacao;
    const char *origem;
    bool tributacao;
    bool baixa;
    const char *esperado;
    // The user's ALTERAR_DISTRIBUICAO; below 0, no row of the user.
    int distribuicao = -1;
    // The exchange closing stored empty: the show's clearing puts the title into edit.
    bool fechamentoVazio = false;
};

class ControlesTituloTest : public DetalheTituloPagarTest, public ::testing::WithParamInterface<CasoControle>
{
};

TEST_P(ControlesTituloTest, StatesAfterTheShowSequence)
{
    const CasoControle &c = GetParam();
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET aprovacao_pagamento = %1, utiliza_replicacao_dados = %2")
             .arg(c.aprovacaoPagamento)
             .arg(c.replicacao));
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, %1)")
             .arg(c.alteraTitulo));
    if (c.distribuicao >= 0)
        exec(QStringLiteral("INSERT INTO kalvo_rh.funcionario (codigo_funcionario, nome, username, alterar_distribuicao) "
                            "VALUES (7, 'USUARIO', session_user, %1)")
                 .arg(c.distribuicao));
    Titulo t;
    t.origem = QString::fromLatin1(c.origem);
    const qint64 chave = c.fechamentoVazio ? titulo(t) : tituloLimpo(t);
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = '%1', "
                        "sequencial_tributacao_entrada = %2 WHERE sequencial_titulo_pagar = %3")
             .arg(QString::fromLatin1(c.situacao), c.tributacao ? QStringLiteral("77") : QStringLiteral("NULL"))
             .arg(chave));
    if (c.baixa)
        exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, "
                            "valor_liquido) VALUES (%1, current_date, 10)")
                 .arg(chave));
    comoModulo();
    QString visto;
    if (c.caminho == Caminho::DDA) {
        QWidget dona;
        dialogos->answerModal([&](QDialog &w) {
            visto = estados(dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w));
            return 0;
        });
        AbreTituloSomenteLeitura(&dona, 1, chave);
    } else {
        posiciona(chave);
        mostra(c.caminho == Caminho::ListaEdicao, [&] { visto = estados(*d()); });
    }
    EXPECT_EQ(visto.toStdString(), std::string(c.esperado));
}

const CasoControle casosControle[] = {
    // An other-expenses title shows no invoice tab (the origin group's change rule), unless an
    // approval rule shows it.
    // The DDA road: edits stay read-only but the company field; the company's parameter opens
    // the due dates, the discount type, the observation and the species, supplier and
    // enrolment look-ups; "G&erar Parcelas" stays open, the allocation without the user's right
    // does not.
    {"DDASemAlteracao", Caminho::DDA, 0, 0, 0, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Dr DBEdit1=Dr DBEdit13=Dr DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dr DBEdit4=Dr edmObservacao=Er edmObservacaoPagEletronico=Er "
     "DBDateEdit2=D B_Especie=D b_Fornecedor=D b_Matricula=D b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=H"},
    {"DDAComAlteracao", Caminho::DDA, 0, 0, 1, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=H"},
    {"DDAReplicacao", Caminho::DDA, 0, 1, 1, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Dr DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=H"},
    // Tax withholding locks header and pages again; the observation, the occurrences and their
    // buttons, the allocation's and the modality lines' change stay open. The discount type box,
    // which that lock does not reach, stays as the company's parameter left it.
    {"DDATributacao", Caminho::DDA, 0, 0, 1, "N", "D", true, false,
     "RG_Origem=Dr DBEdit20=Er DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=D B_Especie=D b_Fornecedor=D b_Matricula=D b_parcela=D b_adiciona=D b_modifica=E "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=D TabSheet6=H"},
    // A payroll title locks what the company's parameter opened, the electronic-payment
    // observation excepted, and the company field.
    {"DDAFolha", Caminho::DDA, 0, 0, 1, "N", "L", false, false,
     "RG_Origem=Dr DBEdit20=Dw DBEdit15=Dr DBEdit1=Dr DBEdit13=Dr DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dr DBEdit4=Dr edmObservacao=Dw edmObservacaoPagEletronico=Ew "
     "DBDateEdit2=D B_Especie=D b_Fornecedor=D b_Matricula=D b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=H"},
    // An advance title generates no installments and keeps its supplier.
    {"DDAAdiantamento", Caminho::DDA, 0, 0, 1, "N", "A", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=D b_Matricula=E b_parcela=D b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=V"},
    // An invoice title keeps its company and supplier; without a collection place of the user
    // the local company stays open (still refusing typing).
    {"DDANota", Caminho::DDA, 0, 0, 1, "N", "M", false, false,
     "RG_Origem=Dr DBEdit20=Dw DBEdit15=Er DBEdit1=Er DBEdit13=Er DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=D b_Matricula=E b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=V"},
    // An approved title: the allocation opens only by the user's own right to change it.
    {"DDAAprovadoSemFuncionario", Caminho::DDA, 1, 0, 1, "A", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=V"},
    {"DDAAprovadoComDireito", Caminho::DDA, 1, 0, 1, "A", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=V", 1},
    // A provisional title the show put into edit (its empty exchange closing cleared) opens its
    // dates, species look-up and allocation for completing it, the parameter off; the origin
    // group opens but still refuses a change.
    {"DDAPrevisaoEditada", Caminho::DDA, 0, 0, 0, "N", "P", false, false,
     "RG_Origem=Er DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dr DBEdit4=Dr edmObservacao=Er edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=D b_Matricula=D b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=D TabSheet6=H", -1, true},
    // With settlements the history's print is open.
    {"DDAComBaixa", Caminho::DDA, 0, 0, 1, "N", "D", false, true,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=D SpeedButton2=D SpeedButton3=D b_imprimir=E TabSheet6=H"},
    // A provisional title only seen: S4 hides the invoice tab, and once the show has put it in
    // edit its dates, value, number and species open again for completing it.
    {"VistoPrevisao", Caminho::ListaConsulta, 1, 0, 0, "V", "P", false, false,
     "RG_Origem=Er DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Dw DBDateEdit3=Ew DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dw DBEdit4=Dw edmObservacao=Er edmObservacaoPagEletronico=Er "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=D b_Matricula=D b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=D TabSheet6=H"},
    {"VistoOutrasDespesas", Caminho::ListaConsulta, 1, 0, 0, "V", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Dw DBEdit1=Dw DBEdit13=Dw DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dw DBEdit4=Dw edmObservacao=Er edmObservacaoPagEletronico=Er "
     "DBDateEdit2=D B_Especie=D b_Fornecedor=D b_Matricula=D b_parcela=E b_adiciona=D b_modifica=D "
     "B_Novo=D TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=D TabSheet6=V"},
    {"Edicao", Caminho::ListaEdicao, 0, 0, 0, "N", "D", false, false,
     "RG_Origem=Ew DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Ew DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Ew DBEdit4=Ew edmObservacao=Ew edmObservacaoPagEletronico=Ew "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=E TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=D TabSheet6=H"},
    // Replication keeps the company closed on the editing road too.
    {"EdicaoReplicacao", Caminho::ListaEdicao, 0, 1, 0, "N", "D", false, false,
     "RG_Origem=Ew DBEdit20=Dr DBEdit15=Ew DBEdit1=Ew DBEdit13=Ew DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Ew DBEdit4=Ew edmObservacao=Ew edmObservacaoPagEletronico=Ew "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=E TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=D TabSheet6=H"},
    // A title with settlements keeps its currency.
    {"EdicaoComBaixa", Caminho::ListaEdicao, 0, 0, 0, "N", "D", false, true,
     "RG_Origem=Ew DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Ew DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Ew DBEdit4=Dw edmObservacao=Ew edmObservacaoPagEletronico=Ew "
     "DBDateEdit2=E B_Especie=E b_Fornecedor=E b_Matricula=E b_parcela=E b_adiciona=E b_modifica=E "
     "B_Novo=E TabSheet5=E b_add_ocorrencia=E SpeedButton2=E SpeedButton3=E b_imprimir=E TabSheet6=H"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ControlesTituloTest, ::testing::ValuesIn(casosControle),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// The local company under the "METODO_C" billing: while a title is edited it stays open when its
// original due date is more than one whole day after the server's day. A title due in two days
// is two days away at any hour of the server's clock.
class LocalPorPrazoTest : public DetalheTituloPagarTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(LocalPorPrazoTest, TwoDaysAheadAtAnyHour)
{
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET calculo_faturamento = 'METODO_C'"));
    const qint64 chave = tituloLimpo();
    kvtest::AcertaRelogioServidor(*db, QTime(GetParam(), 0));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = 'A', "
                        "data_vencimento_original = CAST(oracle.sysdate() AS pg_catalog.date) + 2 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    comoModulo();
    posiciona(chave);
    QString local;
    mostra(true, [&] {
        local = QStringLiteral("DBEdit13=") + (d()->DBEdit13->Enabled() ? u'E' : u'D')
            + QStringLiteral(" B_Local=") + (d()->B_Local->Enabled() ? u'E' : u'D');
    });
    EXPECT_EQ(local, "DBEdit13=E B_Local=E");
}

INSTANTIATE_TEST_SUITE_P(Horas, LocalPorPrazoTest, ::testing::Values(10, 23),
                         [](const ::testing::TestParamInfo<int> &h) { return std::to_string(h.param) + "h"; });

TEST_F(DetalheTituloPagarTest, ShowingNoticesTabsAndContractTitles)
{
    const qint64 cheque = tituloLimpo();
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = %1")
             .arg(cheque));
    const qint64 pagfor = tituloLimpo();
    exec(QStringLiteral("DELETE FROM kalvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 900"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data_pagamento) "
                        "VALUES (900, current_date)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                        "sequencial_titulo_pagar, descricao_modalidade) VALUES (900, %1, 'BOLETO')")
             .arg(pagfor));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, "
                        "sequencial_pagamento, id_titulo_pagar_modalidade, retorno, usuario) "
                        "VALUES (%1, 900, 900, 'R', 'CHEFE')")
             .arg(pagfor));
    Titulo t;
    t.origem = QStringLiteral("T");
    const qint64 contrato = tituloLimpo(t);
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, qtde_aprovacao_financeira) VALUES (1, 2)"));
    comoModulo();

    struct Visto
    {
        bool pagfor = false;
        bool aprovacao = false;
        bool novo = false;
        bool novoMenu = false;
        QString atalho;
        QStringList mensagens;
        bool contrato = false;
    };
    auto mostraTitulo = [&](qint64 chave) {
        Visto v;
        posiciona(chave);
        mostra(false, [&] {
            v.pagfor = d()->TabSheet7->TabVisible();
            v.aprovacao = d()->tbsHistoricoAprovacao->TabVisible();
            v.novo = d()->B_Novo->Visible();
            v.novoMenu = d()->Novo1->Visible();
            v.atalho = d()->Novo1->ShortCut().toString();
            v.contrato = d()->DBEdit18->Visible();
            v.mensagens = mensagens();
        });
        novosDialogos();
        return v;
    };
    // The cheque request is told once, before anything else.
    Visto v = mostraTitulo(cheque);
    EXPECT_EQ(v.mensagens,
              QStringList{"Information: ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"});
    EXPECT_FALSE(v.pagfor);
    EXPECT_TRUE(v.aprovacao);
    EXPECT_TRUE(v.novo);

    v = mostraTitulo(pagfor);
    EXPECT_TRUE(v.mensagens.isEmpty());
    EXPECT_TRUE(v.pagfor);
    ASSERT_EQ(d()->Q_HistoricoCancelamentoPagFor.RecordCount(), 1);
    EXPECT_EQ(d()->Q_HistoricoCancelamentoPagFor.FieldByName(QStringLiteral("RETORNO")).AsString(), "Rejeitado");

    // A contract title has no "Novo", and its menu item no short-cut.
    v = mostraTitulo(contrato);
    EXPECT_FALSE(v.novo);
    EXPECT_FALSE(v.novoMenu);
    EXPECT_TRUE(v.atalho.isEmpty());
    EXPECT_TRUE(v.contrato);
    // With an exchange contract the title shows no contract field.
    exec(QStringLiteral("RESET ROLE"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, "
                        "valor_cambio) VALUES (1, %1, 5)")
             .arg(contrato));
    comoModulo();
    EXPECT_FALSE(mostraTitulo(contrato).contrato);

    // One approval, or none configured, hides the approval history.
    exec(QStringLiteral("RESET ROLE"));
    exec(QStringLiteral("UPDATE kalvo_fin.parametros SET qtde_aprovacao_financeira = NULL"));
    comoModulo();
    EXPECT_FALSE(mostraTitulo(pagfor).aprovacao);
}

TEST_F(DetalheTituloPagarTest, CloseQuestionAndWhatIsStored)
{
    struct Caso
    {
        ModalResult resposta;
        const char *armazenado;
        bool fecha;
        bool naoGravou;
        const char *mostrado;
    };
    // Cancel keeps the record as the user left it; the others show what is stored.
    const Caso casos[] = {
        {ModalResult::Yes, "NOVO", true, false, "NOVO"},
        {ModalResult::No, "NF-1", true, true, "NF-1"},
        {ModalResult::Cancel, "NF-1", false, false, "NOVO"},
    };
    const qint64 chave = tituloLimpo();
    comoModulo();
    cria();
    for (const Caso &c : casos) {
        exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET numero_titulo = 'NF-1' "
                            "WHERE sequencial_titulo_pagar = %1")
                 .arg(chave));
        posiciona(chave);
        bool fechou = false;
        QString mostrado;
        d()->nao_gravou = false;
        mostra(false, [&] {
            q().FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NOVO"));
            dialogos->answer(c.resposta);
            d()->B_Sair->Click();
            fechou = d()->ModalResultValue() != 0;
            mostrado = q().FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        });
        EXPECT_EQ(mensagens(), QStringList{"Confirmation: Dados alterados. Deseja gravar o registro?"});
        EXPECT_EQ(armazenado(chave, QStringLiteral("numero_titulo")), QString::fromLatin1(c.armazenado));
        EXPECT_EQ(fechou, c.fecha);
        EXPECT_EQ(d()->nao_gravou, c.naoGravou);
        EXPECT_EQ(mostrado, QString::fromLatin1(c.mostrado));
        if (q().State() != DataSetState::Browse)
            q().Cancel();
        q().CancelUpdates();
        novosDialogos();
    }
}

TEST_F(DetalheTituloPagarTest, ShortDueTermIsRefusedBeforeItIsSaved)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 10)"));
    // The fixture issues titles on the server's day less five.
    const QDate hoje = diaServidor();
    comoModulo();
    posiciona(chave);
    const QString vencimento = armazenado(chave, QStringLiteral("data_vencimento"));
    bool fechouNoSim = true;
    bool fechouNoNao = false;
    mostra(true, [&] {
        // Issued five days ago, now due in three days' time from the issue.
        q().FieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(hoje.addDays(-2));
        dialogos->answer(ModalResult::Yes);
        d()->B_Sair->Click();
        fechouNoSim = d()->ModalResultValue() != 0;
        dialogos->answer(ModalResult::No);
        d()->B_Sair->Click();
        fechouNoNao = d()->ModalResultValue() != 0;
    });
    EXPECT_FALSE(fechouNoSim);
    EXPECT_TRUE(fechouNoNao);
    EXPECT_EQ(mensagens(), QStringList({"Confirmation: Dados alterados. Deseja gravar o registro?",
                                        "Information: O prazo de vencimento deve ser maior que 10 dias!",
                                        "Confirmation: Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(armazenado(chave, QStringLiteral("data_vencimento")), vencimento);
}

// "&Grava" refuses a due term below the minimum before it stores, as the close question does.
TEST_F(DetalheTituloPagarTest, SaveRefusesAShortDueTermBeforeStoringIt)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 10)"));
    const QDate hoje = diaServidor();
    comoModulo();
    posiciona(chave);
    const QString vencimento = armazenado(chave, QStringLiteral("data_vencimento"));
    bool aberta = false;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(hoje.addDays(-2));
        EXPECT_THROW(d()->B_Grava->Click(), kv::EAbort);
        aberta = d()->ModalResultValue() == 0;
        d()->Cancela();
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(mensagens(), QStringList{"Information: O prazo de vencimento deve ser maior que 10 dias!"});
    EXPECT_EQ(armazenado(chave, QStringLiteral("data_vencimento")), vencimento);
}

// What the title's fields show: the payee's document through its mask, the cancelled
// settlements' value in the money format, the foreign panel captioned with the currency just
// chosen; the observation memos take no more than their 1024 and 40 characters while typing.
TEST_F(DetalheTituloPagarTest, FieldsShowThroughTheirMasksAndFormats)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') "
                        "ON CONFLICT (codigo_banco) DO NOTHING"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, "
                        "tipo_pessoa_favorecido) VALUES (1, 100, 300, 237, '1234', '5', '9876', '0', 'J')"));
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET mascara_cpf = '000.000.000-00;0;_', "
                        "mascara_cnpj = '00.000.000/0000-00;0;_'"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_cancelamento_liquida (tipo, id_documento, usuario, data_baixa, "
                        "valor) VALUES ('P', %1, 'CHEFE', current_date, 1234.5)")
             .arg(chave));
    comoModulo();
    posiciona(chave);
    QString documento, cancelada, moeda;
    int observacao = 0, pagamento = 0;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsInteger(40);
        d()->edtFavorecidoExit();
        documento = d()->txtCNPJ->text();
        d()->PageControl1->SetActivePage(d()->tbHistoricoCancelamentoBaixa);
        ASSERT_EQ(d()->Q_HistoricoCancelamento.RecordCount(), 1);
        GridControl &g = *d()->cxGridCancelamentoBaixa;
        cancelada = d()->Q_HistoricoCancelamento.FieldByName(QStringLiteral("VALOR")).DisplayText() + QLatin1Char('|')
                    + g.displayText(0, *g.columnByField(QStringLiteral("VALOR")));
        q().FieldByName(QStringLiteral("CODIGO_INDICE")).setAsInteger(2);
        d()->DBEdit4Exit();
        moeda = d()->Historico.historico->lbMoedaEstrangeira->Caption();
        d()->edmObservacao->insertPlainText(QString(1100, QLatin1Char('x')));
        observacao = int(d()->edmObservacao->toPlainText().size());
        d()->edmObservacaoPagEletronico->insertPlainText(QString(50, QLatin1Char('y')));
        pagamento = int(d()->edmObservacaoPagEletronico->toPlainText().size());
        d()->Cancela();
    });
    EXPECT_EQ(documento, "11.111.111/0001-11");
    EXPECT_EQ(cancelada, "1.234,50|1.234,50");
    EXPECT_EQ(moeda, "US$");
    EXPECT_EQ(observacao, 1024);
    EXPECT_EQ(pagamento, 40);
}

TEST_F(DetalheTituloPagarTest, LeavingInvoiceOriginAsksToUnlinkTheInvoices)
{
    Titulo t;
    t.origem = QStringLiteral("M");
    const qint64 chave = tituloLimpo(t);
    exec(QStringLiteral("DELETE FROM kalvo_mat.nota_entrada WHERE sequencial_nota_entrada = 700"));
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, "
                        "serie, valor_total) VALUES (700, 1234, 'NF', '1', 100)"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 700 "
                        "WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    exec(QStringLiteral("INSERT INTO kalvo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, "
                        "sequencial_titulo_pagar, valor) VALUES (1, 700, %1, 100)")
             .arg(chave));
    comoModulo();
    auto escolhe = [&](ModalResult resposta, int indice) {
        int depois = -1;
        posiciona(chave);
        mostra(true, [&] {
            d()->RG_Origem->DoEnter();
            dialogos->answer(resposta);
            d()->RG_Origem->SetItemIndex(indice);
            depois = d()->RG_Origem->ItemIndex();
            d()->Cancela();
        });
        return depois;
    };
    // "Contratos" asks nothing; "Outras Despesas" asks, and No puts the invoice origin back.
    EXPECT_EQ(escolhe(ModalResult::No, 3), 0);
    const QString pergunta = QStringLiteral(
        "Warning: As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?");
    EXPECT_EQ(mensagens(), QStringList{pergunta});
    EXPECT_EQ(armazenado(chave, QStringLiteral("sequencial_nota_entrada")), "700");
    novosDialogos();
    dialogos->answerModal([&](QDialog &) {
        d()->RG_Origem->DoEnter();
        d()->RG_Origem->SetItemIndex(1);
        d()->Cancela();
        return 0;
    });
    d()->AlteraRegistro(q());
    EXPECT_TRUE(mensagens().isEmpty());
    novosDialogos();
    // Yes unlinks at once: cancelling the title's edit does not bring the invoices back.
    EXPECT_EQ(escolhe(ModalResult::Yes, 3), 3);
    EXPECT_EQ(mensagens(), QStringList{pergunta});
    EXPECT_EQ(armazenado(chave, QStringLiteral("sequencial_nota_entrada")), "");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = %1")
                        .arg(chave)),
              "0");
}

TEST_F(DetalheTituloPagarTest, PayeeMustBeAFavouredPartyOfTheSupplier)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') "
                        "ON CONFLICT (codigo_banco) DO NOTHING"));
    // Supplier 30's account in favour of supplier 40: not one of supplier 10's.
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, "
                        "tipo_pessoa_favorecido) VALUES (1, 200, 300, 237, '1234', '5', '9876', '0', 'F')"));
    exec(QStringLiteral("UPDATE kalvo.config_kalvo SET mascara_cpf = '000.000.000-00;0;_', "
                        "mascara_cnpj = '00.000.000/0000-00;0;_'"));
    comoModulo();
    posiciona(chave);
    QString refusal, aceito, limpo;
    mostra(true, [&] {
        auto favorecido = [&] {
            return QStringList({q().FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsString(),
                                q().FieldByName(QStringLiteral("RAZAO_FAVORECIDO")).AsString(),
                                q().FieldByName(QStringLiteral("BANCO_FAV")).AsString(),
                                q().FieldByName(QStringLiteral("CODIGO_AGENCIA_FAV")).AsString(),
                                q().FieldByName(QStringLiteral("CONTA_CORRENTE_FAV")).AsString(),
                                d()->lblCNPJ->Caption(),
                                q().FieldByName(QStringLiteral("CGC_FAVORECIDO")).EditMask()})
                .join(QLatin1Char('|'));
        };
        q().FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsInteger(40);
        EXPECT_THROW(d()->edtFavorecidoExit(), kv::EAbort);
        refusal = favorecido();
        exec(QStringLiteral("RESET ROLE"));
        exec(QStringLiteral("UPDATE kalvo_fin.conta_corrente_entidade SET id_entidade = 100"));
        comoModulo();
        d()->edtFavorecidoExit();
        aceito = favorecido();
        // Clearing the code leaves what is shown.
        q().FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsInteger(0);
        d()->edtFavorecidoExit();
        limpo = favorecido();
        d()->Cancela();
    });
    EXPECT_EQ(refusal, "40|||||CNPJ|");
    EXPECT_EQ(aceito, "40|FAVORECIDO QUARENTA|237-BRADESCO|1234-5|9876-0|CPF|999.999.999-99;_");
    EXPECT_EQ(limpo, "0|FAVORECIDO QUARENTA|237-BRADESCO|1234-5|9876-0|CPF|999.999.999-99;_");
    EXPECT_EQ(mensagens(), QStringList{"Warning: Favorecido inválido, ou não ativo no Sistema!"});
}

TEST_F(DetalheTituloPagarTest, DocumentFieldRulesWhileEditing)
{
    Titulo t;
    t.valor = QStringLiteral("1500.00");
    const qint64 chave = tituloLimpo(t);
    // Supplier 40's row is active, but the purchasing rules block it.
    exec(QStringLiteral("UPDATE kalvo_mat.fornecedor SET bloqueado = 1 WHERE codigo_fornecedor = 40"));
    comoModulo();
    posiciona(chave);
    QStringList visto;
    auto campo = [&](const char *nome) -> kv::db::Field & { return q().FieldByName(QString::fromLatin1(nome)); };
    mostra(true, [&] {
        campo("JUROS_MULTA").setAsInteger(2);
        d()->dbMultaPercExit();
        visto << campo("MULTA").AsCurrency().toString();
        // A daily interest and a fixed interest value exclude each other.
        campo("MORA_DIARIA").setAsInteger(5);
        campo("JUROS_MORA").setAsInteger(1);
        campo("VALOR_JUROS").setAsInteger(7);
        d()->DBEdit12Exit();
        visto << campo("MORA_DIARIA").AsString() + QLatin1Char('/') + campo("JUROS_MORA").AsString();
        campo("JUROS_MORA").setAsInteger(1);
        d()->dbMoraPercExit();
        visto << campo("MORA_DIARIA").AsCurrency().toString() + QLatin1Char('/') + campo("VALOR_JUROS").AsString();
        d()->DBEdit1->SetText(QStringLiteral("NF-Ação 12ª"));
        d()->DBEdit1->DoExit();
        visto << campo("NUMERO_TITULO").AsString();
        campo("CODIGO_ESPECIE").Clear();
        EXPECT_THROW(d()->DBEdit15Exit(), kv::EAbort);
        visto << campo("CODIGO_ESPECIE").AsString() + QLatin1Char('/') + campo("DESCRICAO_ESPECIE_TITULO").AsString();
        // A supplier of an inactive entity, and a blocked one, are refused after their names show.
        for (int fornecedor : {30, 40}) {
            campo("CODIGO_FORNECEDOR").setAsInteger(fornecedor);
            EXPECT_THROW(d()->DBEdit2Exit(), kv::EAbort);
            visto << campo("RAZAO_SOCIAL_FORNECEDOR").AsString();
        }
        d()->Cancela();
    });
    EXPECT_EQ(visto, QStringList({"30.00", "0/0", "15.00/0", "NF-Açao 12.", "/", "FORNECEDOR SEM ENTIDADE ATIVA",
                                  "FAVORECIDO QUARENTA"}));
    EXPECT_EQ(mensagens(),
              QStringList({"Information: Espécie de título não permitida para o usuário! Por favor, verifique!",
                           "Error: Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                           "de Entidades! ",
                           "Warning: Não é possível realizar esta operação com um fornecedor bloqueado"}));
    // Only viewed, the species is not checked, even one the user may no longer use.
    novosDialogos();
    ASSERT_EQ(q().State(), DataSetState::Browse);
    exec(QStringLiteral("DELETE FROM kalvo_fin.especie_titulo_usuario"));
    d()->DBEdit15Exit();
    EXPECT_TRUE(dialogos->log().isEmpty());
}

TEST_F(DetalheTituloPagarTest, SaveRefusesATitleWithoutNumberOrSpecies)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    posiciona(chave);
    bool aberta = false;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("NUMERO_TITULO")).Clear();
        d()->B_Grava->Click();
        q().FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-2"));
        q().FieldByName(QStringLiteral("CODIGO_ESPECIE")).Clear();
        d()->B_Grava->Click();
        aberta = d()->ModalResultValue() == 0;
        d()->Cancela();
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(mensagens(), QStringList({"Error: Numero do Titulo Precisa Ser Preenchido !",
                                        "Error: Espécie de Título não permitida para o usuário! Por favor, verifique!"}));
    EXPECT_EQ(armazenado(chave, QStringLiteral("numero_titulo")), "NF-1");
}

TEST_F(DetalheTituloPagarTest, InvoiceTitlesTakeTheUsersCollectionPlace)
{
    Titulo t;
    t.origem = QStringLiteral("M");
    const qint64 chave = tituloLimpo(t);
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametro_local_cobranca (codigo_empresa, usuario, "
                        "codigo_empresa_local) VALUES (1, upper(session_user), 2)"));
    comoModulo();
    posiciona(chave);
    QString mostrado, preenchido;
    bool localAberto = true;
    mostra(false, [&] {
        // The stored local company stays; the field is the collection place's.
        mostrado = q().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString();
        localAberto = d()->DBEdit13->Enabled() || d()->B_Local->Enabled();
        // A record being edited without a local company takes it.
        q().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Clear();
        d()->PreencheLocalCobranca();
        preenchido = q().FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString() + QLatin1Char('/')
            + q().FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString();
        d()->Cancela();
    });
    EXPECT_EQ(mostrado, "1");
    EXPECT_FALSE(localAberto);
    EXPECT_EQ(d()->DBEdit13->Color(), kv::ui::colors::menu());
    EXPECT_EQ(preenchido, "2/EMPRESA DOIS");
}

TEST_F(DetalheTituloPagarTest, ProvisionalTitleMayOnlyBecomeOtherExpenses)
{
    const std::pair<const char *, const char *> casos[] = {
        // Pending or seen: completed into an other-expenses title and nothing else.
        {"N", "0001000"},
        {"V", "0001000"},
        // Approved: the choices as the other rules leave them.
        {"A", "1101100"},
    };
    for (const auto &[situacao, esperado] : casos) {
        Titulo t;
        t.origem = QStringLiteral("P");
        const qint64 chave = tituloLimpo(t);
        exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET situacao_aprovacao = '%1' "
                            "WHERE sequencial_titulo_pagar = %2")
                 .arg(QString::fromLatin1(situacao))
                 .arg(chave));
        delete janela;
        janela = nullptr;
        posiciona(chave);
        QString habilitados;
        mostra(true, [&] {
            for (int i = 0; i < d()->RG_Origem->Count(); ++i)
                habilitados += d()->RG_Origem->ItemEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
            d()->Cancela();
        });
        EXPECT_EQ(habilitados.toStdString(), esperado) << situacao;
    }
}

TEST_F(DetalheTituloPagarTest, GravarStoresTheTitleAndLeavesItInEdit)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    posiciona(chave);
    DataSetState depois = DataSetState::Inactive;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("GRAVADO"));
        d()->Gravar(q());
        depois = q().State();
        d()->Cancela();
    });
    EXPECT_EQ(depois, DataSetState::Edit);
    EXPECT_EQ(armazenado(chave, QStringLiteral("numero_titulo")), "GRAVADO");
}

TEST_F(DetalheTituloPagarTest, OriginChoicesFollowTheAcademicSetting)
{
    const qint64 chave = tituloLimpo();
    struct Caso
    {
        int academico;
        const char *legendas;
        const char *habilitados;
    };
    // Editing disables the payroll choice and, on a title not converted, the conversion one;
    // the advance stays closed.
    const Caso casos[] = {
        {1, "M T A D P C O L", "11011100"},
        {0, "M T A D P O L", "1101100"},
    };
    for (const Caso &c : casos) {
        configura(QStringLiteral("UPDATE kalvo.config_kalvo SET utiliza_academico = %1").arg(c.academico));
        delete janela;
        janela = nullptr;
        posiciona(chave);
        QString legendas, habilitados;
        mostra(true, [&] {
            for (int i = 0; i < d()->RG_Origem->Count(); ++i) {
                legendas += d()->RG_Origem->Values[i] + QLatin1Char(' ');
                habilitados += d()->RG_Origem->ItemEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
            }
            d()->Cancela();
        });
        EXPECT_EQ(legendas.trimmed().toStdString(), c.legendas);
        EXPECT_EQ(habilitados.toStdString(), c.habilitados);
    }
}

// The look-up buttons of the document fields: the rows each offers (its result column), and the
// chosen row written to the title with the field's exit rule run.
struct CasoPesquisa
{
    const char *nome;
    void (TF_Titulo_Pagar_Detalhe::*botao)();
    const char *origem;
    int resultado;          // result column of the dialog
    const char *oferecidos; // result column of the rows listed, in their order
    const char *escolhido;  // the row chosen
    const char *coluna;
    const char *derivada; // column the exit rule fills, and its value
    const char *valorDerivado;
};

class PesquisasDetalheTest : public DetalheTituloPagarTest, public ::testing::WithParamInterface<CasoPesquisa>
{
};

TEST_P(PesquisasDetalheTest, OffersItsRowsAndWritesTheChosenOne)
{
    const CasoPesquisa &c = GetParam();
    exec(QStringLiteral("INSERT INTO kalvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                        "VALUES (4, 'BOL', 'BOLETO')")); // not allowed to the user
    // Other tests of the process leave their banks behind: the search names these two only.
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (901, 'TESTE UM'), "
                        "(902, 'TESTE DOIS') ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.tipo_contrato VALUES (1, 'FO', 'FORNECIMENTO', NULL), "
                        "(2, 'XX', 'OUTRO', NULL)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, "
                        "codigo_empresa) VALUES (5, 1, 10, 1), (6, 1, NULL, 1), (7, 1, 40, 1), (8, 2, 10, 1)"));
    exec(QStringLiteral("DELETE FROM kalvo_acad.pessoa"));
    exec(QStringLiteral("INSERT INTO kalvo_acad.pessoa VALUES (1, 'ANA'), (2, 'BRUNO')"));
    exec(QStringLiteral("INSERT INTO kalvo_acad.curso VALUES (1, 1, 'CURSO UM'), (2, 2, 'CURSO DOIS')"));
    exec(QStringLiteral("INSERT INTO kalvo_acad.serie VALUES (1, 1), (2, 2)"));
    exec(QStringLiteral("INSERT INTO kalvo_acad.matricula VALUES (71, 1, 2, 2026, 'A'), (72, 1, 1, 2026, 'A'), "
                        "(73, 2, 1, 2026, 'A')"));
    Titulo t;
    t.origem = QString::fromLatin1(c.origem);
    const qint64 chave = tituloLimpo(t);
    comoModulo();
    CriaDialogosPesquisa();
    struct Libera
    {
        ~Libera() { LiberaDialogosPesquisa(); }
    } libera;
    posiciona(chave);
    QStringList oferecidos;
    auto escolhe = [&](TF_PesquisaBase &p, int resultado) {
        oferecidos.clear();
        kv::db::Query &q = p.Query;
        for (q.First(); q.Active() && !q.Eof(); q.Next())
            oferecidos << q.Fields(resultado - 1).AsString();
        ASSERT_TRUE(q.Locate(q.Fields(resultado - 1).FieldName(), QString::fromLatin1(c.escolhido)));
        p.B_OK->Click();
    };
    QString escrito, derivado;
    mostra(true, [&] {
        dialogos->answerModal([&](QDialog &w) {
            if (auto *p5 = dynamic_cast<TF_PesquisaGlobal5 *>(&w)) {
                if (!p5->Query.Active())
                    p5->B_Localiza->Click();
                escolhe(*p5, c.resultado);
            } else {
                auto &p = dynamic_cast<TF_PesquisaGlobal &>(w);
                if (p.WordSearch) {
                    p.Word_Search->SetText(QStringLiteral("TESTE%"));
                    p.B_Pesquisa->Click();
                }
                EXPECT_EQ(p.ResultField, c.resultado);
                escolhe(p, c.resultado);
            }
            return 0;
        });
        (d()->*c.botao)();
        escrito = q().FieldByName(QString::fromLatin1(c.coluna)).AsString();
        if (c.derivada)
            derivado = q().FieldByName(QString::fromLatin1(c.derivada)).AsString();
        q().Cancel();
    });
    EXPECT_EQ(oferecidos.join(QLatin1Char(' ')).toStdString(), std::string(c.oferecidos));
    EXPECT_EQ(escrito.toStdString(), std::string(c.escolhido));
    if (c.derivada) {
        EXPECT_EQ(derivado.toStdString(), std::string(c.valorDerivado));
    }
}

using J = TF_Titulo_Pagar_Detalhe;
const CasoPesquisa casosPesquisa[] = {
    {"Empresa", &J::b_EmpresaClick, "D", 1, "1 2", "2", "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", "EMPRESA DOIS"},
    {"Local", &J::B_LocalClick, "D", 1, "1 2", "2", "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL", "EMPRESA DOIS"},
    // Only the species allowed to the user, by description.
    {"Especie", &J::B_EspecieClick, "D", 2, "DUP NF TIT", "DUP", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO",
     "DUPLICATA"},
    // Active suppliers with an entity.
    {"Fornecedor", &J::b_FornecedorClick, "D", 2, "10 30 40", "40", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
     "FAVORECIDO QUARENTA"},
    {"Banco", &J::b_BancoClick, "D", 2, "902 901", "901", "CODIGO_BANCO", "NOME_BANCO", "TESTE UM"},
    {"Moeda", &J::b_indiceClick, "D", 2, "2 1", "2", "CODIGO_INDICE", "DESCRICAO_INDICE", "DOLAR"},
    // Contracts of the allowed types whose supplier is the title's or none.
    {"Contrato", &J::B_ContratoClick, "T", 2, "5 6", "6", "ID_CONTRATO", nullptr, nullptr},
    // Enrolments of the title's company's courses, by name.
    {"Matricula", &J::b_MatriculaClick, "C", 1, "72 71", "71", "DOCUMENTO", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Botoes, PesquisasDetalheTest, ::testing::ValuesIn(casosPesquisa),
                         [](const ::testing::TestParamInfo<CasoPesquisa> &c) { return std::string(c.param.nome); });

// "&Novo" stores the title being changed, starts a new one and opens the fields a new title
// needs; a species that requires an allocation the title lacks stops it before anything is
// stored.
TEST_F(DetalheTituloPagarTest, NewSavesTheTitleAndStartsAnother)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    posiciona(chave);
    DataSetState estado = DataSetState::Browse;
    QString controles;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-ALTERADO"));
        for (kv::ui::Control *c : std::initializer_list<kv::ui::Control *>{d()->b_parcela, d()->DBEdit20, d()->b_Empresa,
                                                            d()->AdrockDBCalcEdit4, d()->DBDateEdit4})
            c->SetEnabled(false);
        d()->DBEdit20->SetReadOnly(true);
        d()->B_Novo->Click();
        estado = q().State();
        for (kv::ui::Control *c : std::initializer_list<kv::ui::Control *>{d()->b_parcela, d()->DBEdit20, d()->b_Empresa,
                                                            d()->AdrockDBCalcEdit4, d()->DBDateEdit4,
                                                            d()->edmObservacao, d()->edmObservacaoPagEletronico})
            controles += c->Enabled() ? QLatin1Char('E') : QLatin1Char('D');
        controles += d()->DBEdit20->ReadOnly() ? QLatin1Char('r') : QLatin1Char('w');
        controles += d()->DBEdit20->Color() == kv::ui::colors::window() ? QLatin1Char('W') : QLatin1Char('G');
        q().Cancel();
    });
    EXPECT_EQ(armazenado(chave, QStringLiteral("numero_titulo")), "NF-ALTERADO");
    EXPECT_EQ(estado, DataSetState::Insert);
    EXPECT_EQ(controles, "EEEEEEEwW");
    EXPECT_EQ(mensagens(), QStringList());
}

TEST_F(DetalheTituloPagarTest, NewIsRefusedWhenTheRequiredAllocationIsMissing)
{
    exec(QStringLiteral("UPDATE kalvo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1"));
    const qint64 chave = tituloLimpo();
    comoModulo();
    posiciona(chave);
    DataSetState estado = DataSetState::Browse;
    mostra(true, [&] {
        q().FieldByName(QStringLiteral("NUMERO_TITULO")).setAsString(QStringLiteral("NF-ALTERADO"));
        EXPECT_THROW(d()->B_NovoClick(), kv::EAbort);
        estado = q().State();
        q().Cancel();
    });
    EXPECT_EQ(armazenado(chave, QStringLiteral("numero_titulo")), "NF-1");
    EXPECT_EQ(estado, DataSetState::Edit);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().startsWith(QLatin1String("Error: "))) << mensagens().first().toStdString();
}

// After installments were generated, closing sets the list to search every company's open
// titles by the number handed over, so the title and its installments are listed.
TEST_F(DetalheTituloPagarTest, CloseAfterInstallmentsListsTheNumberInEveryCompany)
{
    const qint64 chave = tituloLimpo();
    Titulo outra;
    outra.numero = QStringLiteral("NF-1/2");
    outra.empresa = 2;
    titulo(outra);
    Titulo paga;
    paga.numero = QStringLiteral("NF-1/3");
    paga.baixa = QDate::currentDate();
    titulo(paga);
    Titulo diferente;
    diferente.numero = QStringLiteral("OUTRO");
    titulo(diferente);
    comoModulo();
    posiciona(chave);
    janela->CheckBox2->SetChecked(true);
    janela->CheckBox3->SetChecked(true);
    janela->ComboBox2->SetItemIndex(janela->ComboBox2->count() - 1);
    mostra(true, [&] {
        d()->gerou_parcela = 1;
        d()->numero = QStringLiteral("NF-1");
        dialogos->answer(ModalResult::No);
        d()->B_Sair->Click();
    });
    EXPECT_TRUE(janela->CheckBox1->Checked());
    EXPECT_FALSE(janela->CheckBox2->Checked());
    EXPECT_FALSE(janela->CheckBox3->Checked());
    EXPECT_EQ(janela->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(janela->ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(janela->Word_Search->Text(), "NF-1");
    EXPECT_EQ(numeros().join(QLatin1Char(' ')), "NF-1 NF-1/2");
    // Shown again, the counter starts from nothing.
    q().First();
    mostra(true, [&] {
        EXPECT_EQ(d()->gerou_parcela, 0);
        q().Cancel();
    });
}

// After installments are generated from a list that a filter narrowed, the window continues on
// the last one: the list's text as it was shown comes back before the title is read again.
TEST_F(DetalheTituloPagarTest, InstallmentsFromAFilteredListContinueOnTheLastOne)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    cria();
    // The list as shown, then narrowed by a filter to the source's number.
    janela->SQL_INICIAL_Filtro = q().SQL().Text();
    q().SQL().SetText(q().SQL().Text().replace(QStringLiteral("/* Clausula WHERE */"),
                                               QStringLiteral("/* Clausula WHERE */\n AND T.NUMERO_TITULO = 'NF-1'")));
    posiciona(chave);
    qint64 continua = 0;
    int linhas = -1;
    mostra(true, [&] {
        dialogos->answerModal([&](QDialog &w) {
            auto &gerar = dynamic_cast<TF_GerarParcelasContasPagar &>(w);
            gerar.Edit1->SetText(QStringLiteral("1"));
            dialogos->answer(ModalResult::Yes);
            gerar.B_OK->Click();
            return 0;
        });
        d()->b_parcela->Click();
        linhas = q().RecordCount();
        continua = q().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
        d()->Cancela();
    });
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(QString::number(continua),
              valor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM kalvo_fin.titulo_pagar")));
    EXPECT_NE(continua, chave);
}

// In the allocation grid Ins, Alt+Enter and Ctrl+Del (and its pop-up menu) reach the tab's
// "A&diciona", "M&odifica" and "E&xclui"; outside the grid Ins stays the window's.
TEST_F(DetalheTituloPagarTest, AllocationGridKeysAndMenuReachTheTabsButtons)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) "
                        "VALUES (91, 'DESPESAS', 'D') ON CONFLICT DO NOTHING"));
    exec(QStringLiteral("INSERT INTO kalvo_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
                        "codigo_grupo_empenho) VALUES (910, 'MATERIAL', 1, 1, 91) ON CONFLICT DO NOTHING"));
    exec(QStringLiteral("INSERT INTO kalvo_rh.funcionario (codigo_funcionario, nome, username, "
                        "permite_excluir_distrib_fin, alterar_distribuicao) VALUES (7, 'USUARIO', session_user, 1, 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                        "codigo_empenho, valor) VALUES (nextval('kalvo_fin.sq_custo_titulo_pagar'), %1, 910, 100)")
             .arg(chave));
    comoModulo();
    posiciona(chave);
    QStringList janelas;
    bool menu = false;
    mostra(true, [&] {
        d()->activateWindow();
        if (!d()->isActiveWindow())
            QApplication::setActiveWindow(d());
        d()->PageControl1->SetActivePage(d()->TabSheet2);
        QTableView *grade = d()->Custo->DBGrid2->tableView();
        d()->SetActiveControl(grade);
        ASSERT_EQ(QApplication::focusWidget(), grade);
        for (const QKeyCombination tecla : {QKeyCombination(Qt::Key_Insert), QKeyCombination(Qt::ALT, Qt::Key_Return)}) {
            dialogos->answerModal([&](QDialog &linha) {
                janelas << linha.objectName() + QLatin1Char(' ')
                        + (d()->Custo->Q_Custo_Titulo_Pagar.State() == DataSetState::Insert ? QStringLiteral("nova")
                                                                                             : QStringLiteral("alterada"));
                return 0;
            });
            QTest::keyClick(grade, tecla.key(), tecla.keyboardModifiers());
        }
        dialogos->answer(ModalResult::No);
        QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
        Q_EMIT d()->Custo->DBGrid2->customContextMenuRequested(QPoint(5, 5));
        menu = d()->PopupMenu2->isVisible();
        d()->PopupMenu2->hide();
        d()->Cancela();
    });
    EXPECT_EQ(janelas, QStringList({"F_Titulo_Pagar_Detalhe_Custo nova", "F_Titulo_Pagar_Detalhe_Custo alterada"}));
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Confirmation: Deseja excluir registro?"))) << mensagens().join('\n').toStdString();
    EXPECT_TRUE(menu);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM kalvo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1")
                        .arg(chave)),
              "1");
}

// A title without an origin, changed from the list, becomes an invoice title during the showing
// and is then treated as one: company and supplier closed.
TEST_F(DetalheTituloPagarTest, TitleWithoutOriginShownForChangeIsAnInvoiceTitle)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET origem = NULL WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    comoModulo();
    posiciona(chave);
    QString visto;
    mostra(true, [&] {
        visto = q().FieldByName(QStringLiteral("ORIGEM")).AsString();
        for (kv::ui::Control *c : std::initializer_list<kv::ui::Control *>{d()->DBEdit20, d()->b_Empresa,
                                                                            d()->DBEdit2, d()->b_Fornecedor})
            visto += c->Enabled() ? QLatin1Char('E') : QLatin1Char('D');
        q().Cancel();
    });
    EXPECT_EQ(visto, "MDDDD");
}

// Text that is no number or no date, typed into the document fields, is reported in the user's
// language and leaves the record's value as it was.
TEST_F(DetalheTituloPagarTest, TextThatDoesNotConvertIsReportedInPortuguese)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    posiciona(chave);
    QStringList erros, valores;
    mostra(true, [&] {
        const std::pair<kv::ui::DBEdit *, const char *> casos[] = {
            {d()->DBEdit7, "12a"}, {d()->DBEdit11, "x"}, {d()->DBEdit4, "R$"}};
        for (const auto &[campoTela, texto] : casos) {
            campoTela->setFocus();
            campoTela->selectAll();
            QTest::keyClicks(campoTela, QString::fromUtf8(texto));
            try {
                campoTela->DoExit();
                erros << QStringLiteral("no error");
            } catch (const std::exception &e) {
                erros << QString::fromUtf8(e.what());
            }
        }
        valores << q().FieldByName(QStringLiteral("VALOR")).AsString() << q().FieldByName(QStringLiteral("CODIGO_INDICE")).AsString();
        d()->Cancela();
    });
    EXPECT_EQ(erros, QStringList({QString::fromUtf8("'12a' não é um valor válido para o campo 'VALOR'"),
                                  QStringLiteral("no error"),
                                  QString::fromUtf8("'R$' não é um valor válido para o campo 'CODIGO_INDICE'")}));
    EXPECT_EQ(valores, QStringList({"100", "1"}));
}

// Every editable field of the header, "Documento" and "Favorecido", typed into and left by Enter
// and by Tab: both store the same title, show the same messages and keep the host alive (the
// value and discount fields' exit rules move the focus while they run; that recursed until the
// stack ran out). A refused discount date keeps the focus either way.
struct CasoSaidaCampo
{
    const char *campo;
    const char *texto;
    const char *coluna;   // stored column the typed text reaches
    const char *esperado; // its stored text ("-" for NULL)
    const char *preparo;  // SQL on the title before it opens (%1 its key), or nullptr
    bool ficaNoCampo;     // the exit rule refuses and keeps the focus
};

void PrintTo(const CasoSaidaCampo &c, std::ostream *os)
{
    *os << c.campo << " <- " << c.texto;
}

class SaidaCampoTest : public DetalheTituloPagarTest, public ::testing::WithParamInterface<CasoSaidaCampo>
{
protected:
    struct Resultado
    {
        QString armazenado;
        QString esperado;
        QString foco;
        QStringList mensagens;
    };

    Resultado sai(Qt::Key tecla)
    {
        const CasoSaidaCampo &c = GetParam();
        exec(QStringLiteral("RESET ROLE"));
        const qint64 chave = tituloLimpo();
        if (c.preparo)
            exec(QString::fromUtf8(c.preparo).arg(chave));
        comoModulo();
        // A window of its own for each way: one shown before would start with the focus where
        // the last showing left it.
        delete janela;
        janela = nullptr;
        posiciona(chave);
        novosDialogos();
        Resultado r;
        mostra(true, [&] {
            d()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d()));
            // Offscreen, a window shown again keeps its platform window active and gets no new
            // activation: the application is told.
            if (!d()->isActiveWindow())
                QApplication::setActiveWindow(d());
            ASSERT_TRUE(d()->isActiveWindow());
            auto &controle = d()->control(QString::fromLatin1(c.campo));
            QWidget *w = controle.widget();
            d()->PageControl1->SetActivePage(d()->tbFavorecido->isAncestorOf(w) ? d()->tbFavorecido
                                                                                 : d()->TabSheet1);
            ASSERT_TRUE(w->isVisible() && w->isEnabled()) << c.campo;
            d()->SetActiveControl(w);
            if (auto *linha = qobject_cast<QLineEdit *>(w))
                linha->selectAll();
            // Key by key, as typed (keyClicks knows no accented letters).
            for (const QChar ch : QString::fromUtf8(c.texto))
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            QTest::keyClick(QApplication::focusWidget(), tecla);
            r.foco = d()->ActiveControl() ? d()->ActiveControl()->objectName() : QString();
            // The post's own refusals (a discount left without its date) count as a result too.
            try {
                d()->Gravar(q());
            } catch (const kv::EAbort &) {
                r.mensagens << QStringLiteral("(não gravado)");
            }
            d()->Cancela();
        });
        QStringList colunas;
        for (const char *col : {"numero_titulo", "codigo_empresa", "codigo_empresa_local", "sequencial_especie_titulo",
                                "codigo_fornecedor", "data_emissao", "data_vencimento_original", "data_vencimento",
                                "codigo_indice", "valor", "desconto", "tipo_desconto", "data_desconto",
                                "desconto_diario", "juros_multa", "multa", "juros_mora", "mora_diaria", "valor_juros",
                                "despesas", "taxa_boleto", "numero_titulo_banco", "codigo_banco",
                                "data_fechamento_cambio", "valor_fechamento_cambio", "codigo_favorecido", "origem"})
            colunas << QStringLiteral("coalesce(CAST(%1 AS text), '-')").arg(QString::fromLatin1(col));
        r.armazenado = armazenado(chave, colunas.join(QStringLiteral(" || '|' || ")));
        r.esperado = armazenado(chave, QStringLiteral("coalesce(CAST(%1 AS text), '-')").arg(QString::fromLatin1(c.coluna)));
        r.mensagens = mensagens() + r.mensagens;
        return r;
    }
};

TEST_P(SaidaCampoTest, EnterAndTabStoreTheSame)
{
    const CasoSaidaCampo &c = GetParam();
    exec(QStringLiteral("INSERT INTO kalvo_fin.banco (codigo_banco, nome) VALUES (901, 'TESTE UM') "
                        "ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                        "id_entidade_favorecido, codigo_banco, agencia, digito_agencia, conta, digito_conta, "
                        "tipo_pessoa_favorecido) VALUES (1, 100, 300, 901, '1234', '5', '9876', '0', 'J')"));
    const Resultado enter = sai(Qt::Key_Return);
    const Resultado tab = sai(Qt::Key_Tab);
    EXPECT_EQ(enter.armazenado.toStdString(), tab.armazenado.toStdString());
    EXPECT_EQ(enter.mensagens, tab.mensagens);
    EXPECT_EQ(enter.esperado.toStdString(), c.esperado);
    EXPECT_EQ(tab.esperado.toStdString(), c.esperado);
    if (c.ficaNoCampo) {
        EXPECT_EQ(enter.foco.toStdString(), c.campo);
        EXPECT_EQ(tab.foco.toStdString(), c.campo);
    } else {
        // Enter goes on where Tab goes.
        EXPECT_NE(enter.foco.toStdString(), c.campo);
        EXPECT_EQ(enter.foco.toStdString(), tab.foco.toStdString());
    }
}

QString dataDaqui(int dias)
{
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("ddMMyyyy"));
}

const std::string hojeMais5 = dataDaqui(5).toStdString();
const std::string hojeMais8 = dataDaqui(8).toStdString();
const std::string hojeMais30 = dataDaqui(30).toStdString();
std::string dataArmazenada(int dias)
{
    return QDate::currentDate().addDays(dias).toString(Qt::ISODate).toStdString() + " 00:00:00";
}
const std::string isoMais5 = dataArmazenada(5);
const std::string isoMais8 = dataArmazenada(8);
const std::string isoHoje = dataArmazenada(0);

const char *const estrangeiro = "UPDATE kalvo_fin.titulo_pagar SET codigo_indice = 2 WHERE sequencial_titulo_pagar = %1";
const char *const comDesconto = "UPDATE kalvo_fin.titulo_pagar SET desconto = 5, data_desconto = current_date "
                                "WHERE sequencial_titulo_pagar = %1";
const char *const comDataDesconto =
    "UPDATE kalvo_fin.titulo_pagar SET data_desconto = current_date WHERE sequencial_titulo_pagar = %1";

const CasoSaidaCampo casosSaida[] = {
    {"DBEdit20", "2", "codigo_empresa", "2", nullptr, false},
    {"DBEdit15", "DUP", "sequencial_especie_titulo", "3", nullptr, false},
    {"DBEdit2", "40", "codigo_fornecedor", "40", nullptr, false},
    {"DBEdit1", "NF-Ação 9", "numero_titulo", "NF-Açao 9", nullptr, false},
    {"DBEdit13", "2", "codigo_empresa_local", "2", nullptr, false},
    {"RG_Origem", "", "origem", "D", nullptr, false},
    {"DBDateEdit2", hojeMais8.c_str(), "data_vencimento_original", isoMais8.c_str(), nullptr, false},
    {"DBDateEdit3", hojeMais8.c_str(), "data_vencimento", isoMais8.c_str(), nullptr, false},
    {"DBEdit4", "2", "codigo_indice", "2", nullptr, false},
    {"DBEdit7", "250,00", "valor", "250.00", nullptr, false},
    {"AdrockDBCalcEdit4", "5", "desconto", "5.00", comDataDesconto, false},
    {"AdrockDBCalcEdit4", "0", "desconto", "0.00", comDesconto, false},
    {"DBComboBox1", "$", "tipo_desconto", "V", comDesconto, false},
    {"DBDateEdit4", hojeMais5.c_str(), "data_desconto", isoMais5.c_str(), comDesconto, false},
    // Past the due date: refused, emptied and kept; the post then refuses the discount without
    // its date, so the stored date stays.
    {"DBDateEdit4", hojeMais30.c_str(), "data_desconto", isoHoje.c_str(), comDesconto, true},
    {"DBEdit16", "1", "desconto_diario", "1.00", nullptr, false},
    {"dbMultaPerc", "2", "multa", "2.0000", nullptr, false},
    {"DBEdit8", "3", "multa", "3.0000", nullptr, false},
    {"dbMoraPerc", "1", "mora_diaria", "1.0000", nullptr, false},
    {"DBEdit9", "0,5", "mora_diaria", "0.5000", nullptr, false},
    {"DBEdit12", "7", "valor_juros", "7.00", nullptr, false},
    {"DBEdit14", "4", "despesas", "4.00", nullptr, false},
    {"dbEdtTaxaBoleto", "2,5", "taxa_boleto", "2.50", nullptr, false},
    {"DBEdit11", "ABC123", "numero_titulo_banco", "ABC123", nullptr, false},
    {"DBEdit10", "901", "codigo_banco", "901", nullptr, false},
    {"DBDateEdit5", hojeMais5.c_str(), "data_fechamento_cambio", isoMais5.c_str(), estrangeiro, false},
    {"DBEdit3", "5,25", "valor_fechamento_cambio", "5.2500", estrangeiro, false},
    {"edtFavorecido", "40", "codigo_favorecido", "40", nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Campos, SaidaCampoTest, ::testing::ValuesIn(casosSaida), [](const auto &caso) {
    return std::string(caso.param.campo) + "_" + std::to_string(caso.index);
});

// Every grid of the window, on an invoice title with its invoice listed, leaves each caption
// readable.
// What the DDA road's "&Título" reads, and how often: the configuration row and the login
// once for the session, the server's clock once for the list and once for the show, the
// settlement list once (and once more for what was paid outside modality lines); the
// occurrences, attachments, approval history and cancelled settlements when their tab first
// shows, once per showing.
TEST_F(DetalheTituloPagarTest, ShowReadsEachThingOnceAndTabsWhenShown)
{
    const qint64 chave = tituloLimpo();
    exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, "
                        "valor_liquido, valor_bruto) VALUES (%1, current_date, 10, 10)")
             .arg(chave));
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (1, 'OBS')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                        "sequencial_titulo_pagar, complemento) VALUES (1, 1, %1, 'UMA')")
             .arg(chave));
    comoModulo();
    db->setLogEnabled(true);
    db->clearStatementLog();
    const auto conta = [this](const char *padrao) {
        const QRegularExpression re(QString::fromLatin1(padrao));
        int n = 0;
        for (const kv::db::LoggedStatement &e : db->statementLog())
            n += re.match(e.sql).hasMatch() ? 1 : 0;
        return n;
    };
    QStringList visto;
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        visto << QStringLiteral("config=%1").arg(conta("^SELECT \\S+ FROM kalvo\\.config_kalvo$"))
              << QStringLiteral("login=%1").arg(conta("session_user \"USER\""))
              << QStringLiteral("relogio=%1").arg(conta("oracle\\.sysdate\\(\\) \"Data\""))
              << QStringLiteral("baixas=%1").arg(conta("X.ESTORNO, X.SITUACAO"))
              << QStringLiteral("ocorrencias=%1").arg(conta("OBSERVACAO_MOSTRAR"));
        detalhe.PageControl1->SetActivePage(detalhe.TabSheet5);
        detalhe.PageControl1->SetActivePage(detalhe.TabSheet1);
        detalhe.PageControl1->SetActivePage(detalhe.TabSheet5);
        visto << QStringLiteral("ocorrencias=%1").arg(conta("OBSERVACAO_MOSTRAR"))
              << QStringLiteral("linhas=%1").arg(detalhe.Abas.ocorrencias->Q_HistoricoOcorrencia.RecordCount());
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    EXPECT_EQ(visto.join(QLatin1Char(' ')).toStdString(),
              "config=1 login=1 relogio=2 baixas=2 ocorrencias=0 ocorrencias=1 linhas=1");
}

// The window is made once and shows title after title: each tab read when first shown holds the
// title on screen, whichever tab the former showing left read, on the read-only road and on the
// editing one.
TEST_F(DetalheTituloPagarTest, TabsReadWhenShownHoldTheTitleOnScreen)
{
    Titulo t;
    t.numero = QStringLiteral("COM-TUDO");
    const qint64 comTudo = tituloLimpo(t);
    t.numero = QStringLiteral("SEM-NADA");
    const qint64 semNada = tituloLimpo(t);
    exec(QStringLiteral("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (1, 'OBS')"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                        "sequencial_titulo_pagar, complemento) VALUES (1, 1, %1, 'UMA')")
             .arg(comTudo));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
                        "descricao, nome_arquivo) VALUES (1, %1, 'BOLETO', 'b.txt')")
             .arg(comTudo));
    exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, "
                        "sequencial_titulo_pagar, tipo, usuario, data) VALUES (1, %1, 'V', 'GERENTE', current_date)")
             .arg(comTudo));
    exec(QStringLiteral("INSERT INTO kalvo_fin.historico_cancelamento_liquida (tipo, id_documento, usuario, valor) "
                        "VALUES ('P', %1, 'GERENTE', 10)")
             .arg(comTudo));
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, qtde_aprovacao_financeira) VALUES (1, 2)"));
    comoModulo();
    // Rows of the occurrences, attachments, approval history and cancelled settlements, each
    // tab shown in turn.
    const auto abas = [this] {
        QStringList r;
        for (kv::ui::TabSheet *aba : {d()->TabSheet5, d()->tabAnexos, d()->tbsHistoricoAprovacao,
                                      d()->tbHistoricoCancelamentoBaixa}) {
            d()->PageControl1->SetActivePage(aba);
            d()->PageControl1->SetActivePage(d()->TabSheet1);
        }
        r << QString::number(d()->Abas.ocorrencias->Q_HistoricoOcorrencia.RecordCount())
          << QString::number(d()->Abas.anexos->Q_TituloPagarAnexos.RecordCount())
          << QString::number(d()->Q_HistoricoAprovacao.RecordCount())
          << QString::number(d()->Q_HistoricoCancelamento.RecordCount());
        return r.join(QLatin1Char(' '));
    };
    QStringList vistos;
    for (const auto &[chave, edita] : {std::pair{comTudo, false}, std::pair{semNada, false},
                                       std::pair{comTudo, true}, std::pair{semNada, true}}) {
        posiciona(chave);
        mostra(edita, [&] {
            vistos << abas();
            d()->Cancela();
        });
    }
    EXPECT_EQ(vistos, QStringList({"1 1 2 1", "0 0 1 0", "1 1 2 1", "0 0 1 0"}));
}

TEST_F(DetalheTituloPagarTest, GridCaptionsAreNotCut)
{
    exec(QStringLiteral("INSERT INTO kalvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, "
                        "valor_total) VALUES (70, 4711, 'NFE', '1', 1500)"));
    Titulo t;
    t.origem = QStringLiteral("M");
    const qint64 chave = tituloLimpo(t);
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET sequencial_nota_entrada = 70 "
                        "WHERE sequencial_titulo_pagar = %1").arg(chave));
    // The title converted into another: the conversion lists draw this title's row in bold.
    Titulo destino;
    destino.numero = QStringLiteral("CONV-1");
    const qint64 convertido = titulo(destino);
    exec(QStringLiteral("INSERT INTO kalvo_fin.conversao_titulo_pagar (sequencial_conversao, data, codigo_empresa) "
                        "VALUES (1, current_date, 1)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, "
                        "sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES (1, 1, %1, %2, 100)")
             .arg(chave)
             .arg(convertido));
    comoModulo();
    posiciona(chave);
    QStringList estreitas{QStringLiteral("not shown")};
    mostra(false, [&] {
        d()->resize(1100, 760);
        d()->show();
        estreitas.clear();
        for (GridControl *g : d()->findChildren<GridControl *>())
            estreitas << colunasEstreitas(*g);
    });
    EXPECT_EQ(estreitas, QStringList());
}

// A dollar title of origin `origem` that shows every tab: a payment, a cancelled electronic
// payment, a conversion, an advance compensation and two approvals.
qint64 DetalheTituloPagarTest::tituloComTodasAsAbas(const QString &origem, const QString &numero)
{
    DetalheTituloPagarTest &f = *this;
    f.exec(QStringLiteral("UPDATE kalvo.config_kalvo SET moeda_estrangeira1 = 2"));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, current_date, 5.1) "
                          "ON CONFLICT DO NOTHING"));
    Titulo t;
    t.origem = origem;
    t.indice = 2;
    t.valor = QStringLiteral("2210.00");
    t.numero = numero + QStringLiteral("-1");
    const qint64 chave = f.titulo(t);
    t.numero = numero + QStringLiteral("-2");
    const qint64 outro = f.titulo(t);
    for (const qint64 c : {chave, outro})
        f.exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_fechamento_cambio = 0 "
                              "WHERE sequencial_titulo_pagar = %1").arg(c));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor_bruto, "
                          "valor_liquido, moeda_pagamento) VALUES (%1, current_date, 10, 10, 2)")
               .arg(chave));
    f.exec(QStringLiteral("DELETE FROM kalvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 950"));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_eletronico (sequencial_pagamento, data_pagamento) "
                          "VALUES (950, current_date)"));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                          "sequencial_titulo_pagar, descricao_modalidade) VALUES (950, %1, 'BOLETO')")
               .arg(chave));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, "
                          "sequencial_pagamento, id_titulo_pagar_modalidade, retorno, usuario) "
                          "VALUES (%1, 950, 950, 'R', 'CHEFE')")
               .arg(chave));
    f.exec(QStringLiteral("DELETE FROM kalvo_fin.item_conversao_pagar WHERE sequencial_conversao = 950"));
    f.exec(QStringLiteral("DELETE FROM kalvo_fin.conversao_titulo_pagar WHERE sequencial_conversao = 950"));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.conversao_titulo_pagar (sequencial_conversao, data, codigo_empresa) "
                          "VALUES (950, current_date, 1)"));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, "
                          "sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES (950, 950, %1, %2, 100)")
               .arg(chave)
               .arg(outro));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
                          "sequencial_titulo_adiantamento, valor_pago) VALUES (%1, %2, 50)")
               .arg(chave)
               .arg(outro));
    f.exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, qtde_aprovacao_financeira) VALUES (1, 2)"));
    return chave;
}

// What a user reaches of the window as it is now: each visible tab, made current with the
// mouse (its tab, or the tab bar's scroll arrow first), and the payment history's summary values
// that show inside the window.
struct Alcance
{
    QStringList esperadas, alcancadas, foraDaJanela;
    bool setaUsada = false;
};

Alcance alcance(TF_Titulo_Pagar_Detalhe &d)
{
    Alcance a;
    QTabBar *barra = d.PageControl1->tabBar();
    QToolButton *direita = nullptr;
    for (QToolButton *b : barra->findChildren<QToolButton *>())
        if (b->objectName() == QLatin1String("ScrollRightButton"))
            direita = b;
    for (kv::ui::TabSheet *pagina : d.PageControl1->Pages()) {
        if (!pagina->TabVisible())
            continue;
        a.esperadas << pagina->Caption();
        const int indice = d.PageControl1->indexOf(pagina);
        // The arrow scrolls until the whole tab shows left of the arrows.
        const int limite = direita && direita->isVisible() ? direita->x() - direita->width() : barra->width();
        for (int i = 0; i < 20 && barra->tabRect(indice).right() > limite; ++i) {
            if (!direita || !direita->isEnabled())
                break;
            QTest::mouseClick(direita, Qt::LeftButton);
            a.setaUsada = true;
        }
        const QRect r = barra->tabRect(indice);
        if (r.right() > limite || r.left() < 0)
            continue;
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, r.center());
        if (d.PageControl1->ActivePage() == pagina)
            a.alcancadas << pagina->Caption();
    }
    d.PageControl1->SetActivePage(d.TabSheet3);
    QCoreApplication::processEvents();
    HistoricoPagamentoTitulo &h = *d.Historico.historico;
    for (kv::ui::DBText *valor : {h.DBTextLiquidadoN, h.DBTextLiquidado1E, h.DBText11}) {
        const QRect onde(valor->mapTo(&d, QPoint(0, 0)), valor->size());
        if (!valor->isVisible() || valor->text().isEmpty() || !d.rect().contains(onde))
            a.foraDaJanela << valor->objectName();
    }
    return a;
}

// At the size the window opens with, on a dollar invoice title that shows every tab, each tab
// is reached with the mouse and the payment history's summary shows its values inside the
// window. The history tab is written to TituloPagarHistorico.png beside the test.
TEST_F(DetalheTituloPagarTest, EveryTabIsReachedAtTheSizeTheWindowOpensWith)
{
    const qint64 chave = tituloComTodasAsAbas(QStringLiteral("M"), QStringLiteral("ABAS"));
    comoModulo();

    Alcance a;
    QStringList larguras;
    QSize tamanho;
    const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagarHistorico.png");
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        QCoreApplication::processEvents();
        tamanho = w.size();
        a = alcance(d);
        // Widened, the codes keep their width.
        for (kv::ui::DBEdit *curto : {d.DBEdit20, d.DBEdit13, d.DBEdit1})
            if (curto->width() > 150)
                larguras << curto->objectName() + QLatin1Char('=') + QString::number(curto->width());
        d.PageControl1->SetActivePage(d.TabSheet1);
        QCoreApplication::processEvents();
        w.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagarDocumento.png"));
        d.PageControl1->SetActivePage(d.TabSheet3);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(arquivo));
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    // Every tab this title has, at a size a 1366x768 screen holds.
    EXPECT_EQ(a.esperadas.size(), 13);
    EXPECT_EQ(a.alcancadas, a.esperadas);
    EXPECT_TRUE(a.setaUsada);
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 722);
    EXPECT_EQ(a.foraDaJanela, QStringList());
    EXPECT_EQ(larguras, QStringList());
    EXPECT_FALSE(QImage(arquivo).isNull());
}

// On a 1366x768 screen whose task bar leaves 728 pixels, the window with its title bar fits, also
// for a contract title in dollars, whose header and document show every row: every tab is
// reached, the history's summary values show, and the document's last fields scroll into view. The document is written to TituloPagarTela1366.png beside the test.
TEST_F(DetalheTituloPagarTest, FitsA1366x768ScreenWithItsTaskBar)
{
    const qint64 chave = tituloComTodasAsAbas(QStringLiteral("T"), QStringLiteral("TELA"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.tipo_contrato VALUES (1, 'FO', 'FORNECIMENTO', NULL)"));
    exec(QStringLiteral("INSERT INTO kalvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, "
                        "codigo_empresa) VALUES (5, 1, 10, 1)"));
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET id_contrato = 5 WHERE sequencial_titulo_pagar = %1").arg(chave));
    comoModulo();
    const QRect livre(0, 0, 1366, 728);
    const int barraDeTitulo = 40;
    Alcance a;
    QSize tamanho;
    QStringList escondidos;
    const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagarTela1366.png");
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        d.AjustaTamanhoTela(livre);
        QCoreApplication::processEvents();
        tamanho = w.size();
        a = alcance(d);
        d.PageControl1->SetActivePage(d.TabSheet1);
        QCoreApplication::processEvents();
        // The page's scroll bar taken to its end, as a user would.
        if (auto *rolagem = d.TabSheet1->findChild<QScrollArea *>())
            rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        for (QWidget *ultimo : std::initializer_list<QWidget *>{d.DBEdit3, d.edmObservacao}) {
            const QRect onde(ultimo->mapTo(&w, QPoint(0, 0)), ultimo->size());
            if (!ultimo->isVisible() || !w.rect().contains(onde))
                escondidos << ultimo->objectName();
        }
        EXPECT_TRUE(w.grab().save(arquivo));
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    EXPECT_LE(tamanho.height() + barraDeTitulo, livre.height());
    EXPECT_LE(tamanho.width(), livre.width());
    EXPECT_EQ(a.esperadas.size(), 13);
    EXPECT_EQ(a.alcancadas, a.esperadas);
    EXPECT_EQ(a.foraDaJanela, QStringList());
    EXPECT_EQ(escondidos, QStringList());
}


// The read-only road: a field that refuses typing looks read-only (the local company of an
// invoice title, which the collection rule leaves white), and the attachment grid, though the
// window is locked, lets the user choose the second attachment, open its link and change it;
// on the editing road too the button acts on the row chosen.
TEST_F(DetalheTituloPagarTest, ReadOnlyRoadShowsWhatRefusesTypingAndLetsAttachmentsBeChosen)
{
    Titulo t;
    t.origem = QStringLiteral("M");
    const qint64 chave = tituloLimpo(t);
    for (const char *anexo : {"primeiro", "segundo"})
        exec(QStringLiteral("INSERT INTO kalvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
                            "descricao, nome_arquivo, arquivo) VALUES (nextval('kalvo_fin.sq_titulo_pagar_anexos'), %1, "
                            "'Anexo %2', '%2.txt', convert_to('%2', 'UTF8'))")
                 .arg(chave)
                 .arg(QString::fromLatin1(anexo)));
    comoModulo();
    QStringList abertos;
    const AbridorArquivo anterior = TrocaAbridorArquivo([&](const QString &caminho) { abertos << QFileInfo(caminho).fileName(); });
    QString localBase, localCor, descricaoModificada, descricaoSomenteLeitura;
    bool gradeHabilitada = false;
    QString botoes;
    // The second row chosen by a click on its link, in the window shown as each road shows it.
    const auto escolheSegundo = [&](TF_Titulo_Pagar_Detalhe &d) {
        QTabBar *barra = d.PageControl1->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(d.PageControl1->indexOf(d.tabAnexos)).center());
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tabAnexos);
        QTableView *tabela = d.cxGridAnexos->tableView();
        QCoreApplication::processEvents();
        const QRect link = tabela->visualRect(tabela->model()->index(1, 1));
        QTest::mouseClick(tabela->viewport(), Qt::LeftButton, Qt::NoModifier, link.center());
        QCoreApplication::processEvents();
    };
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        QCoreApplication::processEvents();
        localBase = d.DBEdit13->palette().color(QPalette::Base).name();
        localCor = d.DBEdit13->Color().rgb.name() + (d.DBEdit13->ReadOnly() ? QStringLiteral(" read-only") : QString());
        escolheSegundo(d);
        gradeHabilitada = d.cxGridAnexos->isEnabled();
        AnexosTitulo &a = *d.Abas.anexos;
        for (kv::ui::SpeedButton *b : {a.B_AdicionaAnexos, a.B_ModificaAnexos, a.B_ExcluiAnexos})
            botoes += b->Enabled() ? QLatin1Char('E') : QLatin1Char('D');
        // The button acts on the row chosen.
        dialogos->answerModal([&](QDialog &anexo) {
            descricaoSomenteLeitura = anexo.findChild<kv::ui::DBMemo *>(QStringLiteral("edtDescricao"))->Text();
            return 0;
        });
        a.B_ModificaAnexos->Click();
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    EXPECT_EQ(localCor, "#ffffff read-only");
    EXPECT_EQ(localBase, kv::ui::colors::menu().rgb.name());
    EXPECT_TRUE(gradeHabilitada);
    EXPECT_EQ(abertos, QStringList{"segundo.txt"});
    EXPECT_EQ(botoes, "EEE");
    EXPECT_EQ(descricaoSomenteLeitura, "Anexo segundo");

    novosDialogos();
    posiciona(chave);
    mostra(true, [&] {
        escolheSegundo(*d());
        dialogos->answerModal([&](QDialog &anexo) {
            descricaoModificada = anexo.findChild<kv::ui::DBMemo *>(QStringLiteral("edtDescricao"))->Text();
            return 0;
        });
        d()->Abas.anexos->B_ModificaAnexos->Click();
        d()->Cancela();
    });
    TrocaAbridorArquivo(anterior);
    EXPECT_EQ(descricaoModificada, "Anexo segundo");
}

// On the read-only road the origin group refuses a change even where the provisional title's rule
// opens it (the title put into edit by its show): neither a click on the one choice left open
// nor the arrow keys in the group move the origin.
TEST_F(DetalheTituloPagarTest, ReadOnlyOriginGroupRefusesClicksAndKeys)
{
    Titulo t;
    t.origem = QStringLiteral("P");
    const qint64 chave = titulo(t);
    comoModulo();
    QStringList origens;
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        w.show();
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.RG_Origem->isEnabled());
        QList<QRadioButton *> itens = d.RG_Origem->findChildren<QRadioButton *>();
        const int outras = d.IndiceOrigem(QLatin1Char('D'));
        // The origin stored in the record and the choice shown.
        const auto origem = [&]() -> QString {
            return d.MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString() + QLatin1Char('/')
                + QString::number(d.RG_Origem->ItemIndex() == d.IndiceOrigem(QLatin1Char('P')));
        };
        QTest::mouseClick(itens.at(outras), Qt::LeftButton);
        origens << origem();
        itens.at(d.RG_Origem->ItemIndex())->setFocus();
        for (const Qt::Key tecla : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space})
            QTest::keyClick(QApplication::focusWidget(), tecla);
        origens << origem();
        dialogos->answer(ModalResult::No);
        d.B_Sair->Click();
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    EXPECT_EQ(origens, (QStringList{"P/1", "P/1"}));
    EXPECT_EQ(armazenado(chave, QStringLiteral("origem")), "P");
}

// A locked editor looks locked (grey), whatever colour its rules gave it while it was open: on
// the read-only road without the company's leave to change titles, the dates of a dollar title,
// its exchange closing included, are all locked and none of them shows white.
TEST_F(DetalheTituloPagarTest, LockedDatesLookLockedOnTheReadOnlyRoad)
{
    Titulo t;
    t.indice = 2;
    const qint64 chave = tituloLimpo(t);
    comoModulo();
    QStringList brancas;
    QWidget dona;
    dialogos->answerModal([&](QDialog &w) {
        auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.pnlFechamentoCambio->isVisible());
        for (const char *nome : {"DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4", "DBDateEdit5"}) {
            QWidget *campo = d.control(QString::fromLatin1(nome)).widget();
            EXPECT_FALSE(campo->isEnabled()) << nome;
            // The editor's face beside its frame, clear of the text.
            const QImage face = campo->grab().toImage();
            if (face.pixelColor(face.width() - 6, face.height() / 2) == QColor(Qt::white))
                brancas << QString::fromLatin1(nome);
        }
        w.hide();
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, chave);
    EXPECT_EQ(brancas, QStringList());
}

// A title only looked at, with the company's leave to change it: Enter leaves the value and the
// discount where Tab goes, though "% Multa", where the value used to be posted from, is locked,
// and the discount's rule locks the discount type Enter was going to.
TEST_F(DetalheTituloPagarTest, EnterGoesWhereTabGoesOnTheReadOnlyRoad)
{
    exec(QStringLiteral("INSERT INTO kalvo_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1)"));
    const qint64 chave = tituloLimpo();
    comoModulo();
    for (const char *campo : {"DBEdit7", "AdrockDBCalcEdit4"}) {
        QString foco[2];
        for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab}) {
            novosDialogos();
            QWidget dona;
            dialogos->answerModal([&](QDialog &w) {
                auto &d = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
                QApplication::setActiveWindow(&d);
                EXPECT_FALSE(d.dbMultaPerc->isEnabled());
                d.SetActiveControl(d.control(QString::fromLatin1(campo)).widget());
                QTest::keyClick(QApplication::focusWidget(), tecla);
                foco[tecla == Qt::Key_Tab] = d.ActiveControl() ? d.ActiveControl()->objectName() : QString();
                // The show cleared the empty exchange closing: the close asks, and "Não" keeps it.
                dialogos->answer(ModalResult::No);
                d.B_Sair->Click();
                return 0;
            });
            AbreTituloSomenteLeitura(&dona, 1, chave);
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Confirmation: Dados alterados. Deseja gravar o registro?")});
        }
        EXPECT_NE(foco[0].toStdString(), campo);
        EXPECT_EQ(foco[0].toStdString(), foco[1].toStdString()) << campo;
    }
}

// The window shows each title with the focus on its first field, the origin group when it is
// open (on its chosen item), also when the last title shown was left in another field, whose
// exit rule does not run on the title shown next.
TEST_F(DetalheTituloPagarTest, ShowPutsTheFocusOnTheOriginGroup)
{
    const qint64 chave = tituloLimpo();
    comoModulo();
    QStringList focos;
    int saidas = 0;
    for (int vez = 0; vez < 2; ++vez) {
        posiciona(chave);
        if (vez == 1) {
            auto regra = d()->DBEdit7->OnExit;
            d()->DBEdit7->OnExit = [&saidas, regra] {
                ++saidas;
                regra();
            };
        }
        mostra(true, [&] {
            QApplication::setActiveWindow(d());
            QWidget *foco = QApplication::focusWidget();
            EXPECT_TRUE(d()->RG_Origem->isEnabled());
            focos << (foco && d()->RG_Origem->isAncestorOf(foco) ? QStringLiteral("RG_Origem")
                                                                   : foco ? foco->objectName() : QString());
            d()->SetActiveControl(d()->DBEdit7);
            d()->Cancela();
        });
    }
    EXPECT_EQ(focos, (QStringList{"RG_Origem", "RG_Origem"}));
    EXPECT_EQ(saidas, 0);
}

TEST_F(DetalheTituloPagarTest, WindowOnADemoTitleToPng)
{
    exec(QStringLiteral("TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.especie_titulo, kalvo_fin.especie_titulo_usuario, "
                        "kalvo_fin.indice, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo.config_kalvo, "
                        "kalvo_fin.ocorrencia_pagar, kalvo_rh.funcionario"));
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql",
                                             "/database/91-demo-titulos.sql"}));
    comoModulo();
    QWidget dona;
    const QString arquivo = QCoreApplication::applicationDirPath() + QStringLiteral("/TituloPagarDetalhe.png");
    dialogos->answerModal([&](QDialog &w) {
        w.resize(1100, 760);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(arquivo));
        w.hide();
        return 0;
    });
    AbreTituloSomenteLeitura(&dona, 1, 1101);
    EXPECT_FALSE(QImage(arquivo).isNull());
}

} // namespace
