// Root value objects of the transport-management schema: carrier company, branch, driver,
// municipality and customer, and the small reference records of the web-service namespace.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// A row gives a member name, the address of its type description and its flags. Rows stand in byte
// order of the names, upper case before lower: InscricaoEstadual precedes Inscricao_ST because 'E'
// (0x45) sorts before '_' (0x5F). Put a new row at its sorted place. Strings here carry OptNil,
// while numbers, booleans and the enumeration carry Opt; OptanteSimplesNacional is the exception,
// a Boolean with OptNil, so don't level it with its neighbours.
constexpr contracts::Member Dominio_ObjetosDeValor_Empresa_members[] = {
    {"ANTT", &contracts::xs::String, OptNil},
    {"Bairro", &contracts::xs::String, OptNil},
    {"CEP", &contracts::xs::String, OptNil},
    {"CNAE", &contracts::xs::String, OptNil},
    {"CNPJ", &contracts::xs::String, OptNil},
    {"CodigoIBGECidade", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Complemento", &contracts::xs::String, OptNil},
    {"Contato", &contracts::xs::String, OptNil},
    {"DataEmissaoANTT", &contracts::xs::String, OptNil},
    {"DataFinalCertificado", &contracts::xs::String, OptNil},
    {"DataInicialCertificado", &contracts::xs::String, OptNil},
    {"DataValidadeANTT", &contracts::xs::String, OptNil},
    {"Email", &contracts::xs::String, OptNil},
    {"EmailAdministrativo", &contracts::xs::String, OptNil},
    {"EmailContador", &contracts::xs::String, OptNil},
    {"Endereco", &contracts::xs::String, OptNil},
    {"Fax", &contracts::xs::String, OptNil},
    {"InscricaoEstadual", &contracts::xs::String, OptNil},
    {"Inscricao_ST", &contracts::xs::String, OptNil},
    {"NomeContador", &contracts::xs::String, OptNil},
    {"NomeFantasia", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"OptanteSimplesNacional", &contracts::xs::Boolean, OptNil},
    {"RazaoSocial", &contracts::xs::String, OptNil},
    {"Responsavel", &contracts::xs::String, OptNil},
    {"SenhaCertificado", &contracts::xs::String, OptNil},
    {"SerieCertificado", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::String, OptNil},
    {"StatusEmail", &contracts::xs::Boolean, Opt},
    {"StatusEmailAdministrativo", &contracts::xs::Boolean, Opt},
    {"StatusEmailContador", &contracts::xs::Boolean, Opt},
    {"Suframa", &contracts::xs::String, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"TelefoneContador", &contracts::xs::String, OptNil},
    {"TelefoneContato", &contracts::xs::String, OptNil},
    {"TipoInclusaoPedagioBaseCalculoICMS", &TipoInclusaoPedagioBaseCalculoICMS, Opt}};
}
// constinit makes the compiler reject this definition unless its initializer is a constant
// expression, so the description is complete before dynamic initializers in other files run. The
// name keeps its dotted path because the schema also has Embarcador_Pessoas_Empresa.
constinit const contracts::SchemaType Dominio_ObjetosDeValor_Empresa::type
    = contracts::complexType<Dominio_ObjetosDeValor_Empresa>("Dominio.ObjetosDeValor.Empresa", kUnit, ns::Dc_Dominio_ObjetosDeValor, Dominio_ObjetosDeValor_Empresa_members);

namespace {
// CNPJ comes before Codigo because 'N' (0x4E) sorts before 'o' (0x6F); a sort that ignores case
// would give the same result here, but not in the driver and customer tables.
constexpr contracts::Member Dominio_ObjetosDeValor_Filial_members[] = {
    {"CNPJ", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"NomeFantasia", &contracts::xs::String, OptNil},
    {"RazaoSocial", &contracts::xs::String, OptNil}};
}
// The table has to stand above this definition, which names it, and being in an unnamed namespace
// it can't be reached from another file. Embarcador_Filial_Filial is a different class with its
// own description.
constinit const contracts::SchemaType Dominio_ObjetosDeValor_Filial::type
    = contracts::complexType<Dominio_ObjetosDeValor_Filial>("Dominio.ObjetosDeValor.Filial", kUnit, ns::Dc_Dominio_ObjetosDeValor, Dominio_ObjetosDeValor_Filial_members);

namespace {
// CPF precedes Codigo only under byte order, as 'P' (0x50) is below 'o' (0x6F). Ativo and Excluir
// are separate booleans, so the table by itself doesn't bar a record that sets both.
constexpr contracts::Member Dominio_ObjetosDeValor_Motorista_members[] = {
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CPF", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"Excluir", &contracts::xs::Boolean, Opt},
    {"Nome", &contracts::xs::String, OptNil}};
}
// This object is also the item type of the array description at the end of the file.
// Embarcador_Carga_Motorista and WebService_Rest_Motorista are separate classes, so a member added
// here does not appear in them.
constinit const contracts::SchemaType Dominio_ObjetosDeValor_Motorista::type
    = contracts::complexType<Dominio_ObjetosDeValor_Motorista>("Dominio.ObjetosDeValor.Motorista", kUnit, ns::Dc_Dominio_ObjetosDeValor, Dominio_ObjetosDeValor_Motorista_members);

namespace {
// Pais and Regiao are nested records whose descriptions are defined in other files. Only their
// addresses are taken, which is a constant expression, so the table stays constexpr and doesn't
// depend on the order in which files are initialized.
constexpr contracts::Member Localidade_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"IBGE", &contracts::xs::Int, Opt},
    {"Pais", &Pais::type, OptNil},
    {"Regiao", &Regiao::type, OptNil},
    {"SiglaUF", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Localidade::type
    = contracts::complexType<Localidade>("Localidade", kUnit, ns::Dc_Dominio_ObjetosDeValor, Localidade_members);

namespace {
// Some types differ from what the names suggest: Localidade is an Int here and not the Localidade
// record, and Codigo is a Double where the other tables in this file use Int. Cidades and Subareas
// point at array descriptions and give the item name as a fourth value. Array and enumeration
// descriptions are plain objects, hence &TipoArea without ::type.
constexpr contracts::Member Cliente_members[] = {
    {"Area", &contracts::xs::String, OptNil},
    {"Bairro", &contracts::xs::String, OptNil},
    {"CEP", &contracts::xs::String, OptNil},
    {"CPFCNPJ", &contracts::xs::String, OptNil},
    {"Cidade", &contracts::xs::String, OptNil},
    {"Cidades", &ArrayOfanyType, OptNil, "anyType"},
    {"ClassificacaoPessoaCor", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Double, Opt},
    {"CodigoAtividade", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoPais", &contracts::xs::Int, Opt},
    {"Complemento", &contracts::xs::String, OptNil},
    {"DataCadastro", &contracts::xs::String, OptNil},
    {"DescricaoAtividade", &contracts::xs::String, OptNil},
    {"DescricaoPais", &contracts::xs::String, OptNil},
    {"Emails", &contracts::xs::String, OptNil},
    {"EmailsContador", &contracts::xs::String, OptNil},
    {"EmailsContato", &contracts::xs::String, OptNil},
    {"EmailsTransportador", &contracts::xs::String, OptNil},
    {"Endereco", &contracts::xs::String, OptNil},
    {"Exportacao", &contracts::xs::Boolean, Opt},
    {"IM", &contracts::xs::String, OptNil},
    {"InscricaoSuframa", &contracts::xs::String, OptNil},
    {"Latitude", &contracts::xs::Double, Opt},
    {"Localidade", &contracts::xs::Int, Opt},
    {"Longitude", &contracts::xs::Double, Opt},
    {"Nome", &contracts::xs::String, OptNil},
    {"NomeFantasia", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"NumeroDocumentoExportacao", &contracts::xs::String, OptNil},
    {"PontoTransbordo", &contracts::xs::Boolean, Opt},
    {"RGIE", &contracts::xs::String, OptNil},
    {"Raio", &contracts::xs::Int, Opt},
    {"RazaoSocial", &contracts::xs::String, OptNil},
    {"SalvarEndereco", &contracts::xs::Boolean, Opt},
    {"SiglaPais", &contracts::xs::String, OptNil},
    {"StatusEmails", &contracts::xs::Boolean, Opt},
    {"StatusEmailsContador", &contracts::xs::Boolean, Opt},
    {"StatusEmailsContato", &contracts::xs::Boolean, Opt},
    {"StatusEmailsTransportador", &contracts::xs::Boolean, Opt},
    {"Subareas", &ArrayOfSubareaCliente, OptNil, "SubareaCliente"},
    {"Telefone1", &contracts::xs::String, OptNil},
    {"Telefone2", &contracts::xs::String, OptNil},
    {"Tipo", &contracts::xs::String, OptNil},
    {"TipoArea", &TipoArea, Opt},
    {"UF", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Cliente::type
    = contracts::complexType<Cliente>("Cliente", kUnit, ns::Dc_Dominio_ObjetosDeValor, Cliente_members);

namespace {
// From here on the records belong to the WebService namespace, so a table moved up or down in the
// file must keep its own ns constant.
constexpr contracts::Member MesoRegiao_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType MesoRegiao::type
    = contracts::complexType<MesoRegiao>("MesoRegiao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService, MesoRegiao_members);

namespace {
// A table with one row is still an array, so it goes through the same complexType call as the long
// ones.
constexpr contracts::Member InformacoesAdicionais_members[] = {
    {"GlobalStatus", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType InformacoesAdicionais::type
    = contracts::complexType<InformacoesAdicionais>("InformacoesAdicionais", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService, InformacoesAdicionais_members);

namespace {
// The rows equal those of MesoRegiao, but each type has its own table, so one can gain a member
// without changing the other.
constexpr contracts::Member TipoDT_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TipoDT::type
    = contracts::complexType<TipoDT>("TipoDT", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService, TipoDT_members);

namespace {
constexpr contracts::Member UnidadeNegocio_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType UnidadeNegocio::type
    = contracts::complexType<UnidadeNegocio>("UnidadeNegocio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService, UnidadeNegocio_members);

namespace {
// The key here is Codigo, an Int with Opt, and not the CodigoIntegracao string that the
// neighbouring records use.
constexpr contracts::Member TipoPercurso_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TipoPercurso::type
    = contracts::complexType<TipoPercurso>("TipoPercurso", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService, TipoPercurso_members);

// `*&` yields the very object it is applied to, so the array refers to the driver description
// defined above and not to a second one. The extern declaration in the header gives this const
// variable external linkage; without it the name would be local to this file.
constinit const contracts::SchemaType Dominio_ObjetosDeValor_ArrayOfMotorista = contracts::arrayType("Dominio.ObjetosDeValor.ArrayOfMotorista", kUnit, ns::Dc_Dominio_ObjetosDeValor, *&Dominio_ObjetosDeValor_Motorista::type);

} // namespace WSCargas
