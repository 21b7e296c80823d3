/*
 * Ties a line's bank code to the control names of its collection page and moves a decomposed
 * collection code into the line's columns. The page table is built once, on first use, and
 * afterwards shared read-only, so the pointers handed out by the look-up stay usable while the
 * program runs. Block columns may be absent from a line and are then skipped; the other columns
 * are fetched as references. The clearing functions and the FGTS tick test the edit state
 * themselves, while GravaArrecadacaoNaLinha leaves that to its caller.
 */
#include "modality/ContasTributos.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

using kv::db::DataSetState;

namespace {

bool editando(const kv::db::DataSet &ds)
{
    return kv::db::IsEditing(&ds);
}

// The text parameters share one type, so two names given in the wrong order still compile: the
// bar-code clear button comes before the block clear button. Both flags keep their default of
// false; a page that needs one sets it on the returned value.
PaginaContasTributos pagina(int banco, const char *subPagina, const char *grupo, const char *codigo,
                            std::array<const char *, 4> blocos, const char *vencimento,
                            const char *valor, const char *limpaCodigo, const char *limpaBlocos)
{
    PaginaContasTributos p;
    p.banco = banco;
    p.subPagina = QString::fromLatin1(subPagina);
    p.grupoLayout = QString::fromLatin1(grupo);
    p.editCodigo = QString::fromLatin1(codigo);
    for (std::size_t i = 0; i < 4; ++i)
        p.editBlocos[i] = QString::fromLatin1(blocos[i]);
    p.editVencimento = QString::fromLatin1(vencimento);
    p.editValor = QString::fromLatin1(valor);
    p.limpaCodigo = QString::fromLatin1(limpaCodigo);
    p.limpaBlocos = QString::fromLatin1(limpaBlocos);
    return p;
}

QList<PaginaContasTributos> montaPaginas()
{
    QList<PaginaContasTributos> r;
    r << pagina(237, "TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
                "edtCodBarraBradescoCtaTriComCodigoBarra",
                {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                 "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
                "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
                "SpeedButton27", "SpeedButton13");
    // Kept in a local because a flag has to be set before the append: the list stores a copy, and
    // a later change to the local would not reach it.
    PaginaContasTributos santander = pagina(
        33, "TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
        "edtCodBarraSantanderCtaTriComCodigoBarra",
        {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
         "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
        "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
        "SpeedButton24", "SpeedButton28");
    santander.gravaValorDocumento = true;
    r << santander;
    r << pagina(756, "TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob",
                "EdtCodBarraSicoobCtaTriComCodigoBarra",
                {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
                 "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
                "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
                "SpeedButton30", "SpeedButton32");
    PaginaContasTributos sofisa = pagina(
        637, "tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa",
        "EdtCodBarraSofisaCtaTriComCodigoBarra",
        {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
         "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
        "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
        "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel");
    sofisa.focoNoCodigo = true;
    r << sofisa;
    // The names follow no strict pattern (block 1 starts with "Edt" here, blocks 2 to 4 with
    // "edt"), so they have to be written out rather than assembled from the bank's name.
    PaginaContasTributos banrisul = pagina(
        41, "tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul",
        "EdtCodBarraBanrisulCtaTriComCodigoBarra",
        {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
         "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
        "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
        "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel");
    banrisul.focoNoCodigo = true;
    r << banrisul;
    return r;
}

} // namespace

const QList<PaginaContasTributos> &PaginasContasTributos()
{
    // A function-local static is initialised once, on the first call; later calls return the same
    // list.
    static const QList<PaginaContasTributos> paginas = montaPaginas();
    return paginas;
}

// The result points into the shared table, so the caller must not delete it. Bank 237 gives the
// first entry; bank 1 is in no entry and gives nullptr.
const PaginaContasTributos *PaginaContasTributosDoBanco(qint64 codigoBancoModalidade)
{
    for (const PaginaContasTributos &p : PaginasContasTributos()) {
        if (p.banco == codigoBancoModalidade)
            return &p;
    }
    return nullptr;
}

ModoContasTributos ConfiguraContasTributos(const QString &modo, const QString &codigoBarraBoleto,
                                           const QDate &dataEmissao)
{
    ModoContasTributos m;
    // The comparison is exact: "b" or an empty mode counts as the typed line, which makes the
    // bar-code edit read-only and opens the blocks.
    const bool codigo = modo == u"B";
    m.codigoSomenteLeitura = !codigo;
    m.blocosSomenteLeitura = codigo;
    // Depends on the code and the issue date together, so the mode must be worked out again when
    // either of them changes.
    m.vencimentoSomenteLeitura = CodBarraTemVencimento(codigoBarraBoleto, dataEmissao);
    m.valorSomenteLeitura = true;
    return m;
}

bool GravaArrecadacaoNaLinha(kv::db::DataSet &linha, const TCodBarFEBRABAN &codigo,
                             bool gravaValorDocumento)
{
    // Without a valid date the column is not touched: a due date already in the line stays there.
    const bool temVencimento = codigo.DataVencimento.isValid();
    if (temVencimento)
        linha.FieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setAsDate(codigo.DataVencimento);
    const std::array<const QString *, 4> blocos{&codigo.linhaDigitavelBloco1, &codigo.linhaDigitavelBloco2,
                                                &codigo.linhaDigitavelBloco3, &codigo.linhaDigitavelBloco4};
    for (std::size_t i = 0; i < 4; ++i) {
        // The index runs from 0 to 3 but the columns are numbered from 1, so blocos[0] goes to
        // LINHA_DIGITAVEL_BLOCO1 and blocos[3] to LINHA_DIGITAVEL_BLOCO4.
        kv::db::Field *bloco = linha.FindField(QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i + 1));
        if (bloco)
            bloco->setAsString(*blocos[i]);
    }
    linha.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).setAsString(codigo.linhaDigitavel());
    // Written without a test of the amount, so a code with value zero replaces an earlier value by
    // zero.
    linha.FieldByName(QStringLiteral("VALOR")).setAsCurrency(codigo.Valor);
    if (gravaValorDocumento)
        linha.FieldByName(QStringLiteral("VALOR_DOCUMENTO")).setAsCurrency(codigo.Valor);
    return temVencimento;
}

void LimpaCodigoBarraArrecadacao(kv::db::DataSet &linha)
{
    if (editando(linha))
        linha.FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
}

void LimpaLinhaDigitavelArrecadacao(kv::db::DataSet &linha)
{
    // Outside edit and insert the request is dropped silently, with no message to the user.
    if (!editando(linha))
        return;
    linha.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
    // The block edits show the line's block columns: emptied edits must not show them again.
    for (int i = 1; i <= 4; ++i)
        if (kv::db::Field *bloco = linha.FindField(QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i)))
            bloco->Clear();
}

// A true result does not mean that a column was written. With PAGAMENTO_FGTS at 1, a line in
// Insert gets TIPO_CONTRIBUINTE "2", while a line in Edit keeps its type and still returns true.
// Removing the tick does not bring the former type back.
bool MarcaPagamentoFGTS(kv::db::DataSet &linha)
{
    if (!editando(linha))
        return false;
    const kv::db::Field &fgts = linha.FieldByName(QStringLiteral("PAGAMENTO_FGTS"));
    if (linha.State() == DataSetState::Insert && !fgts.IsNull() && fgts.AsInteger() == 1)
        linha.FieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).setAsString(QStringLiteral("2"));
    return true;
}
