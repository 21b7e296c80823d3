/*
 * Decides, from the modality code of a payment line, which sub-page and controls a Banrisul,
 * Safra, Sofisa or SICOOB line needs and which columns a new line must lose. The ConfiguraTela
 * functions collect control changes and action names in an EfeitoLista, touching no control
 * themselves, and write a few columns straight to the line. The LimpaCampos functions work only on
 * a line being inserted and use the remembered code to tell which kind of payment is being left.
 * Each bank has its own code lists, matched through CodigoNaLista. The remaining functions build
 * and open the lookup lists filtered by bank.
 */
#include "modality/ListasBanco.h"

#include "modality/BancoModalidade.h"
#include "platform/db/Query.h"

namespace listas_banco {

namespace {

using P = AjusteControle;

// Emptied as one group when a new line takes a credit, boleto or tax code, so that no part of an
// earlier boleto stays on the row.
constexpr std::initializer_list<const char *> colunasBoleto{
    "CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
    "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
    "DATA_PAGAMENTO_BOLETO"};
// Holds TIPO_CONTRIBUINTE, which comunsDeNovaLinha sets to 2. Credit and boleto branches clear
// this group afterwards and end with it null; tax branches do not clear the group and keep the 2.
constexpr std::initializer_list<const char *> colunasTributo{
    "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL",
    "DIGITO_LACRE_CONECT_SOCIAL",
    "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO",
    "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE",
    "NOME_CONTRIBUINTE",
    "EXERCICIO",
    "VALOR_OUTRAS_ENTIDADES",
    "CODIGO_PARAMETRO_PAG_INSS",
    "DESCRICAO_PARAMETRO_PAG_INSS",
    "ID_PARAMETRO_PAGAMENTO_INSS"};
// Cleared for boleto and tax lines. INDICATIVO_FORMA_PAGAMENTO is part of it, so a branch that
// wants a value there must write it after the clearing.
constexpr std::initializer_list<const char *> colunasTransferencia{
    "CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"};
// The payee's account, dropped on PIX lines that are paid by key or QR code.
constexpr std::initializer_list<const char *> colunasConta{
    "CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",           "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
// The boleto group with PIX_QRCODE in place of CODIGO_BARRA_BOLETO; a column added to one group
// may be needed in the other.
constexpr std::initializer_list<const char *> colunasPixBoleto{
    "PIX_QRCODE",           "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
    "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
    "DATA_PAGAMENTO_BOLETO"};

bool em(const char *lista, const QString &codigo)
{
    return CodigoNaLista(QString::fromLatin1(lista), codigo);
}

QString codigoDaLinha(const LinhaModalidade &linha)
{
    return linha.texto("MODALIDADE_PAGAMENTO");
}

// Entries are appended, never replaced, so one control can have two for the same property: the tax
// reference label is first hidden and then shown for code 16. The list therefore has to be applied
// from front to back for the last entry to hold.
void ajusta(EfeitoLista &e, std::initializer_list<const char *> controles, P::Propriedade p,
            bool valor)
{
    for (const char *c : controles)
        e.ajustes.push_back({c, p, valor});
}

// Every set-up starts from the bank's sub-pages hidden and its payee panel shown.
EfeitoLista inicio(const char *subPaginas, std::initializer_list<const char *> abas,
                   const char *painelFavorecido)
{
    // A code that matches no branch of the bank ends up with just these entries: sub-pages hidden,
    // payee panel visible and no page named.
    EfeitoLista e;
    e.ajustes.push_back({subPaginas, P::Visivel, false});
    ajusta(e, abas, P::Visivel, false);
    e.ajustes.push_back({painelFavorecido, P::Visivel, true});
    return e;
}

// Adds no visibility entry for the page, although inicio has already listed it as hidden. Opening
// the named page therefore has to come after the adjustments are applied.
void mostraAba(EfeitoLista &e, const char *subPaginas, const char *aba)
{
    e.subPaginas = subPaginas;
    e.pagina = aba;
}

// The controls of a tax page without bar code, in the order reference label and edit, code
// label, edit, search button and description, then the exercise label and edit.
struct ControlesTributo
{
    // An initializer_list does not own its array, which is only guaranteed to live through the
    // call that passes the braces, so this struct must not be stored.
    std::initializer_list<const char *> referenciaECodigo;
    const char *painelFavorecido;
    const char *rotuloExercicio;
    const char *edicaoExercicio;
};

void configuraTributo(EfeitoLista &e, const QString &codigo, const ControlesTributo &c)
{
    // The reference and code controls are hidden for all tax codes and shown again at the end for
    // 16 alone. The payee panel, shown by inicio, is hidden again here.
    ajusta(e, c.referenciaECodigo, P::Visivel, false);
    e.ajustes.push_back({c.painelFavorecido, P::Visivel, false});
    // DARF forms take a full date as the period, GPS a month.
    const bool dataCompleta = em("16, 18", codigo);
    // Caption and length have to agree: 18 asks for DDMMAAAA and allows 8 characters, 17 asks for
    // MMAAAA and allows 6.
    e.textos.emplace_back(c.rotuloExercicio, dataCompleta ? QStringLiteral("Exercício (DDMMAAAA)")
                                                          : QStringLiteral("Exercício (MMAAAA)"));
    e.tamanhos.emplace_back(c.edicaoExercicio, dataCompleta ? 8 : 6);
    if (codigo == QLatin1String("16"))
        ajusta(e, c.referenciaECodigo, P::Visivel, true);
}

void configuraBoleto(EfeitoLista &e, const LinhaModalidade &linha, const char *saidaBancoTT)
{
    // Actions are only queued by name, in the order they should run: the boleto grid first, then
    // the bank edit's exit if the line already has a bank.
    e.acoes.push_back("MontaGridCamposBoleto");
    if (!linha.vazio("CODIGO_BANCO_FORNECEDOR"))
        e.acoes.push_back(saidaBancoTT);
}

void configuraContas(EfeitoLista &e, const EstadoTela &tela)
{
    // The letter after the colon carries the layout choice to the action, so both names must stay
    // in step with whatever interprets them.
    e.acoes.push_back(tela.layoutTributosLinhaDigitavel ? "ConfiguraContasTributos:L"
                                                        : "ConfiguraContasTributos:B");
}

// Clearing-house code of an edited credit line of Sofisa and SICOOB: DOC or TED.
void camaraAoEditar(const LinhaModalidade &linha, const QString &codigo, const char *listaTed)
{
    // A line being inserted gets its clearing house from camaraDeNovaLinha, and one that is merely
    // displayed must not be written to.
    if (!linha.editando())
        return;
    if (codigo == QLatin1String("03"))
        linha.escreve("CODIGO_COMPENSACAO", "700");
    else if (em(listaTed, codigo))
        linha.escreve("CODIGO_COMPENSACAO", "018");
}

// The credit-to-account page of Sofisa and SICOOB and the controls it names.
struct PaginaCreditoConta
{
    const char *subPaginas;
    const char *aba;
    const char *camara;     // the clearing-house choice
    const char *saidaBanco; // the supplier bank edit's exit, run when the line has a bank
    const char *semCamara;  // codes whose clearing house is not chosen
    const char *listaTed;   // those of them that go by TED
};

// Shows the credit page: the clearing-house choice is open but for the codes that fix it, which
// fill it in on an edited line; any other code clears it on a line being edited.
void configuraCreditoConta(EfeitoLista &e, const LinhaModalidade &linha, const QString &codigo,
                           const PaginaCreditoConta &p)
{
    mostraAba(e, p.subPaginas, p.aba);
    // Opened first for every code; the branch for the fixed codes appends a second entry that
    // closes it again.
    e.ajustes.push_back({p.camara, P::Habilitado, true});
    if (linha.numero("CODIGO_BANCO_FORNECEDOR") > 0)
        e.acoes.push_back(p.saidaBanco);
    // For code 41 the choice is closed and an edited line gets 018. For code 01 the choice stays
    // open and the column is emptied, on inserted lines as well as edited ones.
    if (em(p.semCamara, codigo)) {
        e.ajustes.push_back({p.camara, P::Habilitado, false});
        camaraAoEditar(linha, codigo, p.listaTed);
    } else if (linha.emEdicao()) {
        // A line only shown, not edited, keeps what it has.
        linha.limpa("CODIGO_COMPENSACAO");
    }
}

// Has to run before a branch clears its column groups, because some of those groups include
// TIPO_CONTRIBUINTE and are meant to win over the value written here.
void comunsDeNovaLinha(const LinhaModalidade &linha)
{
    linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
    linha.escreve("TIPO_CONTRIBUINTE", 2);
    // A stored 0 means no bank, but vazio only recognises blank text, so configuraBoleto would
    // take the 0 for a filled bank. Clearing it makes both kinds of test agree.
    if (!linha.nulo("CODIGO_BANCO_FORNECEDOR") && linha.numero("CODIGO_BANCO_FORNECEDOR") == 0)
        linha.limpa("CODIGO_BANCO_FORNECEDOR");
}

// Covers what clearing columns cannot reach: the text in the bar-code edit and the open Q_Grid.
void reiniciaBoleto(EfeitoLista &e, const char *codBarraTT)
{
    e.textos.emplace_back(codBarraTT, QString());
    e.acoes.push_back("Q_Grid.Close");
}

void esvaziaRotulos(EfeitoLista &e, const char *banco, const char *tipoCodBar)
{
    e.textos.emplace_back(banco, QString());
    e.textos.emplace_back(tipoCodBar, QString());
}

void escreveSeVazio(const LinhaModalidade &linha, const char *coluna, const char *valor)
{
    if (linha.vazio(coluna))
        linha.escreve(coluna, valor);
}

// The credit row of a new line: what the boleto and tax pages left behind goes; a change from
// a boleto code also drops the boleto's bar-code type.
struct LimpezaCredito
{
    const char *listaLembrada;
    const char *rotuloBanco;
    const char *rotuloTipoCodBar;
    const char *codBarraTT;
};

void limpaCredito(EfeitoLista &e, const LinhaModalidade &linha, const QString &lembrada,
                  const LimpezaCredito &l)
{
    linha.limpa(colunasBoleto);
    linha.limpa(colunasTributo);
    // Both callers write INDICATIVO_FORMA_PAGAMENTO again as 01, which has to happen after this
    // call.
    linha.limpa({"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
    reiniciaBoleto(e, l.codBarraTT);
    // The remembered code is the one being left. Going from 30 to 01 drops the bar-code type and
    // its labels, because 30 is not in the credit list; going from 03 to 01 keeps them. On the
    // first choice nothing is remembered and nothing is dropped here.
    if (!lembrada.isEmpty() && !em(l.listaLembrada, lembrada)) {
        linha.limpa("ID_TIPO_CODBAR");
        esvaziaRotulos(e, l.rotuloBanco, l.rotuloTipoCodBar);
    }
}

// The counterpart of camaraAoEditar for inserted lines. Code 03 closes the group and stores 700,
// 41 closes it and stores 018, and 01, which is outside the fixed list, leaves the group open and
// the column empty for the user to choose.
void camaraDeNovaLinha(EfeitoLista &e, const LinhaModalidade &linha, const QString &codigo,
                       const char *grupo, const char *listaFixa)
{
    e.ajustes.push_back({grupo, P::Habilitado, true});
    if (em(listaFixa, codigo)) {
        e.ajustes.push_back({grupo, P::Habilitado, false});
        linha.escreve("CODIGO_COMPENSACAO", codigo == QLatin1String("03") ? "700" : "018");
    } else {
        linha.limpa("CODIGO_COMPENSACAO");
    }
}

void limpaBoletoDeNovaLinha(const LinhaModalidade &linha)
{
    linha.limpa(colunasTransferencia);
    linha.limpa(colunasTributo);
    linha.limpa(colunasBoleto);
    // FINALIDADE_DOC is in none of the three groups, so the 20 written for a credit code would
    // stay on the boleto without this line.
    linha.escreve("FINALIDADE_DOC", "3");
}

void limpaTributoDeNovaLinha(EfeitoLista &e, const LinhaModalidade &linha, const QString &codigo,
                             const LimpezaCredito &l)
{
    // The tax group is not cleared as a whole: a contributor or exercise entered under 17 survives
    // a change to 18. Only the reference number and the INSS payment columns go, and those stay
    // too when the new code is 16.
    linha.limpa(colunasTransferencia);
    linha.limpa(colunasBoleto);
    linha.limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
    reiniciaBoleto(e, l.codBarraTT);
    esvaziaRotulos(e, l.rotuloBanco, l.rotuloTipoCodBar);
    // Only the DARF asks for the reference number and the INSS payment code.
    if (codigo != QLatin1String("16"))
        linha.limpa({"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                     "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    linha.escreve("FINALIDADE_DOC", "3");
}

void pixDoFornecedor(const LinhaModalidade &linha, const QVariant &codigoFornecedor)
{
    // With both columns filled there is nothing to complete, so the supplier's key is not looked
    // up. Otherwise one lookup gives key and type, and each is written only where its column is
    // blank.
    if (!linha.vazio("CHAVE_PIX") && !linha.vazio("TIPO_CHAVE"))
        return;
    const banco_modalidade::ChavePix chave = banco_modalidade::ChavePixFornecedor(codigoFornecedor);
    if (linha.vazio("CHAVE_PIX"))
        linha.escreve("CHAVE_PIX", chave.chave);
    if (linha.vazio("TIPO_CHAVE"))
        linha.escreve("TIPO_CHAVE", chave.tipo);
}

QString consulta(const char *colunas, const char *visao, const char *ordem)
{
    // View and column names are fixed text from this file, since a bind parameter cannot stand for
    // an identifier; the bank is the one bound value. Its name must match the one
    // AbreConsultasBanco sets.
    QString sql = QStringLiteral("SELECT %1\n  FROM %2\n WHERE CODIGO_BANCO = :codigo_banco")
                      .arg(QLatin1String(colunas), QLatin1String(visao));
    // A null order leaves the sequence of the rows to the database.
    if (ordem)
        sql += QStringLiteral("\n ORDER BY ") + QLatin1String(ordem);
    return sql;
}

} // namespace

bool BancoComListas(qint64 banco)
{
    // These are the banks that have their own ConfiguraTela and LimpaCampos functions below; a new
    // bank needs both before it is added here.
    return banco == Banrisul || banco == Safra || banco == Sofisa || banco == Sicoob;
}

bool CodigoNaLista(const QString &lista, const QString &codigo)
{
    // Every string contains the empty one, so without this test a line with no modality would
    // match every list that has a comma.
    if (codigo.isEmpty())
        return false;
    // A list without a comma is a single code and is compared whole. A longer one is searched as
    // text, so a code has to come in the written form of the lists: "03" is found in "01, 03, 05".
    if (!lista.contains(QLatin1Char(',')))
        return lista == codigo;
    return lista.contains(codigo);
}

QString SQLModalidadePagFor()
{
    return consulta("MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO",
                    "KALVO_FIN.V_DESCRICAO_MODALIDADE_PAGTO", "DESCRICAO_MODALIDADE");
}

QString SQLFinalidadeDocPagto()
{
    return consulta("FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO",
                    "KALVO_FIN.V_FINALIDADE_DOC_PAGTO", nullptr);
}

QString SQLCompTipoServicoPagto()
{
    return consulta("COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO",
                    "KALVO_FIN.V_COMP_TIPO_SERVICO_PAGTO", nullptr);
}

QString SQLFinalidadeTedPagto()
{
    return consulta("FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO",
                    "KALVO_FIN.V_FINALIDADE_TED_PAGTO", nullptr);
}

void AbreConsultasBanco(const ConsultasBanco &consultas, const QVariant &codigoBanco)
{
    const std::pair<kv::db::Query *, QString> listas[] = {
        {&consultas.modalidade, SQLModalidadePagFor()},
        {&consultas.finalidadeDoc, SQLFinalidadeDocPagto()},
        {&consultas.compTipoServico, SQLCompTipoServicoPagto()},
        {&consultas.finalidadeTed, SQLFinalidadeTedPagto()},
    };
    for (const auto &[q, sql] : listas) {
        // Closed first, so that the text and the bank are changed on a closed query and Open reads
        // the rows of the new bank.
        q->Close();
        // Text is added only to an empty query. A second call for another bank therefore does not
        // append the SELECT again, and a query that brings its own text keeps it but must declare
        // codigo_banco.
        if (q->SQL().Text().trimmed().isEmpty())
            q->SQL().Add(sql);
        // The parameter is found by its name in the SQL, so the text has to be in place before
        // this.
        q->ParamByName(QStringLiteral("codigo_banco")).setValue(codigoBanco);
        q->Open();
    }
}

EfeitoLista ConfiguraTelaBanrisul(const LinhaModalidade &linha, const EstadoTela &tela)
{
    const char *sub = "pgcBanrisulTipoDocumentos";
    EfeitoLista e = inicio(sub,
                           {"tabBanrisulContaCorrente", "tabBanrisulTT",
                            "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"},
                           "PnlBanrisulFavorecido");
    // On an inserted line both columns are emptied before the branches run, so a value meant to
    // last has to be written after this point, as the clearing-house codes below are.
    if (linha.inserindo())
        linha.limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em("01, 03, 05, 10, 41, 43, 45", codigo)) {
        mostraAba(e, sub, "tabBanrisulContaCorrente");
        // The PIX controls start closed and the account edits open for every code of this page;
        // code 45 reverses the PIX part further down.
        ajusta(e, {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"},
               P::Habilitado, false);
        e.ajustes.push_back({"edt_Banrisul_chave_pix", P::SomenteLeitura, true});
        ajusta(e,
               {"edtBanrisulBancoFornecedor", "dbAgFornBanrisul", "dbDigAgFornBanrisul", "dbCcFornBanrisul",
                "dbDigCcFornBanrisul"},
               P::SomenteLeitura, false);
        e.ajustes.push_back({"btnBanrisulBancoFornecedor", P::Habilitado, true});
        if (linha.numero("CODIGO_BANCO_FORNECEDOR") > 0)
            e.acoes.push_back("edtBanrisulBancoFornecedorExit");
        e.ajustes.push_back({"rgpBanrisulCamaraCompensacao", P::Habilitado,
                             !em("03, 05, 41, 43, 45", codigo)});
        // 03 and 05 store 700, 41 and 43 store 018. 01 passes the outer test but is in neither
        // inner list, so nothing is written for it.
        if (em("01, 03, 05, 41, 43", codigo) && linha.emEdicao()) {
            if (em("03, 05", codigo))
                linha.escreve("CODIGO_COMPENSACAO", "700");
            else if (em("41, 43", codigo))
                linha.escreve("CODIGO_COMPENSACAO", "018");
        }
        // Appends enabling entries after the disabling ones above, so their order matters. The
        // clearing house of this code is always 009, hence the closed group.
        if (codigo == QLatin1String("45")) {
            ajusta(e, {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix",
                       "edt_Banrisul_chave_pix"},
                   P::Habilitado, true);
            e.ajustes.push_back({"edt_Banrisul_chave_pix", P::SomenteLeitura, false});
            e.ajustes.push_back({"rgpBanrisulCamaraCompensacao", P::Habilitado, false});
            if (linha.emEdicao())
                linha.escreve("CODIGO_COMPENSACAO", "009");
        }
        // Queued for every code of this page and not just 45, after the entries that open or close
        // the PIX controls.
        e.acoes.push_back("ckb_Banrisul_tipo_chave_pixClick");
    } else if (em("20, 30, 31", codigo)) {
        // 20 counts as a boleto here but as a tax in ConfiguraTelaSofisa, so code lists cannot be
        // shared between banks.
        mostraAba(e, sub, "tabBanrisulTT");
        configuraBoleto(e, linha, "edtBanrisulBancoFornecedorTTExit");
    } else if (codigo == QLatin1String("11")) {
        mostraAba(e, sub, "tabBanrisulContasTributosComCodigoBarras");
        configuraContas(e, tela);
    } else if (em("16, 17, 18", codigo)) {
        mostraAba(e, sub, "tabBanrisulTributo");
        configuraTributo(e, codigo,
                         {{"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                           "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                           "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
                          "PnlBanrisulFavorecido",
                          "LblExercicioBanrisul",
                          "edtExercicioBanrisul"});
    }
    return e;
}

EfeitoLista ConfiguraTelaSafra(const LinhaModalidade &linha, const EstadoTela &tela)
{
    const char *sub = "pgcSafraTipoDocumentos";
    EfeitoLista e = inicio(sub, {"tabSafraContaCorrente", "tabSafraTitulo"}, "PnlSafraFavorecido");
    if (linha.inserindo())
        linha.limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em("CC, DOC, TED, CHQ", codigo)) {
        mostraAba(e, sub, "tabSafraContaCorrente");
        const bool cheque = codigo == QLatin1String("CHQ");
        // An administrative cheque passes through no clearing house, so the whole panel is hidden
        // for it instead of being closed.
        e.ajustes.push_back({"pnlSafraCamaraCompensacao", P::Visivel, !cheque});
        if (cheque) {
            e.legenda = QStringLiteral("Cheque Administrativo");
        } else {
            e.legenda = QStringLiteral("DOC / TED / Crédito em Conta");
            // The modality fixes the group's value: DOC gives 01, TED 02 and the remaining code,
            // CC, 03. The group is closed below so that it cannot contradict the modality.
            e.valoresGrupo.emplace_back("rgpSafraCamaraCompensacao",
                                        codigo == QLatin1String("DOC")   ? QStringLiteral("01")
                                        : codigo == QLatin1String("TED") ? QStringLiteral("02")
                                                                          : QStringLiteral("03"));
            e.ajustes.push_back({"rgpSafraCamaraCompensacao", P::Habilitado, false});
        }
        ajusta(e,
               {"dbAgFornSafra", "edtSafraBancoFornecedor", "dbDigAgFornSafra", "dbCcFornSafra",
                "dbDigCcFornSafra"},
               P::SomenteLeitura, false);
        e.ajustes.push_back({"btnSafraBancoFornecedor", P::Habilitado, true});
        if (linha.numero("CODIGO_BANCO_FORNECEDOR") > 0)
            e.acoes.push_back("edtSafraBancoFornecedorExit");
        // These two defaults are set each time the page is configured, unlike those of the boleto
        // page, which respect an earlier choice.
        e.valoresGrupo.emplace_back("rgSafraTipoDocumento", QStringLiteral("OUT"));
        e.valoresGrupo.emplace_back("rgSafraCodigoOcorrencia", QStringLiteral("01"));
    } else if (em("CAB, COB", codigo)) {
        mostraAba(e, sub, "tabSafraTitulo");
        e.legenda = QStringLiteral("Liquidação de cobrança");
        configuraBoleto(e, linha, "edtSafraBancoFornecedorTTExit");
        // The defaults OUT and 01 are proposed only while the group is empty, as reported by the
        // screen state, so a choice already made survives another set-up.
        if (tela.safraTipoDocumentoTTVazio)
            e.valoresGrupo.emplace_back("rgSafraTipoDocumentoTT", QStringLiteral("OUT"));
        if (tela.safraOcorrenciaTTVazia)
            e.valoresGrupo.emplace_back("rgSafraCodigoOcorrenciaTT", QStringLiteral("01"));
    }
    return e;
}

EfeitoLista ConfiguraTelaSofisa(const LinhaModalidade &linha, const EstadoTela &tela)
{
    const char *sub = "pgcSofisaTipoDocumentos";
    EfeitoLista e = inicio(sub,
                           {"tabSofisaContaCorrente", "tabSofisaTT",
                            "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo",
                            "tabSofisaPIX"},
                           "pnlSofisaFavorecido");
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em("01, 03, 04, 05, 41, 43, 44, 50, 70", codigo)) {
        // 03 is in the list of fixed codes but not in the TED list after it, because it stores 700
        // while 41, 43 and 44 store 018.
        configuraCreditoConta(e, linha, codigo,
                              {sub, "tabSofisaContaCorrente", "rgpSofisaCamaraCompensacao",
                               "edtSofisaBancoFornecedorExit", "03, 41, 43, 44", "41, 43, 44"});
    } else if (em("30, 31", codigo)) {
        mostraAba(e, sub, "tabSofisaTT");
        configuraBoleto(e, linha, "edtSofisaBancoFornecedorTTExit");
    } else if (codigo == QLatin1String("11")) {
        mostraAba(e, sub, "tabSofisaContasTributosComCodigoBarras");
        configuraContas(e, tela);
    } else if (em("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", codigo)) {
        mostraAba(e, sub, "tabSofisaTributo");
        configuraTributo(e, codigo,
                         {{"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                           "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento",
                           "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
                          "pnlSofisaFavorecido",
                          "LblExercicioSofisa",
                          "edtExercicioSofisa"});
    } else if (em("45, 47", codigo)) {
        mostraAba(e, sub, "tabSofisaPIX");
        // The two PIX codes open opposite controls: 45 the key type and key, 47 the QR code. The
        // payment type is 01 for both.
        const bool transferencia = codigo == QLatin1String("45");
        ajusta(e, {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"}, P::Habilitado,
               transferencia);
        e.ajustes.push_back({"edt_sofisa_pix_qrcode", P::Habilitado, !transferencia});
        e.valoresGrupo.emplace_back("ckb_sofisa_tipo_do_pagamento", QStringLiteral("01"));
    }
    return e;
}

EfeitoLista ConfiguraTelaSicoob(const LinhaModalidade &linha, const EstadoTela &tela)
{
    const char *sub = "PgCSicoob";
    EfeitoLista e = inicio(sub,
                           {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob",
                            "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"},
                           "PnlFavorecidoCPF_CNPJSicoob");
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em("01, 03, 05, 41, 43", codigo)) {
        // The generic control names get their role from their position: cxDBRadioGroup28 is the
        // clearing-house choice and DBEdit156Exit the exit of the supplier bank edit.
        configuraCreditoConta(e, linha, codigo,
                              {sub, "TbSCreditoCCSicoob", "cxDBRadioGroup28", "DBEdit156Exit",
                               "03, 41, 43", "41, 43"});
    } else if (em("30, 31", codigo)) {
        mostraAba(e, sub, "TbSDupBancariaSicoob");
        configuraBoleto(e, linha, "DBEdtCodBancoFornSicoobExit");
    } else if (codigo == QLatin1String("11")) {
        mostraAba(e, sub, "TbSContasTributosComCodigoBarrasSicoob");
        configuraContas(e, tela);
    } else if (em("16, 17, 18", codigo)) {
        mostraAba(e, sub, "TbSTributoSicoob");
        configuraTributo(e, codigo,
                         {{"LblNumeroReferenciaSicoob", "DBEdit189", "LblCodigoPagamentoSicoob",
                           "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"},
                          "PnlFavorecidoCPF_CNPJSicoob",
                          "LblExercicioSicoob",
                          "DBEditExercicioSicoob"});
    }
    return e;
}

EfeitoLista LimpaCamposBanrisul(const LinhaModalidade &linha, QString &lembrada,
                                const EstadoTela &tela, const QVariant &codigoFornecedor)
{
    EfeitoLista e;
    // Any other state returns an empty effect and leaves the remembered code as it was, so stored
    // lines never lose data here.
    if (!linha.inserindo())
        return e;
    comunsDeNovaLinha(linha);
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    // The first list is compared with the code being left, while the test below looks at the new
    // code.
    const LimpezaCredito limpeza{"01, 10, 03, 41, 43, 45", "LblBancoFornBanrisul",
                                 "LblTipoCodigoBarraBanrisul", "edtBanrisulCodBarraTT"};
    if (em("01, 03, 10, 41, 43, 45", codigo)) {
        limpaCredito(e, linha, lembrada, limpeza);
        e.ajustes.push_back({"rgpBanrisulCamaraCompensacao", P::Habilitado, true});
        // Values already on the line are kept here, whereas limpaCnab overwrites the same three
        // columns.
        escreveSeVazio(linha, "FINALIDADE_TED", "5");
        escreveSeVazio(linha, "FINALIDADE_DOC", "20");
        escreveSeVazio(linha, "COMP_TIPO_SERVICO", "01");
        linha.escreve("INDICATIVO_FORMA_PAGAMENTO", "01");
        // 03 stores 700, the others in this list 018. 01 and 45 take the other path, which empties
        // the column.
        if (em("03, 41, 43, 10", codigo)) {
            e.ajustes.push_back({"rgpBanrisulCamaraCompensacao", P::Habilitado, false});
            linha.escreve("CODIGO_COMPENSACAO", codigo == QLatin1String("03") ? "700" : "018");
        } else {
            linha.limpa("CODIGO_COMPENSACAO");
        }
        // Set only after limpaCredito has compared the previous code. Set earlier, every change
        // would look like one from credit to credit and the boleto's bar-code type would never be
        // dropped.
        lembrada = codigo;
        if (codigo == QLatin1String("45")) {
            // Must follow the block above, which has just emptied this column for 45.
            linha.escreve("CODIGO_COMPENSACAO", "009");
            // A key of the "bank data" kind is the account itself, so the account stays.
            if (!tela.chaveDadosBancarios) {
                linha.limpa(colunasConta);
                // Clearing the key before pixDoFornecedor runs makes it take both values from the
                // supplier. With a "bank data" key the columns stay and only blank ones are
                // filled.
                linha.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            linha.limpa(colunasPixBoleto);
            pixDoFornecedor(linha, codigoFornecedor);
            e.acoes.push_back("ckb_Banrisul_tipo_chave_pixClick");
        }
    } else if (em("20, 30, 31", codigo)) {
        limpaBoletoDeNovaLinha(linha);
        lembrada = codigo;
    } else if (em("16, 17, 18", codigo)) {
        limpaTributoDeNovaLinha(e, linha, codigo, limpeza);
        lembrada = codigo;
    }
    return e;
}

EfeitoLista LimpaCamposSafra(const LinhaModalidade &linha, QString &lembrada)
{
    EfeitoLista e;
    if (!linha.inserindo())
        return e;
    comunsDeNovaLinha(linha);
    // Both values apply to all Safra codes and are written before the branches, so no branch may
    // clear these columns.
    linha.escreve("INDICATIVO_FORMA_PAGAMENTO", "01");
    linha.escreve("TIPO_DOCUMENTO", "OUT");
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em("CC, DOC, TED, CHQ", codigo)) {
        linha.limpa(colunasBoleto);
        linha.limpa(colunasTributo);
        linha.limpa({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        reiniciaBoleto(e, "edtSafraCodBarraTT");
        lembrada = codigo;
    } else if (em("CAB, COB", codigo)) {
        // colunasTransferencia also holds INDICATIVO_FORMA_PAGAMENTO, which was just set to 01 and
        // has to stay, so the other three columns are named one by one.
        linha.limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"});
        linha.limpa(colunasTributo);
        linha.limpa(colunasBoleto);
        linha.limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
        esvaziaRotulos(e, "LblBancoFornSafra", "LblTipoCodigoBarraSafra");
        lembrada = codigo;
    }
    return e;
}

namespace {

struct LimpezaCnab
{
    // Chooses the credit branch by the new code. The list inside limpeza judges the previous code
    // instead, so the two need not be equal.
    const char *codigosCredito;
    LimpezaCredito limpeza;
    const char *grupoCamara;
    // Codes, taken from codigosCredito, that settle the clearing house themselves and close
    // grupoCamara.
    const char *listaCamaraFixa;
    const char *codigosTributo;
};

// Shared by Sofisa and SICOOB, which differ only in their code lists and control names. A code
// outside the three branches gets the common values and leaves the remembered code unchanged.
EfeitoLista limpaCnab(const LinhaModalidade &linha, QString &lembrada, const LimpezaCnab &b)
{
    EfeitoLista e;
    if (!linha.inserindo())
        return e;
    comunsDeNovaLinha(linha);
    const QString codigo = codigoDaLinha(linha);
    e.codigo = codigo;
    if (em(b.codigosCredito, codigo)) {
        limpaCredito(e, linha, lembrada, b.limpeza);
        // The defaults are written over whatever the line had. They come after limpaCredito
        // because it empties INDICATIVO_FORMA_PAGAMENTO, which is set among them.
        linha.escreve("FINALIDADE_TED", "5");
        linha.escreve("FINALIDADE_DOC", "20");
        linha.escreve("COMP_TIPO_SERVICO", "01");
        linha.escreve("INDICATIVO_FORMA_PAGAMENTO", "01");
        camaraDeNovaLinha(e, linha, codigo, b.grupoCamara, b.listaCamaraFixa);
        lembrada = codigo;
    } else if (em("30, 31", codigo)) {
        // Both banks use the same two boleto codes, so this list is fixed here and is not a field
        // of LimpezaCnab.
        limpaBoletoDeNovaLinha(linha);
        lembrada = codigo;
    } else if (em(b.codigosTributo, codigo)) {
        limpaTributoDeNovaLinha(e, linha, codigo, b.limpeza);
        lembrada = codigo;
    }
    return e;
}

} // namespace

EfeitoLista LimpaCamposSofisa(const LinhaModalidade &linha, QString &lembrada)
{
    // 45 and 47 are in none of these lists, so for them limpaCnab sets just the common values and
    // the effect's code. The remembered code stays the one from before the PIX choice.
    EfeitoLista e = limpaCnab(linha, lembrada,
                              {"01, 03, 05, 41, 43, 44, 50, 70",
                               {"01, 03, 05, 41, 43, 44", "LblBancoFornSofisa",
                                "LblTipoCodigoBarraSofisa", "edtSofisaCodBarraTT"},
                               "rgpSofisaCamaraCompensacao",
                               "03, 41, 43, 44",
                               "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"});
    // A PIX line carries neither an account nor a boleto.
    if (linha.inserindo() && em("45, 47", e.codigo)) {
        // The key columns are emptied without a lookup of the supplier's key, unlike the PIX
        // branch of LimpaCamposBanrisul.
        linha.limpa(colunasConta);
        linha.limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        linha.limpa(colunasPixBoleto);
    }
    return e;
}

EfeitoLista LimpaCamposSicoob(const LinhaModalidade &linha, QString &lembrada)
{
    // The credit list appears twice because it serves both the new code and the remembered one; a
    // code added to one usually belongs in the other.
    return limpaCnab(linha, lembrada,
                     {"01, 03, 05, 41, 43",
                      {"01, 03, 05, 41, 43", "LblBancoFornSicoob", "LblTipoCodigoBarraSicoob",
                       "EdtCodBarraSicoob"},
                      "cxDBRadioGroup28",
                      "03, 41, 43",
                      "16, 17, 18"});
}

void MudancaModalidadeLista(const LinhaModalidade &linha, const QString &textoMostrado)
{
    // Outside insert and edit state the row is only displayed, and the change of text must not
    // reach it.
    if (linha.emEdicao())
        linha.escreve("DESCRICAO_MODALIDADE", textoMostrado);
}

} // namespace listas_banco
