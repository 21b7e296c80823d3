// Result envelopes and pages of the transport-management services, and the arrays of
// built-in values.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

// The array types here are plain SchemaType objects, so the tables take their address directly
// (&ArrayOfstring), whereas class-backed types are reached through their static ::type. All three
// use ns::Arr, not the ns::Dc_VEZ_WebService of the envelopes and pages. constinit makes the build
// fail if an initialiser can't be evaluated at compile time, so these objects are ready before any
// dynamic initialiser in the program runs.
constinit const contracts::SchemaType ArrayOfstring = contracts::arrayType("ArrayOfstring", kUnit, ns::Arr, contracts::xs::String);
// xs:anyType is the root of the XML Schema type hierarchy, so declaring it as the item type puts
// no limit on what an item may contain. The other two arrays fix their items to one built-in type.
constinit const contracts::SchemaType ArrayOfanyType = contracts::arrayType("ArrayOfanyType", kUnit, ns::Arr, contracts::xs::AnyType);
// Items are xs:int, a signed 32-bit type, so an identifier above 2147483647 does not fit.
// PaginacaoOfint carries this array and names its items "int".
constinit const contracts::SchemaType ArrayOfint = contracts::arrayType("ArrayOfint", kUnit, ns::Arr, contracts::xs::Int);

namespace {
// Every envelope in this namespace repeats this shape: the same four members around an Objeto that
// holds the payload, with only Objeto's type, flags and item name changing. A change to the common
// members therefore has to be made in each Retorno table. Names are listed alphabetically, an
// order the page tables follow too. DataRetorno is a plain xs:string, so the schema itself imposes
// no date format on it.
constexpr contracts::Member RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfProtocolosVQbIXuKl::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
// The C++ class, the quoted schema name and the member table are three separate arguments that
// must agree. A table copied from a neighbouring envelope would still compile, since the tables
// share one element type, and would describe the wrong payload. The table has static storage
// duration, so its address stays valid for as long as this object exists.
constinit const contracts::SchemaType RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU_members);

namespace {
// A page pairs a slice of items with a total. The fourth value, "Protocolos", names the item
// inside the array; it is given where a member's type is an array and left out elsewhere.
// NumeroTotalDeRegistro is separate from Itens, so nothing in this table ties the total to the
// number of items present. As an xs:int it tops out at 2147483647.
constexpr contracts::Member PaginacaoOfProtocolosoGuvdyq5_members[] = {
    {"Itens", &Embarcador_Documentos_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
// This page and PaginacaoOfProtocolosVQbIXuKl have the same members and the same item name, and
// differ in the array behind Itens: Embarcador_Documentos_ArrayOfProtocolos here,
// WebService_Carga_ArrayOfProtocolos there. The suffix is what keeps the two schema names apart,
// so it can't be shortened.
constinit const contracts::SchemaType PaginacaoOfProtocolosoGuvdyq5::type
    = contracts::complexType<PaginacaoOfProtocolosoGuvdyq5>("PaginacaoOfProtocolosoGuvdyq5", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfProtocolosoGuvdyq5_members);

namespace {
// Objeto points to the page, not to the array, so a reader goes through two levels: Objeto, then
// Itens. No item name is given because the page is not itself an array; the name "Protocolos" sits
// in the page's own table.
constexpr contracts::Member RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfProtocolosoGuvdyq5::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
// The name is the page's name with 51p1vPsU added. The same ending appears on each envelope here
// whose Objeto is a page, and on none of the envelopes that carry an array or a single value.
constinit const contracts::SchemaType RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU>("RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU_members);

namespace {
// Even for a built-in item type the element name must be spelled out: the items are called "int",
// matching the XML Schema type name and not a business term.
constexpr contracts::Member PaginacaoOfint_members[] = {
    {"Itens", &ArrayOfint, OptNil, "int"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
// No suffix follows the name, unlike the pages whose items are business types. Its envelope does
// have one, so the two names can't be derived by simply adding or removing "RetornoOf".
constinit const contracts::SchemaType PaginacaoOfint::type
    = contracts::complexType<PaginacaoOfint>("PaginacaoOfint", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfint_members);

namespace {
// Objeto is optional and nillable, and so is Itens one level down. A reader has to allow for a
// missing or nil page as well as a page whose list is missing, nil or empty.
constexpr contracts::Member RetornoOfPaginacaoOfint51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfint::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfint51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfint51p1vPsU>("RetornoOfPaginacaoOfint51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfint51p1vPsU_members);

namespace {
// The array sits directly in Objeto, so the item name moves up into the envelope table and there
// is no total count. A caller sees just the items that were sent.
constexpr contracts::Member RetornoOfArrayOfDocumentacaooGuvdyq5_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfDocumentacao, OptNil, "Documentacao"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
// The double "o" in Documentacaoo is not a typing slip: the item is "Documentacao" and the suffix
// is oGuvdyq5, the same one that ends PaginacaoOfProtocolosoGuvdyq5. Removing a letter would
// change the schema name.
constinit const contracts::SchemaType RetornoOfArrayOfDocumentacaooGuvdyq5::type
    = contracts::complexType<RetornoOfArrayOfDocumentacaooGuvdyq5>("RetornoOfArrayOfDocumentacaooGuvdyq5", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfDocumentacaooGuvdyq5_members);

namespace {
// The page named here is defined further down. That works because only its address is taken, and
// the address of a static object is a constant expression even before its definition is reached.
// Tables can thus stand in any order as long as the header declares the types.
constexpr contracts::Member RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU>("RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU_members);

namespace {
// ArrayOfModeloVeicular supplies the type of the list and "ModeloVeicular" the name of each item.
// The two are separate arguments, so changing the array means checking the string as well.
constexpr contracts::Member PaginacaoOfModeloVeicularYCIsJlsP_members[] = {
    {"Itens", &ArrayOfModeloVeicular, OptNil, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfModeloVeicularYCIsJlsP::type
    = contracts::complexType<PaginacaoOfModeloVeicularYCIsJlsP>("PaginacaoOfModeloVeicularYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfModeloVeicularYCIsJlsP_members);

namespace {
// Objeto holds one WebService_Carga_Protocolos, with neither array nor page. Protocolos with this
// suffix appears in three envelope shapes: single here, as a bare array in
// RetornoOfArrayOfProtocolosVQbIXuKl, and paged in RetornoOfPaginacaoOfProtocolosVQbIXuKl. They
// are not interchangeable, because the nesting under Objeto differs.
constexpr contracts::Member RetornoOfProtocolosVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Protocolos::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfProtocolosVQbIXuKl::type
    = contracts::complexType<RetornoOfProtocolosVQbIXuKl>("RetornoOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfProtocolosVQbIXuKl_members);

namespace {
// CodigoMensagem and Status are optional but not nillable, while the two strings and Objeto may
// also be nil. An absent Status is therefore a different case from a Status of false, and code
// that treats them alike loses that distinction.
constexpr contracts::Member RetornoOfArrayOfCargaSituacaoVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaSituacao, OptNil, "CargaSituacao"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfCargaSituacaoVQbIXuKl::type
    = contracts::complexType<RetornoOfArrayOfCargaSituacaoVQbIXuKl>("RetornoOfArrayOfCargaSituacaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfCargaSituacaoVQbIXuKl_members);

namespace {
// The item name repeats the full business name from the array type. Misspelling it would not be
// caught by the compiler, since it is just a string.
constexpr contracts::Member RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaAgrupadaAguardandoIntegracao, OptNil, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl::type
    = contracts::complexType<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl>("RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl_members);

namespace {
// CargaIntegracao and CargaAgrupadaAguardandoIntegracao are carried by two distinct arrays in
// otherwise identical envelopes, so the choice of envelope fixes which item a caller gets.
constexpr contracts::Member RetornoOfArrayOfCargaIntegracaoVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaIntegracao, OptNil, "CargaIntegracao"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfCargaIntegracaoVQbIXuKl::type
    = contracts::complexType<RetornoOfArrayOfCargaIntegracaoVQbIXuKl>("RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfCargaIntegracaoVQbIXuKl_members);

namespace {
// The payload's C++ name carries the prefix WebService_Carga_, which the envelope's schema name
// leaves out. Look up the type through Objeto's pointer, not by cutting the envelope's name apart.
constexpr contracts::Member RetornoOfCargaCancelamentoVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_CargaCancelamento::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfCargaCancelamentoVQbIXuKl::type
    = contracts::complexType<RetornoOfCargaCancelamentoVQbIXuKl>("RetornoOfCargaCancelamentoVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfCargaCancelamentoVQbIXuKl_members);

namespace {
// AgrupamentoCarga is a class-backed type, hence ::type and no item name. Objeto is nillable, so
// an envelope can report a code and message with no grouping attached.
constexpr contracts::Member RetornoOfAgrupamentoCargaYCIsJlsP_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &AgrupamentoCarga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfAgrupamentoCargaYCIsJlsP::type
    = contracts::complexType<RetornoOfAgrupamentoCargaYCIsJlsP>("RetornoOfAgrupamentoCargaYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, RetornoOfAgrupamentoCargaYCIsJlsP_members);

namespace {
// "Retorno" in RetornoAlteracaoPedido belongs to the item's own name; the items are not envelopes.
// The result envelope is added one level up, by
// RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU.
constexpr contracts::Member PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H_members[] = {
    {"Itens", &ArrayOfRetornoAlteracaoPedido, OptNil, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::type
    = contracts::complexType<PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H>("PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H_members);

namespace {
// Refers ahead to the page defined two types below. Only its address enters this table, so none of
// the page's contents are read while the table is being built.
constexpr contracts::Member RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfValePedagioVQbIXuKl::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU>("RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU_members);

namespace {
// Carries the full WebService_Carga_Carga. RetornoOfCargapqvO6z3K has an almost identical name but
// a different payload type, so the suffix decides which of the two a service returns.
constexpr contracts::Member RetornoOfCargaVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Carga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfCargaVQbIXuKl::type
    = contracts::complexType<RetornoOfCargaVQbIXuKl>("RetornoOfCargaVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfCargaVQbIXuKl_members);

namespace {
// The array identifier has the WebService_Carga_ prefix, yet the item is named plain
// "ValePedagio". The prefix is part of the C++ identifier and must not be copied into the item
// name.
constexpr contracts::Member PaginacaoOfValePedagioVQbIXuKl_members[] = {
    {"Itens", &WebService_Carga_ArrayOfValePedagio, OptNil, "ValePedagio"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfValePedagioVQbIXuKl::type
    = contracts::complexType<PaginacaoOfValePedagioVQbIXuKl>("PaginacaoOfValePedagioVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfValePedagioVQbIXuKl_members);

namespace {
// Reading down from here gives Objeto, then Itens, then each "RetornoAlteracaoPedido". The outer
// Status and CodigoMensagem stand beside the whole page and not beside any one item.
constexpr contracts::Member RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU>("RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU_members);

namespace {
// The total for the listing is found at Objeto, then NumeroTotalDeRegistro. If Objeto is nil or
// absent there is no total to read, which is not the same as a total of zero.
constexpr contracts::Member RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfCarregamentoYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>("RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU_members);

namespace {
// Objeto is WebService_Carga_Resumo_Carga here, not the WebService_Carga_Carga used by
// RetornoOfCargaVQbIXuKl. Swapping the two pointers would compile, as both are addresses of
// SchemaType objects.
constexpr contracts::Member RetornoOfCargapqvO6z3K_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_Resumo_Carga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfCargapqvO6z3K::type
    = contracts::complexType<RetornoOfCargapqvO6z3K>("RetornoOfCargapqvO6z3K", kUnit, ns::Dc_VEZ_WebService, RetornoOfCargapqvO6z3K_members);

namespace {
// Items are named "string", after the built-in type. The array itself belongs to ns::Arr while
// this envelope belongs to ns::Dc_VEZ_WebService, so the two types live in different namespaces.
constexpr contracts::Member RetornoOfArrayOfstringuHEDJ7Dj_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfstring, OptNil, "string"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
// This name has a suffix although its items are built-in strings, unlike RetornoOfstring and
// RetornoOfint. Having a built-in payload is not enough to predict an unsuffixed name.
constinit const contracts::SchemaType RetornoOfArrayOfstringuHEDJ7Dj::type
    = contracts::complexType<RetornoOfArrayOfstringuHEDJ7Dj>("RetornoOfArrayOfstringuHEDJ7Dj", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfstringuHEDJ7Dj_members);

namespace {
// The suffix differs from that of RetornoOfCargaCancelamentoVQbIXuKl, so don't assume the items
// are the same type as that envelope's single WebService_Carga_CargaCancelamento; follow
// ArrayOfCargaCancelamento to find out.
constexpr contracts::Member RetornoOfArrayOfCargaCancelamentog6I2ue_Sm_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCargaCancelamento, OptNil, "CargaCancelamento"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfCargaCancelamentog6I2ue_Sm::type
    = contracts::complexType<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm>("RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm_members);

namespace {
// Holds one CarregamentoPreCarga. The paged listing of Carregamento is a separate type with its
// own envelope, and the two payloads share no table.
constexpr contracts::Member RetornoOfCarregamentoPreCargaYCIsJlsP_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &CarregamentoPreCarga::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfCarregamentoPreCargaYCIsJlsP::type
    = contracts::complexType<RetornoOfCarregamentoPreCargaYCIsJlsP>("RetornoOfCarregamentoPreCargaYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, RetornoOfCarregamentoPreCargaYCIsJlsP_members);

namespace {
// The array form of a load result: items named "Carga", with no page and no total. A single load
// uses RetornoOfCargaVQbIXuKl, where the object sits straight under Objeto.
constexpr contracts::Member RetornoOfArrayOfCargaVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfCarga, OptNil, "Carga"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfCargaVQbIXuKl::type
    = contracts::complexType<RetornoOfArrayOfCargaVQbIXuKl>("RetornoOfArrayOfCargaVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfCargaVQbIXuKl_members);

namespace {
// Objeto loses the nillable flag here because the payload is a plain xs:int. A missing number can
// be shown just by leaving Objeto out, and 0 remains an ordinary value. For example, an envelope
// with Objeto 0 has a result, while one without Objeto has none.
constexpr contracts::Member RetornoOfint_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::Int, Opt},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfint::type
    = contracts::complexType<RetornoOfint>("RetornoOfint", kUnit, ns::Dc_VEZ_WebService, RetornoOfint_members);

namespace {
// Objeto and Status are both xs:boolean but separate members: one is the payload, the other
// belongs to the envelope. An envelope can hold Status true with Objeto false, so reading one in
// place of the other gives a wrong answer without any type error.
constexpr contracts::Member RetornoOfboolean_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::Boolean, Opt},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfboolean::type
    = contracts::complexType<RetornoOfboolean>("RetornoOfboolean", kUnit, ns::Dc_VEZ_WebService, RetornoOfboolean_members);

namespace {
// A string payload keeps the nillable flag, unlike int and boolean. Objeto can therefore be
// absent, nil or an empty string, three forms the schema tells apart.
constexpr contracts::Member RetornoOfstring_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfstring::type
    = contracts::complexType<RetornoOfstring>("RetornoOfstring", kUnit, ns::Dc_VEZ_WebService, RetornoOfstring_members);

namespace {
// Points back to the page declared earlier, whose table supplies the item name "ModeloVeicular".
// Adding an item name here would be out of place, as Objeto's type is a page.
constexpr contracts::Member RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfModeloVeicularYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>("RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU_members);

namespace {
// Itens may be nil or absent independently of NumeroTotalDeRegistro, because each member carries
// its own flags. A total can thus appear without a list.
constexpr contracts::Member PaginacaoOfTipoOperacaoYCIsJlsP_members[] = {
    {"Itens", &ArrayOfTipoOperacao, OptNil, "TipoOperacao"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfTipoOperacaoYCIsJlsP::type
    = contracts::complexType<PaginacaoOfTipoOperacaoYCIsJlsP>("PaginacaoOfTipoOperacaoYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfTipoOperacaoYCIsJlsP_members);

namespace {
constexpr contracts::Member RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &PaginacaoOfTipoOperacaoYCIsJlsP::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU>("RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU_members);

namespace {
// Objeto is flagged Opt without nillable, as in the int and boolean envelopes.
// RetornoSolicitacaoCancelamento is also referenced without ::type and without an item name, so it
// follows neither the class-backed pattern nor the array pattern. Copying OptNil from a
// neighbouring table would let a nil value through where the schema now excludes it.
constexpr contracts::Member RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &RetornoSolicitacaoCancelamento, Opt},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::type
    = contracts::complexType<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kUnit, ns::Dc_VEZ_WebService, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX_members);

namespace {
// WebService_Carga_ArrayOfProtocolos is shared with RetornoOfArrayOfProtocolosVQbIXuKl, so a
// change to that array reaches both the paged and the unpaged result.
constexpr contracts::Member PaginacaoOfProtocolosVQbIXuKl_members[] = {
    {"Itens", &WebService_Carga_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfProtocolosVQbIXuKl::type
    = contracts::complexType<PaginacaoOfProtocolosVQbIXuKl>("PaginacaoOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfProtocolosVQbIXuKl_members);

namespace {
// Same array and item name as the page above, but placed directly in Objeto. Items are one level
// closer to the root and no total accompanies them.
constexpr contracts::Member RetornoOfArrayOfProtocolosVQbIXuKl_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WebService_Carga_ArrayOfProtocolos, OptNil, "Protocolos"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfProtocolosVQbIXuKl::type
    = contracts::complexType<RetornoOfArrayOfProtocolosVQbIXuKl>("RetornoOfArrayOfProtocolosVQbIXuKl", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfProtocolosVQbIXuKl_members);

namespace {
// RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, defined earlier, already points to this
// page, so renaming the class means updating that table too.
constexpr contracts::Member PaginacaoOfTipoCargaEmbarcadorYCIsJlsP_members[] = {
    {"Itens", &ArrayOfTipoCargaEmbarcador, OptNil, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::type
    = contracts::complexType<PaginacaoOfTipoCargaEmbarcadorYCIsJlsP>("PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP_members);

namespace {
// Items are named "RateioFreteProduto" and come without a total, so a caller can't tell from the
// envelope whether more records exist.
constexpr contracts::Member RetornoOfArrayOfRateioFreteProdutoknUzgH84_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfRateioFreteProduto, OptNil, "RateioFreteProduto"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfRateioFreteProdutoknUzgH84::type
    = contracts::complexType<RetornoOfArrayOfRateioFreteProdutoknUzgH84>("RetornoOfArrayOfRateioFreteProdutoknUzgH84", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfRateioFreteProdutoknUzgH84_members);

namespace {
// "EDINotfis" is the literal item name, capitals included. XML names are case-sensitive, so
// "EdiNotfis" would be a different element.
constexpr contracts::Member RetornoOfArrayOfEDINotfisYCIsJlsP_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &ArrayOfEDINotfis, OptNil, "EDINotfis"},
    {"Status", &contracts::xs::Boolean, Opt}};
}
constinit const contracts::SchemaType RetornoOfArrayOfEDINotfisYCIsJlsP::type
    = contracts::complexType<RetornoOfArrayOfEDINotfisYCIsJlsP>("RetornoOfArrayOfEDINotfisYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfEDINotfisYCIsJlsP_members);

namespace {
// Completes the pair with RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, which appears earlier.
// A new listing needs the same two parts: a page with Itens and NumeroTotalDeRegistro, and an
// envelope whose Objeto points to that page.
constexpr contracts::Member PaginacaoOfCarregamentoYCIsJlsP_members[] = {
    {"Itens", &ArrayOfCarregamento, OptNil, "Carregamento"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType PaginacaoOfCarregamentoYCIsJlsP::type
    = contracts::complexType<PaginacaoOfCarregamentoYCIsJlsP>("PaginacaoOfCarregamentoYCIsJlsP", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCarregamentoYCIsJlsP_members);

} // namespace WSCargas
