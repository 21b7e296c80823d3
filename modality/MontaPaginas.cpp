// The bank pages of the modality window built from their tables (PaginasModalidade): each page
// with its modality list, payee, account, bar-code entry and tax panels, then the controls of
// its own, the items of its choice groups and the fields of the tax and vehicle-tax sub-pages.

#include "modality/PaginasModalidade.h"
#include "modality/PoeNaPagina.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/ModalidadesTitulo.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

// Builds in dependency order. Each bank page gets its shared frame first, then the table-driven
// controls are hung on parents found by name, then the groups get their items. The stretches come
// last, because a control appended after them would drop to the bottom. The fields are bound to
// the payment line through m_ds, except the one group tied to the title. Nearly everything is
// found again by control name, so renaming one here breaks the look-ups elsewhere in the window.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaginas()
{
    for (const PaginaBanco &p : Paginas()) {
        const QString s = QString::fromLatin1(p.sufixo);
        auto *pagina = new TabSheet(PageControl1, QString::fromLatin1(p.pagina), QString::fromUtf8(p.legenda));
        // Pages start hidden, and nothing in this method shows one.
        pagina->SetVisible(false);

        // The modality list: fixed items bound to the description, or the bank's database list.
        const QString nomeLista = QString::fromLatin1(p.modalidade);
        // The two kinds of list write different columns: a fixed list stores the description text
        // itself, the database look-up stores the modality code.
        if (ListasModalidade().contains(nomeLista)) {
            auto *lista = PoeNoPai(new DBComboBox(pagina, nomeLista));
            QStringList textos;
            // Items are held as "code|text", and section from field 1 keeps everything after the
            // first bar: "01|Abc" shows "Abc", "01|A|B" shows "A|B", and an item without a bar
            // would show as an empty entry.
            for (const QString &item : ListasModalidade().value(nomeLista))
                textos << item.section(QLatin1Char('|'), 1);
            lista->SetItems(textos);
            lista->bind(m_ds, QStringLiteral("DESCRICAO_MODALIDADE"));
        } else {
            auto *lista = PoeNoPai(new DBLookupComboBox(pagina, nomeLista));
            lista->bind(m_ds, QStringLiteral("MODALIDADE_PAGAMENTO"));
        }

        const FavorecidoPagina f = FavorecidoDaPagina(s);
        auto *pnlNome = PoeNoPai(new Panel(pagina, f.painelNome));
        PoeNoPai(new Label(pnlNome, "lbl" + f.editNome, QStringLiteral("Favorecido")));
        PoeNoPai(new DBEdit(pnlNome, f.editNome))->bind(m_ds, QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
        auto *pnlDados = PoeNoPai(new Panel(pagina, f.painelDados));
        auto *pessoa = PoeNoPai(new DBRadioGroup(pnlDados, f.radioDados, QStringLiteral("Tipo Pessoa")));
        pessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        // Values pairs with the items by position, so Física stores F and Jurídica stores J.
        // Reordering one list without the other would swap the person types on the line.
        pessoa->Values = {QStringLiteral("F"), QStringLiteral("J")};
        pessoa->bind(m_ds, QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
        PoeNoPai(new Label(pnlDados, "lbl" + f.editDocumento, QStringLiteral("CNPJ/CPF")));
        PoeNoPai(new DBEdit(pnlDados, f.editDocumento))->bind(m_ds, QStringLiteral("CNPJ_CPF_FAVORECIDO"));

        auto *sub = PoeNoPai(new PageControl(pagina, QString::fromLatin1(p.subPaginas)));
        // The sub-page pointers are not kept, since the steps below fetch the tabs by name. Each
        // page needs at least one entry in abas, because front() is called on it next and the
        // first sub-page takes the account panel.
        for (const char *aba : p.abas)
            new TabSheet(sub, QString::fromLatin1(aba), LegendaSubPagina(QString::fromLatin1(aba)));
        auto *credito = &get<TabSheet>(QString::fromLatin1(p.abas.front()));

        // The payee's account on the account sub-page.
        const ContaPagina conta = ContaDaPagina(s);
        // The PAGFOR page has an empty suffix, so its panel is spelled out as pnlContaPagfor,
        // where another page gets pnlConta plus its suffix.
        auto *pnlConta = PoeNoPai(new Panel(credito, "pnlConta" + (s.isEmpty() ? QStringLiteral("Pagfor") : s)));
        // Name and column pairs, in the same order as the captions in legendas below; the loop
        // walks both with one index.
        const std::pair<QString, const char *> campos[] = {
            {conta.banco, "CODIGO_BANCO_FORNECEDOR"},      {conta.agencia, "CODIGO_AGENCIA_FORNECEDOR"},
            {conta.digAgencia, "DIGITO_AGENCIA_FORNECEDOR"}, {conta.conta, "CONTA_CORRENTE_FORNECEDOR"},
            {conta.digConta, "DIGITO_CONTA_FORNECEDOR"},
        };
        const char *legendas[] = {"Banco", "Agência", "Dígito", "Conta", "Dígito"};
        for (int i = 0; i < 5; ++i) {
            // The rotulos list leaves out the bank, so it runs one behind campos: i = 1 (agency)
            // reads rotulos[0] and i = 4 (account digit) reads rotulos[3]. The bank, and any field
            // whose entry is empty, falls back to "lbl" plus the edit's name.
            const QString rotulo = i > 0 && !conta.rotulos[i - 1].isEmpty() ? conta.rotulos[i - 1]
                                                                            : "lbl" + campos[i].first;
            PoeNoPai(new Label(pnlConta, rotulo, QString::fromUtf8(legendas[i])));
            PoeNoPai(new DBEdit(pnlConta, campos[i].first))->bind(m_ds, QString::fromLatin1(campos[i].second));
            // Only the bank has a look-up button and a text showing its name. They are made inside
            // the loop so that they come before the agency's label and edit.
            if (i == 0) {
                auto *pesquisa = PoeNoPai(new SpeedButton(pnlConta, conta.pesquisa, QStringLiteral("...")));
                c(campos[i].first).SetLookupButton(pesquisa);
                PoeNoPai(new DBText(pnlConta, "dbtBancoCredito" + (s.isEmpty() ? QStringLiteral("Pagfor") : s)))
                    ->bind(m_ds, QStringLiteral("BANCO_CREDITO"));
            }
        }

        // The bar-code entry on the boleto sub-page.
        QString abaBoleto;
        // Default names, built from the suffix. The PAGFOR and Sicoob pages replace both, while
        // HSBC keeps them and only names its tab.
        QString edtCodBar = "edtCodBar" + s;
        QString rgLayout = "rgTipoLayout" + s;
        if (s.isEmpty()) {
            abaBoleto = QStringLiteral("TabSheet_terceiro");
            edtCodBar = QStringLiteral("ed_Codigo_Barra");
            rgLayout = QStringLiteral("rg_Linha_Barra");
        } else if (s == QLatin1String("HSBC")) {
            abaBoleto = QStringLiteral("TabSheet2");
        } else if (s == QLatin1String("Sicoob")) {
            abaBoleto = QStringLiteral("TbSDupBancariaSicoob");
            edtCodBar = QStringLiteral("EdtCodBarraSicoob");
            rgLayout = QStringLiteral("RdGTipoLayoutSicoob");
        } else if (p.abas.size() > 1 && QString::fromLatin1(p.abas[1]).startsWith(QLatin1String("TabDupBancaria"))) {
            // For the remaining banks the second sub-page is the boleto one only if its name
            // starts with TabDupBancaria. Otherwise abaBoleto stays empty and the page gets no
            // bar-code entry.
            abaBoleto = QString::fromLatin1(p.abas[1]);
        }
        if (!abaBoleto.isEmpty()) {
            QWidget *boleto = &get<TabSheet>(abaBoleto);
            auto *layout = PoeNoPai(new RadioGroup(boleto, rgLayout, QStringLiteral("Tipo")));
            layout->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
            // Bar code is the starting choice. The index is set after the items, as it refers to
            // one of them.
            layout->SetItemIndex(0);
            // A plain Edit, not bound to a column: text put here does not reach the line by
            // itself. ComDataPacketLeitorPacket finds its target field by name and writes a column
            // only when that field is a DBEdit.
            PoeNoPai(new Edit(boleto, edtCodBar));
        }

        // The tax sub-page's panels.
        const QString abaTributo = "TabTributo" + s;
        // A page without a tax tab is skipped here, so the panels exist only where the tab does.
        if (findControl(abaTributo)) {
            QWidget *tributo = &get<TabSheet>(abaTributo);
            for (const QString &painel : PaineisTributo(s)) {
                auto *pnl = PoeNoPai(new Panel(tributo, painel));
                // The prefix test matches the panel with or without a bank suffix. The caption is
                // made here, which is why the year's row in preencheTributos carries none.
                if (painel.startsWith(QLatin1String("pnlDataExercicio")))
                    PoeNoPai(new Label(pnl, s == QLatin1String("Real") ? QStringLiteral("lblExercicio") : "lblExercicio" + s,
                                  QStringLiteral("Exercício")));
            }
        }
    }

    // The page's own controls.
    for (const ControlePagina &e : ControlesDasPaginas()) {
        // The parent is looked up by name and used at once, so a table row for a panel has to come
        // before the rows of the controls inside it.
        QWidget *pai = control(QString::fromLatin1(e.pai)).widget();
        const QString nome = QString::fromLatin1(e.nome);
        // Captions are read as UTF-8 because they hold accents, names and columns as Latin-1. A
        // null caption or column becomes an empty string.
        const QString legenda = e.legenda ? QString::fromUtf8(e.legenda) : QString();
        const QString campo = e.campo ? QString::fromLatin1(e.campo) : QString();
        // Panels, labels, plain radio groups and buttons ignore the column. Edit and EditDados
        // both end up as the same bound DBEdit. A RadioDados group is bound here without items and
        // gets them from ItensDosGrupos below.
        switch (e.tipo) {
        case TipoControle::Painel: PoeNoPai(new Panel(pai, nome)); break;
        case TipoControle::Rotulo: PoeNoPai(new Label(pai, nome, legenda)); break;
        case TipoControle::Edit:
        case TipoControle::EditDados: PoeNoPai(new DBEdit(pai, nome))->bind(m_ds, campo); break;
        case TipoControle::Memo: PoeNoPai(new DBMemo(pai, nome))->bind(m_ds, campo); break;
        case TipoControle::Radio: PoeNoPai(new RadioGroup(pai, nome, legenda)); break;
        case TipoControle::RadioDados: PoeNoPai(new DBRadioGroup(pai, nome, legenda))->bind(m_ds, campo); break;
        case TipoControle::Check: {
            auto *ck = PoeNoPai(new DBCheckBox(pai, nome, legenda));
            // The column holds "1" or "0"; both values are set before the bind.
            ck->ValueChecked = QStringLiteral("1");
            ck->ValueUnchecked = QStringLiteral("0");
            ck->bind(m_ds, campo);
            break;
        }
        case TipoControle::Botao: PoeNoPai(new SpeedButton(pai, nome, QStringLiteral("..."))); break;
        case TipoControle::Data: PoeNoPai(new DBDateEdit(pai, nome))->bind(m_ds, campo); break;
        case TipoControle::Texto: PoeNoPai(new DBText(pai, nome))->bind(m_ds, campo); break;
        }
    }
    // Runs after the controls exist, since each group is fetched by name. Items and values pair by
    // position, so both lists of a row need the same length and order.
    for (const ItensGrupo &i : ItensDosGrupos()) {
        auto &grupo = get<DBRadioGroup>(QString::fromLatin1(i.nome));
        grupo.SetItems(i.itens);
        grupo.Values = i.valores;
    }
    // This group edits the title's own finality, not the payment line's, hence the different data
    // source. AdrockRadioGroup2Click shows either this group or AdrockRadioGroup3 in the same
    // place on the page.
    get<DBRadioGroup>(QStringLiteral("AdrockRadioGroup4")).bind(&m_aba.DS_Titulo, QStringLiteral("FINALIDADE_DOC"));
    for (const char *nome : {"RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                             "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        get<RadioGroup>(QString::fromLatin1(nome)).SetItems({QStringLiteral("Código de Barra"),
                                                            QStringLiteral("Linha Digitável")});
    // Pages keep their controls at the top; choice groups take only the height they need.
    for (Control *ctl : components()) {
        if (auto *g = dynamic_cast<RadioGroup *>(ctl))
            g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }
    DBEdit2->setMaximumWidth(80);

    // The value of the line on the PAGFOR page, with its caption.
    auto *valorPagfor = PoeNoPai(new Panel(&get<TabSheet>(QStringLiteral("TabBradesco")), QStringLiteral("pnlValorPagfor")));
    PoeNoPai(new Label(valorPagfor, QStringLiteral("lblDBEdit1"), QStringLiteral("Valor")));
    PoeNoPai(new DBEdit(valorPagfor, QStringLiteral("DBEdit1")))->bind(m_ds, QStringLiteral("VALOR"));
    // The cast is unchecked, so the panel's layout must be a horizontal one. The stretch keeps the
    // caption and edit together at the left.
    static_cast<QHBoxLayout *>(valorPagfor->layout())->addStretch();
    // Captions beside their fields on the HSBC account page.
    QWidget *hsbc = c(QStringLiteral("TabSheet1")).widget();
    PoeEmLinha(*this, hsbc, {"lblDBEdit3", "DBEdit3"});
    PoeEmLinha(*this, hsbc, {"Label17", "DBEdit11", "SpeedButton9", "DBText4"});
    // The boleto's own bank on the HSBC boleto sub-page exits through its handler.
    for (Control *ctl : components()) {
        // Each tab with a vertical layout gets a closing stretch; tabs with another layout or none
        // are passed over. Whatever is added to such a tab later has to go in before this last
        // item, as the vehicle-tax loop in preencheTributos does.
        if (auto *aba = dynamic_cast<TabSheet *>(ctl))
            if (auto *l = qobject_cast<QVBoxLayout *>(aba->layout()))
                l->addStretch();
    }
    c(QStringLiteral("DBEdit13")).OnExit = [this] { DBEdit13Exit(); };
    // ligaCredito leaves this exit alone when it sets those of the other supplier-bank edits, and
    // its look-up button calls DBEdit19Exit directly.
    c(QStringLiteral("DBEdit19")).OnExit = [this] { DBEdit19Exit(); };
    ligaListas();
    // Comes after the page tables have been worked through: it silently skips panels it cannot
    // find, and it makes only the edits those tables did not.
    preencheTributos();
}

// Fills in the tax and vehicle-tax fields from small tables, joining each base name to a bank
// suffix. An edit that already exists under the joined name is left as it is, so a control from
// the page tables takes precedence.
void TF_Titulo_Pagar_Detalhe_Modalidade::preencheTributos()
{
    // What each panel of the tax sub-pages holds: the edit's name (before the bank suffix), the
    // line's column and the caption beside it.
    struct Campo
    {
        // The vehicle table further down reuses this struct with a null painel, because there each
        // field gets a panel of its own.
        const char *painel, *edit, *coluna, *legenda;
    };
    // Two rows may share a panel, as the revenue code and gross revenue do in pnlReceitaTributo. A
    // null caption means the label was already made by criaPaginas.
    static const Campo campos[] = {
        {"pnlFGTS", "dbeIdFGTS", "ID_FGTS", "Identificação do FGTS"},
        {"pnlDataExercicio", "dbeExercicio", "EXERCICIO", nullptr},
        {"pnlParcelaTributo", "dbeParcelaTributo", "NUMERO_PARCELA_NOTIFICACAO", "Nº Parcela / Notificação"},
        {"pnlReceitaTributo", "dbeCodReceitaTributo", "CODIGO_RECEITA_TRIBUTO", "Código Receita"},
        {"pnlReceitaTributo", "dbeReceitaBruta", "VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada"},
        {"pnlValorOutrasEntidades", "dbeValorOutrasEntidades", "VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades"},
        {"pnlIeTributo", "dbeIeTributo", "INSCRICAO_ESTADUAL", "Inscrição Estadual"},
        {"pnlDividaAtivaTributo", "dbeDividaAtiva", "CODIGO_DIVIDA_ATIVA", "Dívida Ativa"},
        {"pnlTipoServicoTributo", "dbeTipoServicoTributo", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlHonorario", "dbeHonorario", "VALOR_HONORARIO", "Valor Honorários"},
        {"pnlNumReferencia", "dbeNumReferencia", "NUMERO_REFERENCIA_TRIBUTO", "Número de Referência"},
    };
    for (const char *banco : {"BB", "Real", "Unb", "Itau", "Santander", "Bradesco"}) {
        const QString s = QString::fromLatin1(banco);
        for (const Campo &cp : campos) {
            QString painel = QString::fromLatin1(cp.painel) + s;
            // Banco Real's year panel has no suffix, but its edit keeps one: dbeExercicioReal goes
            // into pnlDataExercicio. Without this swap the panel would not be found and the year
            // would have no field.
            if (s == QLatin1String("Real") && painel == QLatin1String("pnlDataExercicioReal"))
                painel = QStringLiteral("pnlDataExercicio");
            const QString edit = QString::fromLatin1(cp.edit) + s;
            // The Unibanco page has its revenue code beside the GPS code search.
            if (s == QLatin1String("Unb") && edit == QLatin1String("dbeCodReceitaTributoUnb"))
                continue;
            Control *pnl = findControl(painel);
            // A missing panel means this bank's page does not take that tax field, so the row is
            // passed over rather than treated as an error.
            if (!pnl || findControl(edit))
                continue;
            if (cp.legenda)
                PoeNoPai(new Label(pnl->widget(), "lbl" + edit, QString::fromUtf8(cp.legenda)));
            PoeNoPai(new DBEdit(pnl->widget(), edit))->bind(m_ds, QString::fromLatin1(cp.coluna));
        }
    }

    for (const char *s : {"Santander", "Real", "Unb"}) {
        // Banco Real's tab carries the suffix but its reference controls do not: TabTributoReal
        // holds dbeReferenciaTributo, while TabTributoUnb holds dbeReferenciaTributoUnb.
        const QString sufixo = QLatin1String(s) == QLatin1String("Real") ? QString() : QString::fromLatin1(s);
        PoeEmLinha(*this, c("TabTributo" + QString::fromLatin1(s)).widget(),
                   {"lblReferenciaTributo" + sufixo, "dbeReferenciaTributo" + sufixo});
    }
    // Unibanco: the revenue code beside its GPS code search, and the GPS identifier type in the
    // panel that shows only for a GPS.
    QWidget *tributoUnb = c(QStringLiteral("TabTributoUnb")).widget();
    PoeEmLinha(*this, tributoUnb, {"lblCodReceitaUnb", "dbeCodReceitaUnb", "psqCodPagGPSUnb"});
    QWidget *tipoDocUnb = c(QStringLiteral("pnlTipoDocumentoTribUnb")).widget();
    // The loop below adds to this layout without checking it, so one has to exist by then.
    if (!tipoDocUnb->layout())
        new QHBoxLayout(tipoDocUnb);
    for (const char *nome : {"lblTipoDocUnb", "dbeTipoDocUnb", "psqTipoDocUnb"}) {
        QWidget *w = c(QString::fromLatin1(nome)).widget();
        if (w->parentWidget() == tipoDocUnb)
            continue;
        // Qt hides a widget when setParent moves it, so the state is read before the move and put
        // back after it.
        const bool oculto = w->isHidden();
        if (QLayout *l = tributoUnb->layout())
            l->removeWidget(w);
        w->setParent(tipoDocUnb);
        tipoDocUnb->layout()->addWidget(w);
        w->setHidden(oculto);
    }

    // The vehicle-tax sub-pages: the vehicle and the year the tax is for, each caption beside its
    // field; Banco Real's installment in its own panel.
    static const Campo veiculo[] = {
        {nullptr, "dbeExercicioIpva", "EXERCICIO", "Exercício"},
        {nullptr, "dbeRenavam", "RENAVAM", "RENAVAM"},
        {nullptr, "dbePlaca", "PLACA", "Placa"},
        {nullptr, "dbeUfIpva", "UNIDADE_FEDERATIVA", "UF"},
        {nullptr, "dbeMunicipioIpva", "CODIGO_MUNICIPIO", "Código Município"},
    };
    // Tab and suffix are listed side by side because one cannot be built from the other:
    // TabIpvaBradeco goes with Bradesco.
    const std::pair<const char *, const char *> paginasIpva[] = {
        {"TabIpvaSantander", "Santander"}, {"TabIpvaItau", "Itau"}, {"TabIpvaReal", "Real"}, {"TabIpvaBradeco", "Bradesco"}};
    for (const auto &[pagina, sufixo] : paginasIpva) {
        QWidget *aba = c(QString::fromLatin1(pagina)).widget();
        for (const Campo &cp : veiculo) {
            const QString edit = QString::fromLatin1(cp.edit) + QString::fromLatin1(sufixo);
            if (findControl(edit))
                continue;
            // Dropping the first three letters swaps the prefix: dbePlacaItau gives pnlPlacaItau.
            // The panel is placed by hand below because its position matters.
            auto *linha = new Panel(aba, "pnl" + edit.mid(3));
            // Above the stretch that keeps the page's fields at its top.
            if (!aba->layout())
                (new QVBoxLayout(aba))->addStretch();
            auto *coluna = qobject_cast<QBoxLayout *>(aba->layout());
            // With no box layout n is 0, and the test below stops before it touches the null
            // pointer.
            const int n = coluna ? coluna->count() : 0;
            // With four items and the stretch at index 3, the panel goes in at 3 and the stretch
            // moves to 4, so the next field lands under this one and the table's order is kept. On
            // a tab that just got its layout n is 1 and the first panel goes in at 0.
            if (n > 0 && coluna->itemAt(n - 1)->spacerItem())
                coluna->insertWidget(n - 1, linha);
            else
                aba->layout()->addWidget(linha);
            PoeNoPai(new Label(linha, "lbl" + edit, QString::fromUtf8(cp.legenda)));
            PoeNoPai(new DBEdit(linha, edit))->bind(m_ds, QString::fromLatin1(cp.coluna));
            static_cast<QHBoxLayout *>(linha->layout())->addStretch();
        }
    }
    // Made only if the page has the panel and no such edit yet. It is bound to the same column as
    // the installment field of the tax sub-page, so both edit one value of the line.
    if (Control *parcela = findControl(QStringLiteral("pnlParcelaIpvaReal")); parcela && !findControl(QStringLiteral("dbeParcelaIpvaReal"))) {
        PoeNoPai(new Label(parcela->widget(), QStringLiteral("lbldbeParcelaIpvaReal"), QStringLiteral("Parcela")));
        PoeNoPai(new DBEdit(parcela->widget(), QStringLiteral("dbeParcelaIpvaReal")))
            ->bind(m_ds, QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"));
    }
}
