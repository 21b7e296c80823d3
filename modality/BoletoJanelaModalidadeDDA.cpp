/*
 * Builds the DDA tracking page over the payment line and keeps its dependent parts in step with
 * the supplier bank and account type. A bank can be typed or picked through the look-up, and both
 * routes end in the same exit handling, which stores the bank's name and shows or hides the
 * bar-code panel. Leaving the account type fills in a missing document type and moves the focus
 * there. Handlers are attached last, when the controls they are set on exist.
 */
#include "modality/BoletoJanelaModalidade.h"

#include "modality/BoletoJanelaModalidadeComum.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"
#include "shell/U_Funcoes_Banco.h"

#include <QBoxLayout>

// The DDA tracking page of the Bradesco PAGFOR tab: the supplier's bank and account, the
// tracking code and, for other banks' titles, the bar-code details.

using namespace kv::ui;
using namespace boleto_janela;

// Requires the TabDDA page to exist; controls the window already has on it are kept and only the
// absent ones are created. The steps run in order: create, arrange in rows, move the panel to the
// end, connect.
void BoletoJanelaModalidade::criaRastreamentoDDA()
{
    QWidget *pai = c(QStringLiteral("TabDDA")).widget();
    c(QStringLiteral("TabDDA")).SetCaption(QStringLiteral("Rastreamento de Títulos (DDA)"));
    kv::db::DataSource *ds = m_ligacao.dsLinha;
    // Creates a caption and a bound edit as a pair, or neither when the edit already exists. The
    // caption is named "lbl" plus the edit's name, which the row calls below rely on. A `tamanho`
    // of 0 sets no length limit here, and `onde` chooses between the page and the panel.
    const auto edit = [&](QWidget *onde, const QString &nome, const char *campo, const char *legenda, int tamanho) {
        if (acha(nome))
            return;
        poe(new Label(onde, "lbl" + nome, QString::fromUtf8(legenda)));
        auto *e = poe(new DBEdit(onde, nome));
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        e->bind(ds, QString::fromLatin1(campo));
    };
    edit(pai, QStringLiteral("DBEdit115"), "CODIGO_BANCO_FORNECEDOR", "Banco", 0);
    if (!acha(QStringLiteral("SpeedButton4")))
        poe(new SpeedButton(pai, QStringLiteral("SpeedButton4"), QStringLiteral("...")))
            ->SetHint(QStringLiteral("Pesquisa Banco"));
    // Shows the name that bancoDDAExit writes to BANCO_CREDITO, so it follows the bank code
    // without a query of its own.
    if (!acha(QStringLiteral("dbtBancoCreditoDDA")))
        poe(new DBText(pai, QStringLiteral("dbtBancoCreditoDDA")))->bind(ds, QStringLiteral("BANCO_CREDITO"));
    edit(pai, QStringLiteral("dbeAgenciaDDA"), "CODIGO_AGENCIA_FORNECEDOR", "Agência", 0);
    edit(pai, QStringLiteral("dbeDigitoAgenciaDDA"), "DIGITO_AGENCIA_FORNECEDOR", "Dígito", 0);
    edit(pai, QStringLiteral("dbeContaDDA"), "CONTA_CORRENTE_FORNECEDOR", "Conta", 0);
    edit(pai, QStringLiteral("dbeDigitoContaDDA"), "DIGITO_CONTA_FORNECEDOR", "Dígito", 0);
    if (!acha(QStringLiteral("cxDBRadioGroup10"))) {
        auto *conta = poe(new DBRadioGroup(pai, QStringLiteral("cxDBRadioGroup10"), QStringLiteral("Tipo Conta")));
        conta->SetItems({QStringLiteral("1 - Conta Corrente"), QStringLiteral("2 - Poupança")});
        // Values pairs with the items by position: choosing "2 - Poupança" stores "2" in
        // TIPO_CONTA. Both lists must keep the same order and length.
        conta->Values = {QStringLiteral("1"), QStringLiteral("2")};
        conta->bind(ds, QStringLiteral("TIPO_CONTA"));
    }
    if (!acha(QStringLiteral("cxDBRadioGroup18"))) {
        auto *documento =
            poe(new DBRadioGroup(pai, QStringLiteral("cxDBRadioGroup18"), QStringLiteral("Tipo de Documento")));
        documento->SetItems({QStringLiteral("01- Nota Fiscal / Fatura"), QStringLiteral("02 - Fatura"),
                             QStringLiteral("03 - Nota Fiscal"), QStringLiteral("04 - Duplicata"),
                             QStringLiteral("05 - Outros")});
        // Stored with the leading zero, as text. tipoContaDDAExit writes "01" as its default,
        // which must stay one of these values for the group to show it.
        documento->Values = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                             QStringLiteral("05")};
        documento->bind(ds, QStringLiteral("TIPO_DOCUMENTO"));
    }
    edit(pai, QStringLiteral("dbeCodigoRastreamento"), "CODIGO_RASTREAMENTO", "Código de Rastreamento", 0);
    if (!acha(QStringLiteral("Panel14")))
        poe(new Panel(pai, QStringLiteral("Panel14")));
    // Fetched by name after the check, so a panel made by the window also receives the edits it
    // lacks.
    QWidget *painel = c(QStringLiteral("Panel14")).widget();
    edit(painel, QStringLiteral("dbeMoedaDDA"), "MOEDA", "Moeda", 1);
    edit(painel, QStringLiteral("dbeCampoLivreDDA"), "CAMPO_LIVRE", "Campo Livre", 25);
    edit(painel, QStringLiteral("dbeDigitoCodigoBarraDDA"), "DIGITO_CODIGO_BARRA", "Dígito", 1);
    edit(painel, QStringLiteral("dbeReconhecimentoDividaDDA"), "RECONHECIMENTO_DIVIDA", "Reconhecimento da Dívida", 2);
    edit(painel, QStringLiteral("dbeMotivoAlegacaoDDA"), "CODIGO_MOTIVO_ALEGACAO", "Motivo da Alegação", 4);

    // Rows: the bank with its look-up and name, the account, the boleto data last.
    Window &j = *m_ligacao.janela;
    PoeEmLinha(j, pai, {"lblDBEdit115", "DBEdit115", "SpeedButton4", "dbtBancoCreditoDDA"});
    PoeEmLinha(j, pai, {"lbldbeAgenciaDDA", "dbeAgenciaDDA", "lbldbeDigitoAgenciaDDA", "dbeDigitoAgenciaDDA",
                        "lbldbeContaDDA", "dbeContaDDA", "lbldbeDigitoContaDDA", "dbeDigitoContaDDA"});
    PoeEmLinha(j, pai, {"lbldbeCodigoRastreamento", "dbeCodigoRastreamento"});
    // The panel is taken out first, so the count covers only the other items. If the last of them
    // is the stretch, the panel goes just before it: with 9 items left and the stretch at index 8,
    // it is inserted at 8; without a stretch it goes at 9. The n > 0 test keeps itemAt from being
    // asked for index -1 on an empty column.
    if (auto *coluna = qobject_cast<QBoxLayout *>(pai->layout())) {
        coluna->removeWidget(painel);
        const int n = coluna->count();
        coluna->insertWidget(n > 0 && coluna->itemAt(n - 1)->spacerItem() ? n - 1 : n, painel);
    }
    // Each edit of the panel shares a row with its own caption only, unlike the account fields,
    // which all sit on one row.
    for (const char *par : {"dbeMoedaDDA", "dbeCampoLivreDDA", "dbeDigitoCodigoBarraDDA", "dbeReconhecimentoDividaDDA",
                            "dbeMotivoAlegacaoDDA"})
        PoeEmLinha(j, painel, {"lbl" + QString::fromLatin1(par), QString::fromLatin1(par)});

    Control &banco = c(QStringLiteral("DBEdit115"));
    banco.SetLookupButton(&c(QStringLiteral("SpeedButton4")));
    banco.OnExit = [this] { bancoDDAExit(); };
    c(QStringLiteral("SpeedButton4")).OnClick = [this] { pesquisaBancoDDAClick(); };
    c(QStringLiteral("cxDBRadioGroup10")).OnExit = [this] { tipoContaDDAExit(); };
}

// The name is written only while the line is being edited, but the panel's visibility is set
// either way, so it also suits a line merely being viewed. Bank 341 shows the panel; 237 or a null
// bank hides it.
void BoletoJanelaModalidade::bancoDDAExit()
{
    kv::db::DataSet &l = linha();
    const kv::db::Field &banco = l.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    try {
        if (editando(&l)) {
            // A null bank skips the look-up and clears the stored name, so the name of an earlier
            // bank does not linger.
            const QVariant nome =
                banco.IsNull() ? QVariant()
                               : BuscaValorCampo(QStringLiteral("KALVO_FIN.BANCO"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_BANCO"), QString(), banco.AsInteger());
            l.FieldByName(QStringLiteral("BANCO_CREDITO")).setValue(nome);
        }
    } catch (const kv::EAbort &) {
        // This handler must stay ahead of the catch-all, which would otherwise swallow a
        // deliberate abort along with look-up failures.
        throw;
    } catch (...) { // NOLINT(bugprone-empty-catch): the name is shown when it can be read
    }
    // The bar-code details are the other banks' business; Bradesco's own titles need none.
    c(QStringLiteral("Panel14")).SetVisible(!banco.IsNull() && banco.AsInteger() != 237);
}

// An empty result means no bank was chosen and leaves the line as it was. The edit state is
// checked after the look-up closes, just before the write.
void BoletoJanelaModalidade::pesquisaBancoDDAClick()
{
    m_ligacao.janela->SetActiveControl(c(QStringLiteral("DBEdit115")));
    const QString escolhido = pesquisaBanco();
    if (escolhido.isEmpty() || !editando(&linha()))
        return;
    linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsString(escolhido);
    // Called directly so that the name and the panel match the chosen bank at once, without
    // waiting for the user to leave the edit.
    bancoDDAExit();
}

// With the document group hidden, neither the default nor the focus change applies.
void BoletoJanelaModalidade::tipoContaDDAExit()
{
    Control &documento = c(QStringLiteral("cxDBRadioGroup18"));
    if (!documento.Visible())
        return;
    kv::db::DataSet &l = linha();
    kv::db::Field &tipo = l.FieldByName(QStringLiteral("TIPO_DOCUMENTO"));
    // Only an empty document type receives the default; a type already chosen, such as "04", is
    // kept.
    if (editando(&l) && tipo.AsString().isEmpty())
        tipo.setAsString(QStringLiteral("01"));
    // The focus moves on even when the line is not being edited and no default was written.
    foca(QStringLiteral("cxDBRadioGroup18"));
}
