/*
 * Builds the bar code, typed blocks, due date and value of a collection sub-page, binds them to
 * the payment line and reacts as the user leaves or clears them. The controls must exist before
 * the handlers are attached, since these are looked up by name. Leaving the code edit decomposes
 * its text; leaving a block checks the four blocks and, once they are complete, decomposes the
 * code they yield. Both paths end in one write to the line, which also decides whether the due
 * date can still be typed. The layout choice sets which edits accept input.
 */
#include "modality/BoletoJanelaModalidade.h"

#include "modality/BoletoJanelaModalidadeComum.h"
#include "modality/EditArrecadacao.h"
#include "modality/FiltroDigitos.h"
#include "modality/LarguraCodigo.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Window.h"

#include <array>

// The collection sub-pages (accounts and taxes with a bar code): the code, its four blocks,
// due date and value.

using namespace kv::ui;
using namespace boleto_janela;

// Safe to run on a page the window has partly built: a control is created and bound only when its
// name is not found, and an existing one keeps its own binding. New controls go down the page in
// the order of creation, and the rows are formed at the end, once their members exist.
void BoletoJanelaModalidade::criaContasTributos(const PaginaContasTributos &p)
{
    QWidget *pai = c(p.subPagina).widget();
    kv::db::DataSource *ds = m_ligacao.dsLinha;
    if (!acha(p.grupoLayout)) {
        auto *grupo = poe(new RadioGroup(pai, p.grupoLayout, QStringLiteral(" Tipo Lay-Out ")));
        grupo->SetItems(ItensLayout);
        // Index 0 is the bar-code choice; layoutArrecadacaoClick treats only index 1 as the typed
        // line.
        grupo->SetItemIndex(0);
    }
    if (!acha(p.editCodigo)) {
        poe(new Label(pai, "lbl" + p.editCodigo, QStringLiteral("Código de Barra")));
        poe(new EditArrecadacao(pai, p.editCodigo))->bind(ds, QStringLiteral("CODIGO_BARRA_BOLETO"));
    }
    // Applied to the window's own edit as well as to one created above. 44 is the digit count of a
    // collection bar code.
    LarguraParaDigitos(m_ligacao.janela->get<Edit>(p.editCodigo), 44);
    if (!acha(p.limpaCodigo))
        poe(new SpeedButton(pai, p.limpaCodigo, QStringLiteral("Limpar")));
    for (std::size_t i = 0; i < 4; ++i) {
        if (acha(p.editBlocos[i]))
            continue;
        auto *bloco = poe(new DBEdit(pai, p.editBlocos[i]));
        // A typed collection line has 48 digits, four blocks of 12. Each block is 11 digits of the
        // code plus a check digit, so 4 x 11 gives back the 44 of the bar code.
        bloco->setMaxLength(12);
        // The filter holds the twelve digits: the edit's own limit follows its column's size.
        bloco->setValidator(new FiltroDigitos(bloco, 12));
        // The columns count from 1 and the array from 0: editBlocos[0] is bound to
        // LINHA_DIGITAVEL_BLOCO1.
        bloco->bind(ds, QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i + 1));
    }
    if (!acha(p.limpaBlocos))
        poe(new SpeedButton(pai, p.limpaBlocos, QStringLiteral("Limpar")));
    if (!acha(p.editVencimento)) {
        poe(new Label(pai, "lbl" + p.editVencimento, QStringLiteral("Vencimento")));
        poe(new DBDateEdit(pai, p.editVencimento))->bind(ds, QStringLiteral("DATA_VENCIMENTO_BOLETO"));
    }
    if (!acha(p.editValor)) {
        poe(new Label(pai, "lbl" + p.editValor, QStringLiteral("Valor")));
        poe(new DBEdit(pai, p.editValor))->bind(ds, QStringLiteral("VALOR"));
    }
    if (c(p.grupoLayout).Caption().trimmed().isEmpty())
        c(p.grupoLayout).SetCaption(QStringLiteral(" Tipo Lay-Out "));
    Window &j = *m_ligacao.janela;
    emLinha(j, pai, {"lbl" + p.editCodigo, p.editCodigo, p.limpaCodigo});
    emLinha(j, pai, {p.editBlocos[0], p.editBlocos[1], p.editBlocos[2], p.editBlocos[3], p.limpaBlocos});
    emLinha(j, pai, {"lbl" + p.editVencimento, p.editVencimento, "lbl" + p.editValor, p.editValor});
}

// The handlers keep a pointer to the page description, not a copy, so `p` must outlive the
// controls. The block index is captured by value, so each block reports its own position.
void BoletoJanelaModalidade::ligaContasTributos(const PaginaContasTributos &p)
{
    const PaginaContasTributos *pp = &p;
    c(p.editCodigo).OnExit = [this, pp] { codigoArrecadacaoExit(*pp); };
    for (int i = 0; i < 4; ++i)
        c(p.editBlocos[std::size_t(i)]).OnExit = [this, pp, i] { blocoExit(*pp, i); };
    c(p.limpaCodigo).OnClick = [this, pp] { limpaCodigoArrecadacaoClick(*pp); };
    c(p.limpaBlocos).OnClick = [this, pp] { limpaBlocosClick(*pp); };
    c(p.grupoLayout).OnClick = [this, pp] { layoutArrecadacaoClick(*pp); };
}

// Applies a mode, such as "B" for the bar code or "L" for the typed line, to the page of the
// line's bank. A null bank is looked up as 0, and nothing happens when no page is found or the
// window lacks its code edit.
void BoletoJanelaModalidade::ConfiguraContasTributos(const QString &modo)
{
    const kv::db::Field &banco = linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    const PaginaContasTributos *p = PaginaContasTributosDoBanco(banco.IsNull() ? 0 : banco.AsInteger());
    if (!p || !acha(p->editCodigo))
        return;
    // The leading :: picks the free function; without it the name would resolve to this method.
    // Without a source for the issue date, a null date is passed.
    const ModoContasTributos m = ::ConfiguraContasTributos(
        modo, linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(),
        m_ligacao.dataEmissao ? m_ligacao.dataEmissao() : QDate());
    c(p->editCodigo).SetReadOnly(m.codigoSomenteLeitura);
    for (const QString &bloco : p->editBlocos)
        c(bloco).SetReadOnly(m.blocosSomenteLeitura);
    c(p->editVencimento).SetReadOnly(m.vencimentoSomenteLeitura);
    c(p->editValor).SetReadOnly(m.valorSomenteLeitura);
    // The group shows the mode the page is in: the screen set-up puts some pages back in
    // bar-code mode whatever the group showed, and a group left on "Linha Digitável" over blocks
    // that take nothing would leave the user nowhere to type.
    auto &grupo = m_ligacao.janela->get<RadioGroup>(p->grupoLayout);
    const int indice = m.blocosSomenteLeitura ? 0 : 1;
    // The group's click handler calls this method, so an index that already agrees is not set
    // again.
    if (grupo.ItemIndex() != indice)
        grupo.SetItemIndex(indice);
}

// An empty edit or a line not being edited leaves the line untouched, so leaving the field without
// typing does not erase stored values.
void BoletoJanelaModalidade::codigoArrecadacaoExit(const PaginaContasTributos &p)
{
    kv::db::DataSet &l = linha();
    const QString codigo = m_ligacao.janela->get<Edit>(p.editCodigo).Text();
    if (codigo.isEmpty() || !editando(&l))
        return;
    gravaArrecadacao(p, DecompoeCodBarraArrecadacao(codigo, m_ligacao.dataEmissao ? m_ligacao.dataEmissao() : QDate()));
}

// Expects a line already being edited; both callers check that first. A due date found in the code
// locks its edit, and a code without one leaves it open for typing.
void BoletoJanelaModalidade::gravaArrecadacao(const PaginaContasTributos &p, const TCodBarFEBRABAN &codigo)
{
    const bool temVencimento = GravaArrecadacaoNaLinha(linha(), codigo, p.gravaValorDocumento);
    c(p.editVencimento).SetReadOnly(temVencimento);
}

// Acts only in typed-line mode. The texts come from the four edits, while `indice` tells the check
// which block was just left.
void BoletoJanelaModalidade::blocoExit(const PaginaContasTributos &p, int indice)
{
    kv::db::DataSet &l = linha();
    if (m_ligacao.janela->get<RadioGroup>(p.grupoLayout).ItemIndex() != 1 || !editando(&l))
        return;
    std::array<QString, 4> blocos;
    for (std::size_t i = 0; i < 4; ++i)
        blocos[i] = m_ligacao.janela->get<Edit>(p.editBlocos[i]).Text();
    const SaidaBlocoArrecadacao s = SaiBlocoArrecadacao(blocos, indice);
    using Acao = SaidaBlocoArrecadacao::Acao;
    // The cases that show a message have no break, because Abort leaves by exception; if it
    // returned, they would run on into the next case. On pages with focoNoCodigo a block 1 warning
    // moves the focus to the code edit, and a digit error moves it to the first block, whichever
    // block was left.
    switch (s.acao) {
    case Acao::Nada:
        return;
    case Acao::AvisoTamanho:
        Dialogs::warning(s.mensagem);
        kv::Abort();
    case Acao::AvisoBloco1:
        Dialogs::warning(s.mensagem);
        if (p.focoNoCodigo)
            foca(p.editCodigo);
        kv::Abort();
    case Acao::ErroDigito:
        Dialogs::error(s.mensagem);
        if (p.focoNoCodigo)
            foca(p.editBlocos[0]);
        kv::Abort();
    case Acao::Completa:
        break;
    }
    // The whole code is checked before the line takes any of it: a refused code leaves the line
    // as it was.
    const TCodBarFEBRABAN d =
        DecompoeCodBarraArrecadacao(s.codigoBarra, m_ligacao.dataEmissao ? m_ligacao.dataEmissao() : QDate());
    l.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(s.codigoBarra);
    // codigoArrecadacaoExit reads the edit's text, so the edit must show the same code as the
    // field.
    m_ligacao.janela->get<Edit>(p.editCodigo).SetText(s.codigoBarra);
    gravaArrecadacao(p, d);
}

// The focus goes back to the emptied edit, ready for a new code. Leaving it still empty does
// nothing, as codigoArrecadacaoExit ignores empty text.
void BoletoJanelaModalidade::limpaCodigoArrecadacaoClick(const PaginaContasTributos &p)
{
    auto &codigo = m_ligacao.janela->get<Edit>(p.editCodigo);
    codigo.SetText(QString());
    LimpaCodigoBarraArrecadacao(linha());
    m_ligacao.janela->SetActiveControl(codigo);
}

void BoletoJanelaModalidade::limpaBlocosClick(const PaginaContasTributos &p)
{
    for (const QString &bloco : p.editBlocos)
        m_ligacao.janela->get<Edit>(bloco).SetText(QString());
    LimpaLinhaDigitavelArrecadacao(linha());
}

// Any index other than 1, including no selection, gives bar-code mode.
void BoletoJanelaModalidade::layoutArrecadacaoClick(const PaginaContasTributos &p)
{
    ConfiguraContasTributos(m_ligacao.janela->get<RadioGroup>(p.grupoLayout).ItemIndex() == 1 ? QStringLiteral("L")
                                                                                           : QStringLiteral("B"));
}

// The screen set-up runs after the tick has been handled, and only when MarcaPagamentoFGTS returns
// true. A missing line or set-up callback is tolerated.
void BoletoJanelaModalidade::fgtsChange()
{
    kv::db::DataSet *l = m_ligacao.linha ? m_ligacao.linha() : nullptr;
    if (l && MarcaPagamentoFGTS(*l) && m_ligacao.configuraTela)
        m_ligacao.configuraTela();
}
