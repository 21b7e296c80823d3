#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Global_Form.h"
#include "modality/ListasFixas.h"
#include "framework/RolagemConteudo.h"
#include "modality/TamanhoJanela.h"
#include "payables/ModalidadesTitulo.h"
#include "banks/U_Banco.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QBoxLayout>
#include <QScreen>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;
using kv::db::DataSetState;

namespace {

// Adds a widget to its parent's layout, making one (rows for panels, columns for the rest).
template <class W>
W *poe(W *w)
{
    QWidget *pai = w->parentWidget();
    if (!pai->layout()) {
        if (qobject_cast<QFrame *>(pai) && !qobject_cast<QGroupBox *>(pai))
            new QHBoxLayout(pai);
        else
            new QVBoxLayout(pai);
    }
    pai->layout()->addWidget(w);
    return w;
}

enum class Tipo { Painel, Rotulo, Edit, EditDados, Memo, Radio, RadioDados, Check, Botao, Data, Texto };

// A control of a bank page: its name, kind, container (by name), bound column and caption.
struct Extra
{
    const char *nome;
    Tipo tipo;
    const char *pai;
    const char *campo = nullptr;
    const char *legenda = nullptr;
};

// The controls the set-up, the show steps and the payee lock name, page by page.
const std::vector<Extra> &extras()
{
    static const std::vector<Extra> e = {
        // Banco do Brasil.
        {"rgTipoServicoBB", Tipo::RadioDados, "TabCreditoCCBB", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlTipoServPagBB", Tipo::Painel, "TabCreditoCCBB"},
        {"rgTipoServicoDupBB", Tipo::RadioDados, "TabDupBancariaBB", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"ckPagFGTSBB", Tipo::Check, "TabDupBancariaBB", "PAGAMENTO_FGTS", "Pagamento de FGTS"},
        // Santander.
        {"pnlTipoContaSantander", Tipo::Painel, "TabCreditoCCSantander"},
        {"pnlCamaraCompensacaoSantander", Tipo::Painel, "TabCreditoCCSantander"},
        {"pnlTipoServicoSantander", Tipo::Painel, "TabCreditoCCSantander"},
        {"pnlObservacao", Tipo::Painel, "TabSantander"},
        {"lblReferenciaTributoSantander", Tipo::Rotulo, "TabTributoSantander", nullptr, "Número de Referência"},
        {"dbeReferenciaTributoSantander", Tipo::Edit, "TabTributoSantander", "NUMERO_REFERENCIA_TRIBUTO"},
        // Itaú.
        {"pnlPagadorItau", Tipo::Painel, "TabDupBancariaItau"},
        {"rgTipoServicoItau", Tipo::RadioDados, "TabCreditoCCItau", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"rgTipoServicoDupItau", Tipo::RadioDados, "TabDupBancariaItau", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlHonorarioItau", Tipo::Painel, "TabTributoItau"},
        {"pnlCodigoPagamento", Tipo::Painel, "TabTributoItau"},
        {"pnlNumReferenciaItau", Tipo::Painel, "TabTributoItau"},
        {"cxTipoChave", Tipo::RadioDados, "tbPIX", "TIPO_CHAVE", "Tipo de Chave"},
        {"lblChaveItau", Tipo::Rotulo, "tbPIX", nullptr, "Chave PIX"},
        {"memoChave", Tipo::Memo, "tbPIX", "CHAVE_PIX"},
        {"lblQRCodeItau", Tipo::Rotulo, "tbPIX", nullptr, "PIX QR-CODE"},
        {"memoQRCode", Tipo::Memo, "tbPIX", "PIX_QRCODE"},
        {"cxDBRG_itau_pix", Tipo::RadioDados, "tbPIX", "FINALIDADE_DOC", "Tipo de Serviço"},
        // Banco Real.
        {"lblReferenciaTributo", Tipo::Rotulo, "TabTributoReal", nullptr, "Número de Referência"},
        {"dbeReferenciaTributo", Tipo::Edit, "TabTributoReal", "NUMERO_REFERENCIA_TRIBUTO"},
        {"pnlParcelaIpvaReal", Tipo::Painel, "TabIpvaReal"},
        {"rgTipoServicoDupReal", Tipo::RadioDados, "TabDupBancariaReal", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"ckPagFGTSReal", Tipo::Check, "TabDupBancariaReal", "PAGAMENTO_FGTS", "Pagamento de FGTS"},
        // Unibanco.
        {"pnlTipoDocumentoTribUnb", Tipo::Painel, "TabTributoUnb"},
        {"lblReferenciaTributoUnb", Tipo::Rotulo, "TabTributoUnb", nullptr, "Número de Referência"},
        {"dbeReferenciaTributoUnb", Tipo::Edit, "TabTributoUnb", "NUMERO_REFERENCIA_TRIBUTO"},
        {"psqCodPagGPSUnb", Tipo::Botao, "TabTributoUnb"},
        {"rgCamaraCompensacaoUnb", Tipo::RadioDados, "TabCreditoCCUnb", "CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"rgTipoServicoUnb", Tipo::RadioDados, "TabCreditoCCUnb", "FINALIDADE_DOC", "Tipo de Serviço"},
        // Bradesco PAGFOR.
        {"Panel14", Tipo::Painel, "TabDDA"},
        {"Edit1", Tipo::Edit, "TabSheet_cc", "INSTRUCAO"},
        {"Label45", Tipo::Rotulo, "TabSheet_cc", nullptr, "Tipo de Documento"},
        {"AdrockRadioGroup5", Tipo::RadioDados, "TabSheet_cc", "TIPO_DOCUMENTO", "Tipo de Documento"},
        {"Label3", Tipo::Rotulo, "TabSheet_cc", nullptr, "Hora Consulta Saldo"},
        {"AdrockDBDateTimeEdit1", Tipo::Edit, "TabSheet_cc", "HORA_CONSULTA_SALDO"},
        {"AdrockRadioGroup2", Tipo::RadioDados, "TabSheet_doc", "CAMPO_LIVRE", "Tipo DOC/TED"},
        {"AdrockRadioGroup3", Tipo::RadioDados, "TabSheet_doc", "FINALIDADE_DOC", "Finalidade"},
        // A DOC to the same holder takes the title's own finality (bound to the title below).
        {"AdrockRadioGroup4", Tipo::RadioDados, "TabSheet_doc", "FINALIDADE_DOC", "Finalidade"},
        {"Label2", Tipo::Rotulo, "TabSheet_doc", nullptr, "Hora Consulta Saldo"},
        {"AdrockDBDateTimeEdit4", Tipo::Edit, "TabSheet_doc", "HORA_CONSULTA_SALDO"},
        // HSBC.
        {"AdrockDBRadioGroup12", Tipo::RadioDados, "TabSheet1", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"lblDBEdit3", Tipo::Rotulo, "TabSheet1", nullptr, "Valor"},
        {"DBEdit3", Tipo::Edit, "TabSheet1", "VALOR"},
        {"Label17", Tipo::Rotulo, "TabSheet1", nullptr, "Código Pagamento INSS"},
        {"DBEdit11", Tipo::Edit, "TabSheet1", "CODIGO_PARAMETRO_PAG_INSS"},
        {"DBText4", Tipo::Texto, "TabSheet1", "DESCRICAO_PARAMETRO_PAG_INSS"},
        {"SpeedButton9", Tipo::Botao, "TabSheet1"},
        {"DBEdit13", Tipo::Edit, "TabSheet2", "CODIGO_BANCO_FORNECEDOR"},
        // Bradesco CNAB 240.
        {"rgTipoServicoBradesco", Tipo::RadioDados, "TabCreditoCCBradesco", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"rgTipoServicoDupBradesco", Tipo::RadioDados, "TabDupBancariaBradesco", "FINALIDADE_DOC", "Tipo de Serviço"},
        {"pnlHonorarioBradesco", Tipo::Painel, "TabTributoBradesco"},
        {"pnlCodigoPagamentoBradesco", Tipo::Painel, "TabTributoBradesco"},
        {"pnlNumReferenciaBradesco", Tipo::Painel, "TabTributoBradesco"},
        {"cxDBRG_tipo_chave_pix", Tipo::RadioDados, "TabPix", "TIPO_CHAVE", "Tipo de Chave"},
        {"lblChavePixBradesco", Tipo::Rotulo, "TabPix", nullptr, "Chave PIX"},
        {"DBM_chave_pix", Tipo::Memo, "TabPix", "CHAVE_PIX"},
        {"lblQRCodeBradesco", Tipo::Rotulo, "TabPix", nullptr, "PIX QR-CODE"},
        {"DBM_pix_qrcode", Tipo::Memo, "TabPix", "PIX_QRCODE"},
        {"cxDBRG_tipo_do_pagamento", Tipo::RadioDados, "TabPix", "FINALIDADE_DOC", "Tipo de Pagamento"},
        {"rgTipoLayoutBradescoCtaTriComCodigoBarra", Tipo::Radio, "TabContasTributosComCodigoBarras"},
        {"rgTipoLayoutSantanderCtaTriComCodigoBarra", Tipo::Radio, "TabContasTributosComCodigoBarrasSantander"},
        // Citibank.
        {"pnlFilialCCCtb", Tipo::Painel, "TabCreditoCCCtb"},
        {"dbeFilialCitiBank", Tipo::Edit, "pnlFilialCCCtb", "CODIGO_FILIAL"},
        // Banrisul.
        {"rgpBanrisulCamaraCompensacao", Tipo::RadioDados, "tabBanrisulContaCorrente", "CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"pnlBanrisulPix", Tipo::Painel, "tabBanrisulContaCorrente"},
        {"ckb_Banrisul_tipo_chave_pix", Tipo::RadioDados, "pnlBanrisulPix", "TIPO_CHAVE", "Tipo PIX"},
        {"lblBanrisulChavePix", Tipo::Rotulo, "pnlBanrisulPix", nullptr, "Chave PIX"},
        {"edt_Banrisul_chave_pix", Tipo::Edit, "pnlBanrisulPix", "CHAVE_PIX"},
        // SICOOB.
        {"RdGTipoLayoutTributosSicoob", Tipo::Radio, "TbSContasTributosComCodigoBarrasSicoob"},
    };
    return e;
}

// Items (and stored values) of the choice groups the rules address by position.
struct Itens
{
    const char *nome;
    QStringList itens;
    QStringList valores;
};

const std::vector<Itens> &itensDosGrupos()
{
    static const std::vector<Itens> i = {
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

// The fixed modality lists, "code|text" in list order: Banco do Brasil's here, the other eight
// from the list tables their change handlers map positions with.
const QHash<QString, QStringList> &listasModalidade()
{
    static const QHash<QString, QStringList> l = [] {
        QHash<QString, QStringList> listas = {
            {"dbFormaLancamento",
             {"01|Crédito em Conta Corrente", "02|Crédito Administrativo", "03|DOC/TED - Documento de Crédito",
              "04|Cartão Salário", "05|Crédito em Conta Poupança", "10|OP à disposição",
              "30|Liquidação de Títulos do próprio Banco", "31|Pagamento de Títulos de outros Bancos",
              "11|Pagamento de Contas e Tributos com Código de Barras", "16|Tributo - DARF Normal",
              "17|Tributo - GPS (Guia da Previdência Social)", "18|Tributo - DARF Simples", "21|Tributo - DARJ",
              "22|Tributo - GARE-SP ICMS", "23|Tributo - GARE-SP DR", "24|Tributo - GARE-SP ITCMD"}},
        };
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
        for (const auto &[nome, lista] : fixas) {
            QStringList itens;
            for (const ItemLista &item : ItensLista(lista))
                itens << QString::fromLatin1(item.codigo ? item.codigo : "") + QLatin1Char('|')
                             + QString::fromUtf8(item.texto);
            listas.insert(QString::fromLatin1(nome), itens);
        }
        return listas;
    }();
    return l;
}

// Account controls of a bank page: supplier bank, agency, agency digit, account, account digit,
// the look-up button of the supplier bank, and the labels of the four account edits.
struct Conta
{
    QString banco, agencia, digAgencia, conta, digConta, pesquisa;
    QString rotulos[4];
};

Conta contaDoBanco(const QString &sufixo)
{
    if (sufixo.isEmpty()) // Bradesco PAGFOR
        return {"DBEdit19", "DBEdit4", "DBEdit5", "DBEdit20", "DBEdit12", "SpeedButton2", {}};
    if (sufixo == QLatin1String("HSBC"))
        return {"DBEdit6", "DBEdit7", "DBEdit9", "DBEdit8", "DBEdit10", "SpeedButton8", {}};
    const bool listaDoBanco = sufixo == QLatin1String("Banrisul") || sufixo == QLatin1String("Safra")
                              || sufixo == QLatin1String("Sofisa");
    Conta c{sufixo == QLatin1String("BB")         ? QStringLiteral("dbeCodBancoForn")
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
    if (sufixo == QLatin1String("Itau") || sufixo == QLatin1String("Bradesco")) {
        c.rotulos[0] = "lblAgForn" + sufixo;
        c.rotulos[1] = "lblDigAgForn" + sufixo;
        c.rotulos[2] = "lblContaForn" + sufixo;
        c.rotulos[3] = "lblDigContaForn" + sufixo;
    }
    return c;
}

// The payee-name and payee-data panels of a bank page and their edits.
struct Favorecido
{
    QString painelNome, editNome, painelDados, radioDados, editDocumento;
};

Favorecido favorecidoDoBanco(const QString &s)
{
    if (s.isEmpty())
        return {"pnlFavorecidoPagfor", "DBEdit32", "pnlDadosFavorecidoPagfor", "rgTipoPessoaPagfor", "DBEdit33"};
    if (s == QLatin1String("Banrisul"))
        return {"PnlBanrisulFavorecido", "edtBanrisulFavorecido", "pnlDadosFavorecidoBanrisul",
                "rgTipoPessoaBanrisul", "edtBanrisulCnpjFavorecido"};
    if (s == QLatin1String("Sicoob"))
        return {"PnlFavorecidoSicoob", "edtSicoobFavorecido", "PnlFavorecidoCPF_CNPJSicoob", "rgTipoPessoaSicoob",
                "edtSicoobCnpjFavorecido"};
    if (s == QLatin1String("Safra"))
        return {"PnlSafraFavorecido", "edtSafraFavorecido", "pnlDadosFavorecidoSafra", "rgTipoPessoaSafra",
                "edtSafraCnpjFavorecido"};
    if (s == QLatin1String("Sofisa"))
        return {"pnlSofisaFavorecido", "edtSofisaFavorecido", "pnlDadosFavorecidoSofisa", "rgTipoPessoaSofisa",
                "edtSofisaCnpjFavorecido"};
    return {"pnlFavorecido" + s, "dbeFavorecido" + s, "pnlDadosFavorecido" + s, "rgTipoPessoa" + s,
            "dbeCnpjFavorecido" + s};
}

// The caption of a sub-page, by the role its name carries.
QString legendaSubPagina(const QString &nome)
{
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
    return nome;
}

// The tax sub-page's panels of the six banks that have one.
QStringList paineisTributo(const QString &s)
{
    return {"pnlFGTS" + s,
            s == QLatin1String("Real") ? QStringLiteral("pnlDataExercicio") : "pnlDataExercicio" + s,
            "pnlParcelaTributo" + s,
            "pnlReceitaTributo" + s,
            "pnlValorOutrasEntidades" + s,
            "pnlIeTributo" + s,
            "pnlDividaAtivaTributo" + s,
            "pnlTipoServicoTributo" + s};
}

} // namespace

const std::vector<TF_Titulo_Pagar_Detalhe_Modalidade::PaginaBanco> &TF_Titulo_Pagar_Detalhe_Modalidade::Paginas()
{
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
    m_rolagem->setWidget(cliente);
    Panel1 = new Panel(cliente, QStringLiteral("Panel1"));
    poe(Panel1);
    poe(new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Banco")));
    DBEdit2 = poe(new DBEdit(Panel1, QStringLiteral("DBEdit2")));
    DBEdit2->bind(m_ds, QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBText2 = poe(new DBText(Panel1, QStringLiteral("DBText2")));
    DBText2->bind(m_ds, QStringLiteral("BANCO_MODALIDADE"));
    DBText2->SetColor(colors::navy());
    QFont negrito = DBText2->font();
    negrito.setBold(true);
    DBText2->setFont(negrito);
    SpeedButton6 = poe(new SpeedButton(Panel1, QStringLiteral("SpeedButton6"), QStringLiteral("...")));
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    DBEdit2->SetLookupButton(SpeedButton6);
    SpeedButton7 = poe(new SpeedButton(Panel1, QStringLiteral("SpeedButton7"), QStringLiteral("Bancos")));
    SpeedButton7->SetHint(QStringLiteral("Cadastrar Bancos"));
    SpeedButton7->OnClick = [this] { AbreCadastroBancos(this); };
    static_cast<QHBoxLayout *>(Panel1->layout())->addStretch();

    PageControl1 = poe(new PageControl(cliente, QStringLiteral("PageControl1")));
    criaPaginas();
    // The window is as large as the pages on screen, not as the largest it holds.
    TamanhoPelaPaginaAtual(*PageControl1);
    for (const PaginaBanco &p : Paginas())
        TamanhoPelaPaginaAtual(get<PageControl>(QString::fromLatin1(p.subPaginas)));
    PageControl1->OnPageChange = [this] {
        PaginaMostrada();
        ConfiguraTela();
    };
    ligaCredito();
    ligaLeitor();

    DBEdit1 = &get<DBEdit>(QStringLiteral("DBEdit1"));
    DBComboBox1 = &get<DBComboBox>(QStringLiteral("DBComboBox1"));
    DBComboBox2 = &get<DBComboBox>(QStringLiteral("DBComboBox2"));
    dbFormaLancamento = &get<DBComboBox>(QStringLiteral("dbFormaLancamento"));
    // These three lists change only by mouse.
    for (DBComboBox *lista : {DBComboBox1, DBComboBox2, dbFormaLancamento}) {
        lista->OnKeyDown = [](int &key, Qt::KeyboardModifiers) { key = 0; };
        lista->OnKeyPress = [](QChar &key) { key = QChar(); };
    }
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
    Q_EmpresaLocal.SQL().Add(QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"));

    // The Citibank branches, in this order.
    const std::pair<const char *, const char *> filiais[] = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"}, {"006", "RECIFE"},
        {"007", "SALVADOR"}, {"008", "BRASILIA"}, {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
    };
    QStringList selects;
    for (const auto &[codigo, filial] : filiais)
        selects << QStringLiteral("SELECT '%1' \"Código\", '%2' \"Filial\" FROM DUAL")
                       .arg(QString::fromLatin1(codigo), QString::fromUtf8(filial));
    SQL_FilialCitiBank = selects.join(QStringLiteral("\nUNION ALL\n"));
    SQL_Boleto = SQLBoletoModelo();

    // The boleto and collection controls of the pages, with their handlers.
    BoletoJanelaModalidade::Ligacao boleto;
    boleto.janela = this;
    boleto.dsLinha = m_ds;
    boleto.linha = [this] { return MainTable ? MainTable : &m_aba.Q_Titulo_Modalidade; };
    boleto.leiaute = [this] { return leiaute_pagfor; };
    boleto.dataEmissao = [this] {
        kv::db::DataSet *titulo = m_aba.titulo();
        kv::db::Field *emissao = titulo && titulo->Active() ? titulo->FindField(QStringLiteral("DATA_EMISSAO")) : nullptr;
        return emissao ? emissao->AsDate() : QDate();
    };
    boleto.configuraTela = [this] { ConfiguraTela(); };
    boleto.cadastraBancos = [this] { AbreCadastroBancos(this); };
    m_boleto = std::make_unique<BoletoJanelaModalidade>(boleto, SQL_Boleto);
    m_boleto->criaControles();

    // A PIX transfer's key is checked against its type before the save, whatever the bank.
    B_Grava->OnClick = [this] {
        if (MainTable && modalidade() == QLatin1String("45"))
            DBM_chave_pixExit();
        B_GravaClick();
    };

    auto herdado = OnShow;
    OnShow = [this, herdado] {
        // Each line opened says once what is wrong with its boleto layout.
        m_boleto->campos().EsqueceAvisos();
        FirstTabField = DBEdit2;
        MainTable = &m_aba.Q_Titulo_Modalidade;
        B_Novo->SetEnabled(true);
        if (MainTable->State() == DataSetState::Edit)
            leiaute_pagfor = texto("LEIAUTE_PAGFOR");
        c(QStringLiteral("pnlPagadorItau")).SetVisible(false);
        MostraTabBanco();
        try {
            if (herdado)
                herdado();
        } catch (const kv::EAbort &) {
            throw;
        } catch (...) {
        }
        FormShowModalidade();
        // Sized for the page it opens on and the screen it opens on.
        if (QScreen *tela = screen())
            AjustaTamanhoTela(tela->availableGeometry());
    };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTamanhoTela(const QRect &disponivel)
{
    // The page on screen may have changed since the layouts last asked: ask again, inside the
    // scroll area (whose content's layout does not reach the window's) and out.
    if (QLayout *conteudo = m_rolagem->widget()->layout()) {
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
    resize(TamanhoNaTela(sizeHint(), QSize(900, 620), disponivel, margens));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaginas()
{
    for (const PaginaBanco &p : Paginas()) {
        const QString s = QString::fromLatin1(p.sufixo);
        auto *pagina = new TabSheet(PageControl1, QString::fromLatin1(p.pagina), QString::fromUtf8(p.legenda));
        pagina->SetVisible(false);

        // The modality list: fixed items bound to the description, or the bank's database list.
        const QString nomeLista = QString::fromLatin1(p.modalidade);
        if (listasModalidade().contains(nomeLista)) {
            auto *lista = poe(new DBComboBox(pagina, nomeLista));
            QStringList textos;
            for (const QString &item : listasModalidade().value(nomeLista))
                textos << item.section(QLatin1Char('|'), 1);
            lista->SetItems(textos);
            lista->bind(m_ds, QStringLiteral("DESCRICAO_MODALIDADE"));
        } else {
            auto *lista = poe(new DBLookupComboBox(pagina, nomeLista));
            lista->bind(m_ds, QStringLiteral("MODALIDADE_PAGAMENTO"));
        }

        const Favorecido f = favorecidoDoBanco(s);
        auto *pnlNome = poe(new Panel(pagina, f.painelNome));
        poe(new Label(pnlNome, "lbl" + f.editNome, QStringLiteral("Favorecido")));
        poe(new DBEdit(pnlNome, f.editNome))->bind(m_ds, QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"));
        auto *pnlDados = poe(new Panel(pagina, f.painelDados));
        auto *pessoa = poe(new DBRadioGroup(pnlDados, f.radioDados, QStringLiteral("Tipo Pessoa")));
        pessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        pessoa->Values = {QStringLiteral("F"), QStringLiteral("J")};
        pessoa->bind(m_ds, QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
        poe(new Label(pnlDados, "lbl" + f.editDocumento, QStringLiteral("CNPJ/CPF")));
        poe(new DBEdit(pnlDados, f.editDocumento))->bind(m_ds, QStringLiteral("CNPJ_CPF_FAVORECIDO"));

        auto *sub = poe(new PageControl(pagina, QString::fromLatin1(p.subPaginas)));
        for (const char *aba : p.abas)
            new TabSheet(sub, QString::fromLatin1(aba), legendaSubPagina(QString::fromLatin1(aba)));
        auto *credito = &get<TabSheet>(QString::fromLatin1(p.abas.front()));

        // The payee's account on the account sub-page.
        const Conta conta = contaDoBanco(s);
        auto *pnlConta = poe(new Panel(credito, "pnlConta" + (s.isEmpty() ? QStringLiteral("Pagfor") : s)));
        const std::pair<QString, const char *> campos[] = {
            {conta.banco, "CODIGO_BANCO_FORNECEDOR"},      {conta.agencia, "CODIGO_AGENCIA_FORNECEDOR"},
            {conta.digAgencia, "DIGITO_AGENCIA_FORNECEDOR"}, {conta.conta, "CONTA_CORRENTE_FORNECEDOR"},
            {conta.digConta, "DIGITO_CONTA_FORNECEDOR"},
        };
        const char *legendas[] = {"Banco", "Agência", "Dígito", "Conta", "Dígito"};
        for (int i = 0; i < 5; ++i) {
            const QString rotulo = i > 0 && !conta.rotulos[i - 1].isEmpty() ? conta.rotulos[i - 1]
                                                                            : "lbl" + campos[i].first;
            poe(new Label(pnlConta, rotulo, QString::fromUtf8(legendas[i])));
            poe(new DBEdit(pnlConta, campos[i].first))->bind(m_ds, QString::fromLatin1(campos[i].second));
            if (i == 0) {
                auto *pesquisa = poe(new SpeedButton(pnlConta, conta.pesquisa, QStringLiteral("...")));
                c(campos[i].first).SetLookupButton(pesquisa);
                poe(new DBText(pnlConta, "dbtBancoCredito" + (s.isEmpty() ? QStringLiteral("Pagfor") : s)))
                    ->bind(m_ds, QStringLiteral("BANCO_CREDITO"));
            }
        }

        // The bar-code entry on the boleto sub-page.
        QString abaBoleto;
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
            abaBoleto = QString::fromLatin1(p.abas[1]);
        }
        if (!abaBoleto.isEmpty()) {
            QWidget *boleto = &get<TabSheet>(abaBoleto);
            auto *layout = poe(new RadioGroup(boleto, rgLayout, QStringLiteral("Tipo")));
            layout->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
            layout->SetItemIndex(0);
            poe(new Edit(boleto, edtCodBar));
        }

        // The tax sub-page's panels.
        const QString abaTributo = "TabTributo" + s;
        if (findControl(abaTributo)) {
            QWidget *tributo = &get<TabSheet>(abaTributo);
            for (const QString &painel : paineisTributo(s)) {
                auto *pnl = poe(new Panel(tributo, painel));
                if (painel.startsWith(QLatin1String("pnlDataExercicio")))
                    poe(new Label(pnl, s == QLatin1String("Real") ? QStringLiteral("lblExercicio") : "lblExercicio" + s,
                                  QStringLiteral("Exercício")));
            }
        }
    }

    // The page's own controls.
    for (const Extra &e : extras()) {
        QWidget *pai = control(QString::fromLatin1(e.pai)).widget();
        const QString nome = QString::fromLatin1(e.nome);
        const QString legenda = e.legenda ? QString::fromUtf8(e.legenda) : QString();
        const QString campo = e.campo ? QString::fromLatin1(e.campo) : QString();
        switch (e.tipo) {
        case Tipo::Painel: poe(new Panel(pai, nome)); break;
        case Tipo::Rotulo: poe(new Label(pai, nome, legenda)); break;
        case Tipo::Edit:
        case Tipo::EditDados: poe(new DBEdit(pai, nome))->bind(m_ds, campo); break;
        case Tipo::Memo: poe(new DBMemo(pai, nome))->bind(m_ds, campo); break;
        case Tipo::Radio: poe(new RadioGroup(pai, nome, legenda)); break;
        case Tipo::RadioDados: poe(new DBRadioGroup(pai, nome, legenda))->bind(m_ds, campo); break;
        case Tipo::Check: {
            auto *ck = poe(new DBCheckBox(pai, nome, legenda));
            ck->ValueChecked = QStringLiteral("1");
            ck->ValueUnchecked = QStringLiteral("0");
            ck->bind(m_ds, campo);
            break;
        }
        case Tipo::Botao: poe(new SpeedButton(pai, nome, QStringLiteral("..."))); break;
        case Tipo::Data: poe(new DBDateEdit(pai, nome))->bind(m_ds, campo); break;
        case Tipo::Texto: poe(new DBText(pai, nome))->bind(m_ds, campo); break;
        }
    }
    for (const Itens &i : itensDosGrupos()) {
        auto &grupo = get<DBRadioGroup>(QString::fromLatin1(i.nome));
        grupo.SetItems(i.itens);
        grupo.Values = i.valores;
    }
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
    auto *valorPagfor = poe(new Panel(&get<TabSheet>(QStringLiteral("TabBradesco")), QStringLiteral("pnlValorPagfor")));
    poe(new Label(valorPagfor, QStringLiteral("lblDBEdit1"), QStringLiteral("Valor")));
    poe(new DBEdit(valorPagfor, QStringLiteral("DBEdit1")))->bind(m_ds, QStringLiteral("VALOR"));
    static_cast<QHBoxLayout *>(valorPagfor->layout())->addStretch();
    // Captions beside their fields on the HSBC account page.
    QWidget *hsbc = c(QStringLiteral("TabSheet1")).widget();
    PoeEmLinha(*this, hsbc, {"lblDBEdit3", "DBEdit3"});
    PoeEmLinha(*this, hsbc, {"Label17", "DBEdit11", "SpeedButton9", "DBText4"});
    // The boleto's own bank on the HSBC boleto sub-page exits through its handler.
    for (Control *ctl : components()) {
        if (auto *aba = dynamic_cast<TabSheet *>(ctl))
            if (auto *l = qobject_cast<QVBoxLayout *>(aba->layout()))
                l->addStretch();
    }
    c(QStringLiteral("DBEdit13")).OnExit = [this] { DBEdit13Exit(); };
    c(QStringLiteral("DBEdit19")).OnExit = [this] { DBEdit19Exit(); };
    ligaListas();
    preencheTributos();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::preencheTributos()
{
    // What each panel of the tax sub-pages holds: the edit's name (before the bank suffix), the
    // line's column and the caption beside it.
    struct Campo
    {
        const char *painel, *edit, *coluna, *legenda;
    };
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
            if (s == QLatin1String("Real") && painel == QLatin1String("pnlDataExercicioReal"))
                painel = QStringLiteral("pnlDataExercicio");
            const QString edit = QString::fromLatin1(cp.edit) + s;
            // The Unibanco page has its revenue code beside the GPS code search.
            if (s == QLatin1String("Unb") && edit == QLatin1String("dbeCodReceitaTributoUnb"))
                continue;
            Control *pnl = findControl(painel);
            if (!pnl || findControl(edit))
                continue;
            if (cp.legenda)
                poe(new Label(pnl->widget(), "lbl" + edit, QString::fromUtf8(cp.legenda)));
            poe(new DBEdit(pnl->widget(), edit))->bind(m_ds, QString::fromLatin1(cp.coluna));
        }
    }

    for (const char *s : {"Santander", "Real", "Unb"}) {
        const QString sufixo = QLatin1String(s) == QLatin1String("Real") ? QString() : QString::fromLatin1(s);
        PoeEmLinha(*this, c("TabTributo" + QString::fromLatin1(s)).widget(),
                   {"lblReferenciaTributo" + sufixo, "dbeReferenciaTributo" + sufixo});
    }
    // Unibanco: the revenue code beside its GPS code search, and the GPS identifier type in the
    // panel that shows only for a GPS.
    QWidget *tributoUnb = c(QStringLiteral("TabTributoUnb")).widget();
    PoeEmLinha(*this, tributoUnb, {"lblCodReceitaUnb", "dbeCodReceitaUnb", "psqCodPagGPSUnb"});
    QWidget *tipoDocUnb = c(QStringLiteral("pnlTipoDocumentoTribUnb")).widget();
    if (!tipoDocUnb->layout())
        new QHBoxLayout(tipoDocUnb);
    for (const char *nome : {"lblTipoDocUnb", "dbeTipoDocUnb", "psqTipoDocUnb"}) {
        QWidget *w = c(QString::fromLatin1(nome)).widget();
        if (w->parentWidget() == tipoDocUnb)
            continue;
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
    const std::pair<const char *, const char *> paginasIpva[] = {
        {"TabIpvaSantander", "Santander"}, {"TabIpvaItau", "Itau"}, {"TabIpvaReal", "Real"}, {"TabIpvaBradeco", "Bradesco"}};
    for (const auto &[pagina, sufixo] : paginasIpva) {
        QWidget *aba = c(QString::fromLatin1(pagina)).widget();
        for (const Campo &cp : veiculo) {
            const QString edit = QString::fromLatin1(cp.edit) + QString::fromLatin1(sufixo);
            if (findControl(edit))
                continue;
            auto *linha = new Panel(aba, "pnl" + edit.mid(3));
            // Above the stretch that keeps the page's fields at its top.
            if (!aba->layout())
                (new QVBoxLayout(aba))->addStretch();
            auto *coluna = qobject_cast<QBoxLayout *>(aba->layout());
            const int n = coluna ? coluna->count() : 0;
            if (n > 0 && coluna->itemAt(n - 1)->spacerItem())
                coluna->insertWidget(n - 1, linha);
            else
                aba->layout()->addWidget(linha);
            poe(new Label(linha, "lbl" + edit, QString::fromUtf8(cp.legenda)));
            poe(new DBEdit(linha, edit))->bind(m_ds, QString::fromLatin1(cp.coluna));
            static_cast<QHBoxLayout *>(linha->layout())->addStretch();
        }
    }
    if (Control *parcela = findControl(QStringLiteral("pnlParcelaIpvaReal")); parcela && !findControl(QStringLiteral("dbeParcelaIpvaReal"))) {
        poe(new Label(parcela->widget(), QStringLiteral("lbldbeParcelaIpvaReal"), QStringLiteral("Parcela")));
        poe(new DBEdit(parcela->widget(), QStringLiteral("dbeParcelaIpvaReal")))
            ->bind(m_ds, QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"));
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const
{
    return MainTable && MainTable->State() == DataSetState::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::editandoLinha() const
{
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

kv::db::Field &TF_Titulo_Pagar_Detalhe_Modalidade::campo(const char *nome) const
{
    return m_aba.Q_Titulo_Modalidade.FieldByName(QString::fromLatin1(nome));
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::texto(const char *nome) const
{
    return campo(nome).AsString();
}

int TF_Titulo_Pagar_Detalhe_Modalidade::bancoModalidade() const
{
    const kv::db::Field &f = campo("CODIGO_BANCO_MODALIDADE");
    return f.IsNull() ? 0 : int(f.AsInteger());
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::modalidade() const
{
    return texto("MODALIDADE_PAGAMENTO");
}

TabSheet *TF_Titulo_Pagar_Detalhe_Modalidade::PaginaDoBanco(int banco, const QString &leiaute) const
{
    for (const PaginaBanco &p : Paginas()) {
        if (p.banco != banco)
            continue;
        if (banco == 237 && (leiaute == QLatin1String("CNAB 240")) != (QLatin1String(p.pagina) == QLatin1String("TabBradescoCNAB240")))
            continue;
        return &get<TabSheet>(QString::fromLatin1(p.pagina));
    }
    return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const bool aberta = MainTable && MainTable->Active();
    TabSheet *escolhida = aberta ? PaginaDoBanco(bancoModalidade(), leiaute_pagfor) : nullptr;
    for (const PaginaBanco &p : Paginas()) {
        TabSheet &pagina = get<TabSheet>(QString::fromLatin1(p.pagina));
        pagina.SetVisible(&pagina == escolhida);
    }
    if (escolhida) {
        PageControl1->SetActivePage(escolhida);
        PaginaMostrada();
    }
    V_ModalidadePagamento.clear();
    const int banco = aberta ? bancoModalidade() : 0;
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
        AbreConsultasBanco();
    ConfiguraTela();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PaginaMostrada()
{
    // The person-type groups of the Banco do Brasil and Banco Real pages read in a regular font.
    const TabSheet *ativa = PageControl1->ActivePage();
    const QString pessoa = !ativa                                     ? QString()
                           : ativa->Name() == QLatin1String("TabBrasil") ? QStringLiteral("rgTipoPessoaBB")
                           : ativa->Name() == QLatin1String("TabReal")   ? QStringLiteral("rgTipoPessoaReal")
                                                                          : QString();
    if (pessoa.isEmpty())
        return;
    QWidget *grupo = c(pessoa).widget();
    QFont fonte = grupo->font();
    fonte.setBold(false);
    grupo->setFont(fonte);
}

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
    c(QStringLiteral("TabPix")).SetVisible(false);
    SetaModalidadeBB();
    ConfiguraTela();

    // 13. A new line takes the supplier's registered account where it has none.
    if (q.State() == DataSetState::Insert)
        preencheContaDoFornecedor();

    // 14. A PIX transfer carries a key and no account; a PIX QR-code payment only the code.
    const QString mod = modalidade();
    if (mod == QLatin1String("45") || (mod == QLatin1String("47") && q.State() == DataSetState::Edit)) {
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            campo(nome).Clear();
        if (mod == QLatin1String("45"))
            campo("PIX_QRCODE").Clear();
        else {
            campo("TIPO_CHAVE").Clear();
            campo("CHAVE_PIX").Clear();
        }
    }

    // 15 to 18.
    const qint64 favorecido = titulo ? titulo->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger() : 0;
    B_AtualizaCadForn->SetEnabled(favorecido == 0);
    AbreLeitorCodBar();
    if (favorecido > 0)
        travaFavorecido();
    const kv::db::Field &bancoForn = campo("CODIGO_BANCO_FORNECEDOR");
    NovoCodBanco = bancoForn.IsNull() ? 0 : bancoForn.AsFloat();
    m_boleto->NovoCodBanco() = NovoCodBanco;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::preencheContaDoFornecedor()
{
    kv::db::DataSet *titulo = m_aba.titulo();
    if (!titulo)
        return;
    const QVariant fornecedor = titulo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
        {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
        {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
        {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"},
    };
    for (const auto &[linha, fornecedorColuna] : colunas) {
        try {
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
            if (edit->link().DataSource() != m_ds)
                continue;
            if (travados.contains(edit->link().DataField(), Qt::CaseInsensitive))
                edit->SetReadOnly(true);
            if (edit->ReadOnly())
                edit->SetColor(colors::btnFace());
        } else if (auto *grupo = dynamic_cast<DBRadioGroup *>(*it)) {
            if (grupo->link().DataSource() == m_ds
                && grupo->link().DataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
                grupo->SetReadOnly(true);
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    if (bancoModalidade() == 41) {
        const QString titulo = QStringLiteral(".:: Opção Não Disponível ::.");
        const auto &camara = get<DBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
        // The modality counts as PIX when its code is part of "45"; a line without a modality
        // is none (an empty text is part of every text), so PIX clearing refuses it.
        const QString mod = modalidade();
        const bool pix = !mod.isEmpty() && QStringLiteral("45").contains(mod);
        if (camara.ItemIndex() == 2 && !pix) {
            Dialogs::information(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                                "\"Transferências via PIX\""),
                                 titulo);
            kv::Abort();
        }
        if (pix) {
            const auto &tipo = get<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
            if (tipo.ItemIndex() < 0) {
                Dialogs::information(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                                    "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"),
                                     titulo);
                kv::Abort();
            }
            if (tipo.ItemIndex() < 4 && get<DBEdit>(QStringLiteral("edt_Banrisul_chave_pix")).Text().trimmed().isEmpty()) {
                Dialogs::information(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                                    "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"),
                                     titulo);
                kv::Abort();
            }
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
    auto *janela = createWindow<TF_Titulo_Pagar_Detalhe_Modalidade>(aba);
    F_Titulo_Pagar_Detalhe_Modalidade = janela;
    return std::unique_ptr<JanelaModalidade>(janela);
}
