// The title detail window: which controls its show sequence leaves usable on each road, the
// show sequence's notices and tabs, the close question and what it leaves in the database, the
// due-term refusal, the invoice-unlink question, the payee, the field rules, the DDA window's
// read-only road, and a picture of the window on a demo title.

#include "tests/payables/BaseTituloPagar.h"

#include "dda/U_IntegracaoDDA.h"
#include "payables/AberturaTituloDDA.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/MenuItem.h"
#include "tests/shell/QtPrint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QImage>

#include <functional>

namespace {

using kv::db::DataSetState;
using kv::ui::ModalResult;

class DetalheTituloPagarTest : public BaseTituloPagar
{
protected:
    // A title whose exchange closing is already as a national-currency title keeps it, so that
    // showing it changes nothing.
    qint64 tituloLimpo(const Titulo &t = {})
    {
        const qint64 chave = titulo(t);
        exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_fechamento_cambio = 0 "
                            "WHERE sequencial_titulo_pagar = %1")
                 .arg(chave));
        return chave;
    }

    kv::db::Query &q() { return janela->Q_TituloPagar; }
    TF_Titulo_Pagar_Detalhe *d() { return janela->F_Titulo_Pagar_Detalhe; }

    // The list's query on one title, as the DDA window opens it.
    void posiciona(qint64 chave)
    {
        if (!janela)
            cria();
        q().Close();
        q().ParamByName(QStringLiteral("EMPRESA")).setAsInteger(0);
        q().ParamByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q().ParamByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
        q().Open();
        ASSERT_EQ(q().RecordCount(), 1);
    }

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

    QString armazenado(qint64 chave, const QString &coluna)
    {
        return valor(QStringLiteral("SELECT %1 FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                         .arg(coluna)
                         .arg(chave));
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
    for (const char *nome : {"b_parcela", "b_adiciona", "B_Novo", "TabSheet5"})
        r << QString::fromLatin1(nome) + QLatin1Char('=')
                + (d.control(QString::fromLatin1(nome)).Enabled() ? QLatin1Char('E') : QLatin1Char('D'));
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
    Titulo t;
    t.origem = QString::fromLatin1(c.origem);
    const qint64 chave = tituloLimpo(t);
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
    // The DDA road: edits stay read-only but the company field; the company's parameter opens
    // the due dates, the discount type and the observation.
    {"DDASemAlteracao", Caminho::DDA, 0, 0, 0, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Dr DBEdit1=Dr DBEdit13=Dr DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dr DBEdit4=Dr edmObservacao=Er edmObservacaoPagEletronico=Er "
     "b_parcela=E b_adiciona=D B_Novo=D TabSheet5=E TabSheet6=V"},
    {"DDAComAlteracao", Caminho::DDA, 0, 0, 1, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "b_parcela=E b_adiciona=D B_Novo=D TabSheet5=E TabSheet6=V"},
    {"DDAReplicacao", Caminho::DDA, 0, 1, 1, "N", "D", false, false,
     "RG_Origem=Dr DBEdit20=Dr DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "b_parcela=E b_adiciona=D B_Novo=D TabSheet5=E TabSheet6=V"},
    // Tax withholding locks header and pages again; the observation and occurrences stay open.
    {"DDATributacao", Caminho::DDA, 0, 0, 1, "N", "D", true, false,
     "RG_Origem=Dr DBEdit20=Er DBEdit15=Er DBEdit1=Er DBEdit13=Dr DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Er DBEdit4=Dr edmObservacao=Ew edmObservacaoPagEletronico=Er "
     "b_parcela=D b_adiciona=D B_Novo=D TabSheet5=E TabSheet6=V"},
    // A provisional title only seen: S4 hides the invoice tab, and once the show has put it in
    // edit its dates, value, number and species open again for completing it.
    {"VistoPrevisao", Caminho::ListaConsulta, 1, 0, 0, "V", "P", false, false,
     "RG_Origem=Er DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Dw DBDateEdit3=Ew DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dw DBEdit4=Dw edmObservacao=Er edmObservacaoPagEletronico=Er "
     "b_parcela=E b_adiciona=E B_Novo=D TabSheet5=E TabSheet6=H"},
    {"VistoOutrasDespesas", Caminho::ListaConsulta, 1, 0, 0, "V", "D", false, false,
     "RG_Origem=Dr DBEdit20=Ew DBEdit15=Dw DBEdit1=Dw DBEdit13=Dw DBDateEdit3=Dw DBDateEdit4=Dw "
     "DBComboBox1=Dw AdrockDBCalcEdit4=Dw DBEdit4=Dw edmObservacao=Er edmObservacaoPagEletronico=Er "
     "b_parcela=E b_adiciona=D B_Novo=D TabSheet5=E TabSheet6=V"},
    {"Edicao", Caminho::ListaEdicao, 0, 0, 0, "N", "D", false, false,
     "RG_Origem=Ew DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Ew DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Ew DBEdit4=Ew edmObservacao=Ew edmObservacaoPagEletronico=Ew "
     "b_parcela=E b_adiciona=E B_Novo=E TabSheet5=E TabSheet6=V"},
    // A title with settlements keeps its currency.
    {"EdicaoComBaixa", Caminho::ListaEdicao, 0, 0, 0, "N", "D", false, true,
     "RG_Origem=Ew DBEdit20=Ew DBEdit15=Ew DBEdit1=Ew DBEdit13=Ew DBDateEdit3=Ew DBDateEdit4=Ew "
     "DBComboBox1=Ew AdrockDBCalcEdit4=Ew DBEdit4=Dw edmObservacao=Ew edmObservacaoPagEletronico=Ew "
     "b_parcela=E b_adiciona=E B_Novo=E TabSheet5=E TabSheet6=V"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ControlesTituloTest, ::testing::ValuesIn(casosControle),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
