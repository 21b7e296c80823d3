// Parties, addresses, branches and access profiles.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Builds the schema of parties and of what hangs off them. Company and person records point to
// DadosBancarios and Endereco, Endereco leads on to Localidade and EnderecoDadosComplementares,
// and the branch record reuses Endereco. These links are addresses of type objects, so a table may
// name a type that is defined further down or in another file. The links also form a loop, since
// DadosBancarios points back to Pessoa, so code that follows member types must keep track of those
// it has visited. DataFim and DataInicio are DateTime members, unlike the string dates of the
// maritime records.
constexpr contracts::Member Certificado_members[] = {
    {"CertificadoAtivo", &contracts::xs::Boolean, Opt},
    {"DataFim", &contracts::xs::DateTime, Opt},
    {"DataInicio", &contracts::xs::DateTime, Opt}};
}
constinit const contracts::SchemaType Certificado::type
    = contracts::complexType<Certificado>("Certificado", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, Certificado_members);

namespace {
constexpr contracts::Member Banco_members[] = {
    {"CodigoBanco", &contracts::xs::String, OptNil},
    {"NomeBanco", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Banco::type
    = contracts::complexType<Banco>("Banco", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, Banco_members);

namespace {
// A row of array type carries a fourth value, the name of a single item: ModelosVeiculares holds
// items called ModeloVeicular. The scalar rows leave that value out. The quoted names are contract
// text, so changing the spelling of one renames the member.
constexpr contracts::Member GrupoPessoa_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"ModelosVeiculares", &ArrayOfModeloVeicular, OptNil, "ModeloVeicular"},
    {"TiposOperacaoes", &ArrayOfTipoOperacao, OptNil, "TipoOperacao"}};
}
constinit const contracts::SchemaType GrupoPessoa::type
    = contracts::complexType<GrupoPessoa>("GrupoPessoa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, GrupoPessoa_members);

namespace {
// Flags belong to the member, not to its type: Ativo is a Boolean with OptNil here, while the
// Boolean Ativo of the branch record has Opt. Check the flag when copying a row between tables.
// DadosBancarios and Endereco are defined below this table, which works because a row needs just
// their addresses.
constexpr contracts::Member Embarcador_Pessoas_Empresa_members[] = {
    {"Atividade", &contracts::xs::Int, Opt},
    {"Ativo", &contracts::xs::Boolean, OptNil},
    {"CNPJ", &contracts::xs::String, OptNil},
    {"Certificado", &Certificado::type, OptNil},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"DadosBancarios", &DadosBancarios::type, OptNil},
    {"Emails", &contracts::xs::String, OptNil},
    {"EmissaoDocumentosForaDoSistema", &contracts::xs::Boolean, Opt},
    {"Endereco", &Endereco::type, OptNil},
    {"IE", &contracts::xs::String, OptNil},
    {"InscricaoMunicipal", &contracts::xs::String, OptNil},
    {"InscricaoST", &contracts::xs::String, OptNil},
    {"LiberacaoParaPagamentoAutomatico", &contracts::xs::Boolean, Opt},
    {"NomeFantasia", &contracts::xs::String, OptNil},
    {"RNTRC", &contracts::xs::String, OptNil},
    {"RazaoSocial", &contracts::xs::String, OptNil},
    {"RegimeTributario", &RegimeTributario, Opt},
    {"SimplesNacional", &contracts::xs::Boolean, Opt}};
}
// The schema name has dots where the class name has underscores, as a C++ identifier cannot
// contain a dot. A rename has to be made in both spellings.
constinit const contracts::SchemaType Embarcador_Pessoas_Empresa::type
    = contracts::complexType<Embarcador_Pessoas_Empresa>("Embarcador.Pessoas.Empresa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, Embarcador_Pessoas_Empresa_members);

namespace {
// PortadorConta closes the loop: Pessoa has DadosBancarios, whose PortadorConta is again a Pessoa.
// It can be written because the row stores the address of Pessoa::type instead of nesting its
// description. TipoContaBanco is itself a schema object, so it is passed without ::type.
constexpr contracts::Member DadosBancarios_members[] = {
    {"Agencia", &contracts::xs::String, OptNil},
    {"Banco", &Banco::type, OptNil},
    {"DigitoAgencia", &contracts::xs::String, OptNil},
    {"NumeroConta", &contracts::xs::String, OptNil},
    {"PortadorConta", &Pessoa::type, OptNil},
    {"TipoContaBanco", &TipoContaBanco, Opt}};
}
constinit const contracts::SchemaType DadosBancarios::type
    = contracts::complexType<DadosBancarios>("DadosBancarios", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, DadosBancarios_members);

namespace {
// Flags vary within one type here: of the thirteen Boolean members, ExigeAgendamento, GerarCIOT,
// NaoEObrigatorioInformarNfeNaColeta and NaoExigePreenchimentoDeChecklistEntrega have OptNil and
// the other nine have Opt. Capitals sort before small letters, so CNAE comes before Cliente, and
// NaoEObrigatorioInformarNfeNaColeta before NaoEnviarParaDocsys. A sort that ignores case would
// move such rows.
constexpr contracts::Member Pessoa_members[] = {
    {"AdicionarComoOutroEndereco", &contracts::xs::Boolean, Opt},
    {"AtualizarEnderecoPessoa", &contracts::xs::Boolean, Opt},
    {"CNAE", &contracts::xs::String, OptNil},
    {"CPFCNPJ", &contracts::xs::String, OptNil},
    {"Cliente", &contracts::xs::Boolean, Opt},
    {"ClienteExterior", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::String, OptNil},
    {"CodigoAtividade", &contracts::xs::Int, Opt},
    {"CodigoCategoria", &contracts::xs::String, OptNil},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoDocumentoFornecedor", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"DadosBancarios", &DadosBancarios::type, OptNil},
    {"Email", &contracts::xs::String, OptNil},
    {"EmailFatura", &contracts::xs::String, OptNil},
    {"Endereco", &Endereco::type, OptNil},
    {"ExigeAgendamento", &contracts::xs::Boolean, OptNil},
    {"ExigirNumeroControleCliente", &contracts::xs::Boolean, Opt},
    {"ExigirNumeroNumeroReferenciaCliente", &contracts::xs::Boolean, Opt},
    {"Fornecedor", &contracts::xs::Boolean, Opt},
    {"GerarCIOT", &contracts::xs::Boolean, OptNil},
    {"GrupoPessoa", &GrupoPessoa::type, OptNil},
    {"IM", &contracts::xs::String, OptNil},
    {"InativarCliente", &contracts::xs::Boolean, Opt},
    {"IndicadorIE", &IndicadorIE, OptNil},
    {"MesoRegiao", &MesoRegiao::type, OptNil},
    {"NaoEObrigatorioInformarNfeNaColeta", &contracts::xs::Boolean, OptNil},
    {"NaoEnviarParaDocsys", &contracts::xs::Boolean, Opt},
    {"NaoExigePreenchimentoDeChecklistEntrega", &contracts::xs::Boolean, OptNil},
    {"NomeFantasia", &contracts::xs::String, OptNil},
    {"NumeroCUITRUIT", &contracts::xs::String, OptNil},
    {"NumeroCartaoCIOT", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"ParametroRateioFormulaExclusivo", &ParametroRateioFormula, Opt},
    {"RGIE", &contracts::xs::String, OptNil},
    {"RNTRC", &contracts::xs::String, OptNil},
    {"RaioEmMetros", &contracts::xs::Int, Opt},
    {"RazaoSocial", &contracts::xs::String, OptNil},
    {"RegimeTributario", &RegimeTributario, Opt},
    {"TipoEmissaoCTeDocumentosExclusivo", &TipoEmissaoCTeDocumentos, Opt},
    {"TipoFavorecidoCIOT", &TipoFavorecidoCIOT, OptNil},
    {"TipoPagamentoCIOT", &TipoPagamentoCIOT, OptNil},
    {"TipoPessoa", &TipoPessoa, Opt}};
}
constinit const contracts::SchemaType Pessoa::type
    = contracts::complexType<Pessoa>("Pessoa", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, Pessoa_members);

namespace {
// IBGELocalidadePolo is an integer while the two integration codes are strings. A string keeps
// leading zeros, but as an integer 0123 is the same value as 123, so the types are not
// interchangeable.
constexpr contracts::Member Regiao_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoIntegracaoLocalidadePolo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"IBGELocalidadePolo", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType Regiao::type
    = contracts::complexType<Regiao>("Regiao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Localidade, Regiao_members);

namespace {
constexpr contracts::Member Pais_members[] = {
    {"CodigoPais", &contracts::xs::Int, Opt},
    {"NomePais", &contracts::xs::String, OptNil},
    {"SiglaPais", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Pais::type
    = contracts::complexType<Pais>("Pais", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Localidade, Pais_members);

namespace {
// Endereco is a string member here, not the Endereco record, so this type ends the chain that
// starts at Endereco and adds no second loop.
constexpr contracts::Member EnderecoDadosComplementares_members[] = {
    {"Bairro", &contracts::xs::String, OptNil},
    {"Complemento", &contracts::xs::String, OptNil},
    {"Endereco", &contracts::xs::String, OptNil},
    {"NumeroLote", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType EnderecoDadosComplementares::type
    = contracts::complexType<EnderecoDadosComplementares>("EnderecoDadosComplementares", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Localidade, EnderecoDadosComplementares_members);

namespace {
// Cidade has the type Localidade, so the member name and the type name differ. Numero is a string
// and can hold a value such as 12A. Latitude and Longitude are strings too, so the schema type
// does not enforce a number or a decimal separator. EnderecoConcatenado is a member in its own
// right: nothing in the table derives it from Logradouro or Numero.
constexpr contracts::Member Endereco_members[] = {
    {"Bairro", &contracts::xs::String, OptNil},
    {"CEP", &contracts::xs::String, OptNil},
    {"CEPSemFormato", &contracts::xs::String, OptNil},
    {"Cidade", &Localidade::type, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoTelefonicoPais", &contracts::xs::String, OptNil},
    {"Complemento", &contracts::xs::String, OptNil},
    {"DDDTelefone", &contracts::xs::String, OptNil},
    {"DadosComplementares", &EnderecoDadosComplementares::type, OptNil},
    {"EnderecoConcatenado", &contracts::xs::String, OptNil},
    {"InscricaoEstadual", &contracts::xs::String, OptNil},
    {"Latitude", &contracts::xs::String, OptNil},
    {"Logradouro", &contracts::xs::String, OptNil},
    {"Longitude", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"Telefone2", &contracts::xs::String, OptNil},
    {"UF", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Endereco::type
    = contracts::complexType<Endereco>("Endereco", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Localidade, Endereco_members);

namespace {
// The address is the same Endereco type that people and companies use, so a member added there
// also shows up in branches and in each record that holds a branch.
constexpr contracts::Member Embarcador_Filial_Filial_members[] = {
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CNPJ", &contracts::xs::String, OptNil},
    {"CodigoAtividade", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Endereco", &Endereco::type, OptNil},
    {"TipoFilial", &TipoFilial, Opt}};
}
constinit const contracts::SchemaType Embarcador_Filial_Filial::type
    = contracts::complexType<Embarcador_Filial_Filial>("Embarcador.Filial.Filial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Filial, Embarcador_Filial_Filial_members);

namespace {
// The end time comes before the start time because F sorts before I; the order of rows says
// nothing about time. Both are strings, so no time format is set here.
constexpr contracts::Member PerfilAcesso_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"HorarioFinalAcesso", &contracts::xs::String, OptNil},
    {"HorarioInicioAcesso", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"Situacao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType PerfilAcesso::type
    = contracts::complexType<PerfilAcesso>("PerfilAcesso", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Usuarios, PerfilAcesso_members);

// The & and * cancel out, so the argument is simply the type object of the element. An array has
// no class of its own, which is why it is a plain object in the namespace and is named without
// ::type.
constinit const contracts::SchemaType ArrayOfDadosBancarios = contracts::arrayType("ArrayOfDadosBancarios", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Pessoas, *&DadosBancarios::type);

} // namespace WSCargas
