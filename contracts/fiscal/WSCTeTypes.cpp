// Types that only the CT-e service unit brings to the schema, member for member.
#include "contracts/fiscal/WSCTeSchema.h"

using namespace contracts::flags;

namespace WSCTe {

namespace {
// Entries read as element name, type, occurrence flags and, for array members, the name of one
// item. Here the wrapper and its items are both called CampoCCe. The array description is defined
// near the end of the file, yet its address can be used already: the header declares it extern,
// and the address of a static object is a constant expression.
constexpr contracts::Member CamposCCe_members[] = {
    {"CampoCCe", &WSCTe::ArrayOfCampoCCe, OptNil, "CampoCCe"}};
}

// With constinit the build fails if the initializer can't be evaluated at compile time.
// Descriptions in different files point at one another, and the startup order between files is not
// fixed, so none of them may depend on code that runs at startup. The class in angle brackets, the
// schema name, the namespace and the table must all belong to the same type; the language doesn't
// check the string against the class.
constinit const contracts::SchemaType CamposCCe::type
    = contracts::complexType<CamposCCe>("CamposCCe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CamposCCe_members);

namespace {
// Strings, nested types and arrays carry OptNil throughout this file. Integers and booleans carry
// Opt, which lets the element be absent but not nil. Dates, decimals and enumerations occur with
// both flags, so look at the entry before treating one of them as nullable. The numbers in this
// type are text, which preserves leading zeros.
constexpr contracts::Member DadosDoMercante_members[] = {
    {"ChaveCte", &contracts::xs::String, OptNil},
    {"NumeroCe", &contracts::xs::String, OptNil},
    {"NumeroManifesto", &contracts::xs::String, OptNil},
    {"NumeroManifestoTransbordo", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType DadosDoMercante::type
    = contracts::complexType<DadosDoMercante>("DadosDoMercante", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, DadosDoMercante_members);

namespace {
// Document data with its invoices nested below: the path to one invoice is Faturas, then Faturas
// again for the item. The dates at this level are strings, in the plain and the Formatado variant
// alike, while the nested invoice has a real DateTime. Banco is a plain string and not the unit's
// Banco class. Empresa, Favorecido and Viagem are qualified with WSCargas because the unqualified
// names would pick this namespace's aliases.
constexpr contracts::Member FaturasCTe_members[] = {
    {"Banco", &contracts::xs::String, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"DataEmissaoFormatado", &contracts::xs::String, OptNil},
    {"DataVencimento", &contracts::xs::String, OptNil},
    {"DataVencimentoFormatado", &contracts::xs::String, OptNil},
    {"Desconto", &contracts::xs::Decimal, Opt},
    {"Empresa", &WSCargas::Embarcador_Pessoas_Empresa::type, OptNil},
    {"Faturas", &WSCTe::ArrayOfFaturas, OptNil, "Faturas"},
    {"Favorecido", &WSCargas::Pessoa::type, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroBoleto", &contracts::xs::String, OptNil},
    {"NumeroControle", &contracts::xs::String, OptNil},
    {"NumeroFaturaIndividual", &contracts::xs::Int, Opt},
    {"PDFBoleto", &contracts::xs::String, OptNil},
    {"PDFCTe", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"ValorIndividual", &contracts::xs::Decimal, Opt},
    {"ValorTotal", &contracts::xs::Decimal, Opt},
    {"Viagem", &WSCargas::Viagem::type, OptNil}};
}

// Easy to confuse with CTeFatura, whose name has the same parts. This type is the single Objeto of
// RetornoOfFaturasCTepIzbOyUQ, whereas CTeFatura is the item of a page.
constinit const contracts::SchemaType FaturasCTe::type
    = contracts::complexType<FaturasCTe>("FaturasCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, FaturasCTe_members);

namespace {
// The key is spelled ChaveCte here and in DadosDoMercante, but ChaveCTe in CCe, SituacaoCTe and
// DadosAverbacao. XML names are case-sensitive, so an entry copied between these tables needs its
// spelling checked.
constexpr contracts::Member RequestAnulacaoGerencial_members[] = {
    {"ChaveCte", &contracts::xs::String, OptNil},
    {"Motivo", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType RequestAnulacaoGerencial::type
    = contracts::complexType<RequestAnulacaoGerencial>("RequestAnulacaoGerencial", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, RequestAnulacaoGerencial_members);

namespace {
// The two XML members are declared as strings, so a document inside them is character data and has
// to be escaped; unescaped markup would be parsed as child elements. Protocolo is an Int here,
// while CCe and DadosAverbacao declare a member of that name as a string.
constexpr contracts::Member CTeAverbacao_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroControle", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"XMLAverbacaoDefinitiva", &contracts::xs::String, OptNil},
    {"XMLAverbacaoProvisoria", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType CTeAverbacao::type
    = contracts::complexType<CTeAverbacao>("CTeAverbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeAverbacao_members);

namespace {
// Shares ArrayOfCampoCCe with CamposCCe, so a change to CampoCCe affects both parents. Both dates
// are nullable DateTime values, but CodigoErroSefaz is only optional: a letter without an error
// code leaves the element out and can't send nil. Protocolo is text, unlike the integer protocols
// in most of the other tables.
constexpr contracts::Member CCe_members[] = {
    {"CampoCCe", &WSCTe::ArrayOfCampoCCe, OptNil, "CampoCCe"},
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"CodigoErroSefaz", &contracts::xs::Int, Opt},
    {"CodigoIntegrador", &contracts::xs::Int, Opt},
    {"DataEmissao", &contracts::xs::DateTime, OptNil},
    {"DataRetornoSefaz", &contracts::xs::DateTime, OptNil},
    {"Log", &contracts::xs::String, OptNil},
    {"MensagemRetornoSefaz", &contracts::xs::String, OptNil},
    {"NumeroSequencialEvento", &contracts::xs::Int, Opt},
    {"Protocolo", &contracts::xs::String, OptNil},
    {"Status", &WSCTe::StatusCCe, Opt}};
}

constinit const contracts::SchemaType CCe::type
    = contracts::complexType<CCe>("CCe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CCe_members);

namespace {
// CTe is the WebService variant from WSCargas, not the Embarcador one that DadosCTes and
// DadosAverbacao use. Ocorrencia is described in another namespace than this parent and is defined
// further down, which works because only its address is taken.
constexpr contracts::Member WebService_CTe_CTeComplementar_members[] = {
    {"CTe", &WSCargas::WebService_CTe_CTe::type, OptNil},
    {"Ocorrencia", &WSCTe::Ocorrencia::type, OptNil},
    {"ProtocoloCTeComplementado", &contracts::xs::Int, Opt}};
}

// The schema name keeps its dots and the class replaces them with underscores. The header also
// aliases Embarcador_CTe_CTeComplementar, which ends in the same short name, so the prefix is what
// separates the two.
constinit const contracts::SchemaType WebService_CTe_CTeComplementar::type
    = contracts::complexType<WebService_CTe_CTeComplementar>("WebService.CTe.CTeComplementar", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, WebService_CTe_CTeComplementar_members);

namespace {
// Describes the field being corrected along with its new value. ValorAlterado is a string whatever
// TipoCampo says, so a change marked Decimal still arrives as text and the reader has to convert
// it. The table records the size members but enforces no link between them and the value.
constexpr contracts::Member CampoCCe_members[] = {
    {"Descricao", &contracts::xs::String, OptNil},
    {"GrupoCampo", &contracts::xs::String, OptNil},
    {"IndicadorRepeticao", &contracts::xs::Boolean, Opt},
    {"NomeCampo", &contracts::xs::String, OptNil},
    {"NumeroItemAlterado", &contracts::xs::Int, Opt},
    {"QuantidadeCaracteres", &contracts::xs::Int, Opt},
    {"QuantidadeDecimais", &contracts::xs::Int, Opt},
    {"QuantidadeInteiros", &contracts::xs::Int, Opt},
    {"TipoCampo", &WSCTe::TipoCampoCCe, Opt},
    {"ValorAlterado", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType CampoCCe::type
    = contracts::complexType<CampoCCe>("CampoCCe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CampoCCe_members);

namespace {
// SituacaoFatura is nullable here, unlike Status in CCe or StatusPagamento in Titulo, which may
// only be absent. The issue date is present as a DateTime and as a string, and nothing in the
// description ties one to the other, so whoever fills the type must keep them consistent.
constexpr contracts::Member Faturas_members[] = {
    {"DataEmissaoFatura", &contracts::xs::DateTime, OptNil},
    {"DataEmissaoFaturaFormatado", &contracts::xs::String, OptNil},
    {"NumeroFaturaAgrupado", &contracts::xs::Int, Opt},
    {"PDFFatura", &contracts::xs::String, OptNil},
    {"SituacaoFatura", &WSCTe::SituacaoFatura, OptNil},
    {"ValorAgrupado", &contracts::xs::Decimal, Opt}};
}

// Describes one invoice despite the plural name; the list is ArrayOfFaturas.
constinit const contracts::SchemaType Faturas::type
    = contracts::complexType<Faturas>("Faturas", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, Faturas_members);

namespace {
// Flat counterpart of FaturasCTe: the nested Faturas member is gone and the six members of the
// Faturas type stand beside the document's own. FaturasCTe has 20 entries, so 20 - 1 + 6 gives the
// 25 here. The flags match in both forms, and a member added to one usually has to be considered
// for the other. A flat row has room for one invoice, where the nested form can list several.
constexpr contracts::Member CTeFatura_members[] = {
    {"Banco", &contracts::xs::String, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"DataEmissaoFatura", &contracts::xs::DateTime, OptNil},
    {"DataEmissaoFaturaFormatado", &contracts::xs::String, OptNil},
    {"DataEmissaoFormatado", &contracts::xs::String, OptNil},
    {"DataVencimento", &contracts::xs::String, OptNil},
    {"DataVencimentoFormatado", &contracts::xs::String, OptNil},
    {"Desconto", &contracts::xs::Decimal, Opt},
    {"Empresa", &WSCargas::Embarcador_Pessoas_Empresa::type, OptNil},
    {"Favorecido", &WSCargas::Pessoa::type, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroBoleto", &contracts::xs::String, OptNil},
    {"NumeroControle", &contracts::xs::String, OptNil},
    {"NumeroFaturaAgrupado", &contracts::xs::Int, Opt},
    {"NumeroFaturaIndividual", &contracts::xs::Int, Opt},
    {"PDFBoleto", &contracts::xs::String, OptNil},
    {"PDFCTe", &contracts::xs::String, OptNil},
    {"PDFFatura", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"SituacaoFatura", &WSCTe::SituacaoFatura, OptNil},
    {"ValorAgrupado", &contracts::xs::Decimal, Opt},
    {"ValorIndividual", &contracts::xs::Decimal, Opt},
    {"ValorTotal", &contracts::xs::Decimal, Opt},
    {"Viagem", &WSCargas::Viagem::type, OptNil}};
}

// Reached through ArrayOfCTeFatura and PaginacaoOfCTeFaturapIzbOyUQ, so replies deliver it in
// pages.
constinit const contracts::SchemaType CTeFatura::type
    = contracts::complexType<CTeFatura>("CTeFatura", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeFatura_members);

namespace {
// Both dates are strings and may be nil, so the schema doesn't check their format. The complete
// CTe is embedded instead of a key, which makes each item of a page of titles a large structure.
constexpr contracts::Member Titulo_members[] = {
    {"CTe", &WSCargas::WebService_CTe_CTe::type, OptNil},
    {"DataPagamento", &contracts::xs::String, OptNil},
    {"DataVencimento", &contracts::xs::String, OptNil},
    {"StatusPagamento", &WSCTe::StatusTitulo, Opt},
    {"ValorTitulo", &contracts::xs::Decimal, Opt}};
}

constinit const contracts::SchemaType Titulo::type
    = contracts::complexType<Titulo>("Titulo", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, Titulo_members);

namespace {
// The member and its enumeration share the name SituacaoDocumento; the string is the element name
// and the qualified identifier is the type. As the enumeration has the value NaoLocalizado, a
// document that was not found can be reported as an item of its own instead of being dropped from
// the list.
constexpr contracts::Member SituacaoCTe_members[] = {
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"ProtocoloCTe", &contracts::xs::Int, Opt},
    {"SituacaoDocumento", &WSCTe::SituacaoDocumento, Opt}};
}

constinit const contracts::SchemaType SituacaoCTe::type
    = contracts::complexType<SituacaoCTe>("SituacaoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, SituacaoCTe_members);

namespace {
// The element is named ListaCte but its items are named CTe, which is why the fourth entry can't
// be derived from the first. The items are the Embarcador variant; PaginacaoOfCTepIzbOyUQ also
// names its items CTe but uses the WebService variant, so equal item names don't mean equal types.
constexpr contracts::Member DadosCTes_members[] = {
    {"ListaCte", &WSCargas::Embarcador_CTe_ArrayOfCTe, OptNil, "CTe"},
    {"ProtocoloDaCarga", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType DadosCTes::type
    = contracts::complexType<DadosCTes>("DadosCTes", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, DadosCTes_members);

namespace {
// InicioVigencia and FimVigencia may be absent but not nil, while DataUltimoAlerta, a DateTime as
// well, may be nil. Pessoa, GrupoPessoa and Empresa are independent optional members: the
// description doesn't demand that one of them is set, nor that Responsavel agrees with them.
constexpr contracts::Member ApoliceSeguro_members[] = {
    {"DataUltimoAlerta", &contracts::xs::DateTime, OptNil},
    {"Empresa", &WSCargas::Embarcador_Pessoas_Empresa::type, OptNil},
    {"FimVigencia", &contracts::xs::DateTime, Opt},
    {"GrupoPessoa", &WSCargas::GrupoPessoa::type, OptNil},
    {"InicioVigencia", &contracts::xs::DateTime, Opt},
    {"NumeroApolice", &contracts::xs::String, OptNil},
    {"NumeroAverbacao", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Pessoa", &WSCargas::Pessoa::type, OptNil},
    {"Responsavel", &WSCTe::ResponsavelSeguro, Opt},
    {"Seguradora", &WSCTe::Seguradora::type, OptNil},
    {"SeguradoraAverbacao", &WSCTe::SeguradoraAverbacao, Opt},
    {"ValorLimiteApolice", &contracts::xs::Decimal, Opt}};
}

constinit const contracts::SchemaType ApoliceSeguro::type
    = contracts::complexType<ApoliceSeguro>("ApoliceSeguro", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ApoliceSeguro_members);

namespace {
// Nome stands beside a full Pessoa record in ClienteSeguradora. Both are optional and nullable, so
// a reader has to cope with either of them missing.
constexpr contracts::Member Seguradora_members[] = {
    {"ClienteSeguradora", &WSCargas::Pessoa::type, OptNil},
    {"Nome", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType Seguradora::type
    = contracts::complexType<Seguradora>("Seguradora", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Seguradora_members);

namespace {
// SeguradoraAverbacao is typed with IntegradoraAverbacao here, while ApoliceSeguro types its
// member of that name with the SeguradoraAverbacao enumeration. Entries stand in ordinal order,
// where capitals sort before lower case: CTe precedes ChaveCTe, and tentativasIntegracao comes
// last. A new member belongs at its place in that order. Percentual is the one nullable decimal;
// Adicional, Desconto and IOF can only be absent.
constexpr contracts::Member DadosAverbacao_members[] = {
    {"Adicional", &contracts::xs::Decimal, Opt},
    {"ApoliceSeguroAverbacao", &WSCTe::ApoliceSeguro::type, OptNil},
    {"Averbacao", &contracts::xs::String, OptNil},
    {"CTe", &WSCargas::Embarcador_CTe_CTe::type, OptNil},
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"ChaveNFe", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::Int, Opt},
    {"CodigoRetorno", &contracts::xs::String, OptNil},
    {"DataRetorno", &contracts::xs::DateTime, OptNil},
    {"Desconto", &contracts::xs::Decimal, Opt},
    {"Forma", &WSCargas::FormaAverbacaoCTE, Opt},
    {"IOF", &contracts::xs::Decimal, Opt},
    {"MensagemRetorno", &contracts::xs::String, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroOS", &contracts::xs::String, OptNil},
    {"NummeroBooking", &contracts::xs::String, OptNil},
    {"Percentual", &contracts::xs::Decimal, OptNil},
    {"Protocolo", &contracts::xs::String, OptNil},
    {"SeguradoraAverbacao", &WSCTe::IntegradoraAverbacao, Opt},
    {"SituacaoFechamento", &WSCTe::SituacaoAverbacaoFechamento, Opt},
    {"Status", &WSCargas::StatusAverbacaoCTe, Opt},
    {"Tipo", &WSCargas::TipoAverbacaoCTe, Opt},
    {"tentativasIntegracao", &contracts::xs::Int, Opt}};
}

// Replies return this type as items of ArrayOfDadosAverbacao, directly under Objeto and without a
// page in between.
constinit const contracts::SchemaType DadosAverbacao::type
    = contracts::complexType<DadosAverbacao>("DadosAverbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, DadosAverbacao_members);

namespace {
// Wrapping the one string in a type makes each item of ArrayOfTokenCte a structure with a Token
// child, not a bare string.
constexpr contracts::Member TokenCte_members[] = {
    {"Token", &contracts::xs::String, OptNil}};
}

constinit const contracts::SchemaType TokenCte::type
    = contracts::complexType<TokenCte>("TokenCte", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, TokenCte_members);

namespace {
// Unlike the RetornoOf envelopes, this result has no Objeto, CodigoMensagem or DataRetorno, and
// reports success in ProcessadoSucesso instead of Status. Code written for the common envelope
// can't read it.
constexpr contracts::Member RetornoIntegracaoPagamento_members[] = {
    {"MensagemRetorno", &contracts::xs::String, OptNil},
    {"ProcessadoSucesso", &contracts::xs::Boolean, Opt},
    {"ProtolocoIntegracao", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType RetornoIntegracaoPagamento::type
    = contracts::complexType<RetornoIntegracaoPagamento>("RetornoIntegracaoPagamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Escrituracao, RetornoIntegracaoPagamento_members);

namespace {
// The load is identified twice, by the text NumeroCargaEmbarcador and by the integer
// ProtocoloCarga, and both may be missing. Items of Pedidos are named Pedido, the short form,
// although the item type's schema name is WebService.Ocorrencia.Pedido.
constexpr contracts::Member Ocorrencia_members[] = {
    {"CPFResponsavel", &contracts::xs::String, OptNil},
    {"CodigoIntegracao", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"NomeResponsavel", &contracts::xs::String, OptNil},
    {"NumeroCargaEmbarcador", &contracts::xs::String, OptNil},
    {"NumeroOcorrencia", &contracts::xs::Int, Opt},
    {"Pedidos", &WSCTe::WebService_Ocorrencia_ArrayOfPedido, OptNil, "Pedido"},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"ProtocoloCarga", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType Ocorrencia::type
    = contracts::complexType<Ocorrencia>("Ocorrencia", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Ocorrencia, Ocorrencia_members);

namespace {
// Carries just the two identifiers of an order, so anything else about it has to be looked up by
// NumeroEmbarcador or Protocolo.
constexpr contracts::Member WebService_Ocorrencia_Pedido_members[] = {
    {"NumeroEmbarcador", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType WebService_Ocorrencia_Pedido::type
    = contracts::complexType<WebService_Ocorrencia_Pedido>("WebService.Ocorrencia.Pedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Ocorrencia, WebService_Ocorrencia_Pedido_members);

namespace {
// The RetornoOf types repeat these five members and differ only in the type of Objeto. C++ has no
// shared base for them here, so a change to the envelope must be made in every RetornoOf table.
// Objeto may be nil, which leaves room for a reply with a message and no payload. DataRetorno is a
// string, not a DateTime.
constexpr contracts::Member RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::PaginacaoOfCTeComplementarpIzbOyUQ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

// The suffix is part of the schema name, not decoration: class, string and table have to carry it
// unchanged, because clients match the type by its full name.
constinit const contracts::SchemaType RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU>("RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU_members);

namespace {
// A page pairs the items with NumeroTotalDeRegistro. The count is a separate optional integer, so
// the description doesn't guarantee that it is present or that it equals the length of Itens.
constexpr contracts::Member PaginacaoOfCTepIzbOyUQ_members[] = {
    {"Itens", &WSCargas::WebService_CTe_ArrayOfCTe, OptNil, "CTe"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCTepIzbOyUQ::type
    = contracts::complexType<PaginacaoOfCTepIzbOyUQ>("PaginacaoOfCTepIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCTepIzbOyUQ_members);

namespace {
// Items are named CTeComplementar, while the type behind them is registered as
// WebService.CTe.CTeComplementar. The item name is given by hand here and doesn't follow from the
// type's schema name.
constexpr contracts::Member PaginacaoOfCTeComplementarpIzbOyUQ_members[] = {
    {"Itens", &WSCTe::ArrayOfCTeComplementar, OptNil, "CTeComplementar"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCTeComplementarpIzbOyUQ::type
    = contracts::complexType<PaginacaoOfCTeComplementarpIzbOyUQ>("PaginacaoOfCTeComplementarpIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCTeComplementarpIzbOyUQ_members);

namespace {
// One of three envelopes around CTe data: this one wraps a page of WebService CTes,
// RetornoOfCTepIzbOyUQ wraps a single one, and RetornoOfCTe_S2VakUsz wraps a single Embarcador
// CTe.
constexpr contracts::Member RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::PaginacaoOfCTepIzbOyUQ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU_members);

namespace {
// Holds CTeAverbacao items, the short form with the two XML strings. The detailed DadosAverbacao
// records travel in RetornoOfArrayOfDadosAverbacao_S2VakUsz, which has no page.
constexpr contracts::Member PaginacaoOfCTeAverbacaopIzbOyUQ_members[] = {
    {"Itens", &WSCTe::ArrayOfCTeAverbacao, OptNil, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCTeAverbacaopIzbOyUQ::type
    = contracts::complexType<PaginacaoOfCTeAverbacaopIzbOyUQ>("PaginacaoOfCTeAverbacaopIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCTeAverbacaopIzbOyUQ_members);

namespace {
constexpr contracts::Member RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::PaginacaoOfCTeAverbacaopIzbOyUQ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU>("RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU_members);

namespace {
// Uses the flat CTeFatura, so invoice data is read straight from the item with no further array
// below it.
constexpr contracts::Member PaginacaoOfCTeFaturapIzbOyUQ_members[] = {
    {"Itens", &WSCTe::ArrayOfCTeFatura, OptNil, "CTeFatura"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfCTeFaturapIzbOyUQ::type
    = contracts::complexType<PaginacaoOfCTeFaturapIzbOyUQ>("PaginacaoOfCTeFaturapIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfCTeFaturapIzbOyUQ_members);

namespace {
constexpr contracts::Member RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::PaginacaoOfCTeFaturapIzbOyUQ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU>("RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU_members);

namespace {
// Objeto points at the WSCargas description although the header aliases DocumentosCTe for this
// unit. Writing the name without its namespace would select the alias.
constexpr contracts::Member RetornoOfDocumentosCTepIzbOyUQ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCargas::DocumentosCTe::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfDocumentosCTepIzbOyUQ::type
    = contracts::complexType<RetornoOfDocumentosCTepIzbOyUQ>("RetornoOfDocumentosCTepIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, RetornoOfDocumentosCTepIzbOyUQ_members);

namespace {
// Carries one FaturasCTe with its nested invoice list, so there is no record count at this level.
constexpr contracts::Member RetornoOfFaturasCTepIzbOyUQ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::FaturasCTe::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfFaturasCTepIzbOyUQ::type
    = contracts::complexType<RetornoOfFaturasCTepIzbOyUQ>("RetornoOfFaturasCTepIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, RetornoOfFaturasCTepIzbOyUQ_members);

namespace {
// The path from a reply to a document runs through Objeto, Itens, Titulo and CTe, and each step
// may be nil or absent.
constexpr contracts::Member PaginacaoOfTitulopIzbOyUQ_members[] = {
    {"Itens", &WSCTe::ArrayOfTitulo, OptNil, "Titulo"},
    {"NumeroTotalDeRegistro", &contracts::xs::Int, Opt}};
}

constinit const contracts::SchemaType PaginacaoOfTitulopIzbOyUQ::type
    = contracts::complexType<PaginacaoOfTitulopIzbOyUQ>("PaginacaoOfTitulopIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, PaginacaoOfTitulopIzbOyUQ_members);

namespace {
// Returns the WebService variant of the CTe. Its schema name differs from that of
// RetornoOfCTe_S2VakUsz by the suffix alone, and both are in one namespace, so dropping the suffix
// would make the two names collide.
constexpr contracts::Member RetornoOfCTepIzbOyUQ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCargas::WebService_CTe_CTe::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfCTepIzbOyUQ::type
    = contracts::complexType<RetornoOfCTepIzbOyUQ>("RetornoOfCTepIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, RetornoOfCTepIzbOyUQ_members);

namespace {
constexpr contracts::Member RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::PaginacaoOfTitulopIzbOyUQ::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::type
    = contracts::complexType<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU>("RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", kUnit, ns::Dc_VEZ_WebService, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU_members);

namespace {
// Objeto is itself an array here, so this entry needs the item name that the other envelopes with
// a structure in Objeto omit. Without a page type there is no total count; the list is the whole
// answer.
constexpr contracts::Member RetornoOfArrayOfSituacaoCTepIzbOyUQ_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::ArrayOfSituacaoCTe, OptNil, "SituacaoCTe"},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfArrayOfSituacaoCTepIzbOyUQ::type
    = contracts::complexType<RetornoOfArrayOfSituacaoCTepIzbOyUQ>("RetornoOfArrayOfSituacaoCTepIzbOyUQ", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfSituacaoCTepIzbOyUQ_members);

namespace {
// The Embarcador variant of the CTe is the payload here. Its type is not the one in
// RetornoOfCTepIzbOyUQ, so the two replies can't be read with the same item code.
constexpr contracts::Member RetornoOfCTe_S2VakUsz_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCargas::Embarcador_CTe_CTe::type, OptNil},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfCTe_S2VakUsz::type
    = contracts::complexType<RetornoOfCTe_S2VakUsz>("RetornoOfCTe_S2VakUsz", kUnit, ns::Dc_VEZ_WebService, RetornoOfCTe_S2VakUsz_members);

namespace {
// Follows the same pattern as RetornoOfArrayOfSituacaoCTepIzbOyUQ: the array sits directly in
// Objeto and the item name is given in the fourth entry.
constexpr contracts::Member RetornoOfArrayOfDadosAverbacao_S2VakUsz_members[] = {
    {"CodigoMensagem", &contracts::xs::Int, Opt},
    {"DataRetorno", &contracts::xs::String, OptNil},
    {"Mensagem", &contracts::xs::String, OptNil},
    {"Objeto", &WSCTe::ArrayOfDadosAverbacao, OptNil, "DadosAverbacao"},
    {"Status", &contracts::xs::Boolean, Opt}};
}

constinit const contracts::SchemaType RetornoOfArrayOfDadosAverbacao_S2VakUsz::type
    = contracts::complexType<RetornoOfArrayOfDadosAverbacao_S2VakUsz>("RetornoOfArrayOfDadosAverbacao_S2VakUsz", kUnit, ns::Dc_VEZ_WebService, RetornoOfArrayOfDadosAverbacao_S2VakUsz_members);

// The element type is passed as an lvalue, and the constinit initializer can use no more than its
// address, because a const object that isn't constexpr can't be read in a constant expression. The
// array is therefore linked to the description and holds no snapshot of it. The item name doesn't
// appear here; it is supplied by each member that uses the array.
constinit const contracts::SchemaType ArrayOfCampoCCe = contracts::arrayType("ArrayOfCampoCCe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::CampoCCe::type);

// The array's schema name uses the short form while its item type's name is dotted, so the two
// strings can't be derived from each other.
constinit const contracts::SchemaType ArrayOfCTeComplementar = contracts::arrayType("ArrayOfCTeComplementar", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::WebService_CTe_CTeComplementar::type);

constinit const contracts::SchemaType ArrayOfCTeAverbacao = contracts::arrayType("ArrayOfCTeAverbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::CTeAverbacao::type);

constinit const contracts::SchemaType ArrayOfCTeFatura = contracts::arrayType("ArrayOfCTeFatura", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::CTeFatura::type);

constinit const contracts::SchemaType ArrayOfTitulo = contracts::arrayType("ArrayOfTitulo", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::Titulo::type);

constinit const contracts::SchemaType ArrayOfSituacaoCTe = contracts::arrayType("ArrayOfSituacaoCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::SituacaoCTe::type);

// Used by FaturasCTe alone; CTeFatura carries the invoice members inline.
constinit const contracts::SchemaType ArrayOfFaturas = contracts::arrayType("ArrayOfFaturas", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, *&WSCTe::Faturas::type);

// Here the array name is dotted like its item type, in contrast to ArrayOfCTeComplementar.
// Renaming one for uniformity would change the contract.
constinit const contracts::SchemaType WebService_Ocorrencia_ArrayOfPedido = contracts::arrayType("WebService.Ocorrencia.ArrayOfPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_Ocorrencia, *&WSCTe::WebService_Ocorrencia_Pedido::type);

// Described in Embarcador.CTe to match DadosAverbacao, although the envelope that returns it is in
// VEZ.WebService.
constinit const contracts::SchemaType ArrayOfDadosAverbacao = contracts::arrayType("ArrayOfDadosAverbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, *&WSCTe::DadosAverbacao::type);

constinit const contracts::SchemaType ArrayOfTokenCte = contracts::arrayType("ArrayOfTokenCte", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, *&WSCTe::TokenCte::type);

namespace {
// Differs from SeguradoraAverbacao_values in the third entry only. A value shared by both lists is
// valid for either type, but the third one of each is rejected by the other, so don't merge the
// lists.
constexpr const char *IntegradoraAverbacao_values[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
}

constinit const contracts::SchemaType IntegradoraAverbacao = contracts::enumeration("IntegradoraAverbacao", kUnit, ns::Dc_Dominio_Enumeradores, IntegradoraAverbacao_values);

namespace {
// The strings are the literal texts exchanged in XML, so they are case-sensitive and must stay as
// they are even if C++ names around them change. The list has no numeric codes; code that needs
// numbers has to map them itself.
constexpr const char *StatusCCe_values[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
}

// CCe_members already took this object's address far above. That is allowed because of the extern
// declaration in the header.
constinit const contracts::SchemaType StatusCCe = contracts::enumeration("StatusCCe", kUnit, ns::Dc_Dominio_Enumeradores, StatusCCe_values);

namespace {
// Names the kind of value held in CampoCCe's ValorAlterado, which itself remains a string for all
// five kinds.
constexpr const char *TipoCampoCCe_values[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
}

constinit const contracts::SchemaType TipoCampoCCe = contracts::enumeration("TipoCampoCCe", kUnit, ns::Dc_Dominio_Enumeradores, TipoCampoCCe_values);

namespace {
constexpr const char *ResponsavelSeguro_values[] = {"Transportador", "Embarcador"};
}

constinit const contracts::SchemaType ResponsavelSeguro = contracts::enumeration("ResponsavelSeguro", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ResponsavelSeguro_values);

namespace {
// Used by ApoliceSeguro. The member of the same name in DadosAverbacao takes its values from
// IntegradoraAverbacao_values instead.
constexpr const char *SeguradoraAverbacao_values[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
}

constinit const contracts::SchemaType SeguradoraAverbacao = contracts::enumeration("SeguradoraAverbacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SeguradoraAverbacao_values);

namespace {
// Besides the three states, the list contains Todas, meaning all of them. A reader of
// DadosAverbacao should not assume that SituacaoFechamento names one concrete state.
constexpr const char *SituacaoAverbacaoFechamento_values[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
}

constinit const contracts::SchemaType SituacaoAverbacaoFechamento = contracts::enumeration("SituacaoAverbacaoFechamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoAverbacaoFechamento_values);

namespace {
// NaoLocalizado and Inconsistente are outcomes next to approval and rejection, so treating
// anything but Aprovado as Rejeitado would lose information.
constexpr const char *SituacaoDocumento_values[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
}

constinit const contracts::SchemaType SituacaoDocumento = contracts::enumeration("SituacaoDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoDocumento_values);

namespace {
// Includes transitional and approval states as well as final ones. Code that only tests for
// Fechado or Cancelado would overlook EmFechamento and EmCancelamento. Both members that use the
// list are nullable, so a missing state is a further case to handle.
constexpr const char *SituacaoFatura_values[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
}

constinit const contracts::SchemaType SituacaoFatura = contracts::enumeration("SituacaoFatura", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoFatura_values);

namespace {
constexpr const char *StatusTitulo_values[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
}

constinit const contracts::SchemaType StatusTitulo = contracts::enumeration("StatusTitulo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, StatusTitulo_values);

namespace {
constexpr const char *TipoDocumentoRetorno_values[] = {"Nenhum", "PDF", "XML", "Todos"};
}

constinit const contracts::SchemaType TipoDocumentoRetorno = contracts::enumeration("TipoDocumentoRetorno", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoDocumentoRetorno_values);

} // namespace WSCTe
