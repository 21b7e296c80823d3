// The modality bank, the fixed modality lists, the banks whose lists are data and the tax
// payment codes of the payment-modality window: the rules live in ListasFixas, ListasBanco,
// BancoModalidade and CodigosTributo; here they meet the window's controls.

#include "modality/AplicaEfeito.h"
#include "modality/BancoModalidade.h"
#include "modality/CodigosTributo.h"
#include "modality/LinhaModalidade.h"
#include "modality/ListasBanco.h"
#include "modality/ListasFixas.h"
#include "modality/PesquisaModalidade.h"
#include "modality/PoeNaPagina.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/ModalidadesTitulo.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"

#include <QBoxLayout>
#include <QHBoxLayout>

using namespace kv::ui;
using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Wraps the tab's query anew for each call, so the rules work on whatever row is current then.
LinhaModalidade linhaDe(ModalidadesTitulo &aba)
{
    return LinhaModalidade(aba.Q_Titulo_Modalidade);
}

// Collects what some list rules need from the title. Without a title, or without one of the
// columns, the member concerned keeps its default and the rule has to cope with that.
TituloDaLinha tituloDe(const ModalidadesTitulo &aba)
{
    TituloDaLinha t;
    if (kv::db::DataSet *titulo = aba.titulo()) {
        if (kv::db::Field *f = titulo->FindField(QStringLiteral("CODIGO_FORNECEDOR")))
            t.codigoFornecedor = f->Value();
        if (kv::db::Field *f = titulo->FindField(QStringLiteral("OBSERVACAO_PAGFOR")))
            t.observacaoPagfor = f->AsString();
    }
    return t;
}

// The position chosen in a fixed list; -1 when the window has no such list.
int posicao(const Janela &janela, const char *lista)
{
    auto *combo = dynamic_cast<ComboBox *>(janela.findControl(QString::fromLatin1(lista)));
    // A control of that name that is no ComboBox gives -1 as well, since the dynamic_cast yields
    // null for it just as for a missing one. The rules thus get -1 both for no list and for a list
    // without a choice.
    return combo ? combo->ItemIndex() : -1;
}

// Adds `w` to its container after what it shows (a page keeps its stretch last); a container
// without a layout gets one: a panel is a row of fields, a page a column of them.
template <class W>
W *acrescenta(W *w)
{
    // The direction matters only for the first control put into a container; later ones join the
    // layout it already has.
    return PoeNaPagina(w, qobject_cast<Panel *>(w->parentWidget()) ? Qt::Horizontal : Qt::Vertical);
}

// The code edits of the CNAB 240 tax pages, with their search button, description and caption.
struct CodigoPagamento
{
    // Name of the container. Where the window has none of this name, the whole row is skipped.
    const char *pai;
    const char *rotulo;
    // Also serves as the mark that the row was built: if this edit exists, none of the row's
    // controls is created.
    const char *edit;
    const char *botao;
    const char *descricao;
    const char *legenda;
};

// The edits built from these rows share one code column and one description column of the line, so
// a code entered on one page shows on the others too. The names must stay as they are, because
// controls are addressed by name.
const CodigoPagamento codigosPagamento[] = {
    {"pnlCodigoPagamento", "lblLegendaCodigoPagamentoItau", "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", "lblCodigoPagamentoItau",
     "Código Pagamento"},
    {"pnlCodigoPagamentoBradesco", "lblLegendaCodigoPagamentoBradesco", "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", "DBText22",
     "Código Pagamento"},
    {"tabBanrisulTributo", "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento",
     "ettBanrisulTributoCodPagamento", "Código Pagamento"},
    {"tabSofisaTributo", "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento",
     "ettSofisaTributoCodPagamento", "Código Pagamento"},
    {"TbSTributoSicoob", "LblCodigoPagamentoSicoob", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25",
     "Código Pagamento"},
};

// The controls the set-up of the database-list banks addresses on their pages, with the column
// each shows and, for choice groups, the items and their stored values.
struct ControleLista
{
    // Grupo is a plain choice that lives on the screen alone, while GrupoDados is bound to a
    // column and stores a value for the chosen item. Edicao and Texto are bound as well; Painel
    // and Rotulo are not.
    enum Tipo { Painel, Rotulo, Edicao, Texto, Grupo, GrupoDados };
    const char *nome;
    Tipo tipo;
    // The container must exist when the row is reached, so a panel made by this table has to stand
    // above the controls placed in it.
    const char *pai;
    // Column of the modality line; null for the kinds that are not bound.
    const char *campo = nullptr;
    const char *legenda = nullptr;
    const char *itens = nullptr;  // "|"-separated
    // Parallel to `itens`: with "DOC|TED" and "700|018", choosing TED stores 018. A GrupoDados row
    // needs as many values as items.
    const char *valores = nullptr;
};

// estado() recognises the second choice by its text, so changing the wording here without changing
// it there would make the typed-line layout go unnoticed.
const char *const itensLayout = "Código de Barra|Linha Digitável";

// Order counts twice: controls are appended to their container in the order of the rows, and
// pnlSafraCamaraCompensacao must come before the group it holds.
const ControleLista controlesListas[] = {
    // Banrisul.
    {"pnlBanrisulPix", ControleLista::Painel, "tabBanrisulContaCorrente"},
    {"RdGTipoLayoutTributosBanrisul", ControleLista::Grupo, "tabBanrisulContasTributosComCodigoBarras", nullptr,
     "Tipo", itensLayout},
    {"lblBanrisulTributoNumeroReferencia", ControleLista::Rotulo, "tabBanrisulTributo", nullptr,
     "Nº Referência (Tributo)"},
    {"edtBanrisulTributoNumeroReferencia", ControleLista::Edicao, "tabBanrisulTributo", "NUMERO_REFERENCIA_TRIBUTO"},
    {"LblExercicioBanrisul", ControleLista::Rotulo, "tabBanrisulTributo", nullptr, "Exercício (MMAAAA)"},
    {"edtExercicioBanrisul", ControleLista::Edicao, "tabBanrisulTributo", "EXERCICIO"},
    // Safra.
    {"pnlSafraCamaraCompensacao", ControleLista::Painel, "tabSafraContaCorrente"},
    {"rgpSafraCamaraCompensacao", ControleLista::GrupoDados, "pnlSafraCamaraCompensacao", "CODIGO_COMPENSACAO",
     "Câmara de Compensação", "DOC|TED|CC", "01|02|03"},
    {"rgSafraTipoDocumento", ControleLista::GrupoDados, "tabSafraContaCorrente", "TIPO_DOCUMENTO",
     "Tipo de Documento", "Outros", "OUT"},
    {"rgSafraCodigoOcorrencia", ControleLista::GrupoDados, "tabSafraContaCorrente", "INDICATIVO_FORMA_PAGAMENTO",
     "Ocorrência", "Inclusão", "01"},
    {"rgSafraTipoDocumentoTT", ControleLista::GrupoDados, "tabSafraTitulo", "TIPO_DOCUMENTO", "Tipo de Documento",
     "Outros", "OUT"},
    {"rgSafraCodigoOcorrenciaTT", ControleLista::GrupoDados, "tabSafraTitulo", "INDICATIVO_FORMA_PAGAMENTO",
     "Ocorrência", "Inclusão", "01"},
    // Sofisa.
    {"rgpSofisaCamaraCompensacao", ControleLista::GrupoDados, "tabSofisaContaCorrente", "CODIGO_COMPENSACAO",
     "Câmara de Compensação", "DOC|TED", "700|018"},
    {"RdGTipoLayoutTributosSofisa", ControleLista::Grupo, "tabSofisaContasTributosComCodigoBarras", nullptr, "Tipo",
     itensLayout},
    {"lblSofisaTributoNumeroReferencia", ControleLista::Rotulo, "tabSofisaTributo", nullptr,
     "Nº Referência (Tributo)"},
    {"edtSofisaTributoNumeroReferencia", ControleLista::Edicao, "tabSofisaTributo", "NUMERO_REFERENCIA_TRIBUTO"},
    {"LblExercicioSofisa", ControleLista::Rotulo, "tabSofisaTributo", nullptr, "Exercício (MMAAAA)"},
    {"edtExercicioSofisa", ControleLista::Edicao, "tabSofisaTributo", "EXERCICIO"},
    {"ckb_Sofisa_tipo_chave_pix", ControleLista::GrupoDados, "tabSofisaPIX", "TIPO_CHAVE", "Tipo de Chave",
     "Telefone|E-mail|CPF/CNPJ|Chave Aleatória", "01|02|03|04"},
    {"edt_Sofisa_chave_pix", ControleLista::Edicao, "tabSofisaPIX", "CHAVE_PIX"},
    {"edt_sofisa_pix_qrcode", ControleLista::Edicao, "tabSofisaPIX", "PIX_QRCODE"},
    {"ckb_sofisa_tipo_do_pagamento", ControleLista::GrupoDados, "tabSofisaPIX", "FINALIDADE_DOC",
     "Tipo do Pagamento", "Crédito em Conta", "01"},
    // SICOOB.
    {"cxDBRadioGroup28", ControleLista::GrupoDados, "TbSCreditoCCSicoob", "CODIGO_COMPENSACAO",
     "Câmara de Compensação", "DOC|TED", "700|018"},
    {"LblNumeroReferenciaSicoob", ControleLista::Rotulo, "TbSTributoSicoob", nullptr, "Nº Referência (Tributo)"},
    {"DBEdit189", ControleLista::Edicao, "TbSTributoSicoob", "NUMERO_REFERENCIA_TRIBUTO"},
    {"LblExercicioSicoob", ControleLista::Rotulo, "TbSTributoSicoob", nullptr, "Exercício (MMAAAA)"},
    {"DBEditExercicioSicoob", ControleLista::Edicao, "TbSTributoSicoob", "EXERCICIO"},
};

} // namespace

// Adds the table's controls to pages that already stand. Run again it would add nothing, as each
// name is looked up first.
void Janela::criaControlesListas()
{
    for (const ControleLista &cl : controlesListas) {
        const QString nome = QString::fromLatin1(cl.nome);
        Control *pai = findControl(QString::fromLatin1(cl.pai));
        // A control that the pages already brought is left as it is, with its own binding and
        // caption; a row without its container is passed over silently.
        if (!pai || findControl(nome))
            continue;
        QWidget *w = pai->widget();
        const QString legenda = cl.legenda ? QString::fromUtf8(cl.legenda) : QString();
        const QString campoLinha = cl.campo ? QString::fromLatin1(cl.campo) : QString();
        // Captions and items are decoded as UTF-8 for their accents, while names, columns and
        // stored values are plain Latin-1.
        const QStringList itens = cl.itens ? QString::fromUtf8(cl.itens).split(QLatin1Char('|')) : QStringList();
        switch (cl.tipo) {
        case ControleLista::Painel:
            acrescenta(new Panel(w, nome));
            break;
        case ControleLista::Rotulo:
            acrescenta(new Label(w, nome, legenda));
            break;
        case ControleLista::Edicao:
            acrescenta(new DBEdit(w, nome))->bind(&m_aba.DS_Titulo_Modalidade, campoLinha);
            break;
        case ControleLista::Texto:
            acrescenta(new DBText(w, nome))->bind(&m_aba.DS_Titulo_Modalidade, campoLinha);
            break;
        case ControleLista::Grupo: {
            auto *g = acrescenta(new RadioGroup(w, nome, legenda));
            g->SetItems(itens);
            // An unbound group has no column to take its choice from, so it starts on the first
            // item, the bar code for the two groups in the table.
            g->SetItemIndex(0);
            break;
        }
        case ControleLista::GrupoDados: {
            auto *g = acrescenta(new DBRadioGroup(w, nome, legenda));
            g->SetItems(itens);
            // Items and values are in place before the bind, so the column's value can be matched
            // to an item from the first display on.
            g->Values = QString::fromLatin1(cl.valores).split(QLatin1Char('|'));
            g->bind(&m_aba.DS_Titulo_Modalidade, campoLinha);
            break;
        }
        }
    }
}

// Builds one payment-code row: caption, edit, search button and description, in that order because
// each is appended after the one before.
void Janela::criaCodigoPagamento(const char *pai, const char *rotulo, const char *edit, const char *botao, const char *descricao,
                                 const char *legenda)
{
    Control *conteiner = findControl(QString::fromLatin1(pai));
    // The container test lets a row name a page the window does not have; the edit test prevents a
    // second set of controls under the same names.
    if (!conteiner || findControl(QString::fromLatin1(edit)))
        return;
    QWidget *w = conteiner->widget();
    acrescenta(new Label(w, QString::fromLatin1(rotulo), QString::fromUtf8(legenda)));
    auto *codigo = acrescenta(new DBEdit(w, QString::fromLatin1(edit)));
    codigo->bind(&m_aba.DS_Titulo_Modalidade, QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    auto *pesquisa = acrescenta(new SpeedButton(w, QString::fromLatin1(botao), QStringLiteral("...")));
    acrescenta(new DBText(w, QString::fromLatin1(descricao)))
        ->bind(&m_aba.DS_Titulo_Modalidade, QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
    // Copied into a QString that the click handler keeps by value, because the handler runs long
    // after this method has returned.
    const QString nomeEdit = QString::fromLatin1(edit);
    pesquisa->OnClick = [this, nomeEdit] { CodigoPagamentoClick(nomeEdit); };
    codigo->OnExit = [this] { CodigoPagamentoExit(); };
    // F3 clicks the search only while it can be used.
    codigo->OnKeyDown = [pesquisa](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && pesquisa->Enabled() && pesquisa->Visible())
            pesquisa->Click();
    };
}

// Ties the lists, searches and tax codes to their controls. The pages must stand before it runs,
// since it fetches many of their controls by name. Inside, the missing controls are made first and
// the data sources before the lookup lists that use them.
void Janela::ligaListas()
{
    SQL_TipoDocUnb = codigos_tributo::SQLTipoDocUnb();
    criaControlesListas();

    // The modality bank.
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };

    // The fixed lists.
    const std::pair<const char *, void (Janela::*)()> listas[] = {
        {"DBComboBox1", &Janela::DBComboBox1Change},
        {"DBComboBox2", &Janela::DBComboBox2Change},
        {"dbFormaLancamentoReal", &Janela::dbFormaLancamentoRealChange},
        {"dbFormaLancamentoUnb", &Janela::dbFormaLancamentoUnbChange},
        {"dbFormaLancamentoCtb", &Janela::dbFormaLancamentoCtbChange},
        {"dbFormaLancamentoItau", &Janela::dbFormaLancamentoItauChange},
        {"dbFormaLancamentoSantander", &Janela::dbFormaLancamentoSantanderChange},
        {"DBCBFormaLancamentoBradesco", &Janela::DBCBFormaLancamentoBradescoChange},
    };
    // The member pointer is copied into `h` because C++17 does not let a lambda capture a
    // structured binding by its plain name. Each list thus gets a handler that calls its own
    // method on this window.
    for (const auto &[nome, handler] : listas)
        if (Control *lista = &c(QString::fromLatin1(nome)))
            lista->OnChange = [this, h = handler] { (this->*h)(); };

    // A payee named on the HSBC page is a person.
    if (Control *favorecido = &c(QStringLiteral("dbeFavorecidoHSBC")))
        favorecido->OnExit = [this] {
            if (editandoLinha())
                SaidaFavorecidoHSBC(linhaDe(m_aba));
        };

    // The tax payment codes.
    c(QStringLiteral("DBEdit11")).OnExit = [this] { DBEdit11Exit(); };
    c(QStringLiteral("SpeedButton9")).OnClick = [this] { SpeedButton9Click(); };
    // Ties the search button to its edit, as the constructor does with SpeedButton6 for the bank
    // code.
    c(QStringLiteral("DBEdit11")).SetLookupButton(&c(QStringLiteral("SpeedButton9")));
    for (const CodigoPagamento &cp : codigosPagamento)
        criaCodigoPagamento(cp.pai, cp.rotulo, cp.edit, cp.botao, cp.descricao, cp.legenda);
    if (Control *gps = &c(QStringLiteral("psqCodPagGPSUnb")))
        gps->OnClick = [this] { psqCodPagGPSUnbClick(); };
    if (Control *tributo = &c(QStringLiteral("TabTributoUnb"))) {
        QWidget *w = tributo->widget();
        // Caption and edit are made together, so testing the edit is enough to know that both are
        // there. The document type below follows the same rule, with its search button included.
        if (!findControl(QStringLiteral("dbeCodReceitaUnb"))) {
            acrescenta(new Label(w, QStringLiteral("lblCodReceitaUnb"), QStringLiteral("Código Receita (Tributo)")));
            acrescenta(new DBEdit(w, QStringLiteral("dbeCodReceitaUnb")))
                ->bind(&m_aba.DS_Titulo_Modalidade, QStringLiteral("CODIGO_RECEITA_TRIBUTO"));
        }
        if (!findControl(QStringLiteral("dbeTipoDocUnb"))) {
            acrescenta(new Label(w, QStringLiteral("lblTipoDocUnb"), QStringLiteral("Tipo Documento")));
            acrescenta(new DBEdit(w, QStringLiteral("dbeTipoDocUnb")))
                ->bind(&m_aba.DS_Titulo_Modalidade, QStringLiteral("TIPO_DOCUMENTO"));
            acrescenta(new SpeedButton(w, QStringLiteral("psqTipoDocUnb"), QStringLiteral("...")))->OnClick =
                [this] { psqTipoDocUnbClick(); };
        }
        // Each text is "edit|button"; split at the bar it gives the edit that listens for F3 and
        // the button that F3 clicks.
        for (const char *par : {"dbeCodReceitaUnb|psqCodPagGPSUnb", "dbeTipoDocUnb|psqTipoDocUnb"}) {
            const QStringList nomes = QString::fromLatin1(par).split(QLatin1Char('|'));
            // The button may be missing: findControl then gives null and F3 does nothing. The edit
            // is fetched with c() and has to exist.
            Control *botao = findControl(nomes[1]);
            c(nomes[0]).OnKeyDown = [botao](int &key, Qt::KeyboardModifiers) {
                if (key == Qt::Key_F3 && botao && botao->Visible())
                    botao->Click();
            };
        }
    }

    // The lists of the banks whose modalities are data.
    const std::pair<kv::db::Query *, kv::db::DataSource **> consultas[] = {
        {&Q_ModalidadePagFor, &DS_ModalidadePagFor},
        {&Q_FinalidadeDocPagto, &DS_FinalidadeDocPagto},
        {&Q_CompTipoServicoPagto, &DS_CompTipoServicoPagto},
        {&Q_FinalidadeTedPagto, &DS_FinalidadeTedPagto},
    };
    // The second member of each pair is the address of a DS_ member, so the loop fills those
    // members themselves. They hold no value before this, and the lists below copy them, so the
    // loop must stay above. The window is the parent of each source and frees it.
    for (const auto &[q, ds] : consultas) {
        *ds = new kv::db::DataSource(this);
        (*ds)->setDataSet(q);
    }
    // Only the texts are set here. The queries are opened by AbreConsultasBanco once the bank of a
    // line is known.
    Q_ModalidadePagFor.SQL().Add(listas_banco::SQLModalidadePagFor());
    Q_FinalidadeDocPagto.SQL().Add(listas_banco::SQLFinalidadeDocPagto());
    Q_CompTipoServicoPagto.SQL().Add(listas_banco::SQLCompTipoServicoPagto());
    Q_FinalidadeTedPagto.SQL().Add(listas_banco::SQLFinalidadeTedPagto());
    // The credit pages' DOC finality, service complement and TED finality of the bank's lists.
    for (const auto &[pagina, sufixo] : {std::pair{"tabBanrisulContaCorrente", "Banrisul"},
                                         std::pair{"tabSofisaContaCorrente", "Sofisa"},
                                         std::pair{"TbSCreditoCCSicoob", "Sicoob"}}) {
        QWidget *w = c(QString::fromLatin1(pagina)).widget();
        struct ListaCredito
        {
            const char *nome, *legenda, *coluna, *descricao;
            kv::db::DataSource *fonte;
        };
        const ListaCredito listasCredito[] = {
            {"cmbFinalidadeDoc", "Finalidade DOC", "FINALIDADE_DOC", "DESCRICAO_FINALIDADE_DOC", DS_FinalidadeDocPagto},
            {"cmbCompTipoServico", "Complemento Tipo Serviço", "COMP_TIPO_SERVICO", "DESCRICAO_COMP_TIPO_SERVICO",
             DS_CompTipoServicoPagto},
            {"cmbFinalidadeTed", "Finalidade TED", "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED", DS_FinalidadeTedPagto},
        };
        for (const ListaCredito &l : listasCredito) {
            // Prefix and bank suffix form the control's name: "cmbFinalidadeDoc" with "Sofisa"
            // gives cmbFinalidadeDocSofisa. AbreConsultasBanco names these nine lists in full, so
            // a change to either part must be made there too.
            const QString nome = QString::fromLatin1(l.nome) + QString::fromLatin1(sufixo);
            if (findControl(nome))
                continue;
            // mid(3) drops the "cmb", so cmbFinalidadeDocSofisa sits in pnlFinalidadeDocSofisa;
            // its label keeps the whole name and becomes lblcmbFinalidadeDocSofisa.
            auto *linha = acrescenta(new Panel(w, "pnl" + nome.mid(3)));
            acrescenta(new Label(linha, "lbl" + nome, QString::fromUtf8(l.legenda)));
            auto *lista = acrescenta(new DBLookupComboBox(linha, nome));
            lista->bind(&m_aba.DS_Titulo_Modalidade, QString::fromLatin1(l.coluna));
            // The column has the same name on the line and in the list's query, so it serves both
            // as the field to store and as the key to find in the list.
            lista->setList(l.fonte, QString::fromLatin1(l.coluna), QString::fromLatin1(l.descricao));
            lista->setMinimumWidth(280);
            // acrescenta gave this panel a horizontal layout with its first child, which is what
            // makes the cast valid.
            static_cast<QHBoxLayout *>(linha->layout())->addStretch();
        }
    }
    for (const char *nome : {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade",
                             "DBLkC_ModalidadeSicoob"}) {
        auto *lista = &get<DBLookupComboBox>(QString::fromLatin1(nome));
        // The four lists share one source and so one query, which holds the modalities of a single
        // bank at a time; reopening it for another bank changes what all four offer.
        lista->setList(DS_ModalidadePagFor, QStringLiteral("MODALIDADE_PAGAMENTO"),
                       QStringLiteral("DESCRICAO_MODALIDADE"));
        lista->OnChange = [this, lista] {
            // The change goes to the line first and the set-up follows, because ConfiguraTela
            // works from the modality code stored there.
            listas_banco::MudancaModalidadeLista(linhaDe(m_aba), lista->Text());
            ConfiguraTela();
        };
    }
}

void Janela::aplicaEfeito(const EfeitoLista &efeito)
{
    // The callback brings the effect's actions back to this window. An action can be
    // ConfiguraTela, so one change of a list may run the whole screen set-up before this call
    // returns.
    AplicaEfeito(*this, efeito, [this](const QString &acao) { executaAcao(acao); });
}

// Tells whether executaAcao can carry out a name, without running anything.
bool Janela::AcaoConhecida(const QString &acao) const
{
    // These are tried before the endings because some only look like a control's event:
    // "edBancoExit" is a method of the window and must be accepted whether or not a control
    // edBanco exists.
    static const QStringList proprias = {"ConfiguraTela", "edBancoExit", "DBEdit13Exit", "AdrockRadioGroup2Click",
                                         "MontaGridCamposBoleto", "Edit1.Clear", "Q_Grid.Close"};
    // The text after the colon is the mode passed to ConfiguraContasTributos. It is not checked
    // here, so any mode is accepted.
    if (proprias.contains(acao) || acao.startsWith(QLatin1String("ConfiguraContasTributos:")))
        return true;
    // Otherwise the exit or click of a control of the window.
    if (acao.endsWith(QLatin1String("Exit")))
        return findControl(acao.chopped(4)) != nullptr;
    // "Click" has five letters and "Exit" four, so "SpeedButton9Click" leads to SpeedButton9 and
    // "DBEdit11Exit" to DBEdit11.
    if (acao.endsWith(QLatin1String("Click")))
        return findControl(acao.chopped(5)) != nullptr;
    return false;
}

void Janela::executaAcao(const QString &acao)
{
    // Tested first, so a misspelt action in a rule raises an error with its name instead of being
    // ignored. The last two branches rely on this: what reaches them ends in Exit or Click and
    // names an existing control.
    if (!AcaoConhecida(acao))
        throw kv::Error(objectName() + QStringLiteral(": ação desconhecida: ") + acao);
    // The window's own names come before the general endings. A new one must be added both here
    // and in AcaoConhecida; added there alone, it would fall through to the last branches and be
    // cut as if it named a control.
    if (acao == QLatin1String("ConfiguraTela"))
        ConfiguraTela();
    else if (acao == QLatin1String("edBancoExit"))
        edBancoExit();
    else if (acao == QLatin1String("DBEdit13Exit"))
        DBEdit13Exit();
    else if (acao == QLatin1String("AdrockRadioGroup2Click"))
        AdrockRadioGroup2Click();
    else if (acao == QLatin1String("MontaGridCamposBoleto"))
        MontaGridCamposBoleto();
    else if (acao == QLatin1String("Q_Grid.Close"))
        m_boleto->Q_Grid.Close();
    else if (acao.startsWith(QLatin1String("ConfiguraContasTributos:")))
        ConfiguraContasTributos(acao.section(QLatin1Char(':'), 1));
    else if (acao == QLatin1String("Edit1.Clear")) {
        // Despite its name the action empties the line's INSTRUCAO column and not a control, so it
        // needs a line in Insert or Edit state.
        if (editandoLinha())
            campo("INSTRUCAO").Clear();
    } else if (acao.endsWith(QLatin1String("Exit")))
        c(acao.chopped(4)).DoExit();
    else
        c(acao.chopped(5)).Click();
}

// Takes a bank code entered on the line: has it checked, adopts the layout that comes back and
// shows the bank's page. SpeedButton6Click ends here too, so a typed and a searched bank go the
// same way.
void Janela::DBEdit2Exit()
{
    if (!editandoLinha())
        return;
    const LinhaModalidade linha = linhaDe(m_aba);
    // With no bank there is nothing to check; the layout stays as it was and MostraTabBanco still
    // runs, so the page shown follows the emptied code.
    if (bancoModalidade() != 0) {
        const std::optional<QString> leiaute = banco_modalidade::SaidaBancoModalidade(linha);
        // No layout at all differs from an empty one: it means the bank was not accepted. The bank
        // pages are hidden, so that none of the former bank can be filled in, and the abort ends
        // the exit before MostraTabBanco.
        if (!leiaute) {
            for (const PaginaBanco &p : Paginas())
                c(QString::fromLatin1(p.pagina)).SetVisible(false);
            throw kv::EAbort();
        }
        // Must be stored before MostraTabBanco, which reads it to choose between the pages of bank
        // 237.
        leiaute_pagfor = *leiaute;
    }
    MostraTabBanco();
}

void Janela::SpeedButton6Click()
{
    // The focus goes to the bank edit before the dialog opens, so the user is back on the code
    // when it closes.
    SetActiveControl(*DBEdit2);
    const QVariant banco = AbrePesquisaModalidade(banco_modalidade::SQLPesquisaBanco(),
                                                  banco_modalidade::ColunaResultadoPesquisaBanco, true);
    // Setting the bank from code does not leave the edit, so its exit is run by hand, and only
    // when the search result was applied. After a cancelled dialog `banco` is null.
    if (banco_modalidade::AplicaBancoPesquisado(linhaDe(m_aba), banco))
        DBEdit2Exit();
}

// Pattern of the eight fixed lists: the rule gets the line and the chosen position, decides
// without touching the window, and hands back an effect that aplicaEfeito carries out on the
// controls.
void Janela::DBComboBox1Change()
{
    aplicaEfeito(RegraListaPagfor(linhaDe(m_aba), posicao(*this, "DBComboBox1")));
}

void Janela::DBComboBox2Change()
{
    aplicaEfeito(RegraListaHSBC(linhaDe(m_aba), posicao(*this, "DBComboBox2")));
}

void Janela::dbFormaLancamentoRealChange()
{
    aplicaEfeito(RegraListaReal(linhaDe(m_aba), posicao(*this, "dbFormaLancamentoReal")));
}

void Janela::dbFormaLancamentoUnbChange()
{
    aplicaEfeito(RegraListaUnibanco(linhaDe(m_aba), posicao(*this, "dbFormaLancamentoUnb")));
}

void Janela::dbFormaLancamentoCtbChange()
{
    aplicaEfeito(RegraListaCitibank(linhaDe(m_aba), posicao(*this, "dbFormaLancamentoCtb")));
}

void Janela::dbFormaLancamentoItauChange()
{
    // This rule and the two below also get the title's data, the supplier code and the PAGFOR
    // note, read afresh at each change.
    aplicaEfeito(RegraListaItau(linhaDe(m_aba), posicao(*this, "dbFormaLancamentoItau"), tituloDe(m_aba)));
}

void Janela::dbFormaLancamentoSantanderChange()
{
    aplicaEfeito(
        RegraListaSantander(linhaDe(m_aba), posicao(*this, "dbFormaLancamentoSantander"), tituloDe(m_aba)));
}

void Janela::DBCBFormaLancamentoBradescoChange()
{
    aplicaEfeito(
        RegraListaBradesco240(linhaDe(m_aba), posicao(*this, "DBCBFormaLancamentoBradesco"), tituloDe(m_aba)));
}

void Janela::DBEdit11Exit()
{
    // Has its own rule, unlike the edits built by criaCodigoPagamento, which share
    // CodigoPagamentoExit.
    if (editandoLinha())
        codigos_tributo::SaidaCodigoPagamentoHSBC(linhaDe(m_aba));
}

void Janela::SpeedButton9Click()
{
    CodigoPagamentoClick(QStringLiteral("DBEdit11"));
}

// Serves the searches of several pages; the name of the code edit tells them apart, while the
// query and the result column are the same for all.
void Janela::CodigoPagamentoClick(const QString &edit)
{
    Control &codigo = c(edit);
    SetActiveControl(codigo);
    const QVariant valor = AbrePesquisaModalidade(codigos_tributo::SQLPesquisaCodigoPagamento(),
                                                  codigos_tributo::ColunaResultadoCodigoPagamento, true);
    // DoExit runs the handler of the edit that asked: DBEdit11Exit for DBEdit11,
    // CodigoPagamentoExit for the edits of the table. Each page's own exit rule is thus applied to
    // a searched code as to a typed one.
    if (codigos_tributo::AplicaCodigoPesquisado(linhaDe(m_aba), valor))
        codigo.DoExit();
}

void Janela::CodigoPagamentoExit()
{
    // A line that is merely being looked at is left alone when the focus passes through the edit.
    if (editandoLinha())
        codigos_tributo::SaidaCodigoPagamento(linhaDe(m_aba));
}

void Janela::psqCodPagGPSUnbClick()
{
    SetActiveControl(c(QStringLiteral("dbeCodReceitaUnb")));
    // Uses the same query as the document-type search below but takes another column of the chosen
    // row. No exit is run afterwards, as the helper is given the line and the value directly.
    codigos_tributo::AplicaCodigoGPS(
        linhaDe(m_aba), AbrePesquisaModalidade(SQL_TipoDocUnb, codigos_tributo::ColunaCodigoGPS, false));
}

void Janela::psqTipoDocUnbClick()
{
    SetActiveControl(c(QStringLiteral("dbeTipoDocUnb")));
    codigos_tributo::AplicaTipoDocumentoGPS(
        linhaDe(m_aba), AbrePesquisaModalidade(SQL_TipoDocUnb, codigos_tributo::ColunaTipoDocumentoGPS, false));
}

void Janela::AbreConsultasBanco()
{
    // The qualified name calls the free function; without it the method would find itself. The
    // bank goes in as the field's raw value, so a null stays null instead of becoming 0. The
    // queries are listed in the order modality, DOC finality, service complement, TED finality.
    listas_banco::AbreConsultasBanco(
        {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto},
        campo("CODIGO_BANCO_MODALIDADE").Value());
    // The lists must be filled again after the queries are reopened, or they would go on offering
    // the rows of the former bank. A new list on one of the four sources has to be added here.
    for (const char *nome : {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade",
                             "DBLkC_ModalidadeSicoob", "cmbFinalidadeDocBanrisul", "cmbCompTipoServicoBanrisul",
                             "cmbFinalidadeTedBanrisul", "cmbFinalidadeDocSofisa", "cmbCompTipoServicoSofisa",
                             "cmbFinalidadeTedSofisa", "cmbFinalidadeDocSicoob", "cmbCompTipoServicoSicoob",
                             "cmbFinalidadeTedSicoob"})
        get<DBLookupComboBox>(QString::fromLatin1(nome)).reloadList();
}

namespace {

bool mostra(const Janela &janela, const char *grupo, const char *texto)
{
    auto *g = dynamic_cast<RadioGroup *>(janela.findControl(QString::fromLatin1(grupo)));
    // Compares the text of the chosen item and not its position, so the items may change order but
    // not wording. A missing group or no choice gives false.
    return g && g->ItemIndex() >= 0 && g->Items().value(g->ItemIndex()) == QString::fromUtf8(texto);
}

bool vazio(const Janela &janela, const char *grupo)
{
    auto *g = dynamic_cast<RadioGroup *>(janela.findControl(QString::fromLatin1(grupo)));
    // A missing group counts as empty, the opposite of what mostra() makes of it, where a missing
    // group cannot show the text.
    return !g || g->ItemIndex() < 0;
}

// Takes a snapshot of the choices that exist on the screen and not on the line, so the bank rules
// can be given plain values instead of controls. Just the tax-layout group differs by bank; the
// other members are filled in the same way whichever bank asks.
listas_banco::EstadoTela estado(const Janela &janela, const char *layoutTributos)
{
    listas_banco::EstadoTela e;
    e.layoutTributosLinhaDigitavel = mostra(janela, layoutTributos, "Linha Digitável");
    e.chaveDadosBancarios = mostra(janela, "ckb_Banrisul_tipo_chave_pix", "Dados Bancários");
    e.safraTipoDocumentoTTVazio = vazio(janela, "rgSafraTipoDocumentoTT");
    e.safraOcorrenciaTTVazia = vazio(janela, "rgSafraCodigoOcorrenciaTT");
    return e;
}

} // namespace

void Janela::ConfiguraTelaBanrisul()
{
    // The snapshot is taken before the rule runs, so changes that the resulting effect makes to
    // the controls are seen at the next call, not in this one.
    aplicaEfeito(listas_banco::ConfiguraTelaBanrisul(linhaDe(m_aba), estado(*this, "RdGTipoLayoutTributosBanrisul")));
}

void Janela::LimpaCamposBanrisul()
{
    // Beyond the line and the modality that the other three clean-ups get, this one is given the
    // screen's choices and the title's supplier code, which is null when there is no title.
    aplicaEfeito(listas_banco::LimpaCamposBanrisul(linhaDe(m_aba), V_ModalidadePagamento,
                                                   estado(*this, "RdGTipoLayoutTributosBanrisul"),
                                                   tituloDe(m_aba).codigoFornecedor));
}

void Janela::ConfiguraTelaSafra()
{
    aplicaEfeito(listas_banco::ConfiguraTelaSafra(linhaDe(m_aba), estado(*this, "")));
}

void Janela::LimpaCamposSafra()
{
    // V_ModalidadePagamento is emptied by MostraTabBanco, so the first clean-up after a line is
    // opened can find it empty.
    aplicaEfeito(listas_banco::LimpaCamposSafra(linhaDe(m_aba), V_ModalidadePagamento));
}

void Janela::ConfiguraTelaSofisa()
{
    aplicaEfeito(listas_banco::ConfiguraTelaSofisa(linhaDe(m_aba), estado(*this, "RdGTipoLayoutTributosSofisa")));
}

void Janela::LimpaCamposSofisa()
{
    aplicaEfeito(listas_banco::LimpaCamposSofisa(linhaDe(m_aba), V_ModalidadePagamento));
}

void Janela::ConfiguraTelaSicoob()
{
    // Its layout group is not in controlesListas; mostra() finds it by name wherever it was built,
    // and FormShowModalidade puts it back on its first item for each line opened.
    aplicaEfeito(listas_banco::ConfiguraTelaSicoob(linhaDe(m_aba), estado(*this, "RdGTipoLayoutTributosSicoob")));
}

void Janela::LimpaCamposSicoob()
{
    aplicaEfeito(listas_banco::LimpaCamposSicoob(linhaDe(m_aba), V_ModalidadePagamento));
}
