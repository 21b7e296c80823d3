// Cargo types: catalogue entries, ports, ships and voyages, containers, drivers, loadings.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// The CNPJ list is an array of plain strings, so its item name is the lower-case "string" and not
// a class name. The ONU rows are String too, which keeps leading zeros and any letters in the
// codes. Capitals sort before small letters, which puts "CNPJs..." ahead of "ClasseONU".
constexpr contracts::Member TipoCargaEmbarcador_members[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", &ArrayOfstring, OptNil, "string"},
    {"ClasseONU", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoPSNONU", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"ObservacaoONU", &contracts::xs::String, OptNil},
    {"SequenciaONU", &contracts::xs::String, OptNil}};
}
// The invoice table in CargoInvoices.cpp points at this object. Compile-time initialisation is
// what makes that link valid whichever of the two files is initialised first.
constinit const contracts::SchemaType TipoCargaEmbarcador::type
    = contracts::complexType<TipoCargaEmbarcador>("TipoCargaEmbarcador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoCargaEmbarcador_members);

namespace {
// CodigoIntegracao is Int here, as it is for transshipments, ports, terminals, ships, voyages,
// containers and container types. Other tables in this file declare the same name as String, so
// code that handles the member generically has to look at the row's type and not at its name.
constexpr contracts::Member PropostaComercial_members[] = {
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType PropostaComercial::type
    = contracts::complexType<PropostaComercial>("PropostaComercial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, PropostaComercial_members);

namespace {
// Quantidade is Decimal, unlike the Int member of the same name in Volume, so 2.5 units can be
// expressed here. Produto is a String and not a nested product object. Unit and total figures are
// independent rows: with Quantidade 3 and ValorUnitario 10.00, nothing in the table forces Valor
// to be 30.00.
constexpr contracts::Member CargaPedidoProduto_members[] = {
    {"NumeroLotePedidoProdutoLote", &contracts::xs::String, OptNil},
    {"PesoTotalEmbalagem", &contracts::xs::Decimal, Opt},
    {"PesoUnitario", &contracts::xs::Decimal, Opt},
    {"Produto", &contracts::xs::String, OptNil},
    {"Quantidade", &contracts::xs::Decimal, Opt},
    {"QuantidadePlanejada", &contracts::xs::Decimal, Opt},
    {"Valor", &contracts::xs::Decimal, Opt},
    {"ValorUnitario", &contracts::xs::Decimal, Opt}};
}
// The descriptor keeps no rule between members, so any consistency between unit and total values
// has to be checked by the code that fills or reads the object.
constinit const contracts::SchemaType CargaPedidoProduto::type
    = contracts::complexType<CargaPedidoProduto>("CargaPedidoProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, CargaPedidoProduto_members);

namespace {
// All four nested types are defined further down in this file. That works because the address of
// an object with static storage is a constant even before its definition is reached; only a
// declaration must come first. Sequencia is an explicit number, so the position of a leg does not
// have to be inferred from its place in an array.
constexpr contracts::Member Transbordo_members[] = {
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"Navio", &Navio::type, OptNil},
    {"Porto", &Porto::type, OptNil},
    {"Sequencia", &contracts::xs::Int, Opt},
    {"Terminal", &TerminalPorto::type, OptNil},
    {"Viagem", &Viagem::type, OptNil}};
}
constinit const contracts::SchemaType Transbordo::type
    = contracts::complexType<Transbordo>("Transbordo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Transbordo_members);

namespace {
// Terminal is a Pessoa here, whereas the member called Terminal in Transbordo is a TerminalPorto.
// The nested Porto also means that a transshipment can name a port twice, once directly and once
// through its terminal, and the tables do not require the two to agree.
constexpr contracts::Member TerminalPorto_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"CodigoMercante", &contracts::xs::String, OptNil},
    {"CodigoObservacaoContribuinte", &contracts::xs::String, OptNil},
    {"CodigoTerminal", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"Porto", &Porto::type, OptNil},
    {"QuantidadeDiasEnvioDocumentacao", &contracts::xs::Int, Opt},
    {"Terminal", &Pessoa::type, OptNil}};
}
// Transbordo, Schedule and Viagem all refer to this descriptor, so a new row shows up in each of
// those structures.
constinit const contracts::SchemaType TerminalPorto::type
    = contracts::complexType<TerminalPorto>("TerminalPorto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TerminalPorto_members);

namespace {
// DiasAntesDoPodParaEnvioDaDocumentacao is the one Int in this table flagged OptNil; the other Int
// rows use Opt. The flag is chosen per member and cannot be worked out from the type, so take care
// not to even it out when editing.
constexpr contracts::Member Porto_members[] = {
    {"AtivarDespachanteComoConsignatario", &contracts::xs::Boolean, Opt},
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoIATA", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"CodigoMercante", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", &contracts::xs::Int, OptNil},
    {"Empresa", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"Localidade", &Endereco::type, OptNil},
    {"QuantidadeHorasFaturamentoAutomatico", &contracts::xs::Int, Opt}};
}
// Four tables in this file embed the port: transshipment, terminal, schedule and voyage. A voyage
// can reach it by several paths, for example directly, through its terminal, or through an entry
// in its schedules.
constinit const contracts::SchemaType Porto::type
    = contracts::complexType<Porto>("Porto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Porto_members);

namespace {
// Branch, cargo type, operation type and vehicle model are given only by their codes, while driver
// and vehicles are full nested objects. Veiculo and Reboque1 share one type, so only the member
// name tells the truck from the trailer. ProtocoloPreCarga is String although the other two single
// protocol numbers are Int, and ProtocolosPedidos is a list whose items are named "int".
constexpr contracts::Member Embarcador_Carga_Carregamento_members[] = {
    {"BlocosPedidosCarregamento", &ArrayOfBlocosPedidosCarregamento, OptNil, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", &contracts::xs::String, OptNil},
    {"CodigoIntegracaoTipoCarga", &contracts::xs::String, OptNil},
    {"CodigoIntegracaoTipoOperacao", &contracts::xs::String, OptNil},
    {"CodigoModeloVeicular", &contracts::xs::String, OptNil},
    {"Motorista", &Embarcador_Carga_Motorista::type, OptNil},
    {"NumeroCarregamento", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"ProtocoloCarregamento", &contracts::xs::Int, Opt},
    {"ProtocoloIntegracaoCarga", &contracts::xs::Int, Opt},
    {"ProtocoloPreCarga", &contracts::xs::String, OptNil},
    {"ProtocolosPedidos", &ArrayOfint, OptNil, "int"},
    {"Reboque1", &Embarcador_Frota_Veiculo::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
// This type's registered name carries the dotted prefix, but its array at the end of the file is
// registered as plain "ArrayOfCarregamento". Neither name can be derived mechanically from the
// other.
constinit const contracts::SchemaType Embarcador_Carga_Carregamento::type
    = contracts::complexType<Embarcador_Carga_Carregamento>("Embarcador.Carga.Carregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_Carregamento_members);

namespace {
// Arquivo is an ordinary String, so the table does not say how file content is encoded in it.
// Extensao and Nome are separate members, and nothing here ties the extension to the end of the
// name.
constexpr contracts::Member Anexo_members[] = {
    {"Arquivo", &contracts::xs::String, OptNil},
    {"Extensao", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Anexo::type
    = contracts::complexType<Anexo>("Anexo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Anexo_members);

namespace {
// The birth date is String, as it is in the driver table, so both sides of that relation need the
// same parsing. TipoParentesco is the only row that is not free text.
constexpr contracts::Member MotoristaContato_members[] = {
    {"CPF", &contracts::xs::String, OptNil},
    {"DataNascimento", &contracts::xs::String, OptNil},
    {"Email", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"TipoParentesco", &TipoParentesco, Opt}};
}
// Drivers reach this type through ArrayOfMotoristaContato, so one driver can hold several
// contacts, each with its own relationship value.
constinit const contracts::SchemaType MotoristaContato::type
    = contracts::complexType<MotoristaContato>("MotoristaContato", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, MotoristaContato_members);

namespace {
// Tara is Decimal here but Int in Container. A tare of 2200.5 fits the container type and would
// lose its fraction if copied to the container itself. TEU and FFE are String although the
// neighbouring measures are Decimal, so they need parsing before any arithmetic.
constexpr contracts::Member TipoContainer_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"FFE", &contracts::xs::String, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"MetrosCubicos", &contracts::xs::Decimal, Opt},
    {"PesoLiquido", &contracts::xs::Decimal, Opt},
    {"PesoMaximo", &contracts::xs::Decimal, Opt},
    {"TEU", &contracts::xs::String, OptNil},
    {"Tara", &contracts::xs::Decimal, Opt},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType TipoContainer::type
    = contracts::complexType<TipoContainer>("TipoContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoContainer_members);

namespace {
// The three seals are fixed members and not an array, so a fourth seal would need a new row.
// Numero is String while Codigo and CodigoIntegracao are Int, which leaves room for letters in the
// container number. PesoLiquido and Tara appear both here and in the nested TipoContainer, and the
// table gives neither precedence.
constexpr contracts::Member Container_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"DencidadeProduto", &contracts::xs::Decimal, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"Lacre1", &contracts::xs::String, OptNil},
    {"Lacre2", &contracts::xs::String, OptNil},
    {"Lacre3", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"PesoLiquido", &contracts::xs::Decimal, Opt},
    {"Tara", &contracts::xs::Int, Opt},
    {"TipoContainer", &TipoContainer::type, OptNil},
    {"TipoPropriedade", &TipoPropriedadeContainer, Opt},
    {"Volume", &contracts::xs::Decimal, Opt}};
}
// Invoices use this type through ArrayOfContainer, which CargoInvoices.cpp refers to by address. A
// changed row therefore affects invoices as well as anything that uses a container directly.
constinit const contracts::SchemaType Container::type
    = contracts::complexType<Container>("Container", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Container_members);

namespace {
// These two rows recur unchanged in TipoDetalhe, FaixaTemperatura, EmpresaResponsavel and
// Embarcador_Carga_BlocoCarregamento. Each type still has its own table, so a row added to one of
// them leaves the others alone.
constexpr contracts::Member CentroCusto_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType CentroCusto::type
    = contracts::complexType<CentroCusto>("CentroCusto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, CentroCusto_members);

namespace {
// The document, vessel, IMO and IRIN codes are String, while Codigo and CodigoIntegracao are Int.
// Text keeps such codes exactly as sent, including leading zeros.
constexpr contracts::Member Navio_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDocumento", &contracts::xs::String, OptNil},
    {"CodigoEmbarcacao", &contracts::xs::String, OptNil},
    {"CodigoIMO", &contracts::xs::String, OptNil},
    {"CodigoIRIN", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"TipoEmbarcacao", &TipoEmbarcacao, Opt}};
}
// Both Transbordo and Viagem embed the ship. A transshipment that also names a voyage can thus
// carry two ship objects, and these tables set no rule on which one counts.
constinit const contracts::SchemaType Navio::type
    = contracts::complexType<Navio>("Navio", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Navio_members);

namespace {
// TipoOperacao is a full nested object here, unlike the plain string of the same name in the
// invoice table. A mapper between the two has to pick out a code or description and cannot assign
// one to the other.
constexpr contracts::Member Distribuicao_members[] = {
    {"TipoOperacao", &TipoOperacao::type, OptNil},
    {"TransportadorDistribuidor", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
constinit const contracts::SchemaType Distribuicao::type
    = contracts::complexType<Distribuicao>("Distribuicao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Distribuicao_members);

namespace {
// The pair of rows matches CentroCusto, but the objects are distinct types with distinct schema
// names, so one descriptor cannot stand in for the other.
constexpr contracts::Member TipoDetalhe_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType TipoDetalhe::type
    = contracts::complexType<TipoDetalhe>("TipoDetalhe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoDetalhe_members);

namespace {
// Only a code and a description are carried, with no numeric limits. A reader that needs the
// actual temperatures must look them up by the code.
constexpr contracts::Member FaixaTemperatura_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType FaixaTemperatura::type
    = contracts::complexType<FaixaTemperatura>("FaixaTemperatura", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, FaixaTemperatura_members);

namespace {
// CodigoIntegracao is String in this table, so "007" and "7" are different codes and must not be
// compared as numbers.
constexpr contracts::Member EmpresaResponsavel_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType EmpresaResponsavel::type
    = contracts::complexType<EmpresaResponsavel>("EmpresaResponsavel", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, EmpresaResponsavel_members);

namespace {
// A single row still has to be written as an array, because the descriptor below takes a table as
// its last argument just as the larger types do.
constexpr contracts::Member Doca_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Doca::type
    = contracts::complexType<Doca>("Doca", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Doca_members);

namespace {
// Another type whose name ends in BlocoCarregamento is defined near the end of this file with
// other members and another schema namespace. Use the long C++ names to keep the two apart.
constexpr contracts::Member Embarcador_Carga_BlocoCarregamento_members[] = {
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Embarcador_Carga_BlocoCarregamento::type
    = contracts::complexType<Embarcador_Carga_BlocoCarregamento>("Embarcador.Carga.BlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_BlocoCarregamento_members);

namespace {
// All nine rows also appear in Viagem with the same types and flags. A change to one of these
// shared members therefore usually has to be made in both tables, since neither is built from the
// other.
constexpr contracts::Member Schedule_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"DataDeadLine", &contracts::xs::String, OptNil},
    {"DataPrevisaoChegadaNavio", &contracts::xs::String, OptNil},
    {"DataPrevisaoSaidaNavio", &contracts::xs::String, OptNil},
    {"ETAConfirmado", &contracts::xs::Boolean, Opt},
    {"ETSConfirmado", &contracts::xs::Boolean, Opt},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"PortoAtracacao", &Porto::type, OptNil},
    {"TerminalAtracacao", &TerminalPorto::type, OptNil}};
}
// This type is reached from Viagem through ArrayOfSchedule. It has no row pointing back to the
// voyage, so a schedule taken out of its list no longer tells which voyage it belonged to.
constinit const contracts::SchemaType Schedule::type
    = contracts::complexType<Schedule>("Schedule", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Schedule_members);

namespace {
// The voyage repeats the nine Schedule members and adds seven of its own, including the Schedules
// list, which makes sixteen rows. Dates and berth can therefore be given both for the voyage and
// for each schedule entry, and the table states no precedence. NumeroViagem is Int, so a voyage
// number with letters such as "12W" would not fit.
constexpr contracts::Member Viagem_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"DataDeadLine", &contracts::xs::String, OptNil},
    {"DataPrevisaoChegadaNavio", &contracts::xs::String, OptNil},
    {"DataPrevisaoSaidaNavio", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Direcao", &DirecaoViagemMultimodal, Opt},
    {"ETAConfirmado", &contracts::xs::Boolean, Opt},
    {"ETSConfirmado", &contracts::xs::Boolean, Opt},
    {"InativarCadastro", &contracts::xs::Boolean, Opt},
    {"Navio", &Navio::type, OptNil},
    {"NumeroViagem", &contracts::xs::Int, Opt},
    {"PortoAtracacao", &Porto::type, OptNil},
    {"Schedules", &ArrayOfSchedule, OptNil, "Schedule"},
    {"TerminalAtracacao", &TerminalPorto::type, OptNil}};
}
// The references run one way, from voyage to ship, port, terminal and schedules, and none of those
// tables leads back to the voyage. Adding such a row would still compile, but code that walks the
// types recursively would then have to cope with a cycle.
constinit const contracts::SchemaType Viagem::type
    = contracts::complexType<Viagem>("Viagem", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Viagem_members);

namespace {
// Every member is String, including the two CNPJ values and the policy and endorsement numbers, so
// leading zeros survive: a CNPJ that begins with 0 would lose a digit if held as an integer.
constexpr contracts::Member Averbacao_members[] = {
    {"CNPJResponsavel", &contracts::xs::String, OptNil},
    {"CNPJSeguradora", &contracts::xs::String, OptNil},
    {"NomeSeguradora", &contracts::xs::String, OptNil},
    {"NumeroApolice", &contracts::xs::String, OptNil},
    {"NumeroAverbacao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Averbacao::type
    = contracts::complexType<Averbacao>("Averbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Averbacao_members);

namespace {
// The two CNPJ lists have the same type and the same item name "string", so only the outer member
// name separates the numbers of the operation from the recipients that are not authorised. The two
// Bloquear flags are independent Booleans and can both be set. The four multimodal rows each use a
// descriptor of their own, so their values are not interchangeable.
constexpr contracts::Member TipoOperacao_members[] = {
    {"Atualizar", &contracts::xs::Boolean, Opt},
    {"BloquearEmissaoDeEntidadeSemCadastro", &contracts::xs::Boolean, Opt},
    {"BloquearEmissaoDosDestinatario", &contracts::xs::Boolean, Opt},
    {"CNPJsDaOperacao", &ArrayOfstring, OptNil, "string"},
    {"CNPJsDestinatariosNaoAutorizados", &ArrayOfstring, OptNil, "string"},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"ModalPropostaMultimodal", &ModalPropostaMultimodal, Opt},
    {"TipoCobrancaMultimodal", &TipoCobrancaMultimodal, Opt},
    {"TipoPropostaMultimodal", &TipoPropostaMultimodal, Opt},
    {"TipoServicoMultimodal", &TipoServicoMultimodal, Opt}};
}
constinit const contracts::SchemaType TipoOperacao::type
    = contracts::complexType<TipoOperacao>("TipoOperacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoOperacao_members);

namespace {
// The unit is given twice, as a Codigo number and as a UnidadeMedida value with its own
// descriptor. The table does not link them, so code that sets one should not expect the other to
// follow.
constexpr contracts::Member UnidadeDeMedida_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"UnidadeMedida", &Dominio_Enumeradores_UnidadeMedida, Opt}};
}
constinit const contracts::SchemaType UnidadeDeMedida::type
    = contracts::complexType<UnidadeDeMedida>("UnidadeDeMedida", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, UnidadeDeMedida_members);

namespace {
// DivisaoCapacidade starts a chain: the model holds an array of divisions, each division can hold
// a UnidadeDeMedida, and that in turn holds the unit value. CodigoInterno is Int and
// CodigoIntegracao is String, so the two codes need different handling when a model is looked up.
constexpr contracts::Member ModeloVeicular_members[] = {
    {"CodigoAgrupamentoCarga", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"CodigoInterno", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"DivisaoCapacidade", &ArrayOfDivisaoCapacidadeModeloVeicular, OptNil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", &contracts::xs::Decimal, Opt},
    {"TipoModeloVeicular", &TipoModeloVeicularCarga, Opt}};
}
constinit const contracts::SchemaType ModeloVeicular::type
    = contracts::complexType<ModeloVeicular>("ModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, ModeloVeicular_members);

namespace {
// "tipoMotorista" comes last because small letters sort after all capitals; moving it next to the
// other T names would break the ordinal order. Ativo is the only Boolean in this file flagged
// OptNil, and three of the four enumeration rows are OptNil too, while tipoMotorista is Opt. Bank
// details occur both as one object and as a list, and nothing in the table says which wins when
// both are filled.
constexpr contracts::Member Embarcador_Carga_Motorista_members[] = {
    {"Ativo", &contracts::xs::Boolean, OptNil},
    {"CPF", &contracts::xs::String, OptNil},
    {"CategoriaCNH", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"DadosBancarios", &DadosBancarios::type, OptNil},
    {"DataAdmissao", &contracts::xs::String, OptNil},
    {"DataEmissaoRG", &contracts::xs::String, OptNil},
    {"DataHabilitacao", &contracts::xs::String, OptNil},
    {"DataNascimento", &contracts::xs::String, OptNil},
    {"DataSuspensaoFim", &contracts::xs::String, OptNil},
    {"DataSuspensaoInicio", &contracts::xs::String, OptNil},
    {"DataValidadeGR", &contracts::xs::String, OptNil},
    {"DataVencimentoHabilitacao", &contracts::xs::String, OptNil},
    {"Email", &contracts::xs::String, OptNil},
    {"Endereco", &Endereco::type, OptNil},
    {"Escolaridade", &Escolaridade, OptNil},
    {"EstadoCivil", &EstadoCivil, OptNil},
    {"EstadoRG", &contracts::xs::String, OptNil},
    {"ListaContatos", &ArrayOfMotoristaContato, OptNil, "MotoristaContato"},
    {"ListaDadosBancarios", &ArrayOfDadosBancarios, OptNil, "DadosBancarios"},
    {"MotivoBloqueio", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil},
    {"NumeroCartao", &contracts::xs::String, OptNil},
    {"NumeroHabilitacao", &contracts::xs::String, OptNil},
    {"NumeroPISPASEP", &contracts::xs::String, OptNil},
    {"OrgaoEmissorRG", &OrgaoEmissorRG, OptNil},
    {"RG", &contracts::xs::String, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"tipoMotorista", &TipoMotorista, Opt}};
}
// The address of this descriptor is used in two ways: a loading holds one driver directly, and a
// pre-load holds a list through Embarcador_Carga_ArrayOfMotorista. A member added here reaches
// both.
constinit const contracts::SchemaType Embarcador_Carga_Motorista::type
    = contracts::complexType<Embarcador_Carga_Motorista>("Embarcador.Carga.Motorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_Motorista_members);

namespace {
// Coluna and Piso are Int with OptNil, whereas Codigo is Int with Opt. Capacidade means little
// without its unit, yet UnidadeDeMedida is an OptNil row, so a reader must be ready for a capacity
// that comes with no unit.
constexpr contracts::Member DivisaoCapacidadeModeloVeicular_members[] = {
    {"Capacidade", &contracts::xs::Decimal, Opt},
    {"Codigo", &contracts::xs::Int, Opt},
    {"Coluna", &contracts::xs::Int, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"Piso", &contracts::xs::Int, OptNil},
    {"UnidadeDeMedida", &UnidadeDeMedida::type, OptNil}};
}
constinit const contracts::SchemaType DivisaoCapacidadeModeloVeicular::type
    = contracts::complexType<DivisaoCapacidadeModeloVeicular>("DivisaoCapacidadeModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, DivisaoCapacidadeModeloVeicular_members);

namespace {
// The grouping load is one Int and the grouped loads are a list of Ints with the item name "int".
// Load 900 made from 101 and 102 is 900 in the first member and two items in the second. Only
// numbers are held, not the loads themselves.
constexpr contracts::Member AgrupamentoCarga_members[] = {
    {"ProtocoloCargaAgrupadora", &contracts::xs::Int, Opt},
    {"ProtocoloCargasAgrupadas", &ArrayOfint, OptNil, "int"}};
}
constinit const contracts::SchemaType AgrupamentoCarga::type
    = contracts::complexType<AgrupamentoCarga>("AgrupamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, AgrupamentoCarga_members);

namespace {
// The EDI content and its creation date are both String, and ProtocoloCarga is the only link to a
// load. That link is a number and not a nested object, so the load has to be looked up separately.
constexpr contracts::Member EDINotfis_members[] = {
    {"DataCriacaoEDI", &contracts::xs::String, OptNil},
    {"EDI", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}
constinit const contracts::SchemaType EDINotfis::type
    = contracts::complexType<EDINotfis>("EDINotfis", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, EDINotfis_members);

namespace {
// CPF is String because such numbers can begin with 0, which an Int would drop.
constexpr contracts::Member FreteNegociadoAprovador_members[] = {
    {"CPF", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType FreteNegociadoAprovador::type
    = contracts::complexType<FreteNegociadoAprovador>("FreteNegociadoAprovador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, FreteNegociadoAprovador_members);

namespace {
// The operator is held as two flat strings, but the approvers are a list of objects, so there is
// room for one operator and several approvers. The list may also be left out, as its row is
// flagged OptNil.
constexpr contracts::Member FreteNegociado_members[] = {
    {"Aprovadores", &ArrayOfFreteNegociadoAprovador, OptNil, "FreteNegociadoAprovador"},
    {"CPFOperador", &contracts::xs::String, OptNil},
    {"NomeOperador", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType FreteNegociado::type
    = contracts::complexType<FreteNegociado>("FreteNegociado", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, FreteNegociado_members);

namespace {
// This type takes a list of drivers, where Embarcador_Carga_Carregamento takes just one, so
// converting a pre-load with two drivers into a loading has to choose between them. The item name
// is the short "Motorista" although the item type is registered with a dotted prefix.
constexpr contracts::Member CarregamentoPreCarga_members[] = {
    {"Motoristas", &Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"NumeroPreCarga", &contracts::xs::String, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil}};
}
constinit const contracts::SchemaType CarregamentoPreCarga::type
    = contracts::complexType<CarregamentoPreCarga>("CarregamentoPreCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, CarregamentoPreCarga_members);

namespace {
// CNPJ and CPF are separate String rows and either may be absent, so code that identifies an
// employee must not count on one of them. PerfilAcesso is a nested object described outside this
// file's tables, while TipoComercial is a single value flagged Opt.
constexpr contracts::Member Funcionario_members[] = {
    {"CNPJ", &contracts::xs::String, OptNil},
    {"CPF", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Email", &contracts::xs::String, OptNil},
    {"Login", &contracts::xs::String, OptNil},
    {"Nome", &contracts::xs::String, OptNil},
    {"PerfilAcesso", &PerfilAcesso::type, OptNil},
    {"RG", &contracts::xs::String, OptNil},
    {"Telefone", &contracts::xs::String, OptNil},
    {"TipoComercial", &TipoComercial, Opt}};
}
constinit const contracts::SchemaType Funcionario::type
    = contracts::complexType<Funcionario>("Funcionario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Funcionario_members);

namespace {
// In contrast to Embarcador_Carga_BlocoCarregamento, this block is identified by an Int Codigo and
// a Bloco string, with no integration code or description, so the two cannot be converted by
// matching member names.
constexpr contracts::Member Embarcador_Carga_MontagemCarga_BlocoCarregamento_members[] = {
    {"Bloco", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt}};
}
// This type is registered in the MontagemCarga schema namespace and not in the one used by the
// types above. Copying one of the earlier definitions as a pattern would put it in the wrong
// namespace.
constinit const contracts::SchemaType Embarcador_Carga_MontagemCarga_BlocoCarregamento::type
    = contracts::complexType<Embarcador_Carga_MontagemCarga_BlocoCarregamento>("Embarcador.Carga.MontagemCarga.BlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, Embarcador_Carga_MontagemCarga_BlocoCarregamento_members);

// The arrays stand after all the class descriptors, but some tables above already use their
// addresses. Only the earlier declaration matters for that, so the order of these definitions is
// free.
constinit const contracts::SchemaType ArrayOfTipoOperacao = contracts::arrayType("ArrayOfTipoOperacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoOperacao::type);
constinit const contracts::SchemaType ArrayOfModeloVeicular = contracts::arrayType("ArrayOfModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, ModeloVeicular::type);
// This is the object that the Containeres row of the invoice table points at from another source
// file, so it needs external linkage, which it gets from its earlier declaration.
constinit const contracts::SchemaType ArrayOfContainer = contracts::arrayType("ArrayOfContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Container::type);
constinit const contracts::SchemaType ArrayOfAnexo = contracts::arrayType("ArrayOfAnexo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Anexo::type);
// The array keeps the dotted prefix in its registered name, while a row that uses it passes only
// "Motorista" as the item name. The two strings serve different purposes and should not be made
// equal.
constinit const contracts::SchemaType Embarcador_Carga_ArrayOfMotorista = contracts::arrayType("Embarcador.Carga.ArrayOfMotorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_Motorista::type);
constinit const contracts::SchemaType ArrayOfCargaPedidoProduto = contracts::arrayType("ArrayOfCargaPedidoProduto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, CargaPedidoProduto::type);
constinit const contracts::SchemaType ArrayOfTransbordo = contracts::arrayType("ArrayOfTransbordo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Transbordo::type);
constinit const contracts::SchemaType ArrayOfDistribuicao = contracts::arrayType("ArrayOfDistribuicao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Distribuicao::type);
// This closes the path from a voyage to its schedules: the Schedules row points here, and this
// object points at Schedule::type.
constinit const contracts::SchemaType ArrayOfSchedule = contracts::arrayType("ArrayOfSchedule", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Schedule::type);
// The item is the block with a code and a description. The array at the end of the file has the
// same last name part but holds the other block type, so check the prefix before using either.
constinit const contracts::SchemaType Embarcador_Carga_ArrayOfBlocoCarregamento = contracts::arrayType("Embarcador.Carga.ArrayOfBlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_BlocoCarregamento::type);
constinit const contracts::SchemaType ArrayOfTipoCargaEmbarcador = contracts::arrayType("ArrayOfTipoCargaEmbarcador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, TipoCargaEmbarcador::type);
// The vehicle model refers to this array, not to the division type itself, so a model can be split
// into several capacity entries.
constinit const contracts::SchemaType ArrayOfDivisaoCapacidadeModeloVeicular = contracts::arrayType("ArrayOfDivisaoCapacidadeModeloVeicular", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, DivisaoCapacidadeModeloVeicular::type);
constinit const contracts::SchemaType ArrayOfMotoristaContato = contracts::arrayType("ArrayOfMotoristaContato", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, MotoristaContato::type);
constinit const contracts::SchemaType ArrayOfEDINotfis = contracts::arrayType("ArrayOfEDINotfis", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, EDINotfis::type);
// FreteNegociado is the table that uses this array. Its item name "FreteNegociadoAprovador" is
// passed in that row and not here, so renaming the item means editing both the row and the item's
// own descriptor.
constinit const contracts::SchemaType ArrayOfFreteNegociadoAprovador = contracts::arrayType("ArrayOfFreteNegociadoAprovador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, FreteNegociadoAprovador::type);
constinit const contracts::SchemaType ArrayOfCarregamento = contracts::arrayType("ArrayOfCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_Carregamento::type);
// Array and item both use the MontagemCarga namespace. If only one of them were changed, the list
// would be registered under a different namespace from the blocks it contains.
constinit const contracts::SchemaType Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento = contracts::arrayType("Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, Embarcador_Carga_MontagemCarga_BlocoCarregamento::type);

} // namespace WSCargas
