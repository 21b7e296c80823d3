// The records the trip-monitoring service receives: trips with their deliveries, invoices and
// items, planned trips, routes, loading schedules and master records. Strings, arrays and
// objects are optional; plain values are always written, nillable or not.
#include "contracts/logistics/WSIntegracaoRavex.h"

using namespace contracts::flags;

namespace WSIntegracaoRavex {

namespace {
// Each row gives an element name, the address of the description of its type, and flags. Only
// addresses are taken, so Entregas can point at ArrayOfEntrega although that is defined near the
// end of the file. An unset nillable IdCliente is still written, marked as nil, while an unset
// Motorista string can be left out. EstimativaInicio and EstimativaFim carry no flag, so a trip
// can't mark them as absent.
constexpr contracts::Member Viagem_members[] = {
    {"Identificador", &contracts::xs::String, Opt},
    {"EstimativaInicio", &contracts::xs::DateTime, 0},
    {"EstimativaFim", &contracts::xs::DateTime, 0},
    {"IdCliente", &contracts::xs::Int, Nil},
    {"IdEmbarcador", &contracts::xs::Int, Nil},
    {"IdUnidade", &contracts::xs::Int, Nil},
    {"CNPJUnidade", &contracts::xs::String, Opt},
    {"IdCooperativa", &contracts::xs::Int, Nil},
    {"IdTransportadora", &contracts::xs::Int, Nil},
    {"CodigoOrigem", &contracts::xs::String, Opt},
    {"Origem", &contracts::xs::String, Opt},
    {"CodigoDestino", &contracts::xs::String, Opt},
    {"Destino", &contracts::xs::String, Opt},
    {"TemperaturaMinima", &contracts::xs::Int, Nil},
    {"TemperaturaMaxima", &contracts::xs::Int, Nil},
    {"Produto", &contracts::xs::String, Opt},
    {"Observacoes", &contracts::xs::String, Opt},
    {"Motorista", &contracts::xs::String, Opt},
    {"Placa", &contracts::xs::String, Opt},
    {"FoneMotorista", &contracts::xs::String, Opt},
    {"Tipo", &contracts::xs::String, Opt},
    {"Peso", &contracts::xs::Decimal, Nil},
    {"Valor", &contracts::xs::Decimal, Nil},
    {"Cubagem", &contracts::xs::Decimal, Nil},
    {"ViagemPrioritaria", &contracts::xs::Int, 0},
    {"Entregas", &ArrayOfEntrega, Opt},
    {"NumeroOrdemCarregamento", &contracts::xs::String, Opt},
    {"QtdCaixas", &contracts::xs::Int, 0},
    {"PossuiOrdemEspecial", &contracts::xs::Boolean, 0},
    {"InicioCarregamento", &contracts::xs::DateTime, Nil},
    {"FimCarregamento", &contracts::xs::DateTime, Nil},
    {"InicioPreFrio", &contracts::xs::DateTime, Nil}};
}
// The type's own name carries the prefix "ravex:", so xmlNamed supplies the plain name for the
// XML. Without it, SchemaType::xml() would look for a dot in "ravex:Viagem", find none and answer
// the whole string, prefix included. constinit makes the build fail if the initialiser stops being
// a constant expression, which keeps the description ready before any dynamic initialiser runs.
constinit const contracts::SchemaType Viagem::type
    = xmlNamed(contracts::complexType<Viagem>("ravex:Viagem", kUnit, ns::Ravex, Viagem_members), "Viagem");

namespace {
// Sequencia is an xs:short, so a trip's delivery numbers end at 32767. Latitude and Longitude are
// nillable here, which lets a delivery go out without a known position. The four Receb bounds are
// strings and not date-times, so this table sets no time format for them.
constexpr contracts::Member Entrega_members[] = {
    {"Sequencia", &contracts::xs::Short, 0},
    {"Codigo", &contracts::xs::String, Opt},
    {"Referencia", &contracts::xs::String, Opt},
    {"Latitude", &contracts::xs::Decimal, Nil},
    {"Longitude", &contracts::xs::Decimal, Nil},
    {"EstimativaInicio", &contracts::xs::DateTime, 0},
    {"EstimativaFim", &contracts::xs::DateTime, 0},
    {"Peso", &contracts::xs::Decimal, Nil},
    {"Cubagem", &contracts::xs::Decimal, Nil},
    {"Valor", &contracts::xs::Decimal, Nil},
    {"Endereco", &contracts::xs::String, Opt},
    {"Bairro", &contracts::xs::String, Opt},
    {"Cidade", &contracts::xs::String, Opt},
    {"TipoCliente", &contracts::xs::String, Opt},
    {"NotasFiscais", &ArrayOfNotaFiscal, Opt},
    {"QtdCaixas", &contracts::xs::Int, 0},
    {"TempoEntrega", &contracts::xs::Int, Nil},
    {"IniRecebManha", &contracts::xs::String, Opt},
    {"FimRecebManha", &contracts::xs::String, Opt},
    {"IniRecebTarde", &contracts::xs::String, Opt},
    {"FimRecebTarde", &contracts::xs::String, Opt}};
}
// No separate XML name is needed: "Entrega" has no prefix and no dot, so xml() answers it
// unchanged. Changing this string therefore changes the XML name too.
constinit const contracts::SchemaType Entrega::type
    = contracts::complexType<Entrega>("Entrega", kUnit, ns::Ravex, Entrega_members);

namespace {
// Numero is a string and keeps leading zeros, so "0012" stays "0012", while Serie and NumeroPedido
// are integers and would reduce it to 12. IdVendedor, IdPromotor and IdGerente are strings, unlike
// the integer Id members of Viagem, and the supervisor has a code but no Id row. The weights,
// volume and value are nillable, but QtdCaixas and OrdemEspecial always state a value.
constexpr contracts::Member NotaFiscal_members[] = {
    {"Sequencia", &contracts::xs::Short, 0},
    {"Numero", &contracts::xs::String, Opt},
    {"Serie", &contracts::xs::Int, Nil},
    {"TipoOperacao", &contracts::xs::String, Opt},
    {"Referencia", &contracts::xs::String, Opt},
    {"EstimativaInicio", &contracts::xs::DateTime, 0},
    {"EstimativaFim", &contracts::xs::DateTime, 0},
    {"Peso", &contracts::xs::Decimal, Nil},
    {"PesoLiquido", &contracts::xs::Decimal, Nil},
    {"Cubagem", &contracts::xs::Decimal, Nil},
    {"Valor", &contracts::xs::Decimal, Nil},
    {"Observacoes", &contracts::xs::String, Opt},
    {"CodigoVendedor", &contracts::xs::String, Opt},
    {"CodigoPromotor", &contracts::xs::String, Opt},
    {"CodigoSupervisor", &contracts::xs::String, Opt},
    {"CodigoGerente", &contracts::xs::String, Opt},
    {"IdVendedor", &contracts::xs::String, Opt},
    {"NomeVendedor", &contracts::xs::String, Opt},
    {"FoneVendedor", &contracts::xs::String, Opt},
    {"EmailVendedor", &contracts::xs::String, Opt},
    {"NomeSupervisor", &contracts::xs::String, Opt},
    {"FoneSupervisor", &contracts::xs::String, Opt},
    {"EmailSupervisor", &contracts::xs::String, Opt},
    {"IdPromotor", &contracts::xs::String, Opt},
    {"NomePromotor", &contracts::xs::String, Opt},
    {"FonePromotor", &contracts::xs::String, Opt},
    {"EmailPromotor", &contracts::xs::String, Opt},
    {"IdGerente", &contracts::xs::String, Opt},
    {"NomeGerente", &contracts::xs::String, Opt},
    {"FoneGerente", &contracts::xs::String, Opt},
    {"EmailGerente", &contracts::xs::String, Opt},
    {"Itens", &ArrayOfItem, Opt},
    {"DivisaoEmpresarial", &contracts::xs::Int, Nil},
    {"NumeroOrdem", &contracts::xs::String, Opt},
    {"QtdCaixas", &contracts::xs::Int, 0},
    {"OrdemEspecial", &contracts::xs::Boolean, 0},
    {"NumeroPedido", &contracts::xs::Int, Nil}};
}
// The type name and the XML name are separate strings here. Changing only "ravex:NotaFiscal"
// leaves xml() answering "NotaFiscal"; a different XML name has to be set in the second string.
constinit const contracts::SchemaType NotaFiscal::type
    = xmlNamed(contracts::complexType<NotaFiscal>("ravex:NotaFiscal", kUnit, ns::Ravex, NotaFiscal_members), "NotaFiscal");

namespace {
// Sequencia is an xs:unsignedByte with the range 0 to 255, narrower than the xs:short used for
// invoices and deliveries: numbered from 1, item 255 fits and item 256 does not. The quantity,
// unit value, weights and volume are not nillable, so an unknown figure can't be told apart from a
// real one. ValidoAte and FabricadoEm can be nil, but DiasValidade can't.
constexpr contracts::Member Item_members[] = {
    {"Sequencia", &contracts::xs::UnsignedByte, 0},
    {"Codigo", &contracts::xs::String, Opt},
    {"Descricao", &contracts::xs::String, Opt},
    {"Unidade", &contracts::xs::String, Opt},
    {"Quantidade", &contracts::xs::Decimal, 0},
    {"ValorUnitario", &contracts::xs::Decimal, 0},
    {"PesoUnitario", &contracts::xs::Decimal, 0},
    {"PesoTotalBruto", &contracts::xs::Decimal, 0},
    {"PesoTotalLiquido", &contracts::xs::Decimal, 0},
    {"PesoLiquidoUnitario", &contracts::xs::Decimal, 0},
    {"CubagemUnitaria", &contracts::xs::Decimal, 0},
    {"Lote", &contracts::xs::String, Opt},
    {"ValidoAte", &contracts::xs::DateTime, Nil},
    {"FabricadoEm", &contracts::xs::DateTime, Nil},
    {"DiasValidade", &contracts::xs::Int, 0}};
}
// The class and its table are passed separately, and the tables in this file share one element
// type. Handing over another record's table would not show up as a mismatch of element types, so
// keep the pair together when copying this line.
constinit const contracts::SchemaType Item::type
    = contracts::complexType<Item>("Item", kUnit, ns::Ravex, Item_members);

namespace {
// Unlike Viagem, the planned trip has totals and a vehicle id that can't be nil. DataConfirmacao
// is nillable, so an unconfirmed plan can say so, while DataCriacao and DataEstimada always carry
// a date. The Entregas row has a fourth value that repeats the name of the array's element type;
// the Entregas row of Viagem has none.
constexpr contracts::Member ViagemPlanejada_members[] = {
    {"Id", &contracts::xs::Int, 0},
    {"Identificador", &contracts::xs::String, Opt},
    {"DataCriacao", &contracts::xs::DateTime, 0},
    {"DataEstimada", &contracts::xs::DateTime, 0},
    {"CodigoRota", &contracts::xs::String, Opt},
    {"IdVeiculo", &contracts::xs::Int, 0},
    {"PesoTotal", &contracts::xs::Decimal, 0},
    {"PesoLiquidoTotal", &contracts::xs::Decimal, 0},
    {"CubagemTotal", &contracts::xs::Decimal, 0},
    {"ValorTotal", &contracts::xs::Decimal, 0},
    {"QtdCaixas", &contracts::xs::Int, 0},
    {"QtdEntregas", &contracts::xs::Int, 0},
    {"DataConfirmacao", &contracts::xs::DateTime, Nil},
    {"Observacoes", &contracts::xs::String, Opt},
    {"IdEmbarcador", &contracts::xs::Int, Nil},
    {"IdUnidade", &contracts::xs::Int, Nil},
    {"IdCooperativa", &contracts::xs::Int, Nil},
    {"IdTransportadora", &contracts::xs::Int, Nil},
    {"Status", &contracts::xs::Int, 0},
    {"Placa", &contracts::xs::String, Opt},
    {"CNPJUnidade", &contracts::xs::String, Opt},
    {"OrdemEmbarque", &contracts::xs::String, Opt},
    {"Doca", &contracts::xs::String, Opt},
    {"Entregas", &ArrayOfEntregaPlanejada, Opt, "EntregaPlanejada"}};
}
constinit const contracts::SchemaType ViagemPlanejada::type
    = contracts::complexType<ViagemPlanejada>("ViagemPlanejada", kUnit, ns::Ravex, ViagemPlanejada_members);

namespace {
// Sequencia is an xs:int here but an xs:short in Entrega, so a number above 32767 is valid in a
// planned delivery and does not fit an actual one. No value in this table is nillable: only
// CodigoCliente and Observacoes can be left out.
constexpr contracts::Member EntregaPlanejada_members[] = {
    {"Id", &contracts::xs::Int, 0},
    {"DataCriacao", &contracts::xs::DateTime, 0},
    {"CodigoCliente", &contracts::xs::String, Opt},
    {"IdReferencia", &contracts::xs::Int, 0},
    {"PesoTotal", &contracts::xs::Decimal, 0},
    {"PesoLiquidoTotal", &contracts::xs::Decimal, 0},
    {"CubagemTotal", &contracts::xs::Decimal, 0},
    {"ValorTotal", &contracts::xs::Decimal, 0},
    {"QtdCaixas", &contracts::xs::Int, 0},
    {"Sequencia", &contracts::xs::Int, 0},
    {"Observacoes", &contracts::xs::String, Opt},
    {"Status", &contracts::xs::Int, 0},
    {"EstimativaInicio", &contracts::xs::DateTime, 0},
    {"EstimativaFim", &contracts::xs::DateTime, 0}};
}
constinit const contracts::SchemaType EntregaPlanejada::type
    = contracts::complexType<EntregaPlanejada>("EntregaPlanejada", kUnit, ns::Ravex, EntregaPlanejada_members);

namespace {
// Identificador and Placa are both optional strings, so the table itself does not force a route to
// name its trip or its vehicle. The points hang off Coordenadas, with the element type's name
// given again as the fourth value.
constexpr contracts::Member RoteiroViagem_members[] = {
    {"Identificador", &contracts::xs::String, Opt},
    {"Placa", &contracts::xs::String, Opt},
    {"Coordenadas", &ArrayOfCoordenadaRoteiro, Opt, "CoordenadaRoteiro"},
    {"Observacoes", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType RoteiroViagem::type
    = contracts::complexType<RoteiroViagem>("RoteiroViagem", kUnit, ns::Ravex, RoteiroViagem_members);

namespace {
// Each of the three values is written for every point. A route point therefore can't lack a
// position, unlike Entrega, whose Latitude and Longitude may be nil.
constexpr contracts::Member CoordenadaRoteiro_members[] = {
    {"Latitude", &contracts::xs::Decimal, 0},
    {"Longitude", &contracts::xs::Decimal, 0},
    {"Orderm", &contracts::xs::Int, 0}};
}
constinit const contracts::SchemaType CoordenadaRoteiro::type
    = contracts::complexType<CoordenadaRoteiro>("CoordenadaRoteiro", kUnit, ns::Ravex, CoordenadaRoteiro_members);

namespace {
// The three dates have no nil flag, dtConfirmacao included, so a schedule can't mark itself as
// unconfirmed the way ViagemPlanejada can with a nil DataConfirmacao. vlPeso is the one nillable
// value; the strings and the destinatarios list can be left out.
constexpr contracts::Member programacao_members[] = {
    {"nrProgramacao", &contracts::xs::String, Opt},
    {"cdProduto", &contracts::xs::String, Opt},
    {"vlPeso", &contracts::xs::Decimal, Nil},
    {"cdTipoCarga", &contracts::xs::String, Opt},
    {"nrCGCCPFLocalCarregamento", &contracts::xs::String, Opt},
    {"dtPrevIniCarreg", &contracts::xs::DateTime, 0},
    {"dtPrevFimCarreg", &contracts::xs::DateTime, 0},
    {"dtConfirmacao", &contracts::xs::DateTime, 0},
    {"destinatarios", &ArrayOfDestinatarioProgramacao, Opt, "DestinatarioProgramacao"}};
}
// The lower-case class name is repeated in the string, and xml() answers it with its case kept.
// XML names are case-sensitive, so capitalising the string would produce a different type name.
constinit const contracts::SchemaType programacao::type
    = contracts::complexType<programacao>("programacao", kUnit, ns::Ravex, programacao_members);

namespace {
// flTrocaNota is a string and not a boolean, so the table does not limit it to true or false, and
// it can be left out. dtPrevChegada must always hold a date, while vlProdutoDestinatario may be
// nil.
constexpr contracts::Member DestinatarioProgramacao_members[] = {
    {"nrCGCCPFLocalDescarga", &contracts::xs::String, Opt},
    {"dsCliDestino", &contracts::xs::String, Opt},
    {"cdCidDestino", &contracts::xs::String, Opt},
    {"dtPrevChegada", &contracts::xs::DateTime, 0},
    {"cdProdutoDestinatario", &contracts::xs::String, Opt},
    {"vlProdutoDestinatario", &contracts::xs::Decimal, Nil},
    {"nrControleProgramacao1", &contracts::xs::String, Opt},
    {"Observacao", &contracts::xs::String, Opt},
    {"flTrocaNota", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType DestinatarioProgramacao::type
    = contracts::complexType<DestinatarioProgramacao>("DestinatarioProgramacao", kUnit, ns::Ravex, DestinatarioProgramacao_members);

namespace {
// Latitude and Longitude are not nillable, so a customer without a known position still goes out
// with two numbers. Code that copies them from an Entrega has to deal with nil first.
constexpr contracts::Member Cliente_members[] = {
    {"Latitude", &contracts::xs::Decimal, 0},
    {"Longitude", &contracts::xs::Decimal, 0},
    {"Nome", &contracts::xs::String, Opt},
    {"Cidade", &contracts::xs::String, Opt},
    {"Codigo", &contracts::xs::String, Opt},
    {"Endereco", &contracts::xs::String, Opt},
    {"Email", &contracts::xs::String, Opt},
    {"Telefone", &contracts::xs::String, Opt},
    {"Cep", &contracts::xs::String, Opt},
    {"Bairro", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType Cliente::type
    = xmlNamed(contracts::complexType<Cliente>("ravex:Cliente", kUnit, ns::Ravex, Cliente_members), "Cliente");

namespace {
// Unidade is a boolean here but a string in Item and Produto, so the row can't be copied between
// these tables. The postal code is spelled CEP, while Cliente and Motorista use Cep; as XML names
// these differ. The two booleans are the only values always written.
constexpr contracts::Member Transportadora_members[] = {
    {"Nome", &contracts::xs::String, Opt},
    {"NomeFantasia", &contracts::xs::String, Opt},
    {"CNPJ", &contracts::xs::String, Opt},
    {"Endereco", &contracts::xs::String, Opt},
    {"Complemento", &contracts::xs::String, Opt},
    {"CEP", &contracts::xs::String, Opt},
    {"Cidade", &contracts::xs::String, Opt},
    {"Estado", &contracts::xs::String, Opt},
    {"Fone", &contracts::xs::String, Opt},
    {"Fax", &contracts::xs::String, Opt},
    {"Celular", &contracts::xs::String, Opt},
    {"Fone2", &contracts::xs::String, Opt},
    {"Email", &contracts::xs::String, Opt},
    {"Skype", &contracts::xs::String, Opt},
    {"Email2", &contracts::xs::String, Opt},
    {"EmailsPanico", &contracts::xs::String, Opt},
    {"Observacoes", &contracts::xs::String, Opt},
    {"Website", &contracts::xs::String, Opt},
    {"Unidade", &contracts::xs::Boolean, 0},
    {"Cooperativa", &contracts::xs::Boolean, 0}};
}
constinit const contracts::SchemaType Transportadora::type
    = contracts::complexType<Transportadora>("Transportadora", kUnit, ns::Ravex, Transportadora_members);

namespace {
// Peso, Cubagem and Valor can be nil, in contrast to the unit figures of Item, so an unknown
// product weight must be given a number before it is used in an item. Status has no nil flag and
// is always sent.
constexpr contracts::Member Produto_members[] = {
    {"Codigo", &contracts::xs::String, Opt},
    {"Descricao", &contracts::xs::String, Opt},
    {"Peso", &contracts::xs::Decimal, Nil},
    {"Cubagem", &contracts::xs::Decimal, Nil},
    {"Valor", &contracts::xs::Decimal, Nil},
    {"Unidade", &contracts::xs::String, Opt},
    {"Status", &contracts::xs::Int, 0}};
}
constinit const contracts::SchemaType Produto::type
    = xmlNamed(contracts::complexType<Produto>("ravex:Produto", kUnit, ns::Ravex, Produto_members), "Produto");

namespace {
// All six members are optional strings, so a Pessoa with nothing set still satisfies this table. A
// caller that needs a name or code to be present has to check for it before sending.
constexpr contracts::Member Pessoa_members[] = {
    {"Cargo", &contracts::xs::String, Opt},
    {"Celular", &contracts::xs::String, Opt},
    {"Codigo", &contracts::xs::String, Opt},
    {"Email", &contracts::xs::String, Opt},
    {"Fone", &contracts::xs::String, Opt},
    {"Nome", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType Pessoa::type
    = xmlNamed(contracts::complexType<Pessoa>("ravex:Pessoa", kUnit, ns::Ravex, Pessoa_members), "Pessoa");

namespace {
// The document numbers RG, CPF and CNH are strings, which keeps leading zeros and punctuation. The
// five dates are nillable, so a missing DataDemissao can be stated as nil. Ativo is a separate
// value that is always written, and nothing in this table ties it to that date.
constexpr contracts::Member Motorista_members[] = {
    {"Apelido", &contracts::xs::String, Opt},
    {"Nome", &contracts::xs::String, Opt},
    {"Endereco", &contracts::xs::String, Opt},
    {"Complemento", &contracts::xs::String, Opt},
    {"Cep", &contracts::xs::String, Opt},
    {"Cidade", &contracts::xs::String, Opt},
    {"Estado", &contracts::xs::String, Opt},
    {"RG", &contracts::xs::String, Opt},
    {"CPF", &contracts::xs::String, Opt},
    {"CNH", &contracts::xs::String, Opt},
    {"Categoria", &contracts::xs::String, Opt},
    {"TelefoneCasa", &contracts::xs::String, Opt},
    {"Celular", &contracts::xs::String, Opt},
    {"Email", &contracts::xs::String, Opt},
    {"DataAdmissao", &contracts::xs::DateTime, Nil},
    {"DataDemissao", &contracts::xs::DateTime, Nil},
    {"Ativo", &contracts::xs::Boolean, 0},
    {"LicencaMotoristaVencimento", &contracts::xs::DateTime, Nil},
    {"DataLicenca", &contracts::xs::DateTime, Nil},
    {"NomePai", &contracts::xs::String, Opt},
    {"NomeMae", &contracts::xs::String, Opt},
    {"TempoServico", &contracts::xs::Int, 0},
    {"DataValidadeCNH", &contracts::xs::DateTime, Nil},
    {"TelefoneTrabalho", &contracts::xs::String, Opt}};
}
constinit const contracts::SchemaType Motorista::type
    = xmlNamed(contracts::complexType<Motorista>("ravex:Motorista", kUnit, ns::Ravex, Motorista_members), "Motorista");

// Each array description is built from the description of its element type, and the rows above
// point back at the arrays by address. From a trip the path runs Viagem, ArrayOfEntrega, Entrega,
// ArrayOfNotaFiscal, NotaFiscal, ArrayOfItem, Item. A constinit const class object can't be read
// during constant evaluation, so these initialisers can use the address of the element type but
// not its contents.
constinit const contracts::SchemaType ArrayOfEntrega
    = contracts::arrayType("ArrayOfEntrega", kUnit, ns::Ravex, Entrega::type);
// This is the one array here whose own name has the prefix, so it alone needs a separate XML name.
constinit const contracts::SchemaType ArrayOfNotaFiscal
    = xmlNamed(contracts::arrayType("ravex:ArrayOfNotaFiscal", kUnit, ns::Ravex, NotaFiscal::type), "ArrayOfNotaFiscal");
constinit const contracts::SchemaType ArrayOfItem
    = contracts::arrayType("ArrayOfItem", kUnit, ns::Ravex, Item::type);
// The element type's name also stands in the Entregas row of ViagemPlanejada, so a rename touches
// both places.
constinit const contracts::SchemaType ArrayOfEntregaPlanejada
    = contracts::arrayType("ArrayOfEntregaPlanejada", kUnit, ns::Ravex, EntregaPlanejada::type);
constinit const contracts::SchemaType ArrayOfCoordenadaRoteiro
    = contracts::arrayType("ArrayOfCoordenadaRoteiro", kUnit, ns::Ravex, CoordenadaRoteiro::type);
// These recipients are reached only through programacao in this file, and its destinatarios row
// repeats the element type's name.
constinit const contracts::SchemaType ArrayOfDestinatarioProgramacao
    = contracts::arrayType("ArrayOfDestinatarioProgramacao", kUnit, ns::Ravex, DestinatarioProgramacao::type);

} // namespace WSIntegracaoRavex
