// The SMP model, the pre-SMP model, the request types and the results of the cargo
// risk-management service. Every member is optional; strings, arrays and objects are nillable
// as well.
#include "contracts/logistics/ApisulLog.h"

using namespace contracts::flags;

namespace ApisulLog {

// The common base of the SMP and pre-SMP models has no member of its own. emptyComplexType
// therefore takes no member table, and standard C++ would not allow one to be written here as an
// array of zero elements. Derived types still point to this description, so the extension remains
// part of theirs.
constinit const contracts::SchemaType BaseModeloIntegracao::type
    = contracts::emptyComplexType<BaseModeloIntegracao>("BaseModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo);

namespace {
// Names stand in ordinal order, capitals before small letters, in this table and in the others
// below: IdRota comes before IdSMP, and CNPJEmbarcador before DataInicioViagem. A new member goes
// to its sorted place to keep that order. List members have a fourth field with the name of the
// item type, which has to change together with the array type in the second field. IdRota is the
// only number here that may be nil; NumeroSMP, for instance, can be left out but not sent as nil.
constexpr contracts::Member SMPModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"CNPJEmbarcador", &contracts::xs::String, OptNil},
    {"CNPJTransportadora", &contracts::xs::String, OptNil},
    {"DataInicioViagem", &contracts::xs::DateTime, Opt},
    {"DocumentoControle", &contracts::xs::String, OptNil},
    {"IdEmitenteEmbarcador", &contracts::xs::Int, Opt},
    {"IdEmitenteTransportadora", &contracts::xs::Int, Opt},
    {"IdRota", &contracts::xs::Int, OptNil},
    {"IdSMP", &contracts::xs::Long, Opt},
    {"IdTipoOperacao", &contracts::xs::Short, Opt},
    {"Manifesto", &contracts::xs::String, OptNil},
    {"Motoristas", &ArrayOfMotoristaModeloIntegracao, OptNil, "MotoristaModeloIntegracao"},
    {"NomeRota", &contracts::xs::String, OptNil},
    {"NomeSolicitante", &contracts::xs::String, OptNil},
    {"NumeroSMP", &contracts::xs::Int, Opt},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Pontos", &ArrayOfSMPPontoModeloIntegracao, OptNil, "SMPPontoModeloIntegracao"},
    {"Rastreadores", &ArrayOfRastreadorModeloIntegracao, OptNil, "RastreadorModeloIntegracao"},
    {"Status", &contracts::xs::String, OptNil},
    {"Veiculos", &ArrayOfVeiculoModeloIntegracao, OptNil, "VeiculoModeloIntegracao"}};
}
// The last argument links the base type, so the table holds only what this class adds. Since
// constinit demands a compile-time value, the link can only be the address of the base
// description: its contents are not readable in a constant expression, as it is const but not
// constexpr.
constinit const contracts::SchemaType SMPModeloIntegracao::type
    = contracts::complexType<SMPModeloIntegracao>("SMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// The SMP is named by year and number, without the IdSMP found in other types. The points are the
// extended kind that carries a StatusPonto, so the plain point array would not fit here.
constexpr contracts::Member ReprogramaSMPModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NomeRota", &contracts::xs::String, OptNil},
    {"NumeroSMP", &contracts::xs::Int, Opt},
    {"Pontos", &ArrayOfSMPPontoReprogramacaoModeloIntegracao, OptNil, "SMPPontoReprogramacaoModeloIntegracao"}};
}
// Although it is the request of ReprogramaSMP, this type belongs to the model namespace and not to
// the Chamada one used by the search, finish and cancel requests.
constinit const contracts::SchemaType ReprogramaSMPModeloIntegracao::type
    = contracts::complexType<ReprogramaSMPModeloIntegracao>("ReprogramaSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, ReprogramaSMPModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// A flat extract of an SMP: Placa and Frota are single strings here, while the full model has a
// list of vehicles, each with its own Placa and Frota. NumeroSMP stands without the AnoSMP that
// goes with it in the other types.
constexpr contracts::Member SMPResumidaModeloIntegracao_members[] = {
    {"CNPJTransportadora", &contracts::xs::String, OptNil},
    {"DataInicioViagem", &contracts::xs::DateTime, Opt},
    {"DocumentoControle", &contracts::xs::String, OptNil},
    {"Frota", &contracts::xs::String, OptNil},
    {"NumeroSMP", &contracts::xs::Int, Opt},
    {"Placa", &contracts::xs::String, OptNil},
    {"Status", &contracts::xs::String, OptNil}};
}
// Without a base argument the type stands outside the BaseModeloIntegracao family. The macro in
// the header states the same for the C++ class, so the two have to be changed together.
constinit const contracts::SchemaType SMPResumidaModeloIntegracao::type
    = contracts::complexType<SMPResumidaModeloIntegracao>("SMPResumidaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPResumidaModeloIntegracao_members);

namespace {
// An id with its text. RetornoBuscaTiposCarga returns a list of these and RetornoBuscaTipoCarga a
// single one, so a change here shows in both results.
constexpr contracts::Member TipoCargaModeloIntegracao_members[] = {
    {"IdTipoCarga", &contracts::xs::Int, Opt},
    {"TipoCarga", &contracts::xs::String, OptNil}};
}
// Type and root element are two separate steps for this class in typeRegistrations(), with many
// other entries between them.
constinit const contracts::SchemaType TipoCargaModeloIntegracao::type
    = contracts::complexType<TipoCargaModeloIntegracao>("TipoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, TipoCargaModeloIntegracao_members);

namespace {
// A point of interest is described by text alone: unlike an SMP point, it has no coordinates and
// no numeric ids.
constexpr contracts::Member SMPPlanoViagemPontoInteresseModeloIntegracao_members[] = {
    {"Cidade", &contracts::xs::String, OptNil},
    {"Endereco", &contracts::xs::String, OptNil},
    {"Identificador", &contracts::xs::String, OptNil},
    {"Tipo", &contracts::xs::String, OptNil},
    {"UF", &contracts::xs::String, OptNil}};
}
// Reached only through the PontosInteresse list of the travel plan.
constinit const contracts::SchemaType SMPPlanoViagemPontoInteresseModeloIntegracao::type
    = contracts::complexType<SMPPlanoViagemPontoInteresseModeloIntegracao>("SMPPlanoViagemPontoInteresseModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPlanoViagemPontoInteresseModeloIntegracao_members);

namespace {
// Points and vehicles are the full SMP item types in spite of the PreSMP in the class name. There
// is no driver or tracker list at this level, but each vehicle can still bring its own
// Rastreadores. The start date is DataInicioCarregamento, not the DataInicioViagem of the other
// two SMP requests.
constexpr contracts::Member PreSMPCarregamentoModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"CNPJEmbarcador", &contracts::xs::String, OptNil},
    {"CNPJTransportadora", &contracts::xs::String, OptNil},
    {"DataInicioCarregamento", &contracts::xs::DateTime, Opt},
    {"DocumentoControle", &contracts::xs::String, OptNil},
    {"IdTipoOperacao", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt},
    {"Pontos", &ArrayOfSMPPontoModeloIntegracao, OptNil, "SMPPontoModeloIntegracao"},
    {"Veiculos", &ArrayOfVeiculoModeloIntegracao, OptNil, "VeiculoModeloIntegracao"}};
}
// The namespace is that of the SMP model. PreSMPModeloIntegracao uses the REST.PreSMP one, so the
// two pre-SMP requests cannot share a namespace constant.
constinit const contracts::SchemaType PreSMPCarregamentoModeloIntegracao::type
    = contracts::complexType<PreSMPCarregamentoModeloIntegracao>("PreSMPCarregamentoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, PreSMPCarregamentoModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Many details are text here: Embarcador, Transportador and TipoOperacao are strings, where the
// SMP has CNPJs and a numeric IdTipoOperacao. Pontos and PontosInteresse are lists of unrelated
// item types, so they cannot be exchanged. Both PrevisaoChegada and PrevisaoInicio can be left out
// but not be nil.
constexpr contracts::Member SMPPlanoViagemModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"DescricaoRota", &contracts::xs::String, OptNil},
    {"DocumentoControle", &contracts::xs::String, OptNil},
    {"Embarcador", &contracts::xs::String, OptNil},
    {"LocalizacaoDestino", &contracts::xs::String, OptNil},
    {"LocalizacaoOrigem", &contracts::xs::String, OptNil},
    {"Motoristas", &ArrayOfMotoristaModeloIntegracao, OptNil, "MotoristaModeloIntegracao"},
    {"NumeroSMP", &contracts::xs::Int, Opt},
    {"ObservacaoSMP", &contracts::xs::String, OptNil},
    {"OrientacoesGerais", &contracts::xs::String, OptNil},
    {"Pontos", &ArrayOfSMPPontoModeloIntegracao, OptNil, "SMPPontoModeloIntegracao"},
    {"PontosInteresse", &ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, OptNil, "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {"PrevisaoChegada", &contracts::xs::DateTime, Opt},
    {"PrevisaoInicio", &contracts::xs::DateTime, Opt},
    {"TipoOperacao", &contracts::xs::String, OptNil},
    {"Transportador", &contracts::xs::String, OptNil},
    {"Veiculos", &ArrayOfVeiculoModeloIntegracao, OptNil, "VeiculoModeloIntegracao"}};
}
// The plan itself extends nothing, though the drivers, points and vehicles in its lists do extend
// BaseModeloIntegracao.
constinit const contracts::SchemaType SMPPlanoViagemModeloIntegracao::type
    = contracts::complexType<SMPPlanoViagemModeloIntegracao>("SMPPlanoViagemModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPlanoViagemModeloIntegracao_members);

namespace {
// Project and cargo type each appear as an id and as a text. Both forms are optional and the table
// does not tie them together, so neither can be assumed present because the other is. ValorCarga
// is Decimal, which can hold an amount such as 0.10 exactly; a binary Double could not.
constexpr contracts::Member SMPPontoCargaModeloIntegracao_members[] = {
    {"CNPJRemetente", &contracts::xs::String, OptNil},
    {"IdEmitente", &contracts::xs::Int, Opt},
    {"IdProjeto", &contracts::xs::Int, Opt},
    {"IdSMPPonto", &contracts::xs::Long, Opt},
    {"IdTipoCarga", &contracts::xs::Int, Opt},
    {"Projeto", &contracts::xs::String, OptNil},
    {"TipoCarga", &contracts::xs::String, OptNil},
    {"ValorCarga", &contracts::xs::Decimal, Opt}};
}
// Used by the Cargas list of the SMP points. Pre-SMP points have a cargo type of their own, so a
// member added here does not reach them.
constinit const contracts::SchemaType SMPPontoCargaModeloIntegracao::type
    = contracts::complexType<SMPPontoCargaModeloIntegracao>("SMPPontoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoCargaModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Neither value may be nil, so an unknown coordinate has to be left out. A zero is a real
// position: latitude 0 is the equator.
constexpr contracts::Member Coordenada_members[] = {
    {"Latitude", &contracts::xs::Double, Opt},
    {"Longitude", &contracts::xs::Double, Opt}};
}
// Shared by the SMP and the pre-SMP points. It belongs to the SMP model namespace, so a pre-SMP
// point with coordinates holds items from a second namespace.
constinit const contracts::SchemaType Coordenada::type
    = contracts::complexType<Coordenada>("Coordenada", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, Coordenada_members);

namespace {
// DataInclusao and IdPais are the non-text members that may be nil; the other ids and Ativo can
// only be left out. NumeroDocumento is text, so leading zeros and letters are kept, and
// IdTipoDocumento goes beside it as a number.
constexpr contracts::Member MotoristaModeloIntegracao_members[] = {
    {"Ativo", &contracts::xs::Boolean, Opt},
    {"DataInclusao", &contracts::xs::DateTime, OptNil},
    {"IdMotorista", &contracts::xs::Int, Opt},
    {"IdPais", &contracts::xs::Int, OptNil},
    {"IdTipoDocumento", &contracts::xs::Short, Opt},
    {"IdTipoMotorista", &contracts::xs::Short, Opt},
    {"Nome", &contracts::xs::String, OptNil},
    {"NumeroDocumento", &contracts::xs::String, OptNil},
    {"Sobrenome", &contracts::xs::String, OptNil}};
}
// Drivers of this type appear in the SMP and in the travel plan, so both follow a change to the
// table above.
constinit const contracts::SchemaType MotoristaModeloIntegracao::type
    = contracts::complexType<MotoristaModeloIntegracao>("MotoristaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, MotoristaModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// IdTipoComunicacao is an unsigned byte and so limited to 0 through 255, while the other two ids
// are Ints. Numero is a string despite its name.
constexpr contracts::Member RastreadorModeloIntegracao_members[] = {
    {"EmitenteCNPJ", &contracts::xs::String, OptNil},
    {"EquipamentoMovel", &contracts::xs::Boolean, Opt},
    {"IdFabricante", &contracts::xs::Int, Opt},
    {"IdRastreador", &contracts::xs::Int, Opt},
    {"IdTipoComunicacao", &contracts::xs::UnsignedByte, Opt},
    {"Numero", &contracts::xs::String, OptNil}};
}
// The SMP has a list of these and so has each vehicle, so a tracker can be given at either level.
// Nothing in the tables prevents the same one from appearing in both.
constinit const contracts::SchemaType RastreadorModeloIntegracao::type
    = contracts::complexType<RastreadorModeloIntegracao>("RastreadorModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, RastreadorModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Autonomo, Emblemado, IdTipoClassificacao and IdVeiculo are the four members that cannot be nil;
// the other 22 can. The nested Rastreadores list makes a vehicle more than a flat record. ANTT
// stands before Altura because the ordinal order puts a capital N ahead of a small l.
constexpr contracts::Member VeiculoModeloIntegracao_members[] = {
    {"ANTT", &contracts::xs::String, OptNil},
    {"Altura", &contracts::xs::Int, OptNil},
    {"AnoFabricacao", &contracts::xs::Short, OptNil},
    {"AnoModelo", &contracts::xs::Short, OptNil},
    {"Autonomo", &contracts::xs::Boolean, Opt},
    {"Capacidade", &contracts::xs::Int, OptNil},
    {"Chassi", &contracts::xs::String, OptNil},
    {"Emblemado", &contracts::xs::Boolean, Opt},
    {"EmitenteCNPJ", &contracts::xs::String, OptNil},
    {"Frota", &contracts::xs::String, OptNil},
    {"IdCor", &contracts::xs::Short, OptNil},
    {"IdPerfil", &contracts::xs::Short, OptNil},
    {"IdTipoClassificacao", &contracts::xs::Short, Opt},
    {"IdTipoCombustivel", &contracts::xs::Short, OptNil},
    {"IdTipoFaturamento", &contracts::xs::UnsignedByte, OptNil},
    {"IdVeiculo", &contracts::xs::Int, Opt},
    {"Largura", &contracts::xs::Int, OptNil},
    {"Marca", &contracts::xs::String, OptNil},
    {"Modelo", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Placa", &contracts::xs::String, OptNil},
    {"Profundidade", &contracts::xs::Int, OptNil},
    {"Rastreadores", &ArrayOfRastreadorModeloIntegracao, OptNil, "RastreadorModeloIntegracao"},
    {"Renavam", &contracts::xs::String, OptNil},
    {"TipoVeiculo", &contracts::xs::String, OptNil},
    {"VelocidadeMedia", &contracts::xs::Short, OptNil}};
}
// Three types hold lists of this one: the SMP, the loading pre-SMP and the travel plan. The
// pre-SMP of InserePreSMP has a vehicle type of its own.
constinit const contracts::SchemaType VeiculoModeloIntegracao::type
    = contracts::complexType<VeiculoModeloIntegracao>("VeiculoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, VeiculoModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// The type is recursive: ListDocumentoSMP holds documents of this same type, so one document can
// contain others to any depth. Code that walks the documents has to follow that list as well as
// the one on the point. The recursion ends where the list is absent, nil or empty.
constexpr contracts::Member SMPPontoDocumentoSMPModeloIntegracao_members[] = {
    {"Documento", &contracts::xs::String, OptNil},
    {"IdTipoDocumentoSMP", &contracts::xs::UnsignedByte, Opt},
    {"ListDocumentoSMP", &ArrayOfSMPPontoDocumentoSMPModeloIntegracao, OptNil, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
// This description, its member table and its array type refer to one another in a circle. That
// works at compile time because each refers to the next by address, and the header has declared
// the names before they are used here.
constinit const contracts::SchemaType SMPPontoDocumentoSMPModeloIntegracao::type
    = contracts::complexType<SMPPontoDocumentoSMPModeloIntegracao>("SMPPontoDocumentoSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoDocumentoSMPModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Of the 23 members, three are lists: Cargas, Coordenadas and Documentos. JanelaFinal comes before
// JanelaInicial only because the names are sorted, so the position says nothing about time.
// PrevisaoChegada may be nil here, although the member of the same name in the travel plan may
// not. IdSMPPonto and IdTipoPontoSMP are the two members that can only be left out.
constexpr contracts::Member SMPPontoModeloIntegracao_members[] = {
    {"Apelido", &contracts::xs::String, OptNil},
    {"ApelidoRota", &contracts::xs::String, OptNil},
    {"CEP", &contracts::xs::String, OptNil},
    {"CNPJ", &contracts::xs::String, OptNil},
    {"Cargas", &ArrayOfSMPPontoCargaModeloIntegracao, OptNil, "SMPPontoCargaModeloIntegracao"},
    {"Cidade", &contracts::xs::String, OptNil},
    {"CodigoIBGECidade", &contracts::xs::Int, OptNil},
    {"Coordenadas", &ArrayOfCoordenada, OptNil, "Coordenada"},
    {"Documentos", &ArrayOfSMPPontoDocumentoSMPModeloIntegracao, OptNil, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Endereco", &contracts::xs::String, OptNil},
    {"Estado", &contracts::xs::String, OptNil},
    {"IdPontoGeografico", &contracts::xs::Int, OptNil},
    {"IdSMPPonto", &contracts::xs::Long, Opt},
    {"IdTipoPontoSMP", &contracts::xs::UnsignedByte, Opt},
    {"Identificador", &contracts::xs::String, OptNil},
    {"JanelaFinal", &contracts::xs::DateTime, OptNil},
    {"JanelaInicial", &contracts::xs::DateTime, OptNil},
    {"NomeRota", &contracts::xs::String, OptNil},
    {"Pais", &contracts::xs::String, OptNil},
    {"PrevisaoChegada", &contracts::xs::DateTime, OptNil},
    {"Raio", &contracts::xs::Int, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"TempoPermanencia", &contracts::xs::Int, OptNil}};
}
// SMPPontoReprogramacaoModeloIntegracao extends this type, so a member added above reaches the
// reprogramming points too. The pre-SMP point is a separate description and would need its own
// entry.
constinit const contracts::SchemaType SMPPontoModeloIntegracao::type
    = contracts::complexType<SMPPontoModeloIntegracao>("SMPPontoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Only the addition is listed. Together with the 23 members of the point type, and none from
// BaseModeloIntegracao, a reprogramming point has 24.
constexpr contracts::Member SMPPontoReprogramacaoModeloIntegracao_members[] = {
    {"StatusPonto", &contracts::xs::Int, Opt}};
}
// The base is the point type and not BaseModeloIntegracao, which makes a chain of three types.
// Linking BaseModeloIntegracao directly would leave the 23 point members out of the description.
constinit const contracts::SchemaType SMPPontoReprogramacaoModeloIntegracao::type
    = contracts::complexType<SMPPontoReprogramacaoModeloIntegracao>("SMPPontoReprogramacaoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoReprogramacaoModeloIntegracao_members, &SMPPontoModeloIntegracao::type);

namespace {
// Eleven of the SMP's twenty members. Year, number, IdSMP and Status are among those missing, so
// this request cannot name an existing SMP. Motoristas, Pontos, Rastreadores and Veiculos have the
// same names as in the SMP but other item types, so lists cannot be passed from one model to the
// other unconverted.
constexpr contracts::Member PreSMPModeloIntegracao_members[] = {
    {"CNPJEmbarcador", &contracts::xs::String, OptNil},
    {"CNPJTransportadora", &contracts::xs::String, OptNil},
    {"DataInicioViagem", &contracts::xs::DateTime, Opt},
    {"DocumentoControle", &contracts::xs::String, OptNil},
    {"IdTipoOperacao", &contracts::xs::Short, Opt},
    {"Motoristas", &ArrayOfPreSMPMotoristaModeloIntegracao, OptNil, "PreSMPMotoristaModeloIntegracao"},
    {"NomeRota", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Pontos", &ArrayOfPreSMPPontoModeloIntegracao, OptNil, "PreSMPPontoModeloIntegracao"},
    {"Rastreadores", &ArrayOfPreSMPRastreadorModeloIntegracao, OptNil, "PreSMPRastreadorModeloIntegracao"},
    {"Veiculos", &ArrayOfPreSMPVeiculoModeloIntegracao, OptNil, "PreSMPVeiculoModeloIntegracao"}};
}
// Type and base belong to different namespaces: this one to REST.PreSMP, the base to
// Integracao.Modelo. As the base has no members, all eleven still come from the derived type.
constinit const contracts::SchemaType PreSMPModeloIntegracao::type
    = contracts::complexType<PreSMPModeloIntegracao>("PreSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// The SMP driver without Ativo, DataInclusao, IdMotorista and IdPais. A driver is given here by
// document and name, since there is no id to refer to.
constexpr contracts::Member PreSMPMotoristaModeloIntegracao_members[] = {
    {"IdTipoDocumento", &contracts::xs::Short, Opt},
    {"IdTipoMotorista", &contracts::xs::Short, Opt},
    {"Nome", &contracts::xs::String, OptNil},
    {"NumeroDocumento", &contracts::xs::String, OptNil},
    {"Sobrenome", &contracts::xs::String, OptNil}};
}
// Has its own description and array type, so changes to the SMP driver do not carry over.
constinit const contracts::SchemaType PreSMPMotoristaModeloIntegracao::type
    = contracts::complexType<PreSMPMotoristaModeloIntegracao>("PreSMPMotoristaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPMotoristaModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Project and cargo type are given as text only; the IdProjeto and IdTipoCarga of the SMP cargo do
// not exist here. ValorCarga cannot be nil, so an unknown value has to be left out.
constexpr contracts::Member PreSMPPontoCargaModeloIntegracao_members[] = {
    {"CNPJRemetente", &contracts::xs::String, OptNil},
    {"Projeto", &contracts::xs::String, OptNil},
    {"TipoCarga", &contracts::xs::String, OptNil},
    {"ValorCarga", &contracts::xs::Decimal, Opt}};
}
// Reached through the Cargas list of the pre-SMP point, which names this type as its item.
constinit const contracts::SchemaType PreSMPPontoCargaModeloIntegracao::type
    = contracts::complexType<PreSMPPontoCargaModeloIntegracao>("PreSMPPontoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPPontoCargaModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Each of the 23 members may be nil, including Autonomo, Emblemado and IdTipoClassificacao, which
// the SMP vehicle does not allow to be nil. Code that copies a pre-SMP vehicle into an SMP one has
// to leave those three out when they are nil. IdVeiculo, Rastreadores and VelocidadeMedia do not
// exist here.
constexpr contracts::Member PreSMPVeiculoModeloIntegracao_members[] = {
    {"ANTT", &contracts::xs::String, OptNil},
    {"Altura", &contracts::xs::Int, OptNil},
    {"AnoFabricacao", &contracts::xs::Short, OptNil},
    {"AnoModelo", &contracts::xs::Short, OptNil},
    {"Autonomo", &contracts::xs::Boolean, OptNil},
    {"Capacidade", &contracts::xs::Int, OptNil},
    {"Chassi", &contracts::xs::String, OptNil},
    {"Emblemado", &contracts::xs::Boolean, OptNil},
    {"EmitenteCNPJ", &contracts::xs::String, OptNil},
    {"Frota", &contracts::xs::String, OptNil},
    {"IdCor", &contracts::xs::Short, OptNil},
    {"IdPerfil", &contracts::xs::Short, OptNil},
    {"IdTipoClassificacao", &contracts::xs::Short, OptNil},
    {"IdTipoCombustivel", &contracts::xs::Short, OptNil},
    {"IdTipoFaturamento", &contracts::xs::UnsignedByte, OptNil},
    {"Largura", &contracts::xs::Int, OptNil},
    {"Marca", &contracts::xs::String, OptNil},
    {"Modelo", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Placa", &contracts::xs::String, OptNil},
    {"Profundidade", &contracts::xs::Int, OptNil},
    {"Renavam", &contracts::xs::String, OptNil},
    {"TipoVeiculo", &contracts::xs::String, OptNil}};
}
// With no tracker list on the vehicle, the trackers of a pre-SMP can only go in the Rastreadores
// list of the request itself.
constinit const contracts::SchemaType PreSMPVeiculoModeloIntegracao::type
    = contracts::complexType<PreSMPVeiculoModeloIntegracao>("PreSMPVeiculoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPVeiculoModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// The SMP tracker without IdRastreador. The flags are the same as there, so the flag, the maker
// and the communication type can be left out but not be nil.
constexpr contracts::Member PreSMPRastreadorModeloIntegracao_members[] = {
    {"EmitenteCNPJ", &contracts::xs::String, OptNil},
    {"EquipamentoMovel", &contracts::xs::Boolean, Opt},
    {"IdFabricante", &contracts::xs::Int, Opt},
    {"IdTipoComunicacao", &contracts::xs::UnsignedByte, Opt},
    {"Numero", &contracts::xs::String, OptNil}};
}
// Its items come only from PreSMPModeloIntegracao, as neither of the other pre-SMP lists nor the
// pre-SMP vehicle refers to trackers.
constinit const contracts::SchemaType PreSMPRastreadorModeloIntegracao::type
    = contracts::complexType<PreSMPRastreadorModeloIntegracao>("PreSMPRastreadorModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPRastreadorModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// Twenty members, that is the 23 of the SMP point less Documentos, IdPontoGeografico and
// IdSMPPonto. The flags of the shared members are the same; IdTipoPontoSMP is the only one here
// that cannot be nil. Cargas uses the pre-SMP cargo type, whereas Coordenadas uses the type shared
// with the SMP point.
constexpr contracts::Member PreSMPPontoModeloIntegracao_members[] = {
    {"Apelido", &contracts::xs::String, OptNil},
    {"ApelidoRota", &contracts::xs::String, OptNil},
    {"CEP", &contracts::xs::String, OptNil},
    {"CNPJ", &contracts::xs::String, OptNil},
    {"Cargas", &ArrayOfPreSMPPontoCargaModeloIntegracao, OptNil, "PreSMPPontoCargaModeloIntegracao"},
    {"Cidade", &contracts::xs::String, OptNil},
    {"CodigoIBGECidade", &contracts::xs::Int, OptNil},
    {"Coordenadas", &ArrayOfCoordenada, OptNil, "Coordenada"},
    {"Endereco", &contracts::xs::String, OptNil},
    {"Estado", &contracts::xs::String, OptNil},
    {"IdTipoPontoSMP", &contracts::xs::UnsignedByte, Opt},
    {"Identificador", &contracts::xs::String, OptNil},
    {"JanelaFinal", &contracts::xs::DateTime, OptNil},
    {"JanelaInicial", &contracts::xs::DateTime, OptNil},
    {"NomeRota", &contracts::xs::String, OptNil},
    {"Pais", &contracts::xs::String, OptNil},
    {"PrevisaoChegada", &contracts::xs::DateTime, OptNil},
    {"Raio", &contracts::xs::Int, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"TempoPermanencia", &contracts::xs::Int, OptNil}};
}
// Its base is BaseModeloIntegracao, not SMPPontoModeloIntegracao, so the two point types are
// siblings and neither can stand in for the other.
constinit const contracts::SchemaType PreSMPPontoModeloIntegracao::type
    = contracts::complexType<PreSMPPontoModeloIntegracao>("PreSMPPontoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPPontoModeloIntegracao_members, &BaseModeloIntegracao::type);

namespace {
// The only member is optional and may be nil, so the contract also accepts a request with no cargo
// type text at all.
constexpr contracts::Member BuscaTiposCargaModeloIntegracao_members[] = {
    {"TipoCarga", &contracts::xs::String, OptNil}};
}
// Has the same shape as BuscaTipoCargaModeloIntegracao but is a different type with a different
// element name, so the two requests are not interchangeable.
constinit const contracts::SchemaType BuscaTiposCargaModeloIntegracao::type
    = contracts::complexType<BuscaTiposCargaModeloIntegracao>("BuscaTiposCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, BuscaTiposCargaModeloIntegracao_members);

namespace {
// Year and number together name the SMP to finish. Both are optional in the contract, so a request
// lacking one of them still fits the schema and is not stopped by this table.
constexpr contracts::Member FinalizaSMPModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// Extends nothing, like the other types of the Chamada namespace, so the two members above are the
// whole request.
constinit const contracts::SchemaType FinalizaSMPModeloIntegracao::type
    = contracts::complexType<FinalizaSMPModeloIntegracao>("FinalizaSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, FinalizaSMPModeloIntegracao_members);

namespace {
// Differs from the plural request in the result: this search is answered with one TipoCarga
// object, the other with a TiposCarga list.
constexpr contracts::Member BuscaTipoCargaModeloIntegracao_members[] = {
    {"TipoCarga", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType BuscaTipoCargaModeloIntegracao::type
    = contracts::complexType<BuscaTipoCargaModeloIntegracao>("BuscaTipoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, BuscaTipoCargaModeloIntegracao_members);

namespace {
// Equal to the finish request member for member. A mix-up of the two would not show in the data,
// only in the type and the operation.
constexpr contracts::Member CancelaSMPModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// A separate description keeps the cancel request under its own type name and root element in
// spite of its equal shape.
constinit const contracts::SchemaType CancelaSMPModeloIntegracao::type
    = contracts::complexType<CancelaSMPModeloIntegracao>("CancelaSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, CancelaSMPModeloIntegracao_members);

namespace {
// The list sits in a member named after the operation, and its items are filters. One call can
// therefore ask for several plans, and the result is a list as well.
constexpr contracts::Member BuscaSMPPlanoViagemModeloIntegracao_members[] = {
    {"BuscaSMPPlanoViagem", &ArrayOfFiltroBuscaSMPPlanoViagem, OptNil, "FiltroBuscaSMPPlanoViagem"}};
}
// The wrapper is in the Chamada namespace, but its items and their array are in the Filtro one, so
// the request spans two namespaces.
constinit const contracts::SchemaType BuscaSMPPlanoViagemModeloIntegracao::type
    = contracts::complexType<BuscaSMPPlanoViagemModeloIntegracao>("BuscaSMPPlanoViagemModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, BuscaSMPPlanoViagemModeloIntegracao_members);

namespace {
// An SMP can be given by IdSMP or by year and number. All three are optional, and the table does
// not say which form takes precedence when both are present.
constexpr contracts::Member BuscaSMPModeloIntegracao_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"IdSMP", &contracts::xs::Long, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// The matching result returns the whole SMP model, not the short form used by BuscaListaSMP.
constinit const contracts::SchemaType BuscaSMPModeloIntegracao::type
    = contracts::complexType<BuscaSMPModeloIntegracao>("BuscaSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Chamada, BuscaSMPModeloIntegracao_members);

namespace {
// One filter stands for one SMP, given by year and number; an IdSMP cannot be used for the travel
// plan search.
constexpr contracts::Member FiltroBuscaSMPPlanoViagem_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// Registered as a type right after the request that uses it, while its root element follows one
// entry later, after BuscaSMPModeloIntegracao.
constinit const contracts::SchemaType FiltroBuscaSMPPlanoViagem::type
    = contracts::complexType<FiltroBuscaSMPPlanoViagem>("FiltroBuscaSMPPlanoViagem", kUnit, ns::Dc_ApisulLog_Modelo_Filtro_SMPPlanoViagem, FiltroBuscaSMPPlanoViagem_members);

namespace {
// Codigo cannot be nil, so a message without a code leaves the element out; code that reads it
// should not take an absent code for a zero.
constexpr contracts::Member RetornoMensagem_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Mensagem", &contracts::xs::String, OptNil}};
}
// The severity is not part of a message. It follows from the list that holds it: MensagensErro,
// MensagensAviso or MensagensSucesso.
constinit const contracts::SchemaType RetornoMensagem::type
    = contracts::complexType<RetornoMensagem>("RetornoMensagem", kUnit, ns::Dc_ApisulLog_Modelo_Retorno, RetornoMensagem_members);

namespace {
// Each operation result inherits these two members, directly or through RetornoMensagemModelo.
// TransacaoOk is optional, so a result without it is possible and is not the same as one that says
// false.
constexpr contracts::Member RetornoModelo_members[] = {
    {"MensagensErro", &ArrayOfRetornoMensagem, OptNil, "RetornoMensagem"},
    {"TransacaoOk", &contracts::xs::Boolean, Opt}};
}
// Root of the result types. A member added above appears in the answers of all twelve operations.
constinit const contracts::SchemaType RetornoModelo::type
    = contracts::complexType<RetornoModelo>("RetornoModelo", kUnit, ns::Dc_ApisulLog_Modelo_Retorno, RetornoModelo_members);

namespace {
// Adds warnings and success messages to the errors of the base, so types that extend this one have
// three message lists.
constexpr contracts::Member RetornoMensagemModelo_members[] = {
    {"MensagensAviso", &ArrayOfRetornoMensagem, OptNil, "RetornoMensagem"},
    {"MensagensSucesso", &ArrayOfRetornoMensagem, OptNil, "RetornoMensagem"}};
}
// Base of the insert, reprogramming and loading update results. The search, finish and cancel
// results extend RetornoModelo directly and so have the error list only.
constinit const contracts::SchemaType RetornoMensagemModelo::type
    = contracts::complexType<RetornoMensagemModelo>("RetornoMensagemModelo", kUnit, ns::Dc_ApisulLog_Modelo_Retorno, RetornoMensagemModelo_members, &RetornoModelo::type);

namespace {
// The three own members come on top of four inherited ones: errors and TransacaoOk from
// RetornoModelo, warnings and success messages from RetornoMensagemModelo. That makes seven in
// all.
constexpr contracts::Member RetornoReprogramaSMP_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"IdSMP", &contracts::xs::Long, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// Its own members belong to the Integracao.Modelo.Retorno namespace and the inherited ones to
// Modelo.Retorno, so a single result mixes the two.
constinit const contracts::SchemaType RetornoReprogramaSMP::type
    = contracts::complexType<RetornoReprogramaSMP>("RetornoReprogramaSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoReprogramaSMP_members, &RetornoMensagemModelo::type);

namespace {
// Returns year and number but no IdSMP, unlike the reprogramming result above.
constexpr contracts::Member RetornoAtualizaPreSMPCarregamento_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// The base is RetornoMensagemModelo, so warnings can be reported beside the SMP's year and number.
constinit const contracts::SchemaType RetornoAtualizaPreSMPCarregamento::type
    = contracts::complexType<RetornoAtualizaPreSMPCarregamento>("RetornoAtualizaPreSMPCarregamento", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoAtualizaPreSMPCarregamento_members, &RetornoMensagemModelo::type);

namespace {
// A second flag next to the inherited TransacaoOk. The two are separate members, and both may be
// absent.
constexpr contracts::Member RetornoFinalizaSMP_members[] = {
    {"SMPFinalizada", &contracts::xs::Boolean, Opt}};
}
// Extends RetornoModelo directly, so there is no place for warnings or success messages in this
// answer.
constinit const contracts::SchemaType RetornoFinalizaSMP::type
    = contracts::complexType<RetornoFinalizaSMP>("RetornoFinalizaSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoFinalizaSMP_members, &RetornoModelo::type);

// Inserting points returns nothing beyond the four inherited members, so success has to be read
// from TransacaoOk and the message lists. The base argument is what gives this otherwise empty
// type any content.
constinit const contracts::SchemaType RetornoInserePontoSMP::type
    = contracts::emptyComplexType<RetornoInserePontoSMP>("RetornoInserePontoSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, &RetornoMensagemModelo::type);

namespace {
// A nil or absent list is possible beside an empty one, so readers need to handle all three before
// looping over the cargo types.
constexpr contracts::Member RetornoBuscaTiposCarga_members[] = {
    {"TiposCarga", &ArrayOfTipoCargaModeloIntegracao, OptNil, "TipoCargaModeloIntegracao"}};
}
// The plural name sets it apart from RetornoBuscaTipoCarga; the two differ by one letter and hold
// a list and an object respectively.
constinit const contracts::SchemaType RetornoBuscaTiposCarga::type
    = contracts::complexType<RetornoBuscaTiposCarga>("RetornoBuscaTiposCarga", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoBuscaTiposCarga_members, &RetornoModelo::type);

namespace {
// Each item is a complete plan with its own drivers, points and vehicles, which makes this the
// most deeply nested of the list results.
constexpr contracts::Member RetornoBuscaSMPPlanoViagem_members[] = {
    {"ListaSMPPlanoViagem", &ArrayOfSMPPlanoViagemModeloIntegracao, OptNil, "SMPPlanoViagemModeloIntegracao"}};
}
// The result is in the Integracao.Modelo.Retorno namespace, while the plans in its list are in the
// SMP model namespace.
constinit const contracts::SchemaType RetornoBuscaSMPPlanoViagem::type
    = contracts::complexType<RetornoBuscaSMPPlanoViagem>("RetornoBuscaSMPPlanoViagem", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoBuscaSMPPlanoViagem_members, &RetornoModelo::type);

namespace {
// The second field is the address of a class description and not of an array, so there is no item
// name. The object may be nil, which leaves room for an answer without a cargo type.
constexpr contracts::Member RetornoBuscaTipoCarga_members[] = {
    {"TipoCarga", &TipoCargaModeloIntegracao::type, OptNil}};
}
// The member and the string inside the returned object are both called TipoCarga, so reading the
// text takes two steps: result, object, string.
constinit const contracts::SchemaType RetornoBuscaTipoCarga::type
    = contracts::complexType<RetornoBuscaTipoCarga>("RetornoBuscaTipoCarga", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoBuscaTipoCarga_members, &RetornoModelo::type);

namespace {
// The counterpart of SMPFinalizada in the finish result, with a name of its own, so shared code
// cannot read both through one member.
constexpr contracts::Member RetornoCancelaSMP_members[] = {
    {"SMPCancelada", &contracts::xs::Boolean, Opt}};
}
// Like the finish result, it can explain a refusal only through MensagensErro.
constinit const contracts::SchemaType RetornoCancelaSMP::type
    = contracts::complexType<RetornoCancelaSMP>("RetornoCancelaSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoCancelaSMP_members, &RetornoModelo::type);

namespace {
// The same three identifiers as in the reprogramming result. AnoSMP with NumeroSMP is what the
// finish and cancel requests take, while IdSMP matches the idSMP parameter of InserePontoSMP.
constexpr contracts::Member RetornoInsereSMP_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"IdSMP", &contracts::xs::Long, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// Equal in shape and base to RetornoReprogramaSMP, but a separate type, since each operation names
// its own result type in the port table.
constinit const contracts::SchemaType RetornoInsereSMP::type
    = contracts::complexType<RetornoInsereSMP>("RetornoInsereSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoInsereSMP_members, &RetornoMensagemModelo::type);

namespace {
// Carries the short form of each SMP. For the whole record a further BuscaSMP call is needed, and
// the short form gives it just the NumeroSMP.
constexpr contracts::Member RetornoBuscaListaSMP_members[] = {
    {"ListaResumidaSMPs", &ArrayOfSMPResumidaModeloIntegracao, OptNil, "SMPResumidaModeloIntegracao"}};
}
// Extends RetornoModelo, so an absent list can be told apart from a failure by TransacaoOk and
// MensagensErro where the service sends them.
constinit const contracts::SchemaType RetornoBuscaListaSMP::type
    = contracts::complexType<RetornoBuscaListaSMP>("RetornoBuscaListaSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoBuscaListaSMP_members, &RetornoModelo::type);

namespace {
// Holds the same model type that InsereSMP takes as its request, so one class serves for writing
// and reading an SMP. It may be nil.
constexpr contracts::Member RetornoBuscaSMP_members[] = {
    {"SMP", &SMPModeloIntegracao::type, OptNil}};
}
// A change to SMPModeloIntegracao therefore affects this answer as well as the insert request.
constinit const contracts::SchemaType RetornoBuscaSMP::type
    = contracts::complexType<RetornoBuscaSMP>("RetornoBuscaSMP", kUnit, ns::Dc_ApisulLog_Integracao_Modelo_Retorno, RetornoBuscaSMP_members, &RetornoModelo::type);

namespace {
// Supplies the year and number that the pre-SMP request has no members for. There is no IdSMP, in
// contrast to the InsereSMP result.
constexpr contracts::Member RetornoInserePreSMP_members[] = {
    {"AnoSMP", &contracts::xs::Short, Opt},
    {"NumeroSMP", &contracts::xs::Int, Opt}};
}
// The one operation result in the Negocio namespace. Its shape and base are those of
// RetornoAtualizaPreSMPCarregamento, so the namespace and the name are what set them apart.
constinit const contracts::SchemaType RetornoInserePreSMP::type
    = contracts::complexType<RetornoInserePreSMP>("RetornoInserePreSMP", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_Retorno, RetornoInserePreSMP_members, &RetornoMensagemModelo::type);

// Each array type from here on shares the namespace of its item type, so moving an item type to
// another namespace means changing its array too. The header's extern declarations give these
// const objects the external linkage that other files rely on.
constinit const contracts::SchemaType ArrayOfPreSMPPontoModeloIntegracao = contracts::arrayType(
    "ArrayOfPreSMPPontoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPPontoModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfPreSMPVeiculoModeloIntegracao = contracts::arrayType(
    "ArrayOfPreSMPVeiculoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPVeiculoModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfPreSMPRastreadorModeloIntegracao = contracts::arrayType(
    "ArrayOfPreSMPRastreadorModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPRastreadorModeloIntegracao::type);
// The Motoristas list of the pre-SMP; the member of that name in the SMP uses
// ArrayOfMotoristaModeloIntegracao below.
constinit const contracts::SchemaType ArrayOfPreSMPMotoristaModeloIntegracao = contracts::arrayType(
    "ArrayOfPreSMPMotoristaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPMotoristaModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfPreSMPPontoCargaModeloIntegracao = contracts::arrayType(
    "ArrayOfPreSMPPontoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, PreSMPPontoCargaModeloIntegracao::type);
// The list type of the travel plan result. The filter list that asks for the plans is defined
// further down in a different namespace.
constinit const contracts::SchemaType ArrayOfSMPPlanoViagemModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPlanoViagemModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPlanoViagemModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPlanoViagemPontoInteresseModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfSMPResumidaModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPResumidaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPResumidaModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfTipoCargaModeloIntegracao = contracts::arrayType(
    "ArrayOfTipoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, TipoCargaModeloIntegracao::type);
// The item type named here is the extended point. With the plain point type, StatusPonto would not
// be part of the items' description.
constinit const contracts::SchemaType ArrayOfSMPPontoReprogramacaoModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPontoReprogramacaoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoReprogramacaoModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfMotoristaModeloIntegracao = contracts::arrayType(
    "ArrayOfMotoristaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, MotoristaModeloIntegracao::type);
// Used by several members and by the listPontoSMP parameter of InserePontoSMP, so it also matters
// to the operation table in ApisulLog.cpp.
constinit const contracts::SchemaType ArrayOfSMPPontoModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPontoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfVeiculoModeloIntegracao = contracts::arrayType(
    "ArrayOfVeiculoModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, VeiculoModeloIntegracao::type);
// Serves the SMP and the vehicle, both through a member called Rastreadores.
constinit const contracts::SchemaType ArrayOfRastreadorModeloIntegracao = contracts::arrayType(
    "ArrayOfRastreadorModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, RastreadorModeloIntegracao::type);
constinit const contracts::SchemaType ArrayOfSMPPontoCargaModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPontoCargaModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoCargaModeloIntegracao::type);
// Closes the circle with the document type, whose ListDocumentoSMP member points back to this
// array.
constinit const contracts::SchemaType ArrayOfSMPPontoDocumentoSMPModeloIntegracao = contracts::arrayType(
    "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, SMPPontoDocumentoSMPModeloIntegracao::type);
// The only array type used by both point models; the other lists of a pre-SMP have PreSMP item
// types.
constinit const contracts::SchemaType ArrayOfCoordenada = contracts::arrayType(
    "ArrayOfCoordenada", kUnit, ns::Dc_ApisulLog_Integracao_Modelo, Coordenada::type);
constinit const contracts::SchemaType ArrayOfFiltroBuscaSMPPlanoViagem = contracts::arrayType(
    "ArrayOfFiltroBuscaSMPPlanoViagem", kUnit, ns::Dc_ApisulLog_Modelo_Filtro_SMPPlanoViagem, FiltroBuscaSMPPlanoViagem::type);
// Three members use it, all in the two result base types.
constinit const contracts::SchemaType ArrayOfRetornoMensagem = contracts::arrayType(
    "ArrayOfRetornoMensagem", kUnit, ns::Dc_ApisulLog_Modelo_Retorno, RetornoMensagem::type);

using contracts::info;
using contracts::rootOf;
using contracts::typeOnly;
using contracts::withRoot;

// In the service's own order: a type's root element comes right after it or, for a dozen of
// them, further down.
std::span<const contracts::Registration> typeRegistrations()
{
    // Static, because the function returns a span over this array and a span does not own its
    // elements; a plain local would leave it dangling. The array is built on the first call and
    // reused after that. An array may come before its item type, as the first entry does, so the
    // order does not follow dependencies. A class takes either one withRoot entry or a typeOnly
    // entry with one later rootOf, and each array one info entry. A new type needs its entry here
    // as well as its definition above, or it is not registered.
    static const contracts::Registration steps[] = {
        info(ArrayOfPreSMPPontoModeloIntegracao),
        info(ArrayOfPreSMPVeiculoModeloIntegracao),
        info(ArrayOfPreSMPRastreadorModeloIntegracao),
        info(ArrayOfPreSMPMotoristaModeloIntegracao),
        info(ArrayOfPreSMPPontoCargaModeloIntegracao),
        info(ArrayOfSMPPlanoViagemModeloIntegracao),
        info(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao),
        info(ArrayOfSMPResumidaModeloIntegracao),
        info(ArrayOfTipoCargaModeloIntegracao),
        info(ArrayOfSMPPontoReprogramacaoModeloIntegracao),
        info(ArrayOfMotoristaModeloIntegracao),
        info(ArrayOfSMPPontoModeloIntegracao),
        info(ArrayOfVeiculoModeloIntegracao),
        info(ArrayOfRastreadorModeloIntegracao),
        withRoot<BaseModeloIntegracao>(),
        withRoot<SMPModeloIntegracao>(),
        typeOnly<ReprogramaSMPModeloIntegracao>(),
        typeOnly<SMPResumidaModeloIntegracao>(),
        typeOnly<TipoCargaModeloIntegracao>(),
        typeOnly<SMPPlanoViagemPontoInteresseModeloIntegracao>(),
        typeOnly<PreSMPCarregamentoModeloIntegracao>(),
        typeOnly<SMPPlanoViagemModeloIntegracao>(),
        withRoot<PreSMPModeloIntegracao>(),
        withRoot<PreSMPMotoristaModeloIntegracao>(),
        withRoot<PreSMPPontoCargaModeloIntegracao>(),
        withRoot<SMPPontoCargaModeloIntegracao>(),
        withRoot<Coordenada>(),
        withRoot<MotoristaModeloIntegracao>(),
        withRoot<RastreadorModeloIntegracao>(),
        withRoot<VeiculoModeloIntegracao>(),
        withRoot<PreSMPVeiculoModeloIntegracao>(),
        withRoot<PreSMPRastreadorModeloIntegracao>(),
        info(ArrayOfSMPPontoCargaModeloIntegracao),
        info(ArrayOfSMPPontoDocumentoSMPModeloIntegracao),
        withRoot<SMPPontoDocumentoSMPModeloIntegracao>(),
        info(ArrayOfCoordenada),
        withRoot<SMPPontoModeloIntegracao>(),
        typeOnly<SMPPontoReprogramacaoModeloIntegracao>(),
        withRoot<PreSMPPontoModeloIntegracao>(),
        withRoot<BuscaTiposCargaModeloIntegracao>(),
        withRoot<FinalizaSMPModeloIntegracao>(),
        withRoot<BuscaTipoCargaModeloIntegracao>(),
        withRoot<CancelaSMPModeloIntegracao>(),
        info(ArrayOfFiltroBuscaSMPPlanoViagem),
        withRoot<BuscaSMPPlanoViagemModeloIntegracao>(),
        typeOnly<FiltroBuscaSMPPlanoViagem>(),
        withRoot<BuscaSMPModeloIntegracao>(),
        rootOf<FiltroBuscaSMPPlanoViagem>(),
        rootOf<SMPPontoReprogramacaoModeloIntegracao>(),
        typeOnly<RetornoMensagem>(),
        info(ArrayOfRetornoMensagem),
        typeOnly<RetornoModelo>(),
        typeOnly<RetornoMensagemModelo>(),
        withRoot<RetornoInserePreSMP>(),
        withRoot<RetornoReprogramaSMP>(),
        withRoot<RetornoAtualizaPreSMPCarregamento>(),
        rootOf<ReprogramaSMPModeloIntegracao>(),
        rootOf<TipoCargaModeloIntegracao>(),
        rootOf<SMPResumidaModeloIntegracao>(),
        rootOf<SMPPlanoViagemModeloIntegracao>(),
        rootOf<PreSMPCarregamentoModeloIntegracao>(),
        rootOf<SMPPlanoViagemPontoInteresseModeloIntegracao>(),
        rootOf<RetornoMensagemModelo>(),
        withRoot<RetornoFinalizaSMP>(),
        withRoot<RetornoInserePontoSMP>(),
        withRoot<RetornoBuscaTiposCarga>(),
        withRoot<RetornoBuscaSMPPlanoViagem>(),
        withRoot<RetornoBuscaTipoCarga>(),
        withRoot<RetornoCancelaSMP>(),
        rootOf<RetornoMensagem>(),
        rootOf<RetornoModelo>(),
        withRoot<RetornoInsereSMP>(),
        withRoot<RetornoBuscaListaSMP>(),
        withRoot<RetornoBuscaSMP>()};
    // The array converts to a span that carries its length, so adding an entry needs no separate
    // count to be updated.
    return steps;
}

} // namespace ApisulLog
