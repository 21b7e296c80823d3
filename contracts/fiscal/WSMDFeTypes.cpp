// Types that only the MDF-e service unit brings to the schema, member for member.
#include "contracts/fiscal/WSMDFeSchema.h"

using namespace contracts::flags;

namespace WSMDFe {

namespace {
// Sits in an unnamed namespace because only the descriptor below needs it; it has static storage,
// so the descriptor can refer to it for the whole run.
constexpr contracts::Member CIOT_members[] = {
    {"CNPJCPFResponsavel", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil}};
}

// The template argument ties the descriptor to its C++ class, while the string is the schema name.
// Table and descriptor must both be constant-initialized, or constinit rejects the line.
constinit const contracts::SchemaType CIOT::type
    = contracts::complexType<CIOT>("CIOT", kUnit, ns::Dc_Dominio_ObjetosDeValor_MDFe, CIOT_members);

namespace {
// The flags follow the kind of type, here and in the other tables: numbers, dates, booleans and
// enumerations are Opt, while strings, arrays and complex types are OptNil. A fourth field names
// the item element of an array, so ChavesDeCTe wraps elements called string and ProtocolosDeCTe
// wraps elements called int. DataEmissao is a string although DataAutorizacao is a DateTime.
constexpr contracts::Member MDFe_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"ChavesDeCTe", &WSCargas::ArrayOfstring, OptNil, "string"},
    {"DataAutorizacao", &contracts::xs::DateTime, Opt},
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"PDF", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"ProtocoloAutorizacao", &contracts::xs::String, OptNil},
    {"ProtocolosDeCTe", &WSCargas::ArrayOfint, OptNil, "int"},
    {"Serie", &contracts::xs::Int, Opt},
    {"StatusMDFe", &WSCargas::StatusMDFe, Opt},
    {"TransportadoraEmitente", &WSCargas::Embarcador_Pessoas_Empresa::type, OptNil},
    {"UFDestino", &contracts::xs::String, OptNil},
    {"UFOrigem", &contracts::xs::String, OptNil},
    {"XML", &contracts::xs::String, OptNil},
    {"XMLAutorizacao", &contracts::xs::String, OptNil}};
}

// Reached in three ways: as an item of ArrayOfMDFe, as Objeto of RetornoOfMDFeUBGeyIFJ and as a
// member of MDFeAquaviario. A change to the table affects all of them.
constinit const contracts::SchemaType MDFe::type
    = contracts::complexType<MDFe>("MDFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_MDFe, MDFe_members);

namespace {
// Entries run in alphabetical order, as in the other member tables; put a new one in its place.
// TransportadoraEmitente uses Dominio_ObjetosDeValor_Empresa here, but Embarcador_Pessoas_Empresa
// in MDFe, so the two are not interchangeable despite the equal name.
constexpr contracts::Member MDFeAquaviario_members[] = {
    {"Destino", &WSCargas::Localidade::type, OptNil},
    {"MDFe", &WSMDFe::MDFe::type, OptNil},
    {"Origem", &WSCargas::Localidade::type, OptNil},
    {"PortoDesembarque", &WSCargas::Porto::type, OptNil},
    {"PortoEmbarque", &WSCargas::Porto::type, OptNil},
    {"TerminaisDestino", &WSMDFe::ArrayOfTerminalPorto, OptNil, "TerminalPorto"},
    {"TerminaisOrigem", &WSMDFe::ArrayOfTerminalPorto, OptNil, "TerminalPorto"},
    {"TipoModalMDFe", &WSMDFe::TipoModalMDFe, Opt},
    {"TransportadoraEmitente", &WSCargas::Dominio_ObjetosDeValor_Empresa::type, OptNil},
    {"UsarDadosCTe", &contracts::xs::Boolean, Opt},
    {"UsarSeguroCTe", &contracts::xs::Boolean, Opt},
    {"Viagem", &WSCargas::Viagem::type, OptNil}};
}

constinit const contracts::SchemaType MDFeAquaviario::type
    = contracts::complexType<MDFeAquaviario>("MDFeAquaviario", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_MDFe, MDFeAquaviario_members);

namespace {
// ArrayOfCIOT and MDFe_ArrayOfValePedagio are defined further down. That works because the header
// declares them and the table takes only their addresses, which are constants whatever the order
// of definition. The item name is ValePedagio, without the prefix of the array's name.
constexpr contracts::Member MDFeManual_members[] = {
    {"ListaCIOT", &WSMDFe::ArrayOfCIOT, OptNil, "CIOT"},
    {"ListaValePedagio", &WSMDFe::MDFe_ArrayOfValePedagio, OptNil, "ValePedagio"},
    {"Motoristas", &WSCargas::Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"ProtocolosDasCargas", &WSCargas::ArrayOfint, OptNil, "int"},
    {"Veiculo", &WSCargas::Embarcador_Frota_Veiculo::type, OptNil}};
}

constinit const contracts::SchemaType MDFeManual::type
    = contracts::complexType<MDFeManual>("MDFeManual", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_MDFe, MDFeManual_members);

namespace {
// The member starts with a lower-case letter, unlike those of the other tables. XML names are
// case-sensitive, so do not align it with them.
constexpr contracts::Member ProtocoloMDFeManual_members[] = {
    {"protocoloMDFeManual", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType ProtocoloMDFeManual::type
    = contracts::complexType<ProtocoloMDFeManual>("ProtocoloMDFeManual", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_MDFe, ProtocoloMDFeManual_members);

namespace {
// Nothing in the schema ties NumeroTotalDeRegistro to the number of Itens, so do not take one for
// the other.
constexpr contracts::Member PaginacaoOfMDFeUBGeyIFJ_members[] = {
    {"Itens", &WSMDFe::ArrayOfMDFe, OptNil, "MDFe"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfMDFeUBGeyIFJ::type
    = contracts::complexType<PaginacaoOfMDFeUBGeyIFJ>("PaginacaoOfMDFeUBGeyIFJ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfMDFeUBGeyIFJ_members);

namespace {
// The four return tables of this file repeat the same five members and differ only in Objeto. A
// change to the common part has to be made in each.
constexpr contracts::Member RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSMDFe::PaginacaoOfMDFeUBGeyIFJ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU_members);

namespace {
// Objeto is the MDFe itself, with no page in between, as BuscarMDFePorProtocolo returns just one.
constexpr contracts::Member RetornoOfMDFeUBGeyIFJ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSMDFe::MDFe::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfMDFeUBGeyIFJ::type
    = contracts::complexType<RetornoOfMDFeUBGeyIFJ>("RetornoOfMDFeUBGeyIFJ", kUnit, ns::Dc_VEZ_WebService, RetornoOfMDFeUBGeyIFJ_members);

namespace {
// The protocol number arrives one level down, as protocoloMDFeManual inside Objeto, and Objeto may
// be absent or nil.
constexpr contracts::Member RetornoOfProtocoloMDFeManualUBGeyIFJ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSMDFe::ProtocoloMDFeManual::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfProtocoloMDFeManualUBGeyIFJ::type
    = contracts::complexType<RetornoOfProtocoloMDFeManualUBGeyIFJ>("RetornoOfProtocoloMDFeManualUBGeyIFJ", kUnit, ns::Dc_VEZ_WebService, RetornoOfProtocoloMDFeManualUBGeyIFJ_members);

namespace {
// Objeto is an enumeration here, hence Opt and not OptNil as in the other three return tables: it
// can be left out but is not marked nillable.
constexpr contracts::Member RetornoOfStatusMDFeCgwIm_SdB_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCargas::StatusMDFe, Opt},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfStatusMDFeCgwIm_SdB::type
    = contracts::complexType<RetornoOfStatusMDFeCgwIm_SdB>("RetornoOfStatusMDFeCgwIm_SdB", kUnit, ns::Dc_VEZ_WebService, RetornoOfStatusMDFeCgwIm_SdB_members);

// *& yields the item descriptor itself. Only its address may be used here, since the object is
// const but not constexpr and constinit would reject reading its value.
constinit const contracts::SchemaType ArrayOfCIOT = contracts::arrayType("ArrayOfCIOT", kUnit, ns::Dc_Dominio_ObjetosDeValor_MDFe, *&WSMDFe::CIOT::type);

// The array belongs to this unit, but its item descriptor comes from WSNFe and not from the alias
// in this namespace.
constinit const contracts::SchemaType MDFe_ArrayOfValePedagio = contracts::arrayType("MDFe.ArrayOfValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_MDFe, *&WSNFe::MDFe_ValePedagio::type);

// The item element's name is not given here; the member using the array supplies it, as Itens does
// with MDFe.
constinit const contracts::SchemaType ArrayOfMDFe = contracts::arrayType("ArrayOfMDFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_MDFe, *&WSMDFe::MDFe::type);

// One descriptor serves both TerminaisDestino and TerminaisOrigem.
constinit const contracts::SchemaType ArrayOfTerminalPorto = contracts::arrayType("ArrayOfTerminalPorto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, *&WSCargas::TerminalPorto::type);

namespace {
// These are the literal texts of the schema's enumeration, written without accents; a different
// spelling or case is a different value.
constexpr const char *TipoModalMDFe_values[] = {"Todos", "Rodoviario", "Aquaviario"};
}

// MDFeAquaviario_members already refers to this object by address, relying on the header's extern
// declaration.
constinit const contracts::SchemaType TipoModalMDFe = contracts::enumeration("TipoModalMDFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoModalMDFe_values);

} // namespace WSMDFe
