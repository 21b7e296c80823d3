// Vehicles, fleet records, borders and customer sub-areas.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Rows run in ordinal name order, where capitals sort before lower case; a new member belongs at
// its sorted place, not at the end. Strings, nested records and arrays carry OptNil, so they may
// be missing or explicitly nil. Numbers, booleans and coded types normally carry Opt, so they may
// be missing but not nil. Readers must therefore keep an absent ValorValePedagio apart from one
// sent as 0. Both Pessoa members share one schema, so only the member name tells supplier from
// responsible party.
constexpr contracts::Member Proprietario_members[] = {
    {"CIOT", &contracts::xs::String, OptNil},
    {"FornecedorValePedagio", &Pessoa::type, OptNil},
    {"NumeroCompraValePedagio", &contracts::xs::String, OptNil},
    {"ResponsavelValePedagio", &Pessoa::type, OptNil},
    {"TipoTACVeiculo", &TipoProprietarioVeiculo, Opt},
    {"TransportadorTerceiro", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"ValorValePedagio", &contracts::xs::Decimal, Opt}};
}
// constinit makes the compiler reject this definition unless it can be built before any run-time
// initialisation. That matters because the tables point at each other across source files, where
// dynamic initialisation order is not fixed. The member array has static storage, so its address
// stays valid for the whole run, and the unnamed namespace keeps its name local to this source
// file.
constinit const contracts::SchemaType Proprietario::type
    = contracts::complexType<Proprietario>("Proprietario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, Proprietario_members);

namespace {
constexpr contracts::Member TipoComunicacaoRastreador_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TipoComunicacaoRastreador::type
    = contracts::complexType<TipoComunicacaoRastreador>("TipoComunicacaoRastreador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, TipoComunicacaoRastreador_members);

namespace {
// TipoVeiculo here is the same schema object that the vehicle record uses for its own TipoVeiculo,
// so a change to its permitted values affects brand and vehicle alike. Nothing in the tables
// requires the two values to agree.
constexpr contracts::Member Marca_members[] = {
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"TipoVeiculo", &TipoVeiculo, Opt}};
}
constinit const contracts::SchemaType Marca::type
    = contracts::complexType<Marca>("Marca", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, Marca_members);

namespace {
constexpr contracts::Member SegmentoVeiculo_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType SegmentoVeiculo::type
    = contracts::complexType<SegmentoVeiculo>("SegmentoVeiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, SegmentoVeiculo_members);

namespace {
// Two identifiers with different types sit side by side: CodigoIntegracao is text and can be nil,
// while CodigoInterno is an int and can only be left out.
constexpr contracts::Member TecnologiaRastreador_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoInterno", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TecnologiaRastreador::type
    = contracts::complexType<TecnologiaRastreador>("TecnologiaRastreador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, TecnologiaRastreador_members);

namespace {
// Marca, Modelo and Segmento are plain text in this record, whereas a vehicle holds Modelo and
// SegmentoVeiculo as nested records, so the two cannot share mapping code. DataAquisicao is also
// text: the schema accepts any string, and checking the date format is left to the code that uses
// it.
constexpr contracts::Member Equipamento_members[] = {
    {"AnoFabricacao", &contracts::xs::Int, Opt},
    {"AnoModelo", &contracts::xs::Int, Opt},
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CapacidadeTanque", &contracts::xs::Decimal, Opt},
    {"CentroResultado", &Embarcador_Financeiro_CentroResultado::type, OptNil},
    {"Chassi", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"Cor", &contracts::xs::String, OptNil},
    {"DataAquisicao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Hodometro", &contracts::xs::Decimal, Opt},
    {"Horimetro", &contracts::xs::Decimal, Opt},
    {"Marca", &contracts::xs::String, OptNil},
    {"Modelo", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"Renavan", &contracts::xs::String, OptNil},
    {"Segmento", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Equipamento::type
    = contracts::complexType<Equipamento>("Equipamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, Equipamento_members);

namespace {
// A vehicle reaches its structured brand through this record, by the path Modelo, then Marca. The
// vehicle's own DescricaoMarcaVeiculo is separate text, and no rule here keeps the two in step.
constexpr contracts::Member Modelo_members[] = {
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CodigoFIPE", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Marca", &Marca::type, OptNil},
    {"NumeroEixos", &contracts::xs::Int, Opt},
    {"PossuiArla32", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType Modelo::type
    = contracts::complexType<Modelo>("Modelo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, Modelo_members);

namespace {
// PossuiTagValePedagio and TipoTagValePedagio break the usual pattern for booleans and coded
// types: they are OptNil, so the flag has the states true, false, nil and missing. Array rows
// carry a fourth value with the short item name, such as Veiculo for Reboques, which differs from
// the dotted schema name of that type. RNTC precedes Reboques because capital N sorts before
// lower-case e. CapacidadeKG and CapacidadeM3 are ints, so 7.5 cannot be carried, while
// CapacidadeMaximaTanque is a decimal and can hold a fraction.
constexpr contracts::Member Embarcador_Frota_Veiculo_members[] = {
    {"Anexos", &ArrayOfAnexo, OptNil, "Anexo"},
    {"AnoFabricacao", &contracts::xs::Int, Opt},
    {"AnoModelo", &contracts::xs::Int, Opt},
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"CapacidadeKG", &contracts::xs::Int, Opt},
    {"CapacidadeM3", &contracts::xs::Int, Opt},
    {"CapacidadeMaximaTanque", &contracts::xs::Decimal, Opt},
    {"CentroResultado", &Embarcador_Financeiro_CentroResultado::type, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"Cor", &contracts::xs::String, OptNil},
    {"DataAquisicao", &contracts::xs::String, OptNil},
    {"DataRetiradaCtrn", &contracts::xs::String, OptNil},
    {"DataSuspensaoFim", &contracts::xs::String, OptNil},
    {"DataSuspensaoInicio", &contracts::xs::String, OptNil},
    {"DataValidadeGR", &contracts::xs::String, OptNil},
    {"DescricaoMarcaVeiculo", &contracts::xs::String, OptNil},
    {"DescricaoModeloVeiculo", &contracts::xs::String, OptNil},
    {"Equipamentos", &ArrayOfEquipamento, OptNil, "Equipamento"},
    {"GrupoPessoaSegmento", &GrupoPessoa::type, OptNil},
    {"KilometragemAtual", &contracts::xs::Int, Opt},
    {"MaxGross", &contracts::xs::Int, Opt},
    {"Modelo", &Modelo::type, OptNil},
    {"ModeloVeicular", &ModeloVeicular::type, OptNil},
    {"MotivoBloqueio", &contracts::xs::String, OptNil},
    {"Motoristas", &Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"NumeroCartaoValePedagio", &contracts::xs::String, OptNil},
    {"NumeroChassi", &contracts::xs::String, OptNil},
    {"NumeroContainer", &contracts::xs::String, OptNil},
    {"NumeroEquipamentoRastreador", &contracts::xs::String, OptNil},
    {"NumeroFrota", &contracts::xs::String, OptNil},
    {"NumeroMotor", &contracts::xs::String, OptNil},
    {"OrdemReboque", &contracts::xs::Int, Opt},
    {"Placa", &contracts::xs::String, OptNil},
    {"PossuiRastreador", &contracts::xs::Boolean, Opt},
    {"PossuiTagValePedagio", &contracts::xs::Boolean, OptNil},
    {"Proprietario", &Proprietario::type, OptNil},
    {"RNTC", &contracts::xs::String, OptNil},
    {"Reboques", &Embarcador_Frota_ArrayOfVeiculo, OptNil, "Veiculo"},
    {"Renavam", &contracts::xs::String, OptNil},
    {"SegmentoVeiculo", &SegmentoVeiculo::type, OptNil},
    {"Tara", &contracts::xs::Int, Opt},
    {"TaraContainer", &contracts::xs::Int, Opt},
    {"TecnologiaRastreador", &TecnologiaRastreador::type, OptNil},
    {"TipoCarroceria", &TipoCarroceria, Opt},
    {"TipoComunicacaoRastreador", &TipoComunicacaoRastreador::type, OptNil},
    {"TipoPropriedadeVeiculo", &TipoPropriedadeVeiculo, Opt},
    {"TipoRodado", &TipoRodado, Opt},
    {"TipoTagValePedagio", &ModoCompraValePedagioTarget, OptNil},
    {"TipoVeiculo", &TipoVeiculo, Opt},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"UF", &contracts::xs::String, OptNil},
    {"ValorContainerAverbacao", &contracts::xs::Decimal, Opt},
    {"XCampo", &contracts::xs::String, OptNil},
    {"XTexto", &contracts::xs::String, OptNil}};
}
// The schema name is dotted while the C++ name uses underscores, so one cannot be used to look up
// the other unchanged. Through Reboques this type contains an array of itself; code that walks
// schemas needs to remember visited types or it will never finish.
constinit const contracts::SchemaType Embarcador_Frota_Veiculo::type
    = contracts::complexType<Embarcador_Frota_Veiculo>("Embarcador.Frota.Veiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, Embarcador_Frota_Veiculo_members);

namespace {
// FronteiraOutroLado points back to this same type, which works because only the address of
// Fronteira::type is needed before its definition. OptNil lets a chain of borders end with a nil
// or missing value; a mandatory member would demand endless nesting.
constexpr contracts::Member Fronteira_members[] = {
    {"CodigoFronteiraEmbarcador", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"FronteiraOutroLado", &Fronteira::type, OptNil},
    {"Localidade", &Localidade::type, OptNil}};
}
constinit const contracts::SchemaType Fronteira::type
    = contracts::complexType<Fronteira>("Fronteira", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Logistica, Fronteira_members);

namespace {
// CodigoCliente is a double, unlike the int Codigo. Whole numbers stay exact up to
// 9007199254740992, but 9007199254740993 rounds to a neighbour, and formatting as text must avoid
// exponent notation if the digits matter.
constexpr contracts::Member SubareaCliente_members[] = {
    {"Area", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoCliente", &contracts::xs::Double, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"TipoSubarea", &TipoTipoSubareaCliente, Opt}};
}
constinit const contracts::SchemaType SubareaCliente::type
    = contracts::complexType<SubareaCliente>("SubareaCliente", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Logistica, SubareaCliente_members);

// The array schemas are defined last although the vehicle table already takes their addresses, so
// they rely on earlier declarations from the header. Those declarations also give these const
// objects external linkage. The item type is handed over as an lvalue, since a constinit
// initialiser may refer to another such object but may not read its contents.
constinit const contracts::SchemaType ArrayOfEquipamento = contracts::arrayType("ArrayOfEquipamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, *&Equipamento::type);
// This closes the loop with the vehicle type: the vehicle table points here and this array points
// back. Both halves hold references, so neither has to be built first.
constinit const contracts::SchemaType Embarcador_Frota_ArrayOfVeiculo = contracts::arrayType("Embarcador.Frota.ArrayOfVeiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Frota, *&Embarcador_Frota_Veiculo::type);
constinit const contracts::SchemaType ArrayOfSubareaCliente = contracts::arrayType("ArrayOfSubareaCliente", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Logistica, *&SubareaCliente::type);

} // namespace WSCargas
