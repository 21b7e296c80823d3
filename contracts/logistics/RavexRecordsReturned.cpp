// The records the trip-monitoring service sends back: the general result, vehicle status,
// schedule results with their reservations and raw data set, returns, anomalies, delivered
// invoices and trip indicators.
#include "contracts/logistics/WSIntegracaoRavex.h"

using namespace contracts::flags;

namespace WSIntegracaoRavex {

namespace {
// Each row gives a member's wire name, its schema type and its flags, with 0 for none; a fourth
// value names the item element of an array. In the tables below String members carry Opt, while
// Int, DateTime and Boolean members carry 0.
constexpr contracts::Member Retorno_members[] = {
    {"Id", &contracts::xs::Int, 0},
    {"Mensagem", &contracts::xs::String, Opt},
    {"Identificador", &contracts::xs::String, Opt}};
}
// constinit makes the compiler reject this descriptor unless it can be built at compile time, so
// it is complete before any start-up code runs and static objects elsewhere can use it whatever
// their order of initialization. The template argument picks the C++ class and the string gives
// the schema name; the two need not match.
constinit const contracts::SchemaType Retorno::type
    = contracts::complexType<Retorno>("Retorno", kUnit, ns::Ravex, Retorno_members);

namespace {
constexpr contracts::Member StatusVeiculo_members[] = {
    {"Placa", &contracts::xs::String, Opt},
    {"Status", &contracts::xs::String, Opt},
    {"CodigoStatus", &contracts::xs::Int, 0}};
}
constinit const contracts::SchemaType StatusVeiculo::type
    = contracts::complexType<StatusVeiculo>("StatusVeiculo", kUnit, ns::Ravex, StatusVeiculo_members);

namespace {
// ReturnDataset::type is defined further down, yet its address is already a constant here, so the
// order of the definitions in this file is free as long as the tables hold addresses only.
constexpr contracts::Member sgrAdicionarProgramacaoResult_members[] = {
    {"ReturnID", &contracts::xs::Int, 0},
    {"ReturnDescription", &contracts::xs::String, Opt},
    {"ReturnDataset", &ReturnDataset::type, Opt}};
}
constinit const contracts::SchemaType sgrAdicionarProgramacaoResult::type
    = contracts::complexType<sgrAdicionarProgramacaoResult>("sgrAdicionarProgramacaoResult", kUnit, ns::Ravex, sgrAdicionarProgramacaoResult_members);

namespace {
// Same names and flags as in the result above, but the data set row points at ReturnDataset2, so
// each of the two results leads to a class descriptor of its own.
constexpr contracts::Member sgrEditarProgramacaoResult_members[] = {
    {"ReturnID", &contracts::xs::Int, 0},
    {"ReturnDescription", &contracts::xs::String, Opt},
    {"ReturnDataset", &ReturnDataset2::type, Opt}};
}
constinit const contracts::SchemaType sgrEditarProgramacaoResult::type
    = contracts::complexType<sgrEditarProgramacaoResult>("sgrEditarProgramacaoResult", kUnit, ns::Ravex, sgrEditarProgramacaoResult_members);

namespace {
// Two descriptors share this table, those of ReturnDataset and ReturnDataset2, so an edit here
// changes both. Its single member is a whole document instead of typed fields, and it is the only
// member in these tables flagged Ref.
constexpr contracts::Member ReturnDataset_members[] = {
    {"schema", &contracts::xs::Document, Ref}};
}
constinit const contracts::SchemaType ReturnDataset::type
    = contracts::complexType<ReturnDataset>("ReturnDataset", kUnit, ns::Ravex, ReturnDataset_members);

// A second C++ class under the schema name "ReturnDataset" and in the same namespace. Name and
// namespace alone cannot tell the two apart; only the class given as template argument does.
constinit const contracts::SchemaType ReturnDataset2::type
    = contracts::complexType<ReturnDataset2>("ReturnDataset", kUnit, ns::Ravex, ReturnDataset_members);

namespace {
// The code and message are called Codigo and Mensagem here, not ReturnID and ReturnDescription as
// in the add and edit results, and there is no data set, so the three results cannot be read
// through one set of member names.
constexpr contracts::Member sgrCancelaProgramacaoResult_members[] = {
    {"Codigo", &contracts::xs::Int, 0},
    {"Mensagem", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType sgrCancelaProgramacaoResult::type
    = contracts::complexType<sgrCancelaProgramacaoResult>("sgrCancelaProgramacaoResult", kUnit, ns::Ravex, sgrCancelaProgramacaoResult_members);

namespace {
// Outermost of three levels: this result holds one sgrRetornaReservasCliente, whose Table member
// holds the array of Table1 rows. Both steps are flagged Opt, so a reader must allow for either
// being absent before it reaches a row.
constexpr contracts::Member sgrRetornaReservasClienteResult_members[] = {
    {"sgrRetornaReservasCliente", &sgrRetornaReservasCliente::type, Opt}};
}
constinit const contracts::SchemaType sgrRetornaReservasClienteResult::type
    = contracts::complexType<sgrRetornaReservasClienteResult>("sgrRetornaReservasClienteResult", kUnit, ns::Ravex, sgrRetornaReservasClienteResult_members);

namespace {
// The member is called Table but its items are called Table1; the fourth value carries that item
// name, which the member's own name does not give.
constexpr contracts::Member sgrRetornaReservasCliente_members[] = {
    {"Table", &ArrayOfTable1, Opt, "Table1"}};
}
constinit const contracts::SchemaType sgrRetornaReservasCliente::type
    = contracts::complexType<sgrRetornaReservasCliente>("sgrRetornaReservasCliente", kUnit, ns::Ravex, sgrRetornaReservasCliente_members);

namespace {
// Apart from the four DateTime columns everything is a String, so a column that looks numeric must
// be converted before it is computed with. The NRCONTROLEPROGRAMACAO names run from 1 to 4 and
// then 6, so they cannot be produced by counting.
constexpr contracts::Member Table1_members[] = {
    {"CDMONIT", &contracts::xs::String, Opt},
    {"CDPROGRAMACAO", &contracts::xs::String, Opt},
    {"NRPLACA", &contracts::xs::String, Opt},
    {"CARRETA1", &contracts::xs::String, Opt},
    {"NRCPFMOT", &contracts::xs::String, Opt},
    {"DSMOT", &contracts::xs::String, Opt},
    {"FLSITUACAO", &contracts::xs::String, Opt},
    {"DSFLSITUACAO", &contracts::xs::String, Opt},
    {"CDCIDORIG", &contracts::xs::String, Opt},
    {"DSNOMECIDORIG", &contracts::xs::String, Opt},
    {"CDCIDDEST", &contracts::xs::String, Opt},
    {"DSNOMECIDDEST", &contracts::xs::String, Opt},
    {"NRCONTROLEPROGRAMACAO1", &contracts::xs::String, Opt},
    {"NRCONTROLEPROGRAMACAO2", &contracts::xs::String, Opt},
    {"NRCONTROLEPROGRAMACAO3", &contracts::xs::String, Opt},
    {"NRCONTROLEPROGRAMACAO4", &contracts::xs::String, Opt},
    {"NRCONTROLEPROGRAMACAO6", &contracts::xs::String, Opt},
    {"DTINCL", &contracts::xs::DateTime, 0},
    {"CARACTERISTICAVEICULO", &contracts::xs::String, Opt},
    {"DSNOMEDESTINATARIO", &contracts::xs::String, Opt},
    {"DTPREVORIG", &contracts::xs::DateTime, 0},
    {"DTPREVCHEGADA", &contracts::xs::DateTime, 0},
    {"DTULTPOS", &contracts::xs::DateTime, 0},
    {"PROGRAMADORINCLUSAO", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType Table1::type
    = contracts::complexType<Table1>("Table1", kUnit, ns::Ravex, Table1_members);

namespace {
// NumeroViagem is a String and IdViagem an Int: they are separate members and not interchangeable.
// CNPJUnidade is text as well, which keeps the leading zeros a CNPJ may have and an integer would
// drop.
constexpr contracts::Member RetornoDevolucao_members[] = {
    {"TipoRetorno", &contracts::xs::Int, 0},
    {"SenhaControle", &contracts::xs::String, Opt},
    {"CodigoMotivo", &contracts::xs::String, Opt},
    {"Motivo", &contracts::xs::String, Opt},
    {"NumeroViagem", &contracts::xs::String, Opt},
    {"CNPJUnidade", &contracts::xs::String, Opt},
    {"NumeroNF", &contracts::xs::String, Opt},
    {"Placa", &contracts::xs::String, Opt},
    {"IdViagem", &contracts::xs::Int, 0},
    {"ItensDevolvidos", &ArrayOfItemDevolucao, Opt, "ItemDevolucao"}};
}
constinit const contracts::SchemaType RetornoDevolucao::type
    = contracts::complexType<RetornoDevolucao>("RetornoDevolucao", kUnit, ns::Ravex, RetornoDevolucao_members);

namespace {
// The Decimal figures are flagged Nil, so an item can say that a figure is missing, which differs
// from 0. Code that adds items up has to keep the two apart: 2.5, nil and 1 are two known figures
// with a sum of 3.5, not three.
constexpr contracts::Member ItemDevolucao_members[] = {
    {"Codigo", &contracts::xs::String, Opt},
    {"QtdeDevolvida", &contracts::xs::Decimal, Nil},
    {"ValorDevolvido", &contracts::xs::Decimal, Nil},
    {"PesoBrutoDevolvido", &contracts::xs::Decimal, Nil},
    {"PesoLiquidoDevolvido", &contracts::xs::Decimal, Nil},
    {"CubagemDevolida", &contracts::xs::Decimal, Nil},
    {"NFDevolucao", &contracts::xs::String, Opt},
    {"SerieNFDevolucao", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType ItemDevolucao::type
    = contracts::complexType<ItemDevolucao>("ItemDevolucao", kUnit, ns::Ravex, ItemDevolucao_members);

namespace {
// Contains all ten member names of RetornoDevolucao and adds its own. ItensDevolvidos is the trap:
// the name is the same, but the items here are ItemAnomalia and not ItemDevolucao, so code for one
// record's items does not fit the other's.
constexpr contracts::Member Anomalia_members[] = {
    {"TipoRetorno", &contracts::xs::Int, 0},
    {"SenhaControle", &contracts::xs::String, Opt},
    {"CodigoMotivo", &contracts::xs::String, Opt},
    {"Motivo", &contracts::xs::String, Opt},
    {"IdSetor", &contracts::xs::Int, 0},
    {"Setor", &contracts::xs::String, Opt},
    {"IdArea", &contracts::xs::Int, 0},
    {"Area", &contracts::xs::String, Opt},
    {"Observacao", &contracts::xs::String, Opt},
    {"IdUsuario", &contracts::xs::Int, 0},
    {"IdOperador", &contracts::xs::Int, 0},
    {"LoginUsuario", &contracts::xs::String, Opt},
    {"Operador", &contracts::xs::String, Opt},
    {"NumeroViagem", &contracts::xs::String, Opt},
    {"CNPJUnidade", &contracts::xs::String, Opt},
    {"NumeroNF", &contracts::xs::String, Opt},
    {"SerieNF", &contracts::xs::String, Opt},
    {"Placa", &contracts::xs::String, Opt},
    {"IdViagem", &contracts::xs::Int, 0},
    {"DevolucaoContabil", &contracts::xs::Boolean, 0},
    {"ItensDevolvidos", &ArrayOfItemAnomalia, Opt, "ItemAnomalia"}};
}
constinit const contracts::SchemaType Anomalia::type
    = contracts::complexType<Anomalia>("Anomalia", kUnit, ns::Ravex, Anomalia_members);

namespace {
// Differs from ItemDevolucao in both directions: ValorDevolvido and CubagemDevolida are absent,
// while reason, sector and area are added. Those six added names also occur in Anomalia itself, so
// a reader must know whether it wants the value of the record or that of the item.
constexpr contracts::Member ItemAnomalia_members[] = {
    {"Codigo", &contracts::xs::String, Opt},
    {"QtdeDevolvida", &contracts::xs::Decimal, Nil},
    {"PesoBrutoDevolvido", &contracts::xs::Decimal, Nil},
    {"PesoLiquidoDevolvido", &contracts::xs::Decimal, Nil},
    {"NFDevolucao", &contracts::xs::String, Opt},
    {"SerieNFDevolucao", &contracts::xs::String, Opt},
    {"CodigoMotivo", &contracts::xs::String, Opt},
    {"Motivo", &contracts::xs::String, Opt},
    {"IdSetor", &contracts::xs::Int, 0},
    {"Setor", &contracts::xs::String, Opt},
    {"IdArea", &contracts::xs::Int, 0},
    {"Area", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType ItemAnomalia::type
    = contracts::complexType<ItemAnomalia>("ItemAnomalia", kUnit, ns::Ravex, ItemAnomalia_members);

namespace {
// Serie is an Int here, whereas SerieNF in Anomalia is a String. Matching the two needs a
// conversion, since the text "01" and the number 1 do not compare equal as text.
constexpr contracts::Member NotaEntregue_members[] = {
    {"Identificador", &contracts::xs::String, Opt},
    {"IdViagem", &contracts::xs::Int, 0},
    {"Placa", &contracts::xs::String, Opt},
    {"NotaFiscal", &contracts::xs::String, Opt},
    {"Serie", &contracts::xs::Int, 0},
    {"InicioEntrega", &contracts::xs::DateTime, 0},
    {"ConclusaoEntrega", &contracts::xs::DateTime, 0},
    {"EntregaManual", &contracts::xs::Boolean, 0},
    {"IdOperador", &contracts::xs::Int, 0},
    {"Operador", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType NotaEntregue::type
    = contracts::complexType<NotaEntregue>("NotaEntregue", kUnit, ns::Ravex, NotaEntregue_members);

namespace {
// The Decimal members carry 0 and not Nil as in the item records, so these flags do not mark a
// figure as possibly missing. The trip is named TripId here, not IdViagem as in the other records.
constexpr contracts::Member Indicadores_members[] = {
    {"TripId", &contracts::xs::Int, 0},
    {"EfetividadeNF", &contracts::xs::Decimal, 0},
    {"Devolucao", &contracts::xs::Decimal, 0},
    {"Reentrega", &contracts::xs::Decimal, 0},
    {"ViagensAprovadasFrio", &contracts::xs::Decimal, 0},
    {"Homologacao", &contracts::xs::Decimal, 0},
    {"Largada", &contracts::xs::Decimal, 0},
    {"Motivo", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType Indicadores::type
    = contracts::complexType<Indicadores>("Indicadores", kUnit, ns::Ravex, Indicadores_members);

// Table1::type is constinit but not constexpr, so its value cannot be read while this constant is
// built; the array descriptor can only refer to it by address.
constinit const contracts::SchemaType ArrayOfTable1
    = contracts::arrayType("ArrayOfTable1", kUnit, ns::Ravex, Table1::type);
constinit const contracts::SchemaType ArrayOfRetornoDevolucao
    = contracts::arrayType("ArrayOfRetornoDevolucao", kUnit, ns::Ravex, RetornoDevolucao::type);
// The array type is built a second time instead of being copied from ArrayOfRetornoDevolucao: that
// object is not usable in a constant expression, so a copy would fail constinit. Name, namespace
// and element type must therefore be kept equal in both definitions by hand.
constinit const contracts::SchemaType ArrayOfRetornoDevolucao_Root
    = arrayRootElement(contracts::arrayType("ArrayOfRetornoDevolucao", kUnit, ns::Ravex, RetornoDevolucao::type));
constinit const contracts::SchemaType ArrayOfItemDevolucao
    = contracts::arrayType("ArrayOfItemDevolucao", kUnit, ns::Ravex, ItemDevolucao::type);
constinit const contracts::SchemaType ArrayOfAnomalia
    = contracts::arrayType("ArrayOfAnomalia", kUnit, ns::Ravex, Anomalia::type);
constinit const contracts::SchemaType ArrayOfAnomalia_Root
    = arrayRootElement(contracts::arrayType("ArrayOfAnomalia", kUnit, ns::Ravex, Anomalia::type));
constinit const contracts::SchemaType ArrayOfItemAnomalia
    = contracts::arrayType("ArrayOfItemAnomalia", kUnit, ns::Ravex, ItemAnomalia::type);
constinit const contracts::SchemaType ArrayOfNotaEntregue
    = contracts::arrayType("ArrayOfNotaEntregue", kUnit, ns::Ravex, NotaEntregue::type);
constinit const contracts::SchemaType ArrayOfNotaEntregue_Root
    = arrayRootElement(contracts::arrayType("ArrayOfNotaEntregue", kUnit, ns::Ravex, NotaEntregue::type));
// With no _Root twin, this array appears just once in the list below. Giving it a root element
// would take both a second descriptor and a step of its own there.
constinit const contracts::SchemaType ArrayOfIndicadores
    = contracts::arrayType("ArrayOfIndicadores", kUnit, ns::Ravex, Indicadores::type);

using contracts::info;
using contracts::rootOf;
using contracts::typeOnly;
using contracts::withRoot;

// Records sent and returned in one run, in the service's own order; only the results of the
// HTTP port types have root elements.
std::span<const contracts::Registration> typeRegistrations()
{
    // Defining a descriptor does not put it in this run; a new type needs its own step here. Type
    // and root may be separate steps: sgrRetornaReservasClienteResult has its type first and its
    // root seventh, whereas Retorno has a single withRoot step. Where an array has a _Root form,
    // the plain form stands directly before it.
    static const contracts::Registration steps[] = {
        typeOnly<sgrRetornaReservasClienteResult>(),
        typeOnly<ReturnDataset>(),
        typeOnly<ReturnDataset2>(),
        info(ArrayOfEntrega),
        info(ArrayOfTable1),
        typeOnly<sgrRetornaReservasCliente>(),
        rootOf<sgrRetornaReservasClienteResult>(),
        info(ArrayOfDestinatarioProgramacao),
        typeOnly<sgrAdicionarProgramacaoResult>(),
        withRoot<Retorno>(),
        typeOnly<Table1>(),
        withRoot<sgrCancelaProgramacaoResult>(),
        typeOnly<sgrEditarProgramacaoResult>(),
        typeOnly<programacao>(),
        typeOnly<DestinatarioProgramacao>(),
        typeOnly<Viagem>(),
        info(ArrayOfAnomalia),
        info(ArrayOfAnomalia_Root),
        info(ArrayOfItemAnomalia),
        typeOnly<Anomalia>(),
        typeOnly<CoordenadaRoteiro>(),
        typeOnly<Indicadores>(),
        info(ArrayOfCoordenadaRoteiro),
        typeOnly<RoteiroViagem>(),
        info(ArrayOfEntregaPlanejada),
        typeOnly<ViagemPlanejada>(),
        typeOnly<EntregaPlanejada>(),
        withRoot<StatusVeiculo>(),
        typeOnly<ItemAnomalia>(),
        info(ArrayOfNotaEntregue),
        info(ArrayOfNotaEntregue_Root),
        typeOnly<NotaEntregue>(),
        info(ArrayOfIndicadores),
        typeOnly<Pessoa>(),
        typeOnly<Motorista>(),
        typeOnly<Item>(),
        info(ArrayOfNotaFiscal),
        typeOnly<Entrega>(),
        info(ArrayOfItem),
        typeOnly<NotaFiscal>(),
        info(ArrayOfItemDevolucao),
        typeOnly<RetornoDevolucao>(),
        typeOnly<ItemDevolucao>(),
        info(ArrayOfRetornoDevolucao),
        info(ArrayOfRetornoDevolucao_Root),
        typeOnly<Cliente>(),
        typeOnly<Transportadora>(),
        typeOnly<Produto>()};
    // The span only points at the array, which must be static to outlive the call; with an
    // automatic array the caller would be left with a dangling view.
    return steps;
}

} // namespace WSIntegracaoRavex
