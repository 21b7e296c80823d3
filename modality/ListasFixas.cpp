/*
 * Turns the entry chosen in a bank's fixed list into writes on the payment line and a description
 * of what the page must change. A rule looks up the code by position in its bank's table, stores
 * it in MODALIDADE_PAGAMENTO, adjusts the fields that depend on it and returns an EfeitoLista; no
 * control is touched here. Some rules branch on the position and others on the code, so the order
 * of the table entries is part of the logic. Several rules write the defaults of a new line first,
 * so that the writes for the chosen entry can replace them. The tables are constant and the rules
 * keep no state between calls.
 */
#include "modality/ListasFixas.h"

#include "modality/BancoModalidade.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

namespace {

using P = AjusteControle;

// Entries exactly as the lists store them in DESCRICAO_MODALIDADE.
const std::vector<ItemLista> itensPagfor{
    {"Crédito Conta Corrente", "01"},
    {"Cheque OP - Ordem Pagamento", "02"},
    {"DOC - Documento Ordem de Crédito", "03"},
    {"Crédito Conta Corrente Real Time", "05"},
    {"TED CIP", "07"},
    {"TED STR", "08"},
    {"Título de Terceiro (Boleto Bancário)", "31"},
    {"Rastreamento de Titulo (DDA)", "30"},
};

// The order is not that of the codes: position 5 holds "34", while 6 and 7 hold "30" and "31".
// RegraListaHSBC tests these positions, so its conditions and its own table have to move together
// with the entries.
const std::vector<ItemLista> itensHSBC{
    {"Crédito Conta Corrente", "01"},
    {"Crédito Administrativo", "02"},
    {"DOC - Documento de Crédito", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Emissão de Cheque Salário", "07"},
    {"Arrecadação de Tributos Federais", "34"},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
    {" ", nullptr},
};

// RegraListaReal switches on positions in this table, so an entry inserted in the middle shifts
// every case after it. Position 14, for instance, has to stay the DPVAT entry with code "27".
const std::vector<ItemLista> itensReal{
    {"Crédito em Conta Corrente", "01"},
    {"Cheque Pagamento / Administrativo", "02"},
    {"DOC / TED", "03"},
    {"Recibo (OP à Disposição)", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Pagamento com Autenticação", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP", "25"},
    {"Tributo - Licenciamento SP", "26"},
    {"Tributo - DPVAT SP", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"TED - Outra Titularidade", "41"},
    {"TED - Mesma Titularidade", "43"},
};

// A code has meaning only together with its list: "05" is a DARF Simples here but a savings
// account credit in the HSBC list. The three tax guides stand at the end, at positions 6 to 8, and
// the rule relies on that.
const std::vector<ItemLista> itensUnibanco{
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
    {"Crédito em Conta Corrente do Unibanco", "02"},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
    {"Ordem Pagamento/Cheque Administrativo", "04"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Tributo - DARF Simples", "05"},
    {"Tributo - DARF Normal", "06"},
    {"Tributo - GPS (Guia da Previdência Social)", "07"},
};

// Three-character codes whose leading zero is part of the value, one reason why codes are kept as
// text and not as numbers.
const std::vector<ItemLista> itensCitibank{
    {"DOC COMPE", "071"},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081"},
    {"TED (novo)", "083"},
};

// The two PIX entries stand last, at positions 21 and 22, outside the code order. RegraListaItau
// compares codes and not positions, so entries of this list can move without a change to the rule.
const std::vector<ItemLista> itensItau{
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
    {"DOC \"C\"", "03"},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {"DOC \"D\"", "07"},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {"DARF NORMAL", "16"},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {"DARF SIMPLES", "18"},
    {"IPTU", "19"},
    {"GARE - SP ICMS", "22"},
    {"IPVA", "25"},
    {"DPVAT", "27"},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {"TED - OUTRO TITULAR", "41"},
    {"TED - MESMO TITULAR", "43"},
    {"CARTÃO SALÁRIO", "60"},
    {"PIX TRANSFERÊNCIA", "45"},
    {"PIX QR-CODE", "47"},
};

// RegraListaSantander uses both keys: positions 0, 1 and 3 select the field writes, while the
// warning about the title's note goes by code. Moving one of the first four entries therefore
// needs a matching change there.
const std::vector<ItemLista> itensSantander{
    {"Crédito em Conta Corrente", "01"},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Ordem de Pagamento/Recibo", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Caixa \"Autenticação\"", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP, RS e MG", "25"},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
    {"Tributo - DPVAT SP, RS e MG", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Liquidação de Títulos outros Bancos", "31"},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
};

// Alphabetical, as the list shows it; most entries carry a trailing tab (some a blank before
// it), and those characters are part of what is stored.
const std::vector<ItemLista> itensBradesco240{
    {"Cadastro de favorecidos \t", "99"},
    {"Cartão Salário\t", "04"},
    {"Cheque Pagamento / Administrativo\t", "02"},
    {"Crédito em Conta Corrente\t", "01"},
    {"Crédito em Conta Poupança\t", "05"},
    {"Débito em Conta Corrente\t", "50"},
    {"Depósito Judicial em Conta Corrente\t", "71"},
    {"Depósito Judicial em Poupança\t", "72"},
    {"DOC/TED\t", "03"},
    {"Extrato de Conta Corrente\t", "40"},
    {"Extrato de Conta Investimento\t", "73"},
    {"Extrato para Gestão de Caixa\t", "70"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"OP à Disposição\t", "10"},
    {"Pagamento com Autenticação\t", "20"},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Pix QR-CODE", "47"},
    {"Pix Transferência", "45"},
    {"TED - Mesma Titularidade \t", "43"},
    {"TED - Outra Titularidade \t", "41"},
    {"TED para Transferência de Conta Investimento\t", "44"},
    {"Tributo - DARF Normal\t", "16"},
    {"Tributo - DARF Simples\t", "18"},
    {"Tributo - DARJ\t", "21"},
    {"Tributo - DPVAT\t", "27"},
    {"Tributo - GARE-SP DR\t", "23"},
    {"Tributo - GARE-SP ICMS\t", "22"},
    {"Tributo - GARE-SP ITCMD\t", "24"},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {"Tributo - IPTU - Prefeituras\t", "19"},
    {"Tributo - IPVA\t", "25"},
    {"Tributo - Licenciamento\t", "26"},
};

// Writes the code of the chosen entry; returns it (empty for none).
QString escreveCodigo(const LinhaModalidade &linha, ListaFixa lista, int posicao)
{
    const QString codigo = CodigoDaPosicao(lista, posicao);
    // An entry without a code leaves the previous MODALIDADE_PAGAMENTO on the line; the empty
    // return value is how the caller learns that nothing was written.
    if (!codigo.isEmpty())
        linha.escreve("MODALIDADE_PAGAMENTO", codigo);
    return codigo;
}

// Gives a starting value to a new line only. Choosing an entry again on a saved line keeps the
// finality already stored there.
void finalidadeAoInserir(const LinhaModalidade &linha, const char *finalidade)
{
    if (linha.inserindo())
        linha.escreve("FINALIDADE_DOC", finalidade);
}

// The PIX entries of Itaú and Bradesco CNAB 240: a transfer goes to a key (the supplier's
// unless one was typed), a QR code carries everything itself; neither keeps a bank account.
void pixTransferencia(const LinhaModalidade &linha, const TituloDaLinha &titulo)
{
    // The supplier is looked up only when the key or its type is missing, and each is filled just
    // where it is blank, so a value already typed survives.
    if (linha.vazio("CHAVE_PIX") || linha.vazio("TIPO_CHAVE")) {
        const banco_modalidade::ChavePix chave =
            banco_modalidade::ChavePixFornecedor(titulo.codigoFornecedor);
        if (linha.vazio("CHAVE_PIX"))
            linha.escreve("CHAVE_PIX", chave.chave);
        if (linha.vazio("TIPO_CHAVE"))
            linha.escreve("TIPO_CHAVE", chave.tipo);
    }
    // Dropping PIX_QRCODE matters when the line was a QR code payment before: otherwise it would
    // carry both a key and a QR code.
    linha.limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "PIX_QRCODE"});
    linha.limpa(grupos::contaFornecedor);
}

// Counterpart of pixTransferencia: the key and its type go and PIX_QRCODE stays, so a line
// switched from one form to the other does not keep the transfer's data.
void pixQRCode(const LinhaModalidade &linha)
{
    linha.limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "TIPO_CHAVE", "CHAVE_PIX"});
    linha.limpa(grupos::contaFornecedor);
}

// Appends one adjustment per control, all with the same property and value. Only the pointer to
// the name is stored, so the names must outlive the effect; string literals do.
void ajustes(EfeitoLista &efeito, std::initializer_list<const char *> controles,
             AjusteControle::Propriedade propriedade, bool valor)
{
    for (const char *controle : controles)
        efeito.ajustes.push_back({controle, propriedade, valor});
}

} // namespace

// The reference is to a table that lives as long as the program, so callers may keep it without
// copying.
const std::vector<ItemLista> &ItensLista(ListaFixa lista)
{
    switch (lista) {
    case ListaFixa::Pagfor:
        return itensPagfor;
    case ListaFixa::HSBC:
        return itensHSBC;
    case ListaFixa::Real:
        return itensReal;
    case ListaFixa::Unibanco:
        return itensUnibanco;
    case ListaFixa::Citibank:
        return itensCitibank;
    case ListaFixa::Itau:
        return itensItau;
    case ListaFixa::Santander:
        return itensSantander;
    // Leaves the switch for the final return, so the function ends in a valid table on every path.
    case ListaFixa::Bradesco240:
        break;
    }
    return itensBradesco240;
}

// Keeps the order and the number of the entries, the blank one included, so an index into the
// result is the position that CodigoDaPosicao and the rules expect.
QStringList TextosLista(ListaFixa lista)
{
    QStringList textos;
    for (const ItemLista &item : ItensLista(lista))
        textos << QString::fromUtf8(item.texto);
    return textos;
}

QString CodigoDaPosicao(ListaFixa lista, int posicao)
{
    const std::vector<ItemLista> &itens = ItensLista(lista);
    // The sign is tested before the conversion to size_t, where -1 would become a huge index. With
    // the eight Pagfor entries, -1 and 8 give an empty code and 7 gives "30".
    if (posicao < 0 || posicao >= int(itens.size()) || !itens[size_t(posicao)].codigo)
        return {};
    return QString::fromLatin1(itens[size_t(posicao)].codigo);
}

// With no entry chosen, the effect names only the sub-page control and the line is left as it was.
// The rule does not ask for the screen set-up: the returned adjustments and handlers describe the
// whole change.
EfeitoLista RegraListaPagfor(const LinhaModalidade &linha, int posicao)
{
    // Sub-pages by position of the list: credit, DOC/TED, third-party boleto, cheque, DDA.
    struct Linha
    {
        const char *pagina;
        const char *legenda;
    };
    // One row per entry of itensPagfor, in the same order: position 4 ("TED CIP", code "07") opens
    // TabSheet_doc under the caption "TED CIP". A new entry in the list needs a row here and a
    // case below.
    static const Linha paginas[] = {
        {"TabSheet_cc", "Crédito em Conta Corrente"},
        {"TabSheet_ChequeOp", ""},
        {"TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
        {"TabSheet_cc", "Crédito em Conta Corrente Real Time"},
        {"TabSheet_doc", "TED CIP"},
        {"TabSheet_doc", "TED STR"},
        {"TabSheet_terceiro", ""},
        {"TabDDA", "Rastreamento de Titulos (DDA)"},
    };
    EfeitoLista efeito;
    efeito.subPaginas = "PageControl2";
    efeito.codigo = escreveCodigo(linha, ListaFixa::Pagfor, posicao);
    // Also guards the table: paginas is indexed with posicao just below without a range check of
    // its own, and -1 must not get that far.
    if (efeito.codigo.isEmpty())
        return efeito;
    efeito.pagina = paginas[posicao].pagina;
    efeito.legenda = QString::fromUtf8(paginas[posicao].legenda);
    // Shared by the DOC and the two TED entries, which use the same tab. The click handler is
    // queued so that the window refreshes whatever depends on the groups once they are enabled.
    const auto grupoDoc = [&efeito] {
        ajustes(efeito, {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"},
                P::Habilitado, true);
        efeito.acoes.push_back("AdrockRadioGroup2Click");
    };
    // Positions 0 to 6 each pass an explicit value, so a lock set by one of these entries is
    // released when another one allows typing.
    const auto valorSomenteLeitura = [&efeito](bool somenteLeitura) {
        efeito.ajustes.push_back({"DBEdit1", P::SomenteLeitura, somenteLeitura});
    };
    switch (posicao) {
    case 0:
        efeito.acoes.push_back("Edit1.Clear");
        // Positions 0 and 3 share TabSheet_cc and are mirror images: this one shows the radio
        // group and hides the date, the real-time credit does the opposite. Both halves must be
        // set in both cases, or controls of the previous choice would stay on the tab.
        ajustes(efeito, {"AdrockRadioGroup5", "Label45"}, P::Visivel, true);
        valorSomenteLeitura(false);
        ajustes(efeito, {"AdrockDBDateTimeEdit1", "Label3"}, P::Visivel, false);
        if (linha.inserindo())
            linha.escreve("TIPO_DOCUMENTO", "05");
        break;
    case 1:
        valorSomenteLeitura(true);
        break;
    case 2:
        grupoDoc();
        valorSomenteLeitura(false);
        // The DOC shares its tab with the TED entries, which show this date, so it has to be
        // hidden explicitly here.
        ajustes(efeito, {"AdrockDBDateTimeEdit4", "Label2"}, P::Visivel, false);
        break;
    case 3:
        ajustes(efeito, {"AdrockRadioGroup5", "Label45"}, P::Visivel, false);
        valorSomenteLeitura(false);
        ajustes(efeito, {"AdrockDBDateTimeEdit1", "Label3"}, P::Visivel, true);
        break;
    case 4:
        grupoDoc();
        valorSomenteLeitura(true);
        ajustes(efeito, {"AdrockDBDateTimeEdit4", "Label2"}, P::Visivel, true);
        if (linha.inserindo())
            linha.escreve("CAMPO_LIVRE", "C");
        break;
    case 5:
        grupoDoc();
        valorSomenteLeitura(false);
        ajustes(efeito, {"AdrockDBDateTimeEdit4", "Label2"}, P::Visivel, true);
        break;
    case 6:
        if (linha.numero("CODIGO_BANCO_FORNECEDOR") > 0)
            efeito.acoes.push_back("edBancoExit");
        valorSomenteLeitura(true);
        break;
    // Only position 7 arrives here. A null supplier bank counts as not being another bank: null
    // and 237 hide Panel14, while 341 shows it.
    default: {
        // The DDA bar-code detail is only asked for boletos of other banks.
        const bool outroBanco = !linha.nulo("CODIGO_BANCO_FORNECEDOR")
                                && linha.numero("CODIGO_BANCO_FORNECEDOR") != 237;
        efeito.ajustes.push_back({"Panel14", P::Visivel, outroBanco});
        break;
    }
    }
    return efeito;
}

// The fixed differences between the entries are in a table and the conditional writes follow it.
// The screen set-up is not requested, so the page depends on the adjustments and exit handlers
// returned here.
EfeitoLista RegraListaHSBC(const LinhaModalidade &linha, int posicao)
{
    struct Linha
    {
        const char *legenda;
        // Locks DBEdit7 and DBEdit9. Like the account flag, it is applied only for the credit
        // positions; the values in the two boleto rows have no effect.
        bool agenciaSomenteLeitura;
        // Locks DBEdit8 and DBEdit10, independently of the branch: the administrative credit locks
        // the account alone, the savings credit the branch alone.
        bool contaSomenteLeitura;
        // The payment stays within the bank, so 399 is proposed as supplier bank. It is false for
        // the DOC and for boletos of other banks.
        bool bancoPadrao;
    };
    // Positions 0 to 7; the credit entries sit on TabSheet1, the boleto entries on TabSheet2.
    static const Linha regras[] = {
        {"Crédito em Conta Corrente", false, false, true},
        {"Crédito Administrativo", false, true, true},
        {"DOC - Documento de Ordem de Crédito", false, false, false},
        {"Crédito em Conta Poupança", true, false, true},
        {"Emissão de Cheque Salário", true, true, true},
        {"Arrecadação de Tributos Federeais", true, true, true},
        {"Liquidação de Títulos em Carteira de Cobrança no HSBC", false, false, true},
        {"Liquidação de Títulos em Carteira de Cobrança em outros Bancos", false, false, false},
    };
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::HSBC, posicao);
    // Stops both -1 and the blank entry at position 8, for which the eight-row table has no row.
    // The INSS fields and their controls are then left as they are too.
    if (efeito.codigo.isEmpty())
        return efeito;
    const Linha &regra = regras[posicao];
    // Decides the tab, the exit handler that is queued and whether the branch and account locks
    // apply.
    const bool credito = posicao <= 5;
    efeito.subPaginas = "PageControl3";
    efeito.pagina = credito ? "TabSheet1" : "TabSheet2";
    efeito.legenda = QString::fromUtf8(regra.legenda);

    // A new line starts with account type 1 but a saved one keeps its own, whereas the savings
    // entry below forces type 2 on both.
    if (posicao == 0 && linha.inserindo())
        linha.escreve("TIPO_CONTA", 1);
    if (posicao == 3)
        linha.escreve("TIPO_CONTA", 2);
    // This entry is for boletos of other banks, so the bank's own number 399 left by an earlier
    // choice is removed. The row has bancoPadrao false, so it is not put back below; a bank such
    // as 341 stays.
    if (posicao == 7 && linha.numero("CODIGO_BANCO_FORNECEDOR") == 399)
        linha.limpa("CODIGO_BANCO_FORNECEDOR");
    if (posicao >= 6) {
        linha.escreve("TIPO_CONTA", 1);
        linha.escreve("FINALIDADE_DOC", 1);
    }
    if (posicao == 5)
        linha.escreve("FINALIDADE_DOC", 95);
    if (regra.bancoPadrao) {
        // Only a null bank is filled; one already on the line is respected. The exit handler is
        // queued in both cases.
        if (linha.nulo("CODIGO_BANCO_FORNECEDOR"))
            linha.escreve("CODIGO_BANCO_FORNECEDOR", 399);
        efeito.acoes.push_back(credito ? "DBEdit6Exit" : "DBEdit13Exit");
    }
    if (credito) {
        // The false value counts as much as the true one: it frees the group again after the
        // federal-tax entry had locked it.
        efeito.ajustes.push_back({"AdrockDBRadioGroup12", P::SomenteLeitura, posicao == 5});
        ajustes(efeito, {"DBEdit7", "DBEdit9"}, P::SomenteLeitura, regra.agenciaSomenteLeitura);
        ajustes(efeito, {"DBEdit8", "DBEdit10"}, P::SomenteLeitura, regra.contaSomenteLeitura);
        if (posicao == 0 || posicao == 2 || posicao == 3)
            efeito.ajustes.push_back({"DBEdit3", P::SomenteLeitura, false});
    }
    // The INSS payment code belongs to the federal-tax entry alone.
    const bool inss = posicao == 5;
    // The code is cleared as well as hidden; otherwise a line moved away from the tax entry would
    // keep a value that the user can no longer see.
    if (!inss)
        linha.limpa(grupos::codigoINSS);
    ajustes(efeito, {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}, P::Visivel, inss);
    return efeito;
}

EfeitoLista RegraListaReal(const LinhaModalidade &linha, int posicao)
{
    linha.limpa(grupos::codigoINSS);
    // Must come before the switch and the payee clean-up, which replace these values. A new DARF
    // Normal line (position 5) gets finality "20" here and "22" in the switch, and its person type
    // "F" is removed at the end.
    if (linha.inserindo()) {
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
        linha.escreve("TIPO_CONTRIBUINTE", 2);
        linha.escreve("FINALIDADE_DOC", "20");
    }
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Real, posicao);
    const auto contribuinte = [&linha] { linha.limpa(grupos::contribuinte); };
    switch (posicao) {
    case 0:
        // A credit inside the bank can only go to bank 356, so the number replaces whatever the
        // line held, on saved lines as well.
        linha.escreve("CODIGO_BANCO_FORNECEDOR", 356);
        contribuinte();
        break;
    case 1:
        // The cheque is not paid into an account, so a number and digit left by an earlier credit
        // entry must go.
        linha.limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        contribuinte();
        break;
    case 3:
        linha.escreve("CODIGO_BANCO_FORNECEDOR", 356);
        linha.limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        contribuinte();
        break;
    case 4:
        if (linha.inserindo()) {
            linha.escreve("FINALIDADE_DOC", "22");
            // Replaces the "22" just written: a new line with PAGAMENTO_FGTS at 0 ends with "98",
            // one with 1 keeps "22". A saved line is not changed by this case.
            if (linha.numero("PAGAMENTO_FGTS") == 0)
                linha.escreve("FINALIDADE_DOC", "98");
        }
        break;
    case 7:
        // Starting values only: a saved DARF Simples keeps the revenue code and the accumulated
        // revenue that were typed.
        if (linha.inserindo()) {
            linha.escreve("FINALIDADE_DOC", "22");
            linha.escreve("CODIGO_RECEITA_TRIBUTO", "6106");
            linha.escreve("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
        break;
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
        finalidadeAoInserir(linha, "22");
        break;
    // From here to position 16 the finality is written on saved lines too, unlike the group above,
    // which touches new lines only.
    case 13:
        linha.escreve("FINALIDADE_DOC", "22");
        break;
    case 14:
        linha.escreve("FINALIDADE_DOC", "22");
        linha.escreve("NUMERO_PARCELA_NOTIFICACAO", "5");
        break;
    case 15:
        linha.escreve("FINALIDADE_DOC", "98");
        break;
    case 16:
        linha.escreve("FINALIDADE_DOC", "98");
        contribuinte();
        break;
    case 2:
    case 17:
    case 18:
        contribuinte();
        break;
    default:
        break;
    }
    // Tax guides are paid in the company's own name: no payee.
    if ((posicao >= 5 && posicao <= 14) || efeito.codigo.isEmpty()) {
        // Runs last so that it can undo the "F" given to a new line. With no entry chosen the code
        // is empty and the payee is cleared as well, although MODALIDADE_PAGAMENTO keeps its
        // previous value.
        linha.limpa("RAZAO_SOCIAL_FAVORECIDO");
        linha.limpa("TIPO_PESSOA_FAVORECIDO");
    }
    efeito.configuraTela = true;
    return efeito;
}

EfeitoLista RegraListaUnibanco(const LinhaModalidade &linha, int posicao)
{
    linha.limpa(grupos::codigoINSS);
    if (linha.inserindo()) {
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
        linha.escreve("CODIGO_COMPENSACAO", "5");
    }
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Unibanco, posicao);
    // Positions 6 to 8 are tax guides and need the contributor data; the other entries drop it.
    // With -1 the data stays as it is.
    if (posicao >= 0 && posicao <= 5)
        linha.limpa(grupos::contribuinte);
    switch (posicao) {
    case 0:
        finalidadeAoInserir(linha, "2");
        break;
    case 1:
        if (linha.inserindo()) {
            linha.escreve("FINALIDADE_DOC", "2");
            linha.escreve("CODIGO_COMPENSACAO", "5");
        }
        // Outside the test for a new line on purpose of the rule: the credit stays within the
        // bank, so 409 also replaces another bank on a saved line.
        linha.escreve("CODIGO_BANCO_FORNECEDOR", 409);
        break;
    case 2:
        // Removes the finality on saved lines too, so a value left by another entry does not
        // remain with this form of payment.
        linha.limpa("FINALIDADE_DOC");
        linha.escreve("CODIGO_BANCO_FORNECEDOR", 409);
        break;
    case 3:
        linha.escreve("CODIGO_BANCO_FORNECEDOR", 409);
        finalidadeAoInserir(linha, "7");
        break;
    case 5:
        linha.escreve("FINALIDADE_DOC", "9");
        break;
    case 6:
    case 7:
    case 8:
        // Contributor type and finality are fixed for the guides and rewritten at each choice. The
        // revenue code 6106 is only a proposal for a new DARF Simples, so a code typed later
        // survives.
        linha.escreve("TIPO_CONTRIBUINTE", "1");
        linha.escreve("FINALIDADE_DOC", "6");
        if (posicao == 6 && linha.inserindo())
            linha.escreve("CODIGO_RECEITA_TRIBUTO", "6106");
        break;
    default:
        break;
    }
    efeito.configuraTela = true;
    return efeito;
}

EfeitoLista RegraListaCitibank(const LinhaModalidade &linha, int posicao)
{
    linha.limpa(grupos::codigoINSS);
    // Happens at each choice, even with no entry, and nothing later in this rule fills the two
    // fields again.
    linha.limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (linha.inserindo())
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Citibank, posicao);
    // Only the administrative cheque is collected at a branch.
    if (!efeito.codigo.isEmpty() && posicao != 2)
        linha.limpa("CODIGO_FILIAL");
    efeito.configuraTela = true;
    return efeito;
}

// Branches on the written code, so with no entry none of the payment-form branches apply, but the
// defaults of a new line and the screen set-up still do.
EfeitoLista RegraListaItau(const LinhaModalidade &linha, int posicao, const TituloDaLinha &titulo)
{
    if (linha.inserindo()) {
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
        linha.escreve("TIPO_CONTRIBUINTE", 2);
        linha.escreve("FINALIDADE_DOC", "20");
    }
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Itau, posicao);
    // Cheques and payment orders are collected by the payee, so no supplier account may stay on
    // the line.
    if (efeito.codigo == QLatin1String("02") || efeito.codigo == QLatin1String("10"))
        linha.limpa(grupos::contaFornecedor);
    if (efeito.codigo == QLatin1String("45") || efeito.codigo == QLatin1String("47")) {
        if (efeito.codigo == QLatin1String("45"))
            pixTransferencia(linha, titulo);
        else
            pixQRCode(linha);
        efeito.paginaAtiva = "tbPIX";
        // Third entry of the PIX finality group: "Fornecedores".
        efeito.grupo = "cxDBRG_itau_pix";
        efeito.itemGrupo = 2;
        // Keeps the field in step with the radio item set above. The default at the top reaches
        // new lines only, so a saved line switched to PIX needs this write.
        linha.escreve("FINALIDADE_DOC", "20");
    }
    if (efeito.codigo != QLatin1String("16"))
        linha.limpa(grupos::codigoINSS);
    efeito.abasOcultas.push_back("TabCreditoCCItau");
    efeito.configuraTela = true;
    return efeito;
}

namespace {

const char *const legendaSomenteTransferencia = ".:: Somente Transferência Bancária ::.";
const char *const mensagemContaSantander =
    "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
    "efetuar o pagamento!!";
const char *const mensagemObservacaoPagfor =
    "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
    "permite o envio.\r\nPor Favor verificar.";

} // namespace

EfeitoLista RegraListaSantander(const LinhaModalidade &linha, int posicao,
                                const TituloDaLinha &titulo)
{
    linha.limpa(grupos::codigoINSS);
    // Position 0 is left out because the switch below settles the supplier bank for it by itself.
    if (linha.emEdicao() && linha.numero("CODIGO_BANCO_MODALIDADE") == 33 && posicao != 0)
        banco_modalidade::ImpoeBancoFornecedorPadrao(linha);
    finalidadeAoInserir(linha, "20");
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Santander, posicao);
    switch (posicao) {
    case 0:
        linha.escreve("CODIGO_COMPENSACAO", "000");
        // The message informs and does not cancel: with supplier bank 341 the user sees it, the
        // bank becomes 33 and code "01", already written, stays. With 33 there is no message.
        if (linha.numero("CODIGO_BANCO_FORNECEDOR") != 33) {
            kv::ui::Dialogs::information(QString::fromUtf8(mensagemContaSantander),
                                QString::fromUtf8(legendaSomenteTransferencia));
            linha.escreve("CODIGO_BANCO_FORNECEDOR", 33);
        }
        break;
    case 1:
        linha.escreve("CODIGO_COMPENSACAO", "700");
        break;
    case 3:
        linha.limpa(grupos::contaFornecedor);
        break;
    default:
        break;
    }
    if (efeito.codigo != QLatin1String("16"))
        linha.limpa(grupos::codigoINSS);
    // The title's note travels only with the account and transfer forms of payment.
    static const QSet<QString> levamObservacao{QStringLiteral("01"), QStringLiteral("03"),
                                               QStringLiteral("05"), QStringLiteral("10"),
                                               QStringLiteral("20")};
    // Only a warning: the chosen code remains. A title with a note warns for "11" but not for
    // "03", and a note made of blanks counts as none.
    if (!efeito.codigo.isEmpty() && !levamObservacao.contains(efeito.codigo)
        && !titulo.observacaoPagfor.trimmed().isEmpty())
        kv::ui::Dialogs::warning(QString::fromUtf8(mensagemObservacaoPagfor));
    efeito.configuraTela = true;
    return efeito;
}

// Works by code throughout, so the alphabetical list can take new entries anywhere without a
// change here.
EfeitoLista RegraListaBradesco240(const LinhaModalidade &linha, int posicao,
                                  const TituloDaLinha &titulo)
{
    if (linha.inserindo()) {
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
        linha.escreve("TIPO_CONTRIBUINTE", 2);
        linha.escreve("FINALIDADE_DOC", "01");
    }
    EfeitoLista efeito;
    efeito.codigo = escreveCodigo(linha, ListaFixa::Bradesco240, posicao);
    if (efeito.codigo == QLatin1String("02"))
        linha.limpa(grupos::contaFornecedor);
    // Unlike the Itaú rule, PIX leaves the finality alone here and selects no radio item; a new
    // line keeps the "01" given above.
    if (efeito.codigo == QLatin1String("45") || efeito.codigo == QLatin1String("47")) {
        if (efeito.codigo == QLatin1String("45"))
            pixTransferencia(linha, titulo);
        else
            pixQRCode(linha);
        efeito.paginaAtiva = "TabPix";
    }
    if (efeito.codigo != QLatin1String("16"))
        linha.limpa(grupos::codigoINSS);
    efeito.configuraTela = true;
    return efeito;
}

// Replaces any earlier person type, on saved lines too. A blank name changes nothing, so clearing
// the name does not clear the type.
void SaidaFavorecidoHSBC(const LinhaModalidade &linha)
{
    if (!linha.vazio("RAZAO_SOCIAL_FAVORECIDO"))
        linha.escreve("TIPO_PESSOA_FAVORECIDO", "F");
}
