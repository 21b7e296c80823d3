// The payment-modality window itself: its bar and pages put together, the bank page a line
// opens on, the steps of opening a line, the window's size on screen, the save and the factory.
// The pages are built in MontaPaginas.cpp from the tables of PaginasModalidade, the screen
// set-up by code in ConfiguraTela.cpp, the data-driven lists in
// U_Titulo_Pagar_Detalhe_Modalidade_Listas.cpp, the credit pages and the reader in
// ModalidadeCredito.cpp.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banks/U_Banco.h"
#include "framework/C_Global_Form.h"
#include "framework/RolagemConteudo.h"
#include "modality/PoeNaPagina.h"
#include "modality/TamanhoJanela.h"
#include "payables/ModalidadesTitulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::db::DataSetState;

// Builds the window in an order the later lines need: the bar and the scroll area, then the pages,
// then whatever looks up controls by name, and last the save and show handlers. MainTable is set
// in OnShow, so callbacks bound here must cope with it being null before the first show.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(ModalidadesTitulo &aba, QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"))
    , m_aba(aba)
    , m_ds(&aba.DS_Titulo_Modalidade)
{
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    resize(900, 620);

    B_AtualizaCadForn = BotaoToolBar(ToolBar1, QStringLiteral("B_AtualizaCadForn"),
                                     QStringLiteral("&Atualizar Fornecedor"),
                                     QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"), 124);
    B_Leitor = BotaoToolBar(ToolBar1, QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
                            QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"), 65);

    // The bank bar and the pages scroll where the screen is smaller than the page on it.
    m_rolagem = new RolagemConteudo(this);
    m_rolagem->setObjectName(QStringLiteral("ScrollBoxModalidade"));
    clientLayout()->addWidget(m_rolagem);
    auto *cliente = new QWidget;
    cliente->setObjectName(QStringLiteral("pnlCliente"));
    // The scroll area takes ownership of the widget it is given, which is why `cliente` is created
    // without a parent.
    m_rolagem->setWidget(cliente);
    Panel1 = new Panel(cliente, QStringLiteral("Panel1"));
    PoeNoPai(Panel1);
    PoeNoPai(new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Banco")));
    DBEdit2 = PoeNoPai(new DBEdit(Panel1, QStringLiteral("DBEdit2")));
    DBEdit2->bind(m_ds, QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBText2 = PoeNoPai(new DBText(Panel1, QStringLiteral("DBText2")));
    DBText2->bind(m_ds, QStringLiteral("BANCO_MODALIDADE"));
    DBText2->SetColor(colors::navy());
    QFont negrito = DBText2->font();
    negrito.setBold(true);
    DBText2->setFont(negrito);
    SpeedButton6 = PoeNoPai(new SpeedButton(Panel1, QStringLiteral("SpeedButton6"), QStringLiteral("...")));
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    DBEdit2->SetLookupButton(SpeedButton6);
    SpeedButton7 = PoeNoPai(new SpeedButton(Panel1, QStringLiteral("SpeedButton7"), QStringLiteral("Bancos")));
    SpeedButton7->SetHint(QStringLiteral("Cadastrar Bancos"));
    SpeedButton7->OnClick = [this] { AbreCadastroBancos(this); };
    // The cast holds because PoeNoPai gave Panel1, a frame, a QHBoxLayout when its first child was
    // added. The stretch keeps the bank fields together at the left.
    static_cast<QHBoxLayout *>(Panel1->layout())->addStretch();

    PageControl1 = PoeNoPai(new PageControl(cliente, QStringLiteral("PageControl1")));
    criaPaginas();
    // The window is as large as the pages on screen, not as the largest it holds.
    TamanhoPelaPaginaAtual(*PageControl1);
    // The sub-page controls need the same treatment one by one: without it the bank page on screen
    // would still ask for the room of its largest sub-page.
    for (const PaginaBanco &p : Paginas())
        TamanhoPelaPaginaAtual(get<PageControl>(QString::fromLatin1(p.subPaginas)));
    // A change of page gets the same two steps MostraTabBanco takes for the page it chooses: first
    // its fonts, then the set-up of the controls.
    PageControl1->OnPageChange = [this] {
        PaginaMostrada();
        ConfiguraTela();
    };
    ligaCredito();
    ligaLeitor();

    // These members are shortcuts to controls made by criaPaginas and hold no value before this
    // point, so nothing that runs earlier may use them.
    DBEdit1 = &get<DBEdit>(QStringLiteral("DBEdit1"));
    DBComboBox1 = &get<DBComboBox>(QStringLiteral("DBComboBox1"));
    DBComboBox2 = &get<DBComboBox>(QStringLiteral("DBComboBox2"));
    dbFormaLancamento = &get<DBComboBox>(QStringLiteral("dbFormaLancamento"));
    // These three lists change only by mouse.
    for (DBComboBox *lista : {DBComboBox1, DBComboBox2, dbFormaLancamento}) {
        lista->OnKeyDown = [](int &key, Qt::KeyboardModifiers) { key = 0; };
        lista->OnKeyPress = [](QChar &key) { key = QChar(); };
    }
    // Same order as in FormShowModalidade: SetaModalidadeBB first, then the set-up of the screen.
    dbFormaLancamento->OnChange = [this] {
        SetaModalidadeBB();
        ConfiguraTela();
    };
    // A payee name typed on these pages makes the payee a person.
    for (const char *nome : {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"}) {
        c(QString::fromLatin1(nome)).OnExit = [this] {
            if (editandoLinha() && !texto("RAZAO_SOCIAL_FAVORECIDO").isEmpty())
                campo("TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("F"));
        };
    }

    Q_EmpresaLocal.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    Q_EmpresaLocal.SQL().Add(QStringLiteral("SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM KALVO_FIS.EMPRESA"));
    // The text is put together once, here; :codigo_empresa must have a value before the query is
    // opened.
    Q_EmpresaLocal.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));

    SQL_FilialCitiBank = SQLFiliaisCitiBank();
    SQL_Boleto = SQLBoletoModelo();

    // The boleto and collection controls of the pages, with their handlers.
    BoletoJanelaModalidade::Ligacao boleto;
    // The callbacks below are evaluated at each call, so the boleto controls see the layout, the
    // line and the title as they are at that moment, not as they were when the window was built.
    boleto.janela = this;
    boleto.dsLinha = m_ds;
    // Before the first show MainTable is null, and the tab's own query stands in for it; OnShow
    // then points MainTable at that same query.
    boleto.linha = [this] { return MainTable ? MainTable : &m_aba.Q_Titulo_Modalidade; };
    boleto.leiaute = [this] { return leiaute_pagfor; };
    // Gives a null date when there is no title, when its data set is closed or when it has no
    // DATA_EMISSAO column, so the caller must test the date before using it.
    boleto.dataEmissao = [this] {
        kv::db::DataSet *titulo = m_aba.titulo();
        kv::db::Field *emissao = titulo && titulo->Active() ? titulo->FindField(QStringLiteral("DATA_EMISSAO")) : nullptr;
        return emissao ? emissao->AsDate() : QDate();
    };
    boleto.configuraTela = [this] { ConfiguraTela(); };
    boleto.cadastraBancos = [this] { AbreCadastroBancos(this); };
    m_boleto = std::make_unique<BoletoJanelaModalidade>(boleto, SQL_Boleto);
    // Comes after criaPaginas, because the boleto controls belong on pages that must already
    // stand.
    m_boleto->criaControles();

    // A PIX transfer's key is checked against its type before the save, whatever the bank.
    B_Grava->OnClick = [this] {
        // The key's exit handler is run by hand because a click on save need not have made the key
        // edit lose the focus first, for instance when the save is started from the keyboard.
        if (MainTable && modalidade() == QLatin1String("45"))
            DBM_chave_pixExit();
        B_GravaClick();
    };

    // The show handler already in place is copied before OnShow is replaced; captured by value, it
    // stays callable from inside the new handler.
    auto herdado = OnShow;
    OnShow = [this, herdado] {
        // Each line opened says once what is wrong with its boleto layout.
        m_boleto->campos().EsqueceAvisos();
        FirstTabField = DBEdit2;
        MainTable = &m_aba.Q_Titulo_Modalidade;
        B_Novo->SetEnabled(true);
        // Only an existing line brings its own layout. It must be read before MostraTabBanco,
        // which for bank 237 picks the page by it. In other states leiaute_pagfor keeps what it
        // held until the bank edit's exit sets it.
        if (MainTable->State() == DataSetState::Edit)
            leiaute_pagfor = texto("LEIAUTE_PAGFOR");
        c(QStringLiteral("pnlPagadorItau")).SetVisible(false);
        // The page is chosen before the inherited handler runs, so that handler already finds the
        // right bank page in front.
        MostraTabBanco();
        try {
            if (herdado)
                herdado();
        } catch (const kv::EAbort &) {
            // An abort ends the opening here, so neither FormShowModalidade nor the sizing runs.
            // Other exceptions of the inherited handler do not stop the line from opening.
            throw;
        } catch (...) {
        }
        // Comes before the sizing, since its set-up shows and hides controls and so changes the
        // size the page asks for.
        FormShowModalidade();
        // Sized for the page it opens on and the screen it opens on.
        if (QScreen *tela = screen())
            AjustaTamanhoTela(tela->availableGeometry());
    };
}

// Recomputes the layouts from the inside out and then resizes the window. The order matters:
// sizeHint() of the window is built on the hint of the scroll area, which is built on that of its
// content.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTamanhoTela(const QRect &disponivel)
{
    // The page on screen may have changed since the layouts last asked: ask again, inside the
    // scroll area (whose content's layout does not reach the window's) and out.
    if (QLayout *conteudo = m_rolagem->widget()->layout()) {
        // Invalidating drops the cached size hints and activating computes them again; without
        // this pair the resize below could use the size of the page shown before.
        conteudo->invalidate();
        conteudo->activate();
    }
    m_rolagem->updateGeometry();
    if (QLayout *l = layout()) {
        l->invalidate();
        l->activate();
    }
    // The window manager's frame is known once the window was on screen; before that, room
    // for a title bar.
    const QSize margens = (frameGeometry().size() - size()).expandedTo(QSize(16, 40));
    // Example: a hint of 1500x500 on a free area of 1280x720 with margins of 16x40 is first raised
    // to 1500x620, then cut to the 1264x680 that is left, giving 1264x620. The content scrolls for
    // the missing width.
    resize(TamanhoNaTela(sizeHint(), QSize(900, 620), disponivel, margens));
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const
{
    return MainTable && MainTable->State() == DataSetState::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::editandoLinha() const
{
    // Insert and Edit are the states in which the handlers of this window write to the line; they
    // ask this first and do nothing otherwise.
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

kv::db::Field &TF_Titulo_Pagar_Detalhe_Modalidade::campo(const char *nome) const
{
    // Reads the tab's query directly and not MainTable, so it can be called before the first show
    // has set MainTable.
    return m_aba.Q_Titulo_Modalidade.FieldByName(QString::fromLatin1(nome));
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::texto(const char *nome) const
{
    return campo(nome).AsString();
}

int TF_Titulo_Pagar_Detalhe_Modalidade::bancoModalidade() const
{
    const kv::db::Field &f = campo("CODIGO_BANCO_MODALIDADE");
    // A null bank becomes 0, which callers such as DBEdit2Exit take to mean that no bank has been
    // entered.
    return f.IsNull() ? 0 : int(f.AsInteger());
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::modalidade() const
{
    return texto("MODALIDADE_PAGAMENTO");
}

// Returns the first page whose code matches. For codes other than 237 the layout plays no part.
TabSheet *TF_Titulo_Pagar_Detalhe_Modalidade::PaginaDoBanco(int banco, const QString &leiaute) const
{
    for (const PaginaBanco &p : Paginas()) {
        if (p.banco != banco)
            continue;
        // Bank 237 has more than one page, and the two comparisons must agree. With "CNAB 240" the
        // first is true, so only TabBradescoCNAB240 passes; with another or an empty layout it is
        // false, and that page is the one skipped.
        if (banco == 237 && (leiaute == QLatin1String("CNAB 240")) != (QLatin1String(p.pagina) == QLatin1String("TabBradescoCNAB240")))
            continue;
        return &get<TabSheet>(QString::fromLatin1(p.pagina));
    }
    return nullptr;
}

// Brings the window in line with the bank of the current row: one page visible or none, the bank's
// lists opened where it has them, then the set-up. Both the opening of a line and the exit of the
// bank edit end up here, so leiaute_pagfor must be up to date before the call.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const bool aberta = MainTable && MainTable->Active();
    TabSheet *escolhida = aberta ? PaginaDoBanco(bancoModalidade(), leiaute_pagfor) : nullptr;
    for (const PaginaBanco &p : Paginas()) {
        TabSheet &pagina = get<TabSheet>(QString::fromLatin1(p.pagina));
        // Each page is visited, so the page of the former bank is hidden too; with no page chosen
        // the comparison fails throughout and all of them go.
        pagina.SetVisible(&pagina == escolhida);
    }
    if (escolhida) {
        PageControl1->SetActivePage(escolhida);
        // Called directly as well as from OnPageChange, so the fonts are right even if the chosen
        // page was already the active one and no change is reported.
        PaginaMostrada();
    }
    // The LimpaCampos routines are handed this modality; emptied here, it cannot carry over from
    // the line or bank shown before.
    V_ModalidadePagamento.clear();
    const int banco = aberta ? bancoModalidade() : 0;
    // These are the banks whose modality lists come from the database. Their queries are opened
    // before ConfiguraTela, so the lists already hold the rows of this bank when the set-up runs.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
        AbreConsultasBanco();
    ConfiguraTela();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PaginaMostrada()
{
    // The person-type groups of the Banco do Brasil and Banco Real pages read in a regular font.
    const TabSheet *ativa = PageControl1->ActivePage();
    // No active page, or one of the other pages, gives an empty name and the method ends there.
    const QString pessoa = !ativa                                     ? QString()
                           : ativa->Name() == QLatin1String("TabBrasil") ? QStringLiteral("rgTipoPessoaBB")
                           : ativa->Name() == QLatin1String("TabReal")   ? QStringLiteral("rgTipoPessoaReal")
                                                                          : QString();
    if (pessoa.isEmpty())
        return;
    QWidget *grupo = c(pessoa).widget();
    // Works on a copy of the group's own font, so family and size stay and just the weight
    // changes.
    QFont fonte = grupo->font();
    fonte.setBold(false);
    grupo->setFont(fonte);
}

// Second half of opening a line, run once the bank page is chosen. The steps build on each other:
// input left from the previous line is emptied, the set-up runs, a new line gets its account, PIX
// lines lose what they may not carry, and the supplier bank is noted last.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShowModalidade()
{
    kv::db::Query &q = m_aba.Q_Titulo_Modalidade;
    kv::db::DataSet *titulo = m_aba.titulo();

    // 7. The field grid shows nothing of the previous line.
    m_boleto->Q_Grid.Close();

    // 8. The supplier bank's name on the PAGFOR account page.
    if (modalidade() != QLatin1String("45") && modalidade() != QLatin1String("47")
        && !get<DBEdit>(QStringLiteral("DBEdit19")).Text().isEmpty())
        DBEdit19Exit();

    // 9. The bar code is never kept by the window.
    for (const char *nome : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                             "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        get<Edit>(QString::fromLatin1(nome)).SetText(QString());
    // The layout choices go back to their first item together with the emptied codes, so a new
    // line does not start with the choice made for the previous one.
    for (const char *nome : {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal",
                             "rgTipoLayoutUnb", "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander",
                             "rgTipoLayoutBradesco", "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob",
                             "rgTipoLayoutSantanderCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        get<RadioGroup>(QString::fromLatin1(nome)).SetItemIndex(0);

    // 10 to 12. The opening set-up runs the boleto pages' supplier-bank exit: the line's own
    // bank is no new bank, so the type the line was saved with stays.
    {
        const kv::db::Field &banco = campo("CODIGO_BANCO_FORNECEDOR");
        m_boleto->NovoCodBanco() = banco.IsNull() ? 0 : banco.AsFloat();
    }
    ConfiguraAberturaPagforHSBC();
    // Hidden before the two calls below, which therefore have the last word on what is shown.
    c(QStringLiteral("TabPix")).SetVisible(false);
    SetaModalidadeBB();
    ConfiguraTela();

    // 13. A new line takes the supplier's registered account where it has none.
    if (q.State() == DataSetState::Insert)
        preencheContaDoFornecedor();

    // 14. A PIX transfer carries a key and no account; a PIX QR-code payment only the code.
    const QString mod = modalidade();
    // Runs after step 13 on purpose: a new line with modality 45 may just have received the
    // supplier's account, and this clears it again. Modality 47 is treated in Edit state alone, so
    // a new 47 line keeps the account it was given.
    if (mod == QLatin1String("45") || (mod == QLatin1String("47") && q.State() == DataSetState::Edit)) {
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            campo(nome).Clear();
        if (mod == QLatin1String("45"))
            campo("PIX_QRCODE").Clear();
        else {
            // The two kinds exclude each other: 45 keeps the key and drops the QR code, 47 keeps
            // the QR code and drops the key with its type.
            campo("TIPO_CHAVE").Clear();
            campo("CHAVE_PIX").Clear();
        }
    }

    // 15 to 18.
    const qint64 favorecido = titulo ? titulo->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() : 0;
    // A title with a payee code of its own locks the payee's data instead: the supplier update is
    // disabled here and travaFavorecido runs below.
    B_AtualizaCadForn->SetEnabled(favorecido == 0);
    AbreLeitorCodBar();
    if (favorecido > 0)
        travaFavorecido();
    const kv::db::Field &bancoForn = campo("CODIGO_BANCO_FORNECEDOR");
    // Noted a second time because steps 13 and 14 may have filled or cleared the bank since the
    // first. A new line that just received bank 341 from the supplier must have 341 here, not the
    // 0 noted earlier, or the next exit would take it for a new bank.
    NovoCodBanco = bancoForn.IsNull() ? 0 : bancoForn.AsFloat();
    m_boleto->NovoCodBanco() = NovoCodBanco;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::preencheContaDoFornecedor()
{
    kv::db::DataSet *titulo = m_aba.titulo();
    if (!titulo)
        return;
    const QVariant fornecedor = titulo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    // Left is the column of the modality line, right the column of the supplier table it is filled
    // from.
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
        {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
        {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
        {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"},
    };
    for (const auto &[linha, fornecedorColuna] : colunas) {
        try {
            // A value already on the line wins; only empty columns are looked up. The test stands
            // inside the try, so trouble with one column does not keep the others from being
            // filled.
            if (!texto(linha).isEmpty())
                continue;
            const QVariant v = BuscaValorCampo(QStringLiteral("KALVO_MAT.FORNECEDOR"), QString::fromLatin1(fornecedorColuna),
                                               QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
            if (v.isValid() && !v.isNull())
                campo(linha).setValue(v);
        } catch (...) {
            // A missing supplier leaves the column empty.
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::travaFavorecido()
{
    // Making an edit read-only does not disable a button, so the buttons are switched off
    // separately, by name.
    for (const char *nome : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1",
                             "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
        c(QString::fromLatin1(nome)).SetEnabled(false);
    static const QStringList travados = {
        "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
        "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR", "CNPJ_CPF_FAVORECIDO",
    };
    const std::vector<Control *> todos = components();
    for (auto it = todos.rbegin(); it != todos.rend(); ++it) {
        if (auto *edit = dynamic_cast<DBEdit *>(*it)) {
            // Edits bound to another source, or to none, keep their state even if their column has
            // one of the listed names.
            if (edit->link().DataSource() != m_ds)
                continue;
            if (travados.contains(edit->link().DataField(), Qt::CaseInsensitive))
                edit->SetReadOnly(true);
            // Tests the edit's state and not the list, so edits of the line that were read-only
            // beforehand turn grey as well.
            if (edit->ReadOnly())
                edit->SetColor(colors::btnFace());
        } else if (auto *grupo = dynamic_cast<DBRadioGroup *>(*it)) {
            // The person type is a choice group and not an edit, so the list above does not reach
            // it and it is locked here.
            if (grupo->link().DataSource() == m_ds
                && grupo->link().DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
                grupo->SetReadOnly(true);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // The check needs what the page's controls show, such as the clearing choice and the PIX key,
    // so it is made here, before the inherited save, and for bank 41 alone.
    if (bancoModalidade() == 41) {
        const QString recusa = RecusaGravaBanrisul(
            get<DBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao")).ItemIndex(), modalidade(),
            get<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")).ItemIndex(),
            get<DBEdit>(QStringLiteral("edt_Banrisul_chave_pix")).Text());
        if (!recusa.isEmpty()) {
            Dialogs::information(recusa, TituloOpcaoNaoDisponivel);
            // Leaves the method after the message, so the inherited save is not reached and the
            // line stays as the user left it.
            kv::Abort();
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    m_boleto->SetaValorCampoBoleto(todosCampos);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    m_boleto->SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    m_boleto->MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraContasTributos(const QString &modo)
{
    m_boleto->ConfiguraContasTributos(modo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit()
{
    // The page is looked up by bank code with an empty layout; when no boleto page answers to it,
    // the exit does nothing.
    if (const PaginaBoleto *p = PaginaBoletoDoBanco(237, QString()))
        m_boleto->bancoFornecedorExit(*p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit13Exit()
{
    if (const PaginaBoleto *p = PaginaBoletoDoBanco(399, QString()))
        m_boleto->bancoFornecedorExit(*p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::focaValor()
{
    // In Qt a widget counts as visible only when its parents are shown too, so the focus stays
    // where it is while the edit's page is hidden or the window is not yet open.
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        SetActiveControl(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::focaModalidadePagfor()
{
    if (DBComboBox1->isEnabled() && DBComboBox1->isVisible())
        SetActiveControl(DBComboBox1);
}

std::unique_ptr<JanelaModalidade> CriaF_Titulo_Pagar_Detalhe_Modalidade(ModalidadesTitulo &aba)
{
    // Created without an owner widget, because the returned unique_ptr is what frees it. The
    // global is a QPointer, so it turns null by itself when that window is destroyed, and a later
    // call simply points it at the newer window.
    auto *janela = createWindow<TF_Titulo_Pagar_Detalhe_Modalidade>(aba);
    F_Titulo_Pagar_Detalhe_Modalidade = janela;
    return std::unique_ptr<JanelaModalidade>(janela);
}
