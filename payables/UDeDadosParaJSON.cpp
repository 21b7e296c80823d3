/*
 * Turns constant tables of field names into five global lists and frees them again.
 * InicializaUDeDadosParaJSON reads each table through one of two templates, which build a
 * ListaDeDadosParaJSON whose entries the list owns. Title and printing rows are keyed by dataset
 * column, while the other three lists are keyed by API field. Readers reach the lists through the
 * global pointers, which are null until InicializaUDeDadosParaJSON has run and null again after
 * FinalizaUDeDadosParaJSON.
 */
#include "payables/UDeDadosParaJSON.h"

TDeDadosParaJSON::TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet)
    , FNomeColunaAPI(ANomeColunaAPI)
    , FTipoDoCampoJSON(ATipoDoCampoJSon)
{
}

// Takes ownership of the entry and appends it without looking for an equal key. With duplicates,
// IndexOf answers the first one, so the later ones are reached by position through Strings and
// Objects.
void ListaDeDadosParaJSON::Add(const QString &chave, std::unique_ptr<TDeDadosParaJSON> entrada)
{
    m_linhas.emplace_back(chave, std::move(entrada));
}

// Scans from the front, so the earliest of several equal keys wins. In the title list "cep" finds
// CEP at index 9. Test for -1 before passing the result on: Strings and Objects use at(), which
// throws on an index out of range.
int ListaDeDadosParaJSON::IndexOf(const QString &chave) const
{
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        if (m_linhas[i].first.compare(chave, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Entries are destroyed one by one before the vector is cleared, so clear() only has null pointers
// and key strings left to drop. Count() is 0 afterwards and the list can be filled again.
void ListaDeDadosParaJSON::LiberaEntradas()
{
    for (auto &linha : m_linhas) {
        try {
            linha.second.reset();
        } catch (...) { // NOLINT(bugprone-empty-catch): one entry's failure never keeps the others
        }
    }
    m_linhas.clear();
}

namespace {

// Holds plain character pointers so that the tables stay constant data; the QStrings are made when
// a list is built.
struct Mapeamento
{
    const char *coluna; // also the key; empty where the entry has none
    const char *api;
    TJSONTipoCampo tipo;
};

// Row order becomes list order, so inserting a row shifts the index of those after it. VALOR is
// the one tpMoney row; the dates, the discount and the fine are declared tpString.
const Mapeamento Titulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

// Goes through the same template as the title rows, so its entry carries both the column and the
// API name.
const Mapeamento Impressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// The other three lists are keyed by the API field; their entries carry only the kind.
struct CampoApi
{
    // Ends up as the list key alone. Code that needs the field name takes it from Strings(i),
    // because NomeColunaAPI() of these entries is empty.
    const char *api;
    TJSONTipoCampo tipo;
};

const CampoApi Cedente[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

const CampoApi Conta[] = {
    {"ContaCodigoBanco", tpString},         {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},           {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},            {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString},  {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},     {"ContaImpressaoAtualizada", tpBoolean},
};

// Lookups ignore case but not spelling, so callers must use these names exactly as written here.
const CampoApi Convenio[] = {
    {"ConvenioNumero", tpString},           {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},         {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},       {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},                   {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},            {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},        {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// N is deduced from the array, so a row added to a table is picked up without a count to maintain.
template <std::size_t N>
std::unique_ptr<ListaDeDadosParaJSON> listaDeColunas(const Mapeamento (&linhas)[N])
{
    auto lista = std::make_unique<ListaDeDadosParaJSON>();
    for (const Mapeamento &m : linhas) {
        const QString coluna = QString::fromLatin1(m.coluna);
        lista->Add(coluna, std::make_unique<TDeDadosParaJSON>(coluna, QString::fromLatin1(m.api), m.tipo));
    }
    return lista;
}

template <std::size_t N>
std::unique_ptr<ListaDeDadosParaJSON> listaDaApi(const CampoApi (&linhas)[N])
{
    auto lista = std::make_unique<ListaDeDadosParaJSON>();
    for (const CampoApi &c : linhas)
        lista->Add(QString::fromLatin1(c.api), std::make_unique<TDeDadosParaJSON>(QString(), QString(), c.tipo));
    return lista;
}

// The null test lets this run before the lists were built, or twice in a row. Resetting the
// pointer afterwards is what allows a later build.
void libera(std::unique_ptr<ListaDeDadosParaJSON> &lista)
{
    if (!lista)
        return;
    lista->LiberaEntradas();
    lista.reset();
}

} // namespace

// CamposTituloJSON stands for the whole set in this test: while it is set, a further call changes
// nothing and pointers taken from the lists stay valid.
void InicializaUDeDadosParaJSON()
{
    // Built once per load of the module.
    if (CamposTituloJSON)
        return;
    CamposTituloJSON = listaDeColunas(Titulo);
    CamposImpressaoJSON = listaDeColunas(Impressao);
    CamposCedenteJSON = listaDaApi(Cedente);
    CamposContaJSON = listaDaApi(Conta);
    CamposConvenioJSON = listaDaApi(Convenio);
}

// Pointers obtained earlier from Objects() dangle after this call, so readers must be done with
// the lists first.
void FinalizaUDeDadosParaJSON()
{
    libera(CamposTituloJSON);
    libera(CamposImpressaoJSON);
    libera(CamposCedenteJSON);
    libera(CamposContaJSON);
    libera(CamposConvenioJSON);
}
