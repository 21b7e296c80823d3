/*
 * Ties each bank to the control names and rules of its boleto page in a table built once, then
 * judges the code typed or read there. A caller finds the page by bank and file layout and hands
 * it with the edit's text to SaiCodigoBoleto, which tests the supplier bank, then the modality,
 * then the code's length and digits, and returns what the window must do. CodigoParaCorte gives
 * the text that Enter cuts; the exit asks it too, so both agree on what counts as no code. The
 * table is the sole shared state and is read-only after its first use.
 */
#include "modality/CodigoBarraBoleto.h"

#include "shell/U_Funcoes_Texto.h"

#include <array>

namespace {

// Fills a page from lists that go by position. The four flags keep their defaults, so a page that
// differs sets them on the returned value before it joins the list. A list of fewer than ten
// controls still compiles: the missing entries are null pointers and end up as empty names.
PaginaBoleto pagina(int banco, const char *edit, const char *grupo, QStringList modalidades,
                    std::array<const char *, 10> controles, const char *sufixo)
{
    PaginaBoleto p;
    p.banco = banco;
    p.editCodigo = QString::fromLatin1(edit);
    p.grupoLayout = QString::fromLatin1(grupo);
    p.modalidadesValidadas = std::move(modalidades);
    // This order is the meaning of `controles`: entry 0 is the sub-page, entry 3 the bank look-up,
    // entry 9 the grid's value edit. Moving one member here shifts the names of all the pages.
    QString *destino[] = {&p.subPagina, &p.editBanco, &p.rotuloBanco, &p.pesquisaBanco, &p.editTipo,
                          &p.rotuloTipo, &p.pesquisaTipo, &p.rotuloCodigo, &p.limpaCodigo, &p.editValorGrid};
    for (std::size_t i = 0; i < controles.size(); ++i)
        *destino[i] = QString::fromLatin1(controles[i]);
    // These two names are derived, not listed: the suffix "BB" gives btnCadastraBancosBB and
    // grdCamposBoletoBB. The first 237 page uses "Pagfor" for that reason, though its other
    // controls follow no suffix.
    p.cadastraBancos = QStringLiteral("btnCadastraBancos") + QLatin1String(sufixo);
    p.gridCampos = QStringLiteral("grdCamposBoleto") + QLatin1String(sufixo);
    return p;
}

QList<PaginaBoleto> montaPaginas()
{
    QList<PaginaBoleto> r;
    r << pagina(1, "edtCodBarBB", "rgTipoLayoutBB", {"30", "31"},
                {"TabDupBancariaBB", "dbtCodBancoFornBB", "lblBancoForn", "psqBancoBB", "dbtTipoCodBarBB",
                 "lblTipoCodBarBB", "psqTipoCodBarBB", "lblCodBarBB", "btnApagaCodBarBB", "dbeCampoBoletoBB"},
                "BB");
    PaginaBoleto santander = pagina(
        33, "edtCodBarSantander", "rgTipoLayoutSantander", {"11", "30", "31"},
        {"TabDupBancariaSantander", "dbtCodBancoFornSantander", "lblBancoFornSantander", "psqBancoSantander",
         "dbtTipoCodBarSantander", "lblTipoCodBarSantander", "psqTipoCodBarSantander", "lblCodBarSantander",
         "SpeedButton23", "dbeCampoBoletoSantander"},
        "Santander");
    santander.gravaCodigoBarra = true;
    r << santander;
    // The modality list is one text, "30, 31", and not two entries. With porConteudo set,
    // ValidaModalidadeNaPagina reads entry 0 alone and searches inside it, so splitting the text
    // would drop "31" from the check.
    PaginaBoleto banrisul = pagina(
        41, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", {"30, 31"},
        {"tabBanrisulTT", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "btnBanrisulBancoTT",
         "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra",
         "lblBanrisulCodBarras", "btnBanrisulCodBarraLimpa", "edtBanrisulCampoCodBarraTT"},
        "Banrisul");
    banrisul.porConteudo = banrisul.geracaoNova = true;
    r << banrisul;
    r << pagina(237, "ed_Codigo_Barra", "rg_Linha_Barra", {"31"},
                {"TabSheet_terceiro", "edBanco", "lbbanco", "B_Banco_Pagfor", "dbtTipoCodBar", "lblTipoCodBar",
                 "psqTipoCodBar", "lb_Linha_Barra", "SpeedButton1", "dbeCampoBoletoBrd"},
                "Pagfor");
    // The second page with bank 237. Its cnab240 flag is what tells it from the one before, so a
    // look-up by bank number alone would stop at the wrong page.
    PaginaBoleto bradesco240 = pagina(
        237, "edtCodBarBradesco", "rgTipoLayoutBradesco", {"19", "30", "31"},
        {"TabDupBancariaBradesco", "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "psqBancoBradesco1",
         "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "Label230", "SpeedButton26",
         "DBEdit157"},
        "Bradesco");
    bradesco240.cnab240 = true;
    r << bradesco240;
    r << pagina(341, "edtCodBarItau", "rgTipoLayoutItau", {"13", "19", "28", "30", "31"},
                {"TabDupBancariaItau", "dbtCodBancoFornItau", "lblBancoFornItau", "psqBancoItau",
                 "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau", "lblCodBarItau", "SpeedButton22",
                 "dbeCampoBoletoItau"},
                "Itau");
    r << pagina(356, "edtCodBarReal", "rgTipoLayoutReal", {"30", "31"},
                {"TabDupBancariaReal", "dbtCodBancoFornReal", "lblBancoFornReal", "psqBancoReal",
                 "dbtTipoCodBarReal", "lblTipoCodBarReal", "psqTipoCodBarReal", "lblCodBarReal", "SpeedButton16",
                 "dbeCampoBoletoReal"},
                "Real");
    r << pagina(399, "edtCodBarHSBC", "rgTipoLayoutHSBC", {"31"},
                {"TabSheet2", "DBEdit13", "Label21", "SpeedButton10", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC",
                 "psqTipoCodBarHSBC", "Label20", "SpeedButton12", "dbeCampoBoletoHSBC"},
                "HSBC");
    r << pagina(409, "edtCodBarUnb", "rgTipoLayoutUnb", {"30", "31"},
                {"TabDupBancariaUnb", "dbtCodBancoFornUnb", "lblBancoFornUnb", "psqBancoUnb", "dbtTipoCodBarUnb",
                 "lblTipoCodBarUnb", "psqTipoCodBarUnb", "lblCodBarUnb", "SpeedButton18", "dbeCampoBoletoUnb"},
                "Unb");
    PaginaBoleto safra = pagina(
        422, "edtSafraCodBarraTT", "rgpSafraTipoLayout", {"CAB, COB"},
        {"tabSafraTitulo", "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "btnSafraBancoTT",
         "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra", "lblSafraCodBarras",
         "btnSafraCodBarraLimpa", "edtSafraCampoCodBarraTT"},
        "Safra");
    safra.porConteudo = safra.geracaoNova = true;
    r << safra;
    PaginaBoleto sofisa = pagina(
        637, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", {"30, 31"},
        {"tabSofisaTT", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "btnSofisaBancoTT",
         "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "lblSofisaCodBarras",
         "btnSofisaCodBarraLimpa", "edtSofisaCampoCodBarraTT"},
        "Sofisa");
    sofisa.porConteudo = sofisa.geracaoNova = true;
    r << sofisa;
    PaginaBoleto citibank = pagina(
        745, "edtCodBarCtb", "rgTipoLayoutCtb", {"081"},
        {"TabDupBancariaCtb", "dbtCodBancoFornCtb", "lblBancoFornCtb", "psqBancoCtb", "dbtTipoCodBarCtb",
         "lblTipoCodBarCtb", "psqTipoCodBarCtb", "lblCodBarCtb", "SpeedButton20", "dbeCampoBoletouCtb"},
        "Ctb");
    citibank.aparaNoEnter = true;
    r << citibank;
    PaginaBoleto sicoob = pagina(
        756, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", {"30, 31"},
        {"TbSDupBancariaSicoob", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "SpBBancoFornSicoob",
         "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob", "Label296",
         "SpBCodigoBarraSicoob", "DBEdit184"},
        "Sicoob");
    sicoob.porConteudo = sicoob.geracaoNova = true;
    r << sicoob;
    return r;
}

} // namespace

const QList<PaginaBoleto> &PaginasBoleto()
{
    // Built at the first call and kept until the program ends. PaginaBoletoDoBanco returns
    // pointers into this list, so it must never be rebuilt or changed.
    static const QList<PaginaBoleto> paginas = montaPaginas();
    return paginas;
}

const PaginaBoleto *PaginaBoletoDoBanco(qint64 codigoBancoModalidade, const QString &leiautePagfor)
{
    const bool cnab240 = leiautePagfor == u"CNAB 240";
    for (const PaginaBoleto &p : PaginasBoleto()) {
        // The layout decides for bank 237 alone. Bank 341 with "CNAB 240" still matches, although
        // its own cnab240 is false; without the 237 exception it would find no page.
        if (p.banco == codigoBancoModalidade && (p.banco != 237 || p.cnab240 == cnab240))
            return &p;
    }
    return nullptr;
}

bool ValidaModalidadeNaPagina(const PaginaBoleto &pagina, const QString &modalidade)
{
    // Whole codes are compared here: "30" matches {"30", "31"}. An empty modality needs no guard,
    // as none of these lists holds an empty text.
    if (!pagina.porConteudo)
        return pagina.modalidadesValidadas.contains(modalidade);
    // An empty code is in every text but names no modality.
    return !modalidade.isEmpty() && pagina.modalidadesValidadas.value(0).contains(modalidade);
}

bool CodigoBoletoInformado(const QString &texto)
{
    return !texto.isEmpty() && texto != u"!";
}

QString LinhaDigitavelParaCodBarra(const QString &linhaDigitavel)
{
    const QString &l = linhaDigitavel;
    // Positions 9, 20 and 31 are the field check digits and are skipped. The pieces taken add up
    // to 3+1+1+14+5+10+10 = 44. A shorter text gives a shorter result without an error, so the
    // length has to be checked beforehand.
    return l.mid(0, 3) + l.mid(3, 1) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10)
           + l.mid(21, 10);
}

QString ChecaCodigoBoleto(const QString &codigo, TipoCodigoBoleto tipo)
{
    if (tipo == TipoCodigoBoleto::LinhaDigitavel) {
        // The length comes first because the conversion below reads fixed positions up to 46.
        if (codigo.size() != 47)
            return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        // The field digits are tested first, and a line that fails there is not converted. Both
        // failures give the same message.
        if (!ValidaLinhaDigitavelBoleto(codigo)
            || !ValidaCodBarraBoleto(LinhaDigitavelParaCodBarra(codigo)))
            return QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável "
                                  "não conferem!");
        return QString();
    }
    if (codigo.size() != 44)
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodBarraBoleto(codigo))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código "
                              "de Barras não confere!");
    return QString();
}

SaidaCodigoBoleto SaiCodigoBoleto(const PaginaBoleto &pagina, const QString &modalidade,
                                  const QString &codigo, TipoCodigoBoleto tipo,
                                  const QString &textoBancoFornecedor)
{
    SaidaCodigoBoleto r;
    // A blank code lets the user leave without naming a bank; once there is a code, a blank bank
    // stops the exit before any digit is checked. The early return leaves `corta` false and no bar
    // code to store.
    if (pagina.geracaoNova && RemoveEspacos(textoBancoFornecedor).isEmpty()
        && !RemoveEspacos(codigo).isEmpty()) {
        r.acao = SaidaCodigoBoleto::Acao::AvisaBanco;
        r.mensagem = AvisoBancoFornecedor;
        return r;
    }
    // The reader's lone "!" means nothing was read: there is no code to check.
    if (ValidaModalidadeNaPagina(pagina, modalidade) && CodigoBoletoInformado(codigo)) {
        r.mensagem = ChecaCodigoBoleto(codigo, tipo);
        if (!r.mensagem.isEmpty()) {
            // A refused code returns here, so it is neither stored nor cut.
            r.acao = SaidaCodigoBoleto::Acao::RecusaCodigo;
            return r;
        }
        // Reached just for a code that passed. When the modality is not one the page checks, or
        // nothing was read, the optional stays empty and the caller can tell that there is nothing
        // to write.
        if (pagina.gravaCodigoBarra)
            r.codigoBarraBoleto = tipo == TipoCodigoBoleto::LinhaDigitavel
                                      ? LinhaDigitavelParaCodBarra(codigo)
                                      : codigo;
    }
    // Stands outside the modality test: a typed line is cut even when the page does not check its
    // modality.
    r.corta = tipo == TipoCodigoBoleto::LinhaDigitavel && CodigoParaCorte(pagina, codigo).has_value();
    return r;
}

std::optional<QString> CodigoParaCorte(const PaginaBoleto &pagina, const QString &codigo)
{
    // The trimmed text is both tested and returned, so on a page with aparaNoEnter a code of
    // blanks alone counts as none. Other pages test and cut the text exactly as it stands.
    const QString texto = pagina.aparaNoEnter ? RemoveEspacos(codigo) : codigo;
    if (!CodigoBoletoInformado(texto))
        return std::nullopt;
    return texto;
}
