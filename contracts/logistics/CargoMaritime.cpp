// Maritime details of a cargo integration.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Describes the maritime records of a cargo as schema data fixed at compile time; nothing here
// runs as a function. Each record has a table whose rows give a member name, a schema type and
// flags, and a type object that joins the table to a C++ class, a schema name and a namespace.
// Rows follow ordinal name order, so DataETATransbordo stands before DataETSTransbordo, and a new
// member belongs in its place rather than at the end. Dates, Halal and Transbordo are plain
// strings, so the table itself fixes no date format and no true or false values.
constexpr contracts::Member DadosTransporteMaritimo_members[] = {
    {"CodigoContratoFOB", &contracts::xs::String, OptNil},
    {"CodigoIdentificacaoCarga", &contracts::xs::String, OptNil},
    {"CodigoNCM", &contracts::xs::String, OptNil},
    {"CodigoPortoCarregamentoTransbordo", &contracts::xs::String, OptNil},
    {"CodigoPortoDestinoTransbordo", &contracts::xs::String, OptNil},
    {"CodigoRota", &contracts::xs::String, OptNil},
    {"CodigoViagem", &contracts::xs::String, OptNil},
    {"DataBooking", &contracts::xs::String, OptNil},
    {"DataDepositoContainer", &contracts::xs::String, OptNil},
    {"DataETADestino", &contracts::xs::String, OptNil},
    {"DataETADestinoFinal", &contracts::xs::String, OptNil},
    {"DataETASegundaOrigem", &contracts::xs::String, OptNil},
    {"DataETASegundoDestino", &contracts::xs::String, OptNil},
    {"DataETATransbordo", &contracts::xs::String, OptNil},
    {"DataETSTransbordo", &contracts::xs::String, OptNil},
    {"DataRetiradaContainerDestino", &contracts::xs::String, OptNil},
    {"DescricaoIdentificacaoCarga", &contracts::xs::String, OptNil},
    {"DescricaoPortoCarregamentoTransbordo", &contracts::xs::String, OptNil},
    {"DescricaoPortoDestinoTransbordo", &contracts::xs::String, OptNil},
    {"FretePrepaid", &FretePrepaid, Opt},
    {"Halal", &contracts::xs::String, OptNil},
    {"Incoterm", &contracts::xs::String, OptNil},
    {"MensagemTransbordo", &contracts::xs::String, OptNil},
    {"MetragemCarga", &contracts::xs::String, OptNil},
    {"NomeNavioTransbordo", &contracts::xs::String, OptNil},
    {"NumeroBL", &contracts::xs::String, OptNil},
    {"NumeroViagem", &contracts::xs::String, OptNil},
    {"NumeroViagemTransbordo", &contracts::xs::String, OptNil},
    {"SegundaDataDeadLineCarga", &contracts::xs::String, OptNil},
    {"SegundaDataDeadLineDraf", &contracts::xs::String, OptNil},
    {"TipoEnvio", &contracts::xs::String, OptNil},
    {"Transbordo", &contracts::xs::String, OptNil}};
}
// The definition stands outside the unnamed namespace because a static member must be defined in a
// namespace that encloses its class. constinit makes the compiler reject the object if it would
// need setup at run time, so tables in other files can hold its address without depending on
// start-up order.
constinit const contracts::SchemaType DadosTransporteMaritimo::type
    = contracts::complexType<DadosTransporteMaritimo>("DadosTransporteMaritimo", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, DadosTransporteMaritimo_members);

namespace {
// Ordinal order puts the capital C before the small i, hence DataDeadLCarga ahead of DataDeadLine.
constexpr contracts::Member NavioViagem_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"DataDeadLCarga", &contracts::xs::String, OptNil},
    {"DataDeadLine", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType NavioViagem::type
    = contracts::complexType<NavioViagem>("NavioViagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, NavioViagem_members);

namespace {
// Pais is a string member here, not the Pais record with its integer CodigoPais, so swapping one
// for the other would change the contract.
constexpr contracts::Member PortoViagem_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Pais", &contracts::xs::String, OptNil},
    {"SiglaPais", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType PortoViagem::type
    = contracts::complexType<PortoViagem>("PortoViagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, PortoViagem_members);

namespace {
// Despachante, Especie, InLand and ViaTransporte have the same two rows, yet each keeps its own
// table, so a member added to one leaves the other three unchanged.
constexpr contracts::Member Despachante_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Despachante::type
    = contracts::complexType<Despachante>("Despachante", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, Despachante_members);

namespace {
constexpr contracts::Member Especie_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Especie::type
    = contracts::complexType<Especie>("Especie", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, Especie_members);

namespace {
constexpr contracts::Member InLand_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType InLand::type
    = contracts::complexType<InLand>("InLand", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, InLand_members);

namespace {
constexpr contracts::Member ViaTransporte_members[] = {
    {"Codigo", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
// The template argument and the quoted name are given separately: renaming the class does not
// change the schema name.
constinit const contracts::SchemaType ViaTransporte::type
    = contracts::complexType<ViaTransporte>("ViaTransporte", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, ViaTransporte_members);


} // namespace WSCargas
