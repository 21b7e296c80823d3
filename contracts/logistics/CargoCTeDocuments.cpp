// CT-e document types.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// These tables describe the CT-e document and its parts, and the array descriptors at the end let
// the document hold lists of them. Embarcador_CTe_CTe is the root: its rows point at parts defined
// before and after it, which works because only addresses are stored. Rows follow ordinal name
// order, capitals before lower case, so CTeSubstituicao precedes Chave; put new rows where that
// order places them. Text and object members are OptNil, while numbers, dates and enumerations are
// normally Opt, meaning they may be left out but not sent as null.
constexpr contracts::Member InformacaoCarga_members[] = {
    {"CaracteristicaServico", &contracts::xs::String, OptNil},
    {"CaracteristicaTransporte", &contracts::xs::String, OptNil},
    {"Container", &contracts::xs::String, OptNil},
    {"DataEntregaContainer", &contracts::xs::DateTime, Opt},
    {"NumeroLacreContainer", &contracts::xs::String, OptNil},
    {"OutrasCaracteristicas", &contracts::xs::String, OptNil},
    {"ProdutoPredominante", &contracts::xs::String, OptNil},
    {"ValorCargaAverbacao", &contracts::xs::Decimal, Opt},
    {"ValorTotalCarga", &contracts::xs::Decimal, Opt}};
}
// The schema name and namespace passed here identify the type in the XML, apart from the C++ name.
// Changing either alters the contract even if the rows stay the same.
constinit const contracts::SchemaType InformacaoCarga::type
    = contracts::complexType<InformacaoCarga>("InformacaoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, InformacaoCarga_members);

namespace {
// One instalment, not a list: the root holds a single Duplicata member. Each row is Opt without
// Nil, so a missing value is expressed by leaving the element out.
constexpr contracts::Member Duplicata_members[] = {
    {"DataDuplicata", &contracts::xs::DateTime, Opt},
    {"Parcela", &contracts::xs::Int, Opt},
    {"ValorDuplicata", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType Duplicata::type
    = contracts::complexType<Duplicata>("Duplicata", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Duplicata_members);

namespace {
// The same key name also appears directly on the root table. The two are independent members and
// nothing here keeps them equal, so code that sets one has to decide about the other.
constexpr contracts::Member Embarcador_CTe_CTeComplementar_members[] = {
    {"ChaveCTeComplementado", &contracts::xs::String, OptNil}};
}
// The C++ name uses underscores where the schema name has dots. The string is what goes into the
// contract, so renaming the C++ type must leave it alone.
constinit const contracts::SchemaType Embarcador_CTe_CTeComplementar::type
    = contracts::complexType<Embarcador_CTe_CTeComplementar>("Embarcador.CTe.CTeComplementar", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_CTeComplementar_members);

namespace {
// The key may be null but the date may only be absent, so test for them differently: a null check
// for ChaveCTeAnulado, a presence check for DataAnulacao.
constexpr contracts::Member CTeAnulacao_members[] = {
    {"ChaveCTeAnulado", &contracts::xs::String, OptNil},
    {"DataAnulacao", &contracts::xs::DateTime, Opt}};
}
constinit const contracts::SchemaType CTeAnulacao::type
    = contracts::complexType<CTeAnulacao>("CTeAnulacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, CTeAnulacao_members);

namespace {
// Emitente is a Double here, while the root uses a company object and the previous-document types
// use Pessoa. A double holds whole numbers exactly up to 9007199254740992 and keeps no leading
// zeros, so any fixed-width text form must be padded again after reading. ContribuinteICMS and
// Tipo point at enumeration descriptors, which are namespace-scope objects and so have no ::type.
constexpr contracts::Member CTeSubstituicao_members[] = {
    {"Chave", &contracts::xs::String, OptNil},
    {"ChaveCTeSubstituido", &contracts::xs::String, OptNil},
    {"ContribuinteICMS", &OpcaoSimNao, Opt},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"Emitente", &contracts::xs::Double, Opt},
    {"ModeloDocumentoFiscal", &contracts::xs::Int, Opt},
    {"Numero", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"Subserie", &contracts::xs::String, OptNil},
    {"Tipo", &TipoDocumentoAnulacao, Opt},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType CTeSubstituicao::type
    = contracts::complexType<CTeSubstituicao>("CTeSubstituicao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, CTeSubstituicao_members);

namespace {
// A Campo and Texto pair, used by the root both as list items and as a single object.
// CTe_Observacao further down has different members and another namespace, so the two are not
// interchangeable.
constexpr contracts::Member Embarcador_CTe_Observacao_members[] = {
    {"Campo", &contracts::xs::String, OptNil},
    {"Texto", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Embarcador_CTe_Observacao::type
    = contracts::complexType<Embarcador_CTe_Observacao>("Embarcador.CTe.Observacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_Observacao_members);

namespace {
// List rows have a fourth value, the element name for each item: NFEs holds NFe elements, and
// NotasFiscais holds NotaFiscal elements although the item type is named
// Embarcador.CTe.NotaFiscal. A list row without it would leave the item name unstated.
// ObservacoesContribuinte and ObservacoesFisco share one array type, but ObservacoesGeral is a
// single object. DataCancelamento and IndicadorIETomador are OptNil, unlike the other date and
// enumeration rows, so both null and absent have to be handled for them.
constexpr contracts::Member Embarcador_CTe_CTe_members[] = {
    {"CFOP", &contracts::xs::Int, Opt},
    {"CTeAnulacao", &CTeAnulacao::type, OptNil},
    {"CTeComplementar", &Embarcador_CTe_CTeComplementar::type, OptNil},
    {"CTeSubstituicao", &CTeSubstituicao::type, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"ChaveCTEReferenciado", &contracts::xs::String, OptNil},
    {"ChaveCTeComplementado", &contracts::xs::String, OptNil},
    {"Codigo", &contracts::xs::Int, Opt},
    {"CodigoDuplicado", &contracts::xs::Int, Opt},
    {"Containers", &ArrayOfModalAquaviarioContainer, OptNil, "ModalAquaviarioContainer"},
    {"DataCancelamento", &contracts::xs::DateTime, OptNil},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"Destinatario", &Pessoa::type, OptNil},
    {"DetalhesRetira", &contracts::xs::String, OptNil},
    {"DocumentosAnteriores", &ArrayOfDocumentoAnterior, OptNil, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", &ArrayOfDocumentoAnteriorPapel, OptNil, "DocumentoAnteriorPapel"},
    {"Duplicata", &Duplicata::type, OptNil},
    {"Emitente", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Expedidor", &Pessoa::type, OptNil},
    {"IndicadorGlobalizado", &OpcaoSimNao, Opt},
    {"IndicadorIETomador", &IndicadorIE, OptNil},
    {"InformacaoAdicionalContribuinte", &contracts::xs::String, OptNil},
    {"InformacaoAdicionalFisco", &contracts::xs::String, OptNil},
    {"InformacaoCarga", &InformacaoCarga::type, OptNil},
    {"InformacaoModal", &InformacaoModal::type, OptNil},
    {"LocalidadeFimPrestacao", &Localidade::type, OptNil},
    {"LocalidadeInicioPrestacao", &Localidade::type, OptNil},
    {"MensagemRetornoSefaz", &contracts::xs::String, OptNil},
    {"ModalAereo", &ModalAereo::type, OptNil},
    {"ModalAquaviario", &ModalAquaviario::type, OptNil},
    {"ModalDutoviario", &ModalDutoviario::type, OptNil},
    {"ModalFerroviario", &ModalFerroviario::type, OptNil},
    {"ModalMultimodal", &ModalMultimodal::type, OptNil},
    {"ModalRodoviario", &ModalRodoviario::type, OptNil},
    {"NFEs", &ArrayOfNFe, OptNil, "NFe"},
    {"NaturezaOP", &contracts::xs::String, OptNil},
    {"NotasFiscais", &Embarcador_CTe_ArrayOfNotaFiscal, OptNil, "NotaFiscal"},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"NumeroRomaneio", &contracts::xs::String, OptNil},
    {"NumeroViagem", &contracts::xs::String, OptNil},
    {"ObservacoesContribuinte", &Embarcador_CTe_ArrayOfObservacao, OptNil, "Observacao"},
    {"ObservacoesFisco", &Embarcador_CTe_ArrayOfObservacao, OptNil, "Observacao"},
    {"ObservacoesGeral", &Embarcador_CTe_Observacao::type, OptNil},
    {"OutrosDocumentos", &ArrayOfOutroDocumento, OptNil, "OutroDocumento"},
    {"PesoTotal", &contracts::xs::Decimal, Opt},
    {"ProdutosPerigosos", &ArrayOfProdutoPerigoso, OptNil, "ProdutoPerigoso"},
    {"Protocolo", &contracts::xs::String, OptNil},
    {"ProtocoloCancelamentoInutilizacao", &contracts::xs::String, OptNil},
    {"QuantidadesCarga", &ArrayOfQuantidadeCarga, OptNil, "QuantidadeCarga"},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Remetente", &Pessoa::type, OptNil},
    {"Retira", &contracts::xs::Boolean, Opt},
    {"Seguros", &ArrayOfSeguro, OptNil, "Seguro"},
    {"Serie", &contracts::xs::String, OptNil},
    {"SituacaoCTeSefaz", &SituacaoCTeSefaz, Opt},
    {"TipoAmbiente", &TipoAmbiente, Opt},
    {"TipoCTE", &TipoCTE, Opt},
    {"TipoImpressao", &TipoImpressao, Opt},
    {"TipoModal", &TipoModal, Opt},
    {"TipoPagamento", &TipoPagamento, Opt},
    {"TipoServico", &TipoServico, Opt},
    {"TipoTomador", &TipoTomador, Opt},
    {"Tomador", &Pessoa::type, OptNil},
    {"ValorFrete", &FreteValor::type, OptNil},
    {"Versao", &contracts::xs::String, OptNil},
    {"Xml", &contracts::xs::String, OptNil}};
}
// Each transport mode has its own nillable object beside the TipoModal value, and the table does
// not tie them together. A document could name one mode and fill another, so any agreement between
// them has to be enforced by the code that fills or reads it. The same holds for TipoTomador and
// the Tomador object.
constinit const contracts::SchemaType Embarcador_CTe_CTe::type
    = contracts::complexType<Embarcador_CTe_CTe>("Embarcador.CTe.CTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_CTe_members);

namespace {
// CFOP is a String here but an Int on the root, so copying between them needs a conversion, and
// text that is not a number has no Int form. Numero is an Int here, though the other invoice type
// below uses a String. Volumes is a Decimal, so fractions are allowed by the contract.
constexpr contracts::Member NFe_members[] = {
    {"CFOP", &contracts::xs::String, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroControleCliente", &contracts::xs::String, OptNil},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"NumeroReferenciaEDI", &contracts::xs::String, OptNil},
    {"NumeroRomaneio", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"PesoCubado", &contracts::xs::Decimal, Opt},
    {"Protocolo", &contracts::xs::String, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt},
    {"Volumes", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType NFe::type
    = contracts::complexType<NFe>("NFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, NFe_members);

namespace {
// Paper documents have no access key, so they are described by number, series, date and issuer.
// TipoDocumentoTransportaAnteriorPapel is a String rather than an enumeration, so the schema does
// not limit its values.
constexpr contracts::Member DocumentoAnteriorPapel_members[] = {
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"Emitente", &Pessoa::type, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"TipoDocumentoTransportaAnteriorPapel", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType DocumentoAnteriorPapel::type
    = contracts::complexType<DocumentoAnteriorPapel>("DocumentoAnteriorPapel", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnteriorPapel_members);

namespace {
// The counterpart with a key: ChaveAcesso takes the place of the number, series and date. Both
// kinds use Pessoa for the issuer, but they go into separate lists on the root and share no common
// base in the schema.
constexpr contracts::Member DocumentoAnterior_members[] = {
    {"ChaveAcesso", &contracts::xs::String, OptNil},
    {"Emitente", &Pessoa::type, OptNil}};
}
constinit const contracts::SchemaType DocumentoAnterior::type
    = contracts::complexType<DocumentoAnterior>("DocumentoAnterior", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnterior_members);

namespace {
// This type has a Serie, a model and the tax amounts, which NFe lacks, but no access key. PIN and
// PINSuframa are two separate members; NFe has only the second. The totals are independent
// Decimals and nothing in the table checks that ValorICMS or ValorProdutos agrees with Valor.
constexpr contracts::Member Embarcador_CTe_NotaFiscal_members[] = {
    {"BaseCalculoICMS", &contracts::xs::Decimal, Opt},
    {"BaseCalculoICMSST", &contracts::xs::Decimal, Opt},
    {"CFOP", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"ModeloNotaFiscal", &ModeloNotaFiscal, Opt},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"NumeroControleCliente", &contracts::xs::String, OptNil},
    {"NumeroReferenciaEDI", &contracts::xs::String, OptNil},
    {"PIN", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"Serie", &contracts::xs::String, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt},
    {"ValorICMS", &contracts::xs::Decimal, Opt},
    {"ValorICMSST", &contracts::xs::Decimal, Opt},
    {"ValorProdutos", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType Embarcador_CTe_NotaFiscal::type
    = contracts::complexType<Embarcador_CTe_NotaFiscal>("Embarcador.CTe.NotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_NotaFiscal_members);

namespace {
// The unit can be given in three ways: Medida as text, Unidade as an enumeration value and
// UnidadeMedida as an object with code and description. No row takes precedence, so a reader must
// choose which to use and a writer should keep them consistent.
constexpr contracts::Member QuantidadeCarga_members[] = {
    {"Medida", &contracts::xs::String, OptNil},
    {"Quantidade", &contracts::xs::Decimal, Opt},
    {"Unidade", &Dominio_Enumeradores_UnidadeMedida, Opt},
    {"UnidadeMedida", &Embarcador_CTe_UnidadeMedida::type, OptNil}};
}
constinit const contracts::SchemaType QuantidadeCarga::type
    = contracts::complexType<QuantidadeCarga>("QuantidadeCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, QuantidadeCarga_members);

namespace {
// Quantidade and Volumes are text while QuantidadeTotal is a Decimal, so only the last can be
// added up without parsing. QuantidadeTotal and UnidadeDeMedida are OptNil, an exception among the
// number and enumeration rows: a null total means no value and must not be read as 0.
constexpr contracts::Member ProdutoPerigoso_members[] = {
    {"ClasseRisco", &contracts::xs::String, OptNil},
    {"Grupo", &contracts::xs::String, OptNil},
    {"NomeApropriado", &contracts::xs::String, OptNil},
    {"NumeroONU", &contracts::xs::Int, Opt},
    {"PontoFulgor", &contracts::xs::String, OptNil},
    {"Quantidade", &contracts::xs::String, OptNil},
    {"QuantidadeTotal", &contracts::xs::Decimal, OptNil},
    {"UnidadeDeMedida", &UnidadeDeMedidaCTeAereo, OptNil},
    {"Volumes", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType ProdutoPerigoso::type
    = contracts::complexType<ProdutoPerigoso>("ProdutoPerigoso", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ProdutoPerigoso_members);

namespace {
// Numero is text, as in the invoice type without a key, so leading zeros survive. Tipo is an
// enumeration that can be absent but not null, with Descricao as free text beside it.
constexpr contracts::Member OutroDocumento_members[] = {
    {"CFOP", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::DateTime, Opt},
    {"Descricao", &contracts::xs::String, OptNil},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"NumeroControleCliente", &contracts::xs::String, OptNil},
    {"NumeroReferenciaEDI", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"Tipo", &TipoOutroDocumento, Opt},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType OutroDocumento::type
    = contracts::complexType<OutroDocumento>("OutroDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, OutroDocumento_members);

namespace {
// ResponsavelSeguro takes its values from the TipoSeguro enumeration, so the member and its type
// have different names. CNPJSeguradora is text, which keeps leading zeros that a numeric type
// would drop.
constexpr contracts::Member Seguro_members[] = {
    {"Apolice", &contracts::xs::String, OptNil},
    {"Averbacao", &contracts::xs::String, OptNil},
    {"CNPJSeguradora", &contracts::xs::String, OptNil},
    {"ResponsavelSeguro", &TipoSeguro, Opt},
    {"Seguradora", &contracts::xs::String, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt}};
}
constinit const contracts::SchemaType Seguro::type
    = contracts::complexType<Seguro>("Seguro", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Seguro_members);

namespace {
// An object with a code and a description, not the enumeration Dominio_Enumeradores_UnidadeMedida.
// QuantidadeCarga refers to both, so take care which one is meant when editing that table.
constexpr contracts::Member Embarcador_CTe_UnidadeMedida_members[] = {
    {"Codigo", &contracts::xs::Int, Opt},
    {"Descricao", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType Embarcador_CTe_UnidadeMedida::type
    = contracts::complexType<Embarcador_CTe_UnidadeMedida>("Embarcador.CTe.UnidadeMedida", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_UnidadeMedida_members);

namespace {
// This type belongs to the Dc_Dominio_ObjetosDeValor_CTe namespace, not the Embarcador one used
// above. With the prefix dropped, its schema name ends in Observacao like the other type's, so the
// namespace and full name are what tell them apart.
constexpr contracts::Member CTe_Observacao_members[] = {
    {"Descricao", &contracts::xs::String, OptNil},
    {"Identificador", &contracts::xs::String, OptNil}};
}
constinit const contracts::SchemaType CTe_Observacao::type
    = contracts::complexType<CTe_Observacao>("CTe.Observacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_CTe, CTe_Observacao_members);

// The root table takes the addresses of these arrays before this point, which relies on an earlier
// extern declaration; without one, a const at namespace scope would also be private to this file.
// The item descriptor is not usable as a constant value here, so constinit holds only while
// arrayType binds to it and does not read its contents.
constinit const contracts::SchemaType ArrayOfDocumentoAnteriorPapel = contracts::arrayType("ArrayOfDocumentoAnteriorPapel", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnteriorPapel::type);
constinit const contracts::SchemaType ArrayOfDocumentoAnterior = contracts::arrayType("ArrayOfDocumentoAnterior", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnterior::type);
constinit const contracts::SchemaType ArrayOfSeguro = contracts::arrayType("ArrayOfSeguro", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Seguro::type);
constinit const contracts::SchemaType ArrayOfQuantidadeCarga = contracts::arrayType("ArrayOfQuantidadeCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, QuantidadeCarga::type);
constinit const contracts::SchemaType ArrayOfProdutoPerigoso = contracts::arrayType("ArrayOfProdutoPerigoso", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, ProdutoPerigoso::type);
constinit const contracts::SchemaType ArrayOfOutroDocumento = contracts::arrayType("ArrayOfOutroDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, OutroDocumento::type);
// The array descriptor names only the item type. The element name for each item comes from the row
// that uses the array, so one array type can serve several members.
constinit const contracts::SchemaType ArrayOfNFe = contracts::arrayType("ArrayOfNFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, NFe::type);
// Shared by the contributor and tax authority remarks on the root, so changing its item type
// changes both.
constinit const contracts::SchemaType Embarcador_CTe_ArrayOfObservacao = contracts::arrayType("Embarcador.CTe.ArrayOfObservacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_Observacao::type);
// The prefix is part of the schema name, unlike ArrayOfNFe above, so the string must keep it.
constinit const contracts::SchemaType Embarcador_CTe_ArrayOfNotaFiscal = contracts::arrayType("Embarcador.CTe.ArrayOfNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_NotaFiscal::type);
// Wraps the root document itself, so anything reachable from Embarcador_CTe_CTe is also part of
// this list's contract.
constinit const contracts::SchemaType Embarcador_CTe_ArrayOfCTe = contracts::arrayType("Embarcador.CTe.ArrayOfCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_CTe::type);
// Uses the same namespace as its item type, not the one of the arrays above. Copying the namespace
// from a neighbouring line would put this list under a different XML identity.
constinit const contracts::SchemaType CTe_ArrayOfObservacao = contracts::arrayType("CTe.ArrayOfObservacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_CTe, CTe_Observacao::type);

} // namespace WSCargas
