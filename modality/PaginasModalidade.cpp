/*
 * Describes the modality window's bank pages as constant tables and name-building functions,
 * linked to one another by control name. A PaginasBanco row is the starting point: its abas are
 * containers that ControlesDasPaginas refers to, its modalidade is the key into ListasModalidade,
 * and its sufixo is what the account, payee and tax functions turn into control names.
 * ItensDosGrupos completes the choice groups in the same way, by the group's name. The tables are
 * local statics built on first use and constant afterwards, so the functions can be called in any
 * order. Because the links are plain strings, renaming a control means changing it in every table
 * and function that spells it.
 */
#include "modality/PaginasModalidade.h"

#include "modality/ListasFixas.h"

#include <utility>

// Hands out a reference to one table that lives until the program ends, so a caller may keep
// pointers to its rows. The bank code is not a unique key, since 237 has two rows; pagina is the
// field that tells all rows apart.
const std::vector<PaginaBanco> &PaginasBanco()
{
    // Rows run in ascending bank code. The last field is the suffix for the name-building
    // functions: the first 237 row leaves it empty and so selects their special case, while the
    // second passes "Bradesco" and mostly gets names built by pattern. The suffix need not
    // resemble the page name: TabCitibank uses "Ctb" and TabUnibanco uses "Unb".
    static const std::vector<PaginaBanco> p = {
        {1, "TabBrasil", "Banco do Brasil", "pgFormaLancBB", {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"},
         "dbFormaLancamento", "BB"},
        {33, "TabSantander", "Santander", "pgFormaLancSantander",
         {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander", "TabIpvaSantander",
          "TabContasTributosComCodigoBarrasSantander"},
         "dbFormaLancamentoSantander", "Santander"},
        {41, "tabBanrisul", "Banrisul", "pgcBanrisulTipoDocumentos",
         {"tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"},
         "cmbBanrisulModalidade", "Banrisul"},
        {237, "TabBradesco", "Bradesco", "PageControl2",
         {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"}, "DBComboBox1", ""},
        {237, "TabBradescoCNAB240", "Bradesco", "pgFormaLancBradesco",
         {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
          "TabContasTributosComCodigoBarras", "TabPix"},
         "DBCBFormaLancamentoBradesco", "Bradesco"},
        {341, "TabItau", "Itaú", "pgFormaLancItau",
         {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"}, "dbFormaLancamentoItau",
         "Itau"},
        {356, "TabReal", "Banco Real", "pgFormaLancReal",
         {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"}, "dbFormaLancamentoReal", "Real"},
        {399, "TabHSBC", "HSBC", "PageControl3", {"TabSheet1", "TabSheet2"}, "DBComboBox2", "HSBC"},
        {409, "TabUnibanco", "Unibanco", "pgFormaLancUnb", {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"},
         "dbFormaLancamentoUnb", "Unb"},
        {422, "tabSafra", "Safra", "pgcSafraTipoDocumentos", {"tabSafraContaCorrente", "tabSafraTitulo"},
         "cmbSafraModalidade", "Safra"},
        {637, "tabSofisa", "Sofisa", "pgcSofisaTipoDocumentos",
         {"tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo",
          "tabSofisaPIX"},
         "cmbSofisaModalidade", "Sofisa"},
        {745, "TabCitibank", "CitiBank", "pgFormaLancCtb", {"TabCreditoCCCtb", "TabDupBancariaCtb"},
         "dbFormaLancamentoCtb", "Ctb"},
        {756, "TbSSicoob", "SICOOB", "PgCSicoob",
         {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"},
         "DBLkC_ModalidadeSicoob", "Sicoob"},
    };
    return p;
}

// Each row stands on its own and points to its container by name, so a control is moved to another
// sub-page by changing pai alone. Several rows share a column, for example FINALIDADE_DOC, because
// each bank page has its own control for the same field.
const std::vector<ControlePagina> &ControlesDasPaginas()
{
    // A container that is itself in this table comes before its children: pnlFilialCCCtb before
    // dbeFilialCitiBank, and pnlBanrisulPix before its three controls. Keep that order, so that
    // one pass from top to bottom meets the parent first. Labels pass an explicit nullptr as
    // column because the caption is the fifth field; rows that stop after pai get null for both.
    // RadioDados rows carry a column, while Radio rows have none and so are tied to no stored
    // field. A pai may also be a whole bank page, as TabSantander is for pnlObservacao.
    static const std::vector<ControlePagina> e = {
        // Banco do Brasil.
        {"rgTipoServicoBB", TipoControle::RadioDados, "TabCreditoCCBB", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlTipoServPagBB", TipoControle::Painel, "TabCreditoCCBB"},
        {"rgTipoServicoDupBB", TipoControle::RadioDados, "TabDupBancariaBB", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"ckPagFGTSBB", TipoControle::Check, "TabDupBancariaBB", "PAGAMENTO_FGTS", "Pagamento de FGTS"},
        // Santander.
        {"pnlTipoContaSantander", TipoControle::Painel, "TabCreditoCCSantander"},
        {"pnlCamaraCompensacaoSantander", TipoControle::Painel, "TabCreditoCCSantander"},
        {"pnlTipoServicoSantander", TipoControle::Painel, "TabCreditoCCSantander"},
        {"pnlObservacao", TipoControle::Painel, "TabSantander"},
        {"lblReferenciaTributoSantander", TipoControle::Rotulo, "TabTributoSantander", nullptr, "Número de Referência"},
        {"dbeReferenciaTributoSantander", TipoControle::Edit, "TabTributoSantander", "NUMERO_REFERENCIA_TRIBUTO"},
        // Itaú.
        {"pnlPagadorItau", TipoControle::Painel, "TabDupBancariaItau"},
        {"rgTipoServicoItau", TipoControle::RadioDados, "TabCreditoCCItau", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"rgTipoServicoDupItau", TipoControle::RadioDados, "TabDupBancariaItau", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlHonorarioItau", TipoControle::Painel, "TabTributoItau"},
        {"pnlCodigoPagamento", TipoControle::Painel, "TabTributoItau"},
        {"pnlNumReferenciaItau", TipoControle::Painel, "TabTributoItau"},
        {"cxTipoChave", TipoControle::RadioDados, "tbPIX", "TIPO_CHAVE", "Tipo de Chave"},
        {"lblChaveItau", TipoControle::Rotulo, "tbPIX", nullptr, "Chave PIX"},
        {"memoChave", TipoControle::Memo, "tbPIX", "CHAVE_PIX"},
        {"lblQRCodeItau", TipoControle::Rotulo, "tbPIX", nullptr, "PIX QR-CODE"},
        {"memoQRCode", TipoControle::Memo, "tbPIX", "PIX_QRCODE"},
        {"cxDBRG_itau_pix", TipoControle::RadioDados, "tbPIX", "FINALIDADE_DOC", "Tipo de Serviço"},
        // Banco Real.
        {"lblReferenciaTributo", TipoControle::Rotulo, "TabTributoReal", nullptr, "Número de Referência"},
        {"dbeReferenciaTributo", TipoControle::Edit, "TabTributoReal", "NUMERO_REFERENCIA_TRIBUTO"},
        {"pnlParcelaIpvaReal", TipoControle::Painel, "TabIpvaReal"},
        {"rgTipoServicoDupReal", TipoControle::RadioDados, "TabDupBancariaReal", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"ckPagFGTSReal", TipoControle::Check, "TabDupBancariaReal", "PAGAMENTO_FGTS", "Pagamento de FGTS"},
        // Unibanco.
        {"pnlTipoDocumentoTribUnb", TipoControle::Painel, "TabTributoUnb"},
        {"lblReferenciaTributoUnb", TipoControle::Rotulo, "TabTributoUnb", nullptr, "Número de Referência"},
        {"dbeReferenciaTributoUnb", TipoControle::Edit, "TabTributoUnb", "NUMERO_REFERENCIA_TRIBUTO"},
        {"psqCodPagGPSUnb", TipoControle::Botao, "TabTributoUnb"},
        {"rgCamaraCompensacaoUnb", TipoControle::RadioDados, "TabCreditoCCUnb", "CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"rgTipoServicoUnb", TipoControle::RadioDados, "TabCreditoCCUnb", "FINALIDADE_DOC", "Tipo de Serviço"},
        // Bradesco PAGFOR.
        {"Panel14", TipoControle::Painel, "TabDDA"},
        {"Edit1", TipoControle::Edit, "TabSheet_cc", "INSTRUCAO"},
        {"Label45", TipoControle::Rotulo, "TabSheet_cc", nullptr, "Tipo de Documento"},
        {"AdrockRadioGroup5", TipoControle::RadioDados, "TabSheet_cc", "TIPO_DOCUMENTO", "Tipo de Documento"},
        {"Label3", TipoControle::Rotulo, "TabSheet_cc", nullptr, "Hora Consulta Saldo"},
        {"AdrockDBDateTimeEdit1", TipoControle::Edit, "TabSheet_cc", "HORA_CONSULTA_SALDO"},
        {"AdrockRadioGroup2", TipoControle::RadioDados, "TabSheet_doc", "CAMPO_LIVRE", "Tipo DOC/TED"},
        {"AdrockRadioGroup3", TipoControle::RadioDados, "TabSheet_doc", "FINALIDADE_DOC", "Finalidade"},
        // A DOC to the same holder takes the title's own finality (bound to the title below).
        {"AdrockRadioGroup4", TipoControle::RadioDados, "TabSheet_doc", "FINALIDADE_DOC", "Finalidade"},
        {"Label2", TipoControle::Rotulo, "TabSheet_doc", nullptr, "Hora Consulta Saldo"},
        {"AdrockDBDateTimeEdit4", TipoControle::Edit, "TabSheet_doc", "HORA_CONSULTA_SALDO"},
        // HSBC.
        {"AdrockDBRadioGroup12", TipoControle::RadioDados, "TabSheet1", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"lblDBEdit3", TipoControle::Rotulo, "TabSheet1", nullptr, "Valor"},
        {"DBEdit3", TipoControle::Edit, "TabSheet1", "VALOR"},
        {"Label17", TipoControle::Rotulo, "TabSheet1", nullptr, "Código Pagamento INSS"},
        {"DBEdit11", TipoControle::Edit, "TabSheet1", "CODIGO_PARAMETRO_PAG_INSS"},
        {"DBText4", TipoControle::Texto, "TabSheet1", "DESCRICAO_PARAMETRO_PAG_INSS"},
        {"SpeedButton9", TipoControle::Botao, "TabSheet1"},
        {"DBEdit13", TipoControle::Edit, "TabSheet2", "CODIGO_BANCO_FORNECEDOR"},
        // Bradesco CNAB 240.
        {"rgTipoServicoBradesco", TipoControle::RadioDados, "TabCreditoCCBradesco", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"rgTipoServicoDupBradesco", TipoControle::RadioDados, "TabDupBancariaBradesco", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlHonorarioBradesco", TipoControle::Painel, "TabTributoBradesco"},
        {"pnlCodigoPagamentoBradesco", TipoControle::Painel, "TabTributoBradesco"},
        {"pnlNumReferenciaBradesco", TipoControle::Painel, "TabTributoBradesco"},
        {"cxDBRG_tipo_chave_pix", TipoControle::RadioDados, "TabPix", "TIPO_CHAVE", "Tipo de Chave"},
        {"lblChavePixBradesco", TipoControle::Rotulo, "TabPix", nullptr, "Chave PIX"},
        {"DBM_chave_pix", TipoControle::Memo, "TabPix", "CHAVE_PIX"},
        {"lblQRCodeBradesco", TipoControle::Rotulo, "TabPix", nullptr, "PIX QR-CODE"},
        {"DBM_pix_qrcode", TipoControle::Memo, "TabPix", "PIX_QRCODE"},
        {"cxDBRG_tipo_do_pagamento", TipoControle::RadioDados, "TabPix", "FINALIDADE_DOC", "Tipo de Pagamento"},
        {"rgTipoLayoutBradescoCtaTriComCodigoBarra", TipoControle::Radio, "TabContasTributosComCodigoBarras"},
        {"rgTipoLayoutSantanderCtaTriComCodigoBarra", TipoControle::Radio, "TabContasTributosComCodigoBarrasSantander"},
        // Citibank.
        {"pnlFilialCCCtb", TipoControle::Painel, "TabCreditoCCCtb"},
        {"dbeFilialCitiBank", TipoControle::Edit, "pnlFilialCCCtb", "CODIGO_FILIAL"},
        // Banrisul.
        {"rgpBanrisulCamaraCompensacao", TipoControle::RadioDados, "tabBanrisulContaCorrente", "CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"pnlBanrisulPix", TipoControle::Painel, "tabBanrisulContaCorrente"},
        {"ckb_Banrisul_tipo_chave_pix", TipoControle::RadioDados, "pnlBanrisulPix", "TIPO_CHAVE", "Tipo PIX"},
        {"lblBanrisulChavePix", TipoControle::Rotulo, "pnlBanrisulPix", nullptr, "Chave PIX"},
        {"edt_Banrisul_chave_pix", TipoControle::Edit, "pnlBanrisulPix", "CHAVE_PIX"},
        // SICOOB.
        {"RdGTipoLayoutTributosSicoob", TipoControle::Radio, "TbSContasTributosComCodigoBarrasSicoob"},
    };
    return e;
}

// Keyed by the nome used in ControlesDasPaginas. The two lists of a row are parallel: the text at
// position n belongs to the value at position n, so both must have the same length and be edited
// together.
const std::vector<ItensGrupo> &ItensDosGrupos()
{
    // Positions carry meaning only within one group. In rgTipoServicoItau position 2 is
    // "Fornecedores" with value "20", but in rgTipoServicoDupItau position 2 is "Tributos" with
    // value "22". Inserting an item in the middle shifts every later position, which matters to
    // rules that address items by position. Values are text, so leading zeros count: "01" in the
    // Bradesco group and "1" in the Unibanco group are different strings.
    static const std::vector<ItensGrupo> i = {
        {"rgTipoServicoBB", {"Pagamento Fornecedor", "Pagamento Diversos"}, {"20", "98"}},
        {"rgTipoServicoDupBB",
         {"Consulta de Tributos a pagar", "Pagamento de Contas, Tributos e Impostos", "Pagamento Benefícios",
          "Pagamentos Diversos"},
         {"14", "22", "90", "98"}},
        {"rgTipoServicoItau",
         {"Dividendos", "Debêntures", "Fornecedores", "Tributos", "Salários", "Fundos De Investimentos",
          "Sinistros De Seguros", "Despesas Viajante Em Trânsito", "Representantes Autorizados", "Benefícios",
          "Diversos"},
         {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}},
        {"rgTipoServicoDupItau", {"Pagamento Fornecedores", "Pagamentos Diversos", "Tributos"}, {"20", "98", "22"}},
        {"cxDBRG_itau_pix", {"Dividendos", "Debêntures", "Fornecedores"}, {"10", "15", "20"}},
        {"cxTipoChave", {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"}, {"01", "02", "03", "04"}},
        {"rgTipoServicoDupReal",
         {"Consulta de Tributos a pagar", "Pagamento de Contas, Tributos e Impostos", "Pagamento Benefícios",
          "Pagamentos Diversos"},
         {"14", "22", "90", "98"}},
        {"rgCamaraCompensacaoUnb", {"DOC", "TED", "TED Especial"}, {"1", "2", "8"}},
        {"rgTipoServicoUnb",
         {"Pagamento Salários", "Pagamento de Fornecedores", "Pagamento de Terceiros", "Seviços",
          "Ordem de Pagamento", "Cheque Administrativo"},
         {"1", "2", "3", "4", "7", "8"}},
        {"rgTipoServicoBradesco",
         {" Crédito em Conta", "Pagamento de Aluguel/Condomínio", "Pagamento de Duplicata/Títulos",
          "Pagamento de Dividendos", "Pagamento de Mensalidade Escolar", "Pagamento de Salários",
          "Pagamento a Fornecedores", "Operações de Câmbios/Fundos/Bolsa de Valores",
          "Repasse de Arrecadação/Pagamento de Tributos", "Transferência Internacional em Real",
          "DOC para Poupança", "DOC para Depósito Judicial", "Outros", "Pagamento de bolsa auxílio",
          "Remuneração à cooperado", "Pagamento de honorários", "Pagamento de prebenda"},
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17"}},
        {"rgTipoServicoDupBradesco", {"Pagamento Fornecedores", "Pagamentos Diversos", "Tributos"}, {"20", "98", "22"}},
        {"cxDBRG_tipo_chave_pix", {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"}, {"01", "02", "03", "04"}},
        {"cxDBRG_tipo_do_pagamento", {" Crédito em Conta", "Pagamento a Fornecedores"}, {"01", "07"}},
        {"AdrockRadioGroup5", {"Crédito em Conta", "Outros"}, {"05", "99"}},
        {"AdrockRadioGroup2", {"DOC", "TED CIP", "TED STR"}, {"D", "C", "S"}},
        {"AdrockRadioGroup4", {"Crédito em Conta Corrente", "DOC para Depósito Judicial"}, {"1", "12"}},
        {"AdrockDBRadioGroup12", {"Pagamento Fornecedor", "Tributos"}, {"20", "22"}},
        {"rgpBanrisulCamaraCompensacao", {"DOC", "TED", "PIX"}, {"700", "018", "009"}},
        {"ckb_Banrisul_tipo_chave_pix", {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"},
         {"01", "02", "03", "04", "05"}},
    };
    return i;
}

// The keys are the modalidade names from PaginasBanco. Nine of the thirteen pages have a list
// here; Banrisul, Safra, Sofisa and SICOOB do not, so a lookup with their control names finds
// nothing and value() yields an empty list.
const QHash<QString, QStringList> &ListasModalidade()
{
    // The lambda runs once, on the first call. It allows the hash to be filled step by step and
    // still end up const.
    static const QHash<QString, QStringList> l = [] {
        // Banco do Brasil's entries are not sorted by code: "11" comes after "31", at position 8
        // counting from 0. Find an entry by its code or its place in this list, and do not derive
        // one from the other.
        QHash<QString, QStringList> listas = {
            {"dbFormaLancamento",
             {"01|Crédito em Conta Corrente", "02|Crédito Administrativo", "03|DOC/TED - Documento de Crédito",
              "04|Cartão Salário", "05|Crédito em Conta Poupança", "10|OP à disposição",
              "30|Liquidação de Títulos do próprio Banco", "31|Pagamento de Títulos de outros Bancos",
              "11|Pagamento de Contas e Tributos com Código de Barras", "16|Tributo - DARF Normal",
              "17|Tributo - GPS (Guia da Previdência Social)", "18|Tributo - DARF Simples", "21|Tributo - DARJ",
              "22|Tributo - GARE-SP ICMS", "23|Tributo - GARE-SP DR", "24|Tributo - GARE-SP ITCMD"}},
        };
        // Pairs each list control with the table that fills it. A new fixed list needs a row here,
        // and its name must equal the page's modalidade in PaginasBanco or the lookup will miss
        // it.
        const std::pair<const char *, ListaFixa> fixas[] = {
            {"DBComboBox1", ListaFixa::Pagfor},
            {"DBComboBox2", ListaFixa::HSBC},
            {"dbFormaLancamentoReal", ListaFixa::Real},
            {"dbFormaLancamentoUnb", ListaFixa::Unibanco},
            {"dbFormaLancamentoCtb", ListaFixa::Citibank},
            {"dbFormaLancamentoItau", ListaFixa::Itau},
            {"dbFormaLancamentoSantander", ListaFixa::Santander},
            {"DBCBFormaLancamentoBradesco", ListaFixa::Bradesco240},
        };
        // Items are appended in table order without sorting or skipping, so position n in the
        // result is position n in the ListaFixa table. Code that maps a selected position back to
        // that table depends on this.
        for (const auto &[nome, lista] : fixas) {
            QStringList itens;
            // A null codigo becomes an empty code, giving "|text". The bar is therefore present in
            // every entry, and splitting at the first bar works with or without a code. The text
            // is decoded as UTF-8 because it may hold accented letters, which Latin-1 decoding
            // would garble.
            for (const ItemLista &item : ItensLista(lista))
                itens << QString::fromLatin1(item.codigo ? item.codigo : "") + QLatin1Char('|')
                             + QString::fromUtf8(item.texto);
            // insert replaces an existing entry with the same key, so a control name repeated in
            // fixas would keep only its last list.
            listas.insert(QString::fromLatin1(nome), itens);
        }
        return listas;
    }();
    return l;
}

// Builds the names from the suffix by pattern and handles the pages that depart from it. The
// suffix is not checked: an unknown one still yields well-formed names, which may match no
// control.
ContaPagina ContaDaPagina(const QString &sufixo)
{
    // This must come before the pattern below, which would turn an empty suffix into bare names
    // such as "dbAgForn". The values follow the field order of ContaPagina, so DBEdit20 is the
    // account and DBEdit12 its digit.
    if (sufixo.isEmpty()) // Bradesco PAGFOR
        return {"DBEdit19", "DBEdit4", "DBEdit5", "DBEdit20", "DBEdit12", "SpeedButton2", {}};
    // The numbers do not follow the field order: DBEdit9 is the agency digit and DBEdit8 the
    // account. Sorting them would swap the two.
    if (sufixo == QLatin1String("HSBC"))
        return {"DBEdit6", "DBEdit7", "DBEdit9", "DBEdit8", "DBEdit10", "SpeedButton8", {}};
    // These three pages name the supplier bank edit and its button "edt" or "btn", then the
    // suffix, then "BancoFornecedor". Their agency and account edits still follow the common
    // pattern.
    const bool listaDoBanco = sufixo == QLatin1String("Banrisul") || sufixo == QLatin1String("Safra")
                              || sufixo == QLatin1String("Sofisa");
    // Only the bank edit and the look-up button vary; the four names between them always take the
    // suffix. "Santander" gives dbeCodBancoFornSantander, dbAgFornSantander and
    // psqBancoSantander1. "Safra" gives edtSafraBancoFornecedor, dbAgFornSafra and
    // btnSafraBancoFornecedor. "BB" drops the suffix from the bank edit but keeps it in
    // psqBancoBB1, while "Bradesco" has a regular bank edit and a button without the final 1.
    ContaPagina c{sufixo == QLatin1String("BB")         ? QStringLiteral("dbeCodBancoForn")
            : sufixo == QLatin1String("Sicoob") ? QStringLiteral("DBEdit156")
            : listaDoBanco                      ? QString("edt" + sufixo + "BancoFornecedor")
                                                : QString("dbeCodBancoForn" + sufixo),
            "dbAgForn" + sufixo,
            "dbDigAgForn" + sufixo,
            "dbCcForn" + sufixo,
            "dbDigCcForn" + sufixo,
            sufixo == QLatin1String("Bradesco")     ? QStringLiteral("psqBancoBradesco")
            : sufixo == QLatin1String("Sicoob")   ? QStringLiteral("SpeedButton29")
            : listaDoBanco                      ? QString("btn" + sufixo + "BancoFornecedor")
                                                  : "psqBanco" + sufixo + "1",
            {}};
    // Only these two pages get label names; for the others the four strings stay empty, so test a
    // label for emptiness before looking it up. The index order is that of the edits: agency,
    // agency digit, account, account digit.
    if (sufixo == QLatin1String("Itau") || sufixo == QLatin1String("Bradesco")) {
        c.rotulos[0] = "lblAgForn" + sufixo;
        c.rotulos[1] = "lblDigAgForn" + sufixo;
        c.rotulos[2] = "lblContaForn" + sufixo;
        c.rotulos[3] = "lblDigContaForn" + sufixo;
    }
    return c;
}

// Explicit cases come first and the common pattern last. The listed pages differ in word order and
// even in capitals, "PnlSafraFavorecido" against "pnlSofisaFavorecido", so copy these names
// exactly and do not unify them.
FavorecidoPagina FavorecidoDaPagina(const QString &s)
{
    // Without this case the pattern at the end would produce names with no suffix, such as
    // "pnlFavorecido", for the PAGFOR page.
    if (s.isEmpty())
        return {"pnlFavorecidoPagfor", "DBEdit32", "pnlDadosFavorecidoPagfor", "rgTipoPessoaPagfor", "DBEdit33"};
    if (s == QLatin1String("Banrisul"))
        return {"PnlBanrisulFavorecido", "edtBanrisulFavorecido", "pnlDadosFavorecidoBanrisul",
                "rgTipoPessoaBanrisul", "edtBanrisulCnpjFavorecido"};
    // The data panel is irregular here too: PnlFavorecidoCPF_CNPJSicoob, where the other pages
    // start with pnlDadosFavorecido.
    if (s == QLatin1String("Sicoob"))
        return {"PnlFavorecidoSicoob", "edtSicoobFavorecido", "PnlFavorecidoCPF_CNPJSicoob", "rgTipoPessoaSicoob",
                "edtSicoobCnpjFavorecido"};
    if (s == QLatin1String("Safra"))
        return {"PnlSafraFavorecido", "edtSafraFavorecido", "pnlDadosFavorecidoSafra", "rgTipoPessoaSafra",
                "edtSafraCnpjFavorecido"};
    if (s == QLatin1String("Sofisa"))
        return {"pnlSofisaFavorecido", "edtSofisaFavorecido", "pnlDadosFavorecidoSofisa", "rgTipoPessoaSofisa",
                "edtSofisaCnpjFavorecido"};
    // The suffix goes at the end of all five names: "Itau" gives pnlFavorecidoItau,
    // dbeFavorecidoItau, pnlDadosFavorecidoItau, rgTipoPessoaItau and dbeCnpjFavorecidoItau.
    return {"pnlFavorecido" + s, "dbeFavorecido" + s, "pnlDadosFavorecido" + s, "rgTipoPessoa" + s,
            "dbeCnpjFavorecido" + s};
}

// Searches the name for each known fragment in turn and returns the caption of the first one
// found. The comparison is case-sensitive, which is why "PIX" and "Pix" have separate rows: tbPIX
// matches the first and TabPix the second.
QString LegendaSubPagina(const QString &nome)
{
    // Order decides the result, so longer fragments must precede shorter ones they contain.
    // TabContasTributosComCodigoBarrasSantander also contains "Tributo"; it gets the bar-code
    // caption only because that row is tested first. Put a new fragment ahead of any more general
    // one that its names would also match.
    static const std::pair<const char *, const char *> papeis[] = {
        {"ContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
        {"CreditoCC", "Crédito em Conta"},
        {"ContaCorrente", "Crédito em Conta"},
        {"DupBancaria", "Títulos (Boleto)"},
        {"Titulo", "Títulos (Boleto)"},
        {"TabTributo", "Tributos"},
        {"TbSTributo", "Tributos"},
        {"Tributo", "Tributos"},
        {"Ipva", "IPVA / DPVAT / Licenciamento"},
        {"PIX", "PIX"},
        {"Pix", "PIX"},
        {"TT", "Transferências"},
        {"TabSheet_cc", "Crédito em Conta Corrente"},
        {"TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
        {"TabSheet_terceiro", "Título de Terceiro (Boleto Bancário)"},
        {"TabSheet_ChequeOp", "Cheque OP - Ordem Pagamento"},
        {"TabDDA", "Rastreamento de Titulos (DDA)"},
        {"TabSheet1", "Crédito em Conta Corrente"},
        {"TabSheet2", "Liquidação de Títulos"},
    };
    for (const auto &[papel, legenda] : papeis)
        if (nome.contains(QLatin1String(papel)))
            return QString::fromUtf8(legenda);
    // A name with no known fragment becomes its own caption, so a new sub-page shows its control
    // name until a row is added for it.
    return nome;
}

// Returns eight names in a fixed order for whatever suffix is given, without checking that such
// panels exist.
QStringList PaineisTributo(const QString &s)
{
    // "Real" is the one exception, and only for the second name: its panel is plain
    // pnlDataExercicio, while "Itau" gives pnlDataExercicioItau. The other seven names take the
    // suffix for "Real" as well.
    return {"pnlFGTS" + s,
            s == QLatin1String("Real") ? QStringLiteral("pnlDataExercicio") : "pnlDataExercicio" + s,
            "pnlParcelaTributo" + s,
            "pnlReceitaTributo" + s,
            "pnlValorOutrasEntidades" + s,
            "pnlIeTributo" + s,
            "pnlDividaAtivaTributo" + s,
            "pnlTipoServicoTributo" + s};
}
