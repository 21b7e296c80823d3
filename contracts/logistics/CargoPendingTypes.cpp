// Types of the schema's other parts that the types here already refer to. Each stands with its
// kind and namespace only, and is never registered, until its own member table lands.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

// Gives an address to types that other member tables need before their own members are described.
// GrupoPessoa, for example, reaches ModeloVeicular through ArrayOfModeloVeicular, and
// ProdutoDivisaoCapacidade points straight at UnidadeDeMedida. Record types come first, then the
// arrays that point to them. When a type gets its member table, its definition here has to go in
// the same change, because a second definition of the same static member breaks the one-definition
// rule. The address stays valid under the same name, so the tables that refer to it need no edit.
constinit const contracts::SchemaType AgrupamentoCarga::type = contracts::pendingComplexType<AgrupamentoCarga>("AgrupamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType Anexo::type = contracts::pendingComplexType<Anexo>("Anexo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType CargaAgrupadaAguardandoIntegracao::type = contracts::pendingComplexType<CargaAgrupadaAguardandoIntegracao>("CargaAgrupadaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
// CargaIntegracao and CargaSituacao are separate records in the same namespace, and each has its
// own array further down.
constinit const contracts::SchemaType CargaIntegracao::type = contracts::pendingComplexType<CargaIntegracao>("CargaIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
constinit const contracts::SchemaType CargaSituacao::type = contracts::pendingComplexType<CargaSituacao>("CargaSituacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
constinit const contracts::SchemaType CarregamentoPreCarga::type = contracts::pendingComplexType<CarregamentoPreCarga>("CarregamentoPreCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType Container::type = contracts::pendingComplexType<Container>("Container", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType EDINotfis::type = contracts::pendingComplexType<EDINotfis>("EDINotfis", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// The dotted schema name and the underscored class name describe the same type. The array built on
// it is called plain ArrayOfCarregamento, so the prefix of an element does not always carry over
// to its array.
constinit const contracts::SchemaType Embarcador_Carga_Carregamento::type = contracts::pendingComplexType<Embarcador_Carga_Carregamento>("Embarcador.Carga.Carregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// This type and its array use the MontagemCarga namespace constant, not the Embarcador_Carga one
// of their neighbours. Keep the two alike when moving them. BlocosPedidosCarregamento reaches this
// record through that array.
constinit const contracts::SchemaType Embarcador_Carga_MontagemCarga_BlocoCarregamento::type = contracts::pendingComplexType<Embarcador_Carga_MontagemCarga_BlocoCarregamento>("Embarcador.Carga.MontagemCarga.BlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga);
constinit const contracts::SchemaType Embarcador_Carga_Motorista::type = contracts::pendingComplexType<Embarcador_Carga_Motorista>("Embarcador.Carga.Motorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// Filiais is the record for one item despite its plural form, and it is not the branch type
// Embarcador_Filial_Filial, which has a full member table. The product record reaches it through
// ArrayOfFiliais.
constinit const contracts::SchemaType Filiais::type = contracts::pendingComplexType<Filiais>("Filiais", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido);
constinit const contracts::SchemaType ModeloVeicular::type = contracts::pendingComplexType<ModeloVeicular>("ModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// The product member named Organizacao is an array of this record, not a single one.
constinit const contracts::SchemaType Organizacao::type = contracts::pendingComplexType<Organizacao>("Organizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido);
constinit const contracts::SchemaType Porto::type = contracts::pendingComplexType<Porto>("Porto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType RetornoAlteracaoPedido::type = contracts::pendingComplexType<RetornoAlteracaoPedido>("RetornoAlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido);
constinit const contracts::SchemaType TipoCargaEmbarcador::type = contracts::pendingComplexType<TipoCargaEmbarcador>("TipoCargaEmbarcador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType TipoOperacao::type = contracts::pendingComplexType<TipoOperacao>("TipoOperacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// Used directly as a member type by ProdutoDivisaoCapacidade. The product record's UnidadeMedida
// is a plain string and has no link to this type.
constinit const contracts::SchemaType UnidadeDeMedida::type = contracts::pendingComplexType<UnidadeDeMedida>("UnidadeDeMedida", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
constinit const contracts::SchemaType Viagem::type = contracts::pendingComplexType<Viagem>("Viagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga);
// Two types end in Carga: this one and WebService_Carga_Resumo_Carga, which uses the Resumo
// namespace constant. The prefix keeps both the C++ names and the schema names apart, so it must
// not be shortened.
constinit const contracts::SchemaType WebService_Carga_Carga::type = contracts::pendingComplexType<WebService_Carga_Carga>("WebService.Carga.Carga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
// Easy to confuse with WebService_CargaCancelamento_CargaCancelamento below: the last part of the
// name is the same, but the class and the namespace constant differ.
constinit const contracts::SchemaType WebService_Carga_CargaCancelamento::type = contracts::pendingComplexType<WebService_Carga_CargaCancelamento>("WebService.Carga.CargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
constinit const contracts::SchemaType WebService_Carga_Protocolos::type = contracts::pendingComplexType<WebService_Carga_Protocolos>("WebService.Carga.Protocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
constinit const contracts::SchemaType WebService_Carga_Resumo_Carga::type = contracts::pendingComplexType<WebService_Carga_Resumo_Carga>("WebService.Carga.Resumo.Carga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga_Resumo);
constinit const contracts::SchemaType WebService_Carga_ValePedagio::type = contracts::pendingComplexType<WebService_Carga_ValePedagio>("WebService.Carga.ValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga);
constinit const contracts::SchemaType WebService_CargaCancelamento_CargaCancelamento::type = contracts::pendingComplexType<WebService_CargaCancelamento_CargaCancelamento>("WebService.CargaCancelamento.CargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento);
// Arrays go through the general pendingType call, which is told the kind outright and takes the
// element as a pointer. The record helper above takes a class as template argument instead; an
// array has no class to give. The finished form of an array, as in the product schema, uses
// arrayType and passes the element type object itself.
constinit const contracts::SchemaType ArrayOfAnexo = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfAnexo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &Anexo::type);
// The elements are WebService_Carga_Carga, not the Resumo type that also ends in Carga. The short
// array name does not show this, so check the last argument.
constinit const contracts::SchemaType ArrayOfCarga = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &WebService_Carga_Carga::type);
constinit const contracts::SchemaType ArrayOfCargaAgrupadaAguardandoIntegracao = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCargaAgrupadaAguardandoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &CargaAgrupadaAguardandoIntegracao::type);
// The elements come from the WebService_CargaCancelamento type, and the array uses that namespace
// constant too. Pointing it at WebService_Carga_CargaCancelamento would still compile, since both
// are type objects of the same C++ type, but it would describe another record.
constinit const contracts::SchemaType ArrayOfCargaCancelamento = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCargaCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CargaCancelamento, &WebService_CargaCancelamento_CargaCancelamento::type);
constinit const contracts::SchemaType ArrayOfCargaIntegracao = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCargaIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &CargaIntegracao::type);
constinit const contracts::SchemaType ArrayOfCargaSituacao = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCargaSituacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &CargaSituacao::type);
constinit const contracts::SchemaType ArrayOfCarregamento = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &Embarcador_Carga_Carregamento::type);
constinit const contracts::SchemaType ArrayOfContainer = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &Container::type);
constinit const contracts::SchemaType ArrayOfEDINotfis = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfEDINotfis", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &EDINotfis::type);
// Member rows that use this array give Filiais as the item name, the same word as the member
// itself.
constinit const contracts::SchemaType ArrayOfFiliais = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfFiliais", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, &Filiais::type);
// GrupoPessoa names this array for ModelosVeiculares. The element is pending as well, so following
// the member leads to a name and a namespace but to no member rows.
constinit const contracts::SchemaType ArrayOfModeloVeicular = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &ModeloVeicular::type);
constinit const contracts::SchemaType ArrayOfOrganizacao = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfOrganizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, &Organizacao::type);
constinit const contracts::SchemaType ArrayOfRetornoAlteracaoPedido = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfRetornoAlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Pedido, &RetornoAlteracaoPedido::type);
constinit const contracts::SchemaType ArrayOfTipoCargaEmbarcador = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfTipoCargaEmbarcador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &TipoCargaEmbarcador::type);
// The item name TipoOperacao is not stored here; it is given by the member row that uses the
// array, in GrupoPessoa.
constinit const contracts::SchemaType ArrayOfTipoOperacao = contracts::pendingType(kv::soap::TypeKind::Array, "ArrayOfTipoOperacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &TipoOperacao::type);
// Here the array does carry the prefix of its element, placed before ArrayOf. References must use
// the full C++ name, as there is no plain ArrayOfMotorista among these definitions.
constinit const contracts::SchemaType Embarcador_Carga_ArrayOfMotorista = contracts::pendingType(kv::soap::TypeKind::Array, "Embarcador.Carga.ArrayOfMotorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, &Embarcador_Carga_Motorista::type);
// BlocosPedidosCarregamento uses this array with the item name BlocoCarregamento, which is the
// last part of the dotted element name and not the whole of it.
constinit const contracts::SchemaType Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento = contracts::pendingType(kv::soap::TypeKind::Array, "Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, &Embarcador_Carga_MontagemCarga_BlocoCarregamento::type);
constinit const contracts::SchemaType WebService_Carga_ArrayOfProtocolos = contracts::pendingType(kv::soap::TypeKind::Array, "WebService.Carga.ArrayOfProtocolos", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &WebService_Carga_Protocolos::type);
// Like ArrayOfProtocolos above, this has its prefix before ArrayOf and shares the namespace
// constant of its element. Each array in this list follows that second rule, so an element that
// changes namespace takes its array along.
constinit const contracts::SchemaType WebService_Carga_ArrayOfValePedagio = contracts::pendingType(kv::soap::TypeKind::Array, "WebService.Carga.ArrayOfValePedagio", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Carga, &WebService_Carga_ValePedagio::type);

} // namespace WSCargas
