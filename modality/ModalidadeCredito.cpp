// The modality window's credit pages (supplier bank, DOC/TED, PIX, Citibank branch, supplier
// write-back) and its serial bar-code reader, bound to the controls the pages created.

#include "framework/U_Funcoes_Interface.h"
#include "modality/EnterSegue.h"
#include "modality/PoeNaPagina.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/ModalidadesTitulo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/serial/ComLed.h"
#include "platform/ui/Guarded.h"

#include <QBoxLayout>

using namespace kv::ui;

namespace {

// The supplier-bank edit of each credit page, its look-up button and how it is left.
struct BancoCredito
{
    const char *edit;
    const char *pesquisa;
    SaidaBancoFornecedor saida;
};

const BancoCredito bancosCredito[] = {
    {"DBEdit19", "SpeedButton2", SaidaBancoFornecedor::IgnoraErros},
    {"DBEdit6", "SpeedButton8", SaidaBancoFornecedor::HSBC},
    {"dbeCodBancoForn", "psqBancoBB1", SaidaBancoFornecedor::BancoBrasil},
    {"dbeCodBancoFornReal", "psqBancoReal1", SaidaBancoFornecedor::Limpa},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", SaidaBancoFornecedor::Limpa},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", SaidaBancoFornecedor::Limpa},
    {"dbeCodBancoFornItau", "psqBancoItau1", SaidaBancoFornecedor::Limpa},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", SaidaBancoFornecedor::Limpa},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", SaidaBancoFornecedor::BradescoCnab240},
    {"DBEdit156", "SpeedButton29", SaidaBancoFornecedor::Localizado},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", SaidaBancoFornecedor::Localizado},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", SaidaBancoFornecedor::Localizado},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", SaidaBancoFornecedor::Localizado},
};

// The Banrisul account controls that a PIX key type other than "Dados Bancários" locks.
const char *const contaBanrisul[] = {"edtBanrisulBancoFornecedor", "dbAgFornBanrisul", "dbDigAgFornBanrisul",
                                     "dbCcFornBanrisul", "dbDigCcFornBanrisul"};

void aplicaLista(Window &janela, const char *grupo, const ListaValores &lista)
{
    auto *g = &janela.get<DBRadioGroup>(QLatin1String(grupo));
    QStringList itens, valores;
    for (const ItemValor &i : lista) {
        itens << i.legenda;
        valores << i.valor;
    }
    g->SetItems(itens);
    g->Values = valores;
}

// Runs the handler already on a control, then the new one.
void acrescenta(Control::Handler &handler, Control::Handler depois)
{
    handler = [antes = handler, depois = std::move(depois)] {
        if (antes)
            antes();
        depois();
    };
}

} // namespace

// Adds `w` to its container's layout after what the container already shows (a page keeps a
// stretch last); a container without a layout gets one: a row for a panel, a column otherwise.
template <class W>
W *naPagina(W *w)
{
    return PoeNaPagina(w, qobject_cast<Panel *>(w->parentWidget()) ? Qt::Horizontal : Qt::Vertical);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::criaControlesCredito()
{
    // Controls of the credit pages that no other part of the window creates.
    const auto falta = [this](const char *nome) { return findControl(QLatin1String(nome)) == nullptr; };
    if (falta("DBEdit26")) {
        QWidget *doc = get<TabSheet>(QStringLiteral("TabSheet_doc")).widget();
        naPagina(new Label(doc, QStringLiteral("lblDBEdit26"), QStringLiteral("Banco")));
        naPagina(new DBEdit(doc, QStringLiteral("DBEdit26")))->bind(m_ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        c(QStringLiteral("DBEdit26")).SetLookupButton(naPagina(new SpeedButton(doc, QStringLiteral("SpeedButton26"), QStringLiteral("..."))));
        naPagina(new DBText(doc, QStringLiteral("dbtBancoCreditoDoc")))->bind(m_ds, QStringLiteral("BANCO_CREDITO"));
        // The account the DOC or TED credits: the page shows alone, without the credit page's.
        const std::pair<const char *, const char *> conta[] = {
            {"dbAgFornPagforDoc", "CODIGO_AGENCIA_FORNECEDOR"}, {"dbDigAgFornPagforDoc", "DIGITO_AGENCIA_FORNECEDOR"},
            {"dbCcFornPagforDoc", "CONTA_CORRENTE_FORNECEDOR"}, {"dbDigCcFornPagforDoc", "DIGITO_CONTA_FORNECEDOR"}};
        const char *legendas[] = {"Agência", "Dígito", "Conta", "Dígito"};
        QStringList linha = {"lblDBEdit26", "DBEdit26", "SpeedButton26", "dbtBancoCreditoDoc"};
        for (int i = 0; i < 4; ++i) {
            const QString nome = QLatin1String(conta[i].first);
            naPagina(new Label(doc, "lbl" + nome, QString::fromUtf8(legendas[i])));
            naPagina(new DBEdit(doc, nome))->bind(m_ds, QLatin1String(conta[i].second));
            linha << "lbl" + nome << nome;
        }
        PoeEmLinha(*this, doc, linha);
    }
    const auto grupo = [this](QWidget *pai, const char *nome, const char *coluna, const QString &legenda,
                              const ListaValores &lista) {
        auto *g = naPagina(new DBRadioGroup(pai, QLatin1String(nome), legenda));
        QStringList itens, valores;
        for (const ItemValor &i : lista) {
            itens << i.legenda;
            valores << i.valor;
        }
        g->SetItems(itens);
        g->Values = valores;
        g->bind(m_ds, QLatin1String(coluna));
    };
    // The credit pages' choice groups with their value lists: made where the page has none yet,
    // given the list where another part of the window made the group.
    struct Grupo
    {
        const char *nome, *pai, *coluna, *legenda;
        ListaValores lista;
    };
    using P = PaginaCredito;
    const Grupo grupos[] = {
        // Clearing house.
        {"rgCamaraCompensacaoHSBC", "TabSheet1", "CODIGO_COMPENSACAO", "Câmara de Compensação", ListaCompensacao(P::HSBC)},
        {"rgCamaraCompensacaoBB", "TabCreditoCCBB", "CODIGO_COMPENSACAO", "Câmara de Compensação",
         ListaCompensacao(P::BancoBrasil)},
        {"rgCamaraCompensacaoReal", "TabCreditoCCReal", "CODIGO_COMPENSACAO", "Câmara de Compensação",
         ListaCompensacao(P::Real)},
        {"rgCamaraCompensacaoSantander", "pnlCamaraCompensacaoSantander", "CODIGO_COMPENSACAO",
         "Câmara de Compensação", ListaCompensacao(P::Santander)},
        {"cxDBRadioGroup28", "TbSCreditoCCSicoob", "CODIGO_COMPENSACAO", "Câmara de Compensação",
         ListaCompensacao(P::Sicoob)},
        {"rgpSofisaCamaraCompensacao", "tabSofisaContaCorrente", "CODIGO_COMPENSACAO", "Câmara de Compensação",
         ListaCompensacao(P::Sofisa)},
        {"rgpSafraCamaraCompensacao", "pnlSafraCamaraCompensacao", "CODIGO_COMPENSACAO", "Câmara de Compensação",
         ListaCompensacao(P::Safra)},
        // Account type.
        {"rgTipoContaHSBC", "TabSheet1", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::HSBC)},
        {"rgTipoContaPagfor", "TabSheet_cc", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::BradescoPagforCC)},
        {"AdrockRadioGroup1", "TabSheet_doc", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::BradescoPagforDoc)},
        {"rgTipoContaSantander", "pnlTipoContaSantander", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::Santander)},
        {"rgTipoContaPixItau", "tbPIX", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::ItauPix)},
        {"rgTipoContaPixBradesco", "TabPix", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::BradescoCnab240Pix)},
        {"rgTipoContaPixSofisa", "tabSofisaPIX", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::SofisaPix)},
        {"ckb_Banrisul_tipo_conta_pix", "pnlBanrisulPix", "TIPO_CONTA", "Tipo Conta", ListaTipoConta(P::Banrisul)},
        // Service type or finality.
        {"rgTipoServicoBB", "TabCreditoCCBB", "FINALIDADE_DOC", "Tipo de Serviço", ListaFinalidadeDoc(P::BancoBrasil)},
        {"rgTipoServicoReal", "TabCreditoCCReal", "FINALIDADE_DOC", "Tipo de Serviço", ListaFinalidadeDoc(P::Real)},
        {"rgTipoServicoSantander", "pnlTipoServicoSantander", "FINALIDADE_DOC", "Tipo de Serviço",
         ListaFinalidadeDoc(P::Santander)},
        {"ckb_sofisa_tipo_do_pagamento", "tabSofisaPIX", "FINALIDADE_DOC", "Tipo do Pagamento",
         ListaFinalidadeDoc(P::SofisaPix)},
        // Document type.
        {"AdrockRadioGroup5", "TabSheet_cc", "TIPO_DOCUMENTO", "Tipo de Documento",
         ListaTipoDocumento(P::BradescoPagforCC)},
        {"rgSafraTipoDocumento", "tabSafraContaCorrente", "TIPO_DOCUMENTO", "Tipo de Documento",
         ListaTipoDocumento(P::Safra)},
        {"rgSafraTipoDocumentoTT", "tabSafraTitulo", "TIPO_DOCUMENTO", "Tipo de Documento", ListaTipoDocumento(P::Safra)},
        // Payment indication (Safra: the occurrence code).
        {"rgIndicativoFormaPagamentoSicoob", "TbSCreditoCCSicoob", "INDICATIVO_FORMA_PAGAMENTO",
         "Indicativo Forma de Pagamento", ListaIndicativoFormaPagamento(P::Sicoob)},
        {"rgIndicativoFormaPagamentoSofisa", "tabSofisaContaCorrente", "INDICATIVO_FORMA_PAGAMENTO",
         "Indicativo Forma de Pagamento", ListaIndicativoFormaPagamento(P::Sofisa)},
        {"rgSafraCodigoOcorrencia", "tabSafraContaCorrente", "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência",
         ListaIndicativoFormaPagamento(P::Safra)},
        {"rgSafraCodigoOcorrenciaTT", "tabSafraTitulo", "INDICATIVO_FORMA_PAGAMENTO", "Ocorrência",
         ListaIndicativoFormaPagamento(P::Safra)},
    };
    for (const Grupo &g : grupos) {
        if (falta(g.nome))
            grupo(c(QLatin1String(g.pai)).widget(), g.nome, g.coluna, QString::fromUtf8(g.legenda), g.lista);
        else
            aplicaLista(*this, g.nome, g.lista);
    }
    if (falta("ckb_Sofisa_tipo_chave_pix")) {
        QWidget *pix = get<TabSheet>(QStringLiteral("tabSofisaPIX")).widget();
        grupo(pix, "ckb_Sofisa_tipo_chave_pix", "TIPO_CHAVE", QStringLiteral("Tipo Chave"),
              ListaTipoChavePix(PaginaCredito::SofisaPix));
        naPagina(new Label(pix, QStringLiteral("lblSofisaChavePix"), QStringLiteral("Chave PIX")));
        naPagina(new DBEdit(pix, QStringLiteral("edt_Sofisa_chave_pix")))->bind(m_ds, QStringLiteral("CHAVE_PIX"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaCredito()
{
    criaControlesCredito();
    // The value lists of the groups these pages share with the screen set-up.
    aplicaLista(*this, "AdrockRadioGroup2", ListaTipoDocTed());
    aplicaLista(*this, "AdrockRadioGroup3", ListaFinalidadeDoc(PaginaCredito::BradescoPagforDoc));
    aplicaLista(*this, "AdrockDBRadioGroup12", ListaFinalidadeDoc(PaginaCredito::HSBC));
    aplicaLista(*this, "rgCamaraCompensacaoUnb", ListaCompensacao(PaginaCredito::Unibanco));
    aplicaLista(*this, "cxDBRG_itau_pix", ListaFinalidadeDoc(PaginaCredito::ItauPix));
    aplicaLista(*this, "cxDBRG_tipo_do_pagamento", ListaFinalidadeDoc(PaginaCredito::BradescoCnab240Pix));
    aplicaLista(*this, "rgpBanrisulCamaraCompensacao", ListaCompensacao(PaginaCredito::Banrisul));

    // Supplier bank: the look-up writes the picked bank and leaves the edit as the user would.
    for (const BancoCredito &b : bancosCredito) {
        auto *edit = &get<DBEdit>(QLatin1String(b.edit));
        if (!edit)
            continue;
        const SaidaBancoFornecedor saida = b.saida;
        const auto sai = [this, edit, saida] {
            if (!editandoLinha())
                return;
            SaiBancoFornecedor(*MainTable, saida, [this, edit] { SetActiveControl(edit); });
        };
        if (QLatin1String(b.edit) != QLatin1String("DBEdit19"))
            edit->OnExit = sai;
        if (Control *botao = &c(QLatin1String(b.pesquisa))) {
            botao->OnClick = [this, edit, sai] {
                SetActiveControl(edit);
                if (MainTable && PesquisaBancoFornecedor(*MainTable)) {
                    if (edit->Name() == QLatin1String("DBEdit19"))
                        DBEdit19Exit();
                    else
                        sai();
                }
            };
        }
    }

    // The DOC page's bank has no exit of its own: the credit page's runs when it shows a bank.
    if (Control *botao = &c(QStringLiteral("SpeedButton26"))) {
        botao->OnClick = [this] {
            SetActiveControl(&get<DBEdit>(QStringLiteral("DBEdit26")));
            if (MainTable && PesquisaBancoFornecedor(*MainTable)
                && !get<DBEdit>(QStringLiteral("DBEdit19")).Text().isEmpty())
                DBEdit19Exit();
        };
    }
    // The DDA page's bank, its look-up and its boleto panel are the boleto pages' (BoletoJanelaModalidade).

    // PIX keys: Itaú empties the key when its type changes, the other pages keep it.
    if (auto *tipo = &get<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))) {
        tipo->OnClick = [this, tipo] {
            const bool editavel = BanrisulDadosBancariosEditaveis(tipo->Enabled(), tipo->ItemIndex());
            for (const char *nome : contaBanrisul)
                if (Control *ctl = &c(QLatin1String(nome)))
                    HabilitaEdicaoControle(*ctl, editavel);
            if (Control *botao = &c(QStringLiteral("btnBanrisulBancoFornecedor")))
                botao->SetEnabled(editavel);
        };
    }
    const std::tuple<const char *, const char *, bool> chaves[] = {
        {"cxTipoChave", "memoChave", true},
        {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
        {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
        {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false},
    };
    for (const auto &[grupo, chave, limpa] : chaves) {
        auto *g = &get<RadioGroup>(QLatin1String(grupo));
        Control *k = &c(QLatin1String(chave));
        if (g && k)
            m_chavesPix.push_back(std::make_unique<ControlesChavePix>(*g, *k, limpa));
    }
    for (const char *nome : {"memoChave", "memoQRCode", "DBM_chave_pix", "DBM_pix_qrcode", "edt_Sofisa_chave_pix",
                             "edt_sofisa_pix_qrcode"})
        if (auto *memo = dynamic_cast<Memo *>(findControl(QLatin1String(nome))))
            EnterSegue(*this, *memo);

    // Banrisul clearing house: PIX only for a PIX transfer. The Safra page's group shows the same
    // column and runs the same handler, which reads the Banrisul group. The choice just made is
    // the line's value before the rule reads it (a bound group writes its column only on exit).
    Control &camaraBanrisul = c(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    for (const char *nome : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"}) {
        auto &grupo = get<DBRadioGroup>(QLatin1String(nome));
        grupo.OnClick = [this, &grupo, &camaraBanrisul] {
            if (!MainTable || !MainTable->Active())
                return;
            if (editandoLinha())
                grupo.link().updateRecord();
            CompensacaoBanrisulClick(*MainTable, camaraBanrisul.Enabled(), [this](bool pix) {
                for (const char *pix_ : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
                    c(QLatin1String(pix_)).SetEnabled(pix);
                c(QStringLiteral("edt_Banrisul_chave_pix")).SetReadOnly(!pix);
            });
        };
    }

    // Bradesco PAGFOR DOC page, in its tab order.
    if (Control *hora = &c(QStringLiteral("AdrockDBDateTimeEdit4"))) {
        acrescenta(hora->OnExit, [this] {
            if (editandoLinha())
                SaiHoraConsultaSaldo(*MainTable);
            if (Control *tipo = &c(QStringLiteral("AdrockRadioGroup2")))
                SetActiveControl(tipo->widget());
        });
    }
    if (Control *tipoDoc = &c(QStringLiteral("AdrockRadioGroup2"))) {
        tipoDoc->OnClick = [this] { AdrockRadioGroup2Click(); };
        tipoDoc->OnExit = [this] {
            if (!editandoLinha() || !SaiTipoDocTed(*MainTable))
                return;
            for (const char *nome : {"AdrockRadioGroup3", "AdrockRadioGroup4"}) {
                Control *g = &c(QLatin1String(nome));
                if (g && g->Visible()) {
                    SetActiveControl(g->widget());
                    break;
                }
            }
        };
    }
    if (Control *finalidade = &c(QStringLiteral("AdrockRadioGroup3"))) {
        finalidade->OnExit = [this] {
            if (editandoLinha() && SaiFinalidadeDoc(*MainTable))
                if (Control *conta = &c(QStringLiteral("AdrockRadioGroup1")))
                    SetActiveControl(conta->widget());
        };
    }

    // HSBC: a service type is proposed once the payee is given.
    for (const char *nome : {"dbeCnpjFavorecidoHSBC", "rgTipoContaHSBC"}) {
        if (Control *ctl = &c(QLatin1String(nome)))
            acrescenta(ctl->OnExit, [this] {
                if (editandoLinha())
                    SaiTipoContaHSBC(*MainTable);
            });
    }

    // Citibank branch: look-up button beside the branch edit and the branch's name.
    if (Control *painel = &c(QStringLiteral("pnlFilialCCCtb"))) {
        auto *filial = &get<DBEdit>(QStringLiteral("dbeFilialCitiBank"));
        auto *botao = new SpeedButton(painel->widget(), QStringLiteral("psqFilialCitiBank"), QStringLiteral("..."));
        auto *nome = new Label(painel->widget(), QStringLiteral("lblFilialCitiBank"));
        auto *legenda = new Label(painel->widget(), QStringLiteral("lblCodigoFilialCitiBank"), QStringLiteral("Filial"));
        if (auto *l = qobject_cast<QBoxLayout *>(painel->widget()->layout())) {
            l->insertWidget(0, legenda);
            l->addWidget(botao);
            l->addWidget(nome);
        }
        filial->SetLookupButton(botao);
        botao->OnClick = [this, filial] {
            SetActiveControl(filial);
            const QVariant codigo = PesquisaFilialCitiBank(SQL_FilialCitiBank);
            if (codigo.isNull() || !MainTable)
                return;
            MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).setAsString(codigo.toString());
            dbeFilialCitiBankExit();
        };
        filial->OnExit = [this] { dbeFilialCitiBankExit(); };
    }

    B_AtualizaCadForn->OnClick = [this] { B_AtualizaCadFornClick(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaLeitor()
{
    for (const LampadaLeitor &l : LampadasLeitor()) {
        Control *pagina = &c(QLatin1String(l.pagina));
        QWidget *pai = pagina->widget();
        auto *lampada = new kv::serial::ComLed(pai, QLatin1String(l.lampada));
        auto *rotulo = new Label(pai, QLatin1String(l.rotulo), QString::fromUtf8(l.legendaInicial));
        auto *linha = new QHBoxLayout;
        linha->addWidget(lampada);
        linha->addWidget(rotulo);
        linha->addStretch();
        if (!pai->layout())
            new QVBoxLayout(pai);
        if (auto *layout = qobject_cast<QBoxLayout *>(pai->layout()))
            layout->insertLayout(0, linha);
        else
            delete linha;
        Leitor.ligaLampada(*lampada, *rotulo);
    }
    connect(&Leitor, &LeitorCodBar::pacote, this, [this](const QString &p) {
        runGuarded([&] { ComDataPacketLeitorPacket(p); });
    });
    B_Leitor->OnClick = [this] { B_LeitorClick(); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar()
{
    Leitor.AbreLeitorCodBar();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    Leitor.B_LeitorClick(this);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString &pacote)
{
    Leitor.ColocaCodigo(MainTable, leiaute_pagfor, pacote, [this](const QString &nome, const QString &codigo) {
        // A page whose entry field is not there takes no code.
        auto *edit = dynamic_cast<Edit *>(findControl(nome));
        if (!edit)
            return;
        // The scan is the user's entry in that field: the focus goes there as it would for
        // typing (a field being left that refuses keeps it, and the code is placed all the
        // same), and the code replaces the field's text as typing does, through the field's own
        // filter, so a field bound to the line takes it as an edit of its column. A plain text
        // set would only be shown: not written on leaving the field and lost when it takes the
        // focus. The edit goes into the column at once, so that no refresh of the line by
        // another field's rules can drop it; taking the code apart stays with leaving the
        // field, as for a typed code. The read-only state of the typed-line mode does not stop
        // the reader, which always places the code.
        try {
            SetActiveControl(edit);
        } catch (const kv::EAbort &) {
        }
        edit->selectAll();
        edit->insert(codigo);
        if (auto *vinculado = dynamic_cast<DBEdit *>(edit))
            vinculado->link().updateRecord();
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit()
{
    if (MainTable && MainTable->Active())
        SaiBancoFornecedor(*MainTable, SaidaBancoFornecedor::IgnoraErros);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit()
{
    auto *nome = &get<Label>(QStringLiteral("lblFilialCitiBank"));
    if (!nome)
        return;
    if (!MainTable || !MainTable->Active()) {
        nome->SetCaption(QString());
        return;
    }
    nome->SetCaption(NomeFilialCitiBank(SQL_FilialCitiBank, MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).Value()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click()
{
    Control *tipo = findControl(QStringLiteral("AdrockRadioGroup2"));
    const auto *grupo = dynamic_cast<RadioGroup *>(tipo);
    const bool doTitulo = grupo && MostraFinalidadeDoTitulo(grupo->ItemIndex());
    if (Control *titulo = &c(QStringLiteral("AdrockRadioGroup4")))
        titulo->SetVisible(doTitulo);
    if (Control *linha = &c(QStringLiteral("AdrockRadioGroup3")))
        linha->SetVisible(!doTitulo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit()
{
    // The Bradesco key field shows the line's key and type, whatever the bank of the line.
    auto *tipo = &get<RadioGroup>(QStringLiteral("cxDBRG_tipo_chave_pix"));
    auto *chave = &get<Memo>(QStringLiteral("DBM_chave_pix"));
    if (!tipo || !chave)
        return;
    const QString texto = SaidaChavePix(tipo->ItemIndex(), chave->Text());
    if (texto != chave->Text())
        chave->SetText(texto);
}

qint64 TF_Titulo_Pagar_Detalhe_Modalidade::CodigoFornecedorTitulo() const
{
    kv::db::DataSet *titulo = m_aba.titulo();
    return titulo ? titulo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger() : 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick()
{
    if (!MainTable || !MainTable->Active())
        return;
    ::B_AtualizaCadFornClick(*MainTable, CodigoFornecedorTitulo());
}
