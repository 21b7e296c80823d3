// The cargo service's CT-e records.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// A row gives a member's schema name, the address of its type descriptor, its flags and, for an
// array type, the name of the repeated item. All seven members here are text, so the fourth field
// is left out. Rows keep ordinal name order, capitals ahead of small letters: NCMPredominante
// precedes Numero because C sorts before u. Put a new row at its sorted place, not at the end.
constexpr contracts::Member CTeAnteriorNota_members[] = {
    {"ChaveNFe", &contracts::xs::String, OptNil},
    {"CodigoProduto", &contracts::xs::String, OptNil},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"ReferenciaEDI", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil}};
}
// complexType ties the C++ record to its schema name, namespace and member table. No row count is
// passed, so adding a row needs no number updated. constinit makes the compiler reject the
// definition unless it can be built at compile time, so the descriptor is ready before any dynamic
// initialiser runs, whatever order the translation units start in.
constinit const contracts::SchemaType CTeAnteriorNota::type
    = contracts::complexType<CTeAnteriorNota>("CTeAnteriorNota", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeAnteriorNota_members);

namespace {
// Numero is an Int here but text in CTeAnteriorNota, while Serie is text in both. This matters for
// leading zeros: a series "001" survives as text, but an Int would carry it as 1. Notas points at
// ArrayOfCTeAnteriorNota, which is defined near the end of the file; taking its address needs just
// the earlier declaration.
constexpr contracts::Member CTeAnterior_members[] = {
    {"CNPJCPF", &contracts::xs::String, OptNil},
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"DataHoraEmissao", &contracts::xs::String, OptNil},
    {"IERG", &contracts::xs::String, OptNil},
    {"Notas", &ArrayOfCTeAnteriorNota, OptNil, "CTeAnteriorNota"},
    {"Numero", &contracts::xs::Int, Opt},
    {"PesoTotal", &contracts::xs::Decimal, Opt},
    {"Serie", &contracts::xs::String, OptNil},
    {"TipoDocumento", &contracts::xs::String, OptNil},
    {"ValorMercadoria", &contracts::xs::Decimal, Opt},
    {"ValorTotal", &contracts::xs::Decimal, Opt}};
}
// The table has to be complete above this line, because complexType is given the whole array. Its
// static storage matters too: a constant-initialised object may refer to static objects, but not
// to a local array.
constinit const contracts::SchemaType CTeAnterior::type
    = contracts::complexType<CTeAnterior>("CTeAnterior", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeAnterior_members);

namespace {
// Six names are shared with CTeAnteriorNota, but the EDI reference is NumeroReferenciaEDI here and
// ReferenciaEDI there, so the two tables can't be merged without changing the schema. ChaveNFe has
// to be text: an NF-e access key has 44 digits, far beyond 2147483647, the largest xs:int.
constexpr contracts::Member DocumentosCTe_members[] = {
    {"ChaveNFe", &contracts::xs::String, OptNil},
    {"CodigoProduto", &contracts::xs::String, OptNil},
    {"Descricao", &contracts::xs::String, OptNil},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::String, OptNil},
    {"NumeroCanhoto", &contracts::xs::String, OptNil},
    {"NumeroControleCliente", &contracts::xs::String, OptNil},
    {"NumeroReferenciaEDI", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"XML", &contracts::xs::String, OptNil}};
}
// The type argument, the quoted name and the table all mention the same record separately. When
// this definition is copied for a new record, change all three together.
constinit const contracts::SchemaType DocumentosCTe::type
    = contracts::complexType<DocumentosCTe>("DocumentosCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, DocumentosCTe_members);

namespace {
// Flags follow the kind of type. Boolean, Int and Decimal rows carry Opt, as do rows such as
// TipoModal that name a descriptor without ::type and have no item name; text, records and arrays
// carry OptNil. TipoOperacao differs from its Tipo neighbours in being a record. Dates are text,
// so this table imposes no date format. Remetente, Expedidor, Recebedor, Destinatario and Tomador
// share Pessoa::type, so a change to that record reaches all five. ProtocolosDePedidos repeats
// plain integers, hence the item name int.
constexpr contracts::Member WebService_CTe_CTe_members[] = {
    {"Afretamento", &contracts::xs::Boolean, Opt},
    {"AliquotaCofins", &contracts::xs::Decimal, Opt},
    {"AliquotaISS", &contracts::xs::Decimal, Opt},
    {"AliquotaIcmsDestinatario", &contracts::xs::Decimal, Opt},
    {"AliquotaIcmsPobreza", &contracts::xs::Decimal, Opt},
    {"AliquotaIcmsRemetente", &contracts::xs::Decimal, Opt},
    {"AliquotaPis", &contracts::xs::Decimal, Opt},
    {"CFOP", &contracts::xs::Int, Opt},
    {"CTeFaturadoExclusivamente", &contracts::xs::Boolean, Opt},
    {"CentroResultado", &Embarcador_ConfiguracaoContabil_CentroResultado::type, OptNil},
    {"CentroResultadoDestinatario", &Embarcador_ConfiguracaoContabil_CentroResultado::type, OptNil},
    {"CentroResultadoEscrituracao", &Embarcador_ConfiguracaoContabil_CentroResultado::type, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"ChaveCTeVinculado", &contracts::xs::String, OptNil},
    {"Containeres", &ArrayOfContainer, OptNil, "Container"},
    {"ContasContabeis", &ArrayOfContaContabil, OptNil, "ContaContabil"},
    {"DataAnulacao", &contracts::xs::String, OptNil},
    {"DataAutorizacao", &contracts::xs::String, OptNil},
    {"DataCancelamento", &contracts::xs::String, OptNil},
    {"DataColeta", &contracts::xs::String, OptNil},
    {"DataETA", &contracts::xs::String, OptNil},
    {"DataEmbarque", &contracts::xs::String, OptNil},
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"DataEmissaoBoleto", &contracts::xs::String, OptNil},
    {"DataEmissaoFatura", &contracts::xs::String, OptNil},
    {"DataEmissaoMDFeVinculado", &contracts::xs::String, OptNil},
    {"DataEntrega", &contracts::xs::String, OptNil},
    {"DataPreviaVencimento", &contracts::xs::String, OptNil},
    {"DataPrevisaoEntrega", &contracts::xs::String, OptNil},
    {"Destinatario", &Pessoa::type, OptNil},
    {"DocumentoGlobalizado", &contracts::xs::Boolean, Opt},
    {"Documentos", &ArrayOfDocumentosCTe, OptNil, "DocumentosCTe"},
    {"DocumentosAnterior", &ArrayOfCTeAnterior, OptNil, "CTeAnterior"},
    {"Expedidor", &Pessoa::type, OptNil},
    {"FlagDebitoIcms", &contracts::xs::Boolean, Opt},
    {"FlagDebitoPisCofins", &contracts::xs::Boolean, Opt},
    {"FlagIsendoContribuicoes", &contracts::xs::Boolean, Opt},
    {"FlagIsentoIcms", &contracts::xs::Boolean, Opt},
    {"FlagIsentoPisCofins", &contracts::xs::Boolean, Opt},
    {"InticativoRetencaoIss", &contracts::xs::Boolean, Opt},
    {"ItemServico", &contracts::xs::String, OptNil},
    {"LocalidadeFimPrestacao", &Localidade::type, OptNil},
    {"LocalidadeInicioPrestacao", &Localidade::type, OptNil},
    {"Lotacao", &contracts::xs::Boolean, Opt},
    {"MensagemRetornoSefaz", &contracts::xs::String, OptNil},
    {"Modelo", &contracts::xs::String, OptNil},
    {"MotivoCancelamento", &contracts::xs::String, OptNil},
    {"Motoristas", &Embarcador_Carga_ArrayOfMotorista, OptNil, "Motorista"},
    {"MunicipioColeta", &contracts::xs::String, OptNil},
    {"MunicipioEntrega", &contracts::xs::String, OptNil},
    {"MunicipioRemetente", &contracts::xs::String, OptNil},
    {"NaturezaOperacao", &contracts::xs::String, OptNil},
    {"NaturezaServico", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroBoleto", &contracts::xs::String, OptNil},
    {"NumeroCEFEEDER", &contracts::xs::String, OptNil},
    {"NumeroCEMercante", &contracts::xs::String, OptNil},
    {"NumeroCTeAnulacao", &contracts::xs::String, OptNil},
    {"NumeroCTeComplementar", &contracts::xs::String, OptNil},
    {"NumeroCTeDuplicado", &contracts::xs::String, OptNil},
    {"NumeroCTeOriginal", &contracts::xs::String, OptNil},
    {"NumeroCTeSubstituto", &contracts::xs::String, OptNil},
    {"NumeroCarga", &contracts::xs::String, OptNil},
    {"NumeroControle", &contracts::xs::String, OptNil},
    {"NumeroControleCTeAnulacao", &contracts::xs::String, OptNil},
    {"NumeroControleCTeComplementar", &contracts::xs::String, OptNil},
    {"NumeroControleCTeDuplicado", &contracts::xs::String, OptNil},
    {"NumeroControleCTeOriginal", &contracts::xs::String, OptNil},
    {"NumeroControleCTeSubstituto", &contracts::xs::String, OptNil},
    {"NumeroMDFeVinculado", &contracts::xs::String, OptNil},
    {"NumeroManifesto", &contracts::xs::String, OptNil},
    {"NumeroManifestoFEEDER", &contracts::xs::String, OptNil},
    {"NumeroManifestoTransbordo", &contracts::xs::String, OptNil},
    {"NumeroNFSePrefeitura", &contracts::xs::String, OptNil},
    {"NumeroProtocoloANTAQ", &contracts::xs::String, OptNil},
    {"NumeroTitulo", &contracts::xs::Int, Opt},
    {"ObservacoesContribuinte", &CTe_ArrayOfObservacao, OptNil, "Observacao"},
    {"OcorreuSinistroAvaria", &contracts::xs::Boolean, Opt},
    {"PDF", &contracts::xs::String, OptNil},
    {"PDFBoleto", &contracts::xs::String, OptNil},
    {"PercentualIcmsDestinatario", &contracts::xs::Decimal, Opt},
    {"PercentualIcmsRemetente", &contracts::xs::Decimal, Opt},
    {"Peso", &contracts::xs::Decimal, Opt},
    {"PesoCubado", &contracts::xs::Decimal, Opt},
    {"PesoFaturado", &contracts::xs::Decimal, Opt},
    {"PossuiCTeComplementar", &contracts::xs::Boolean, Opt},
    {"PrazoPgtoCliente", &contracts::xs::String, OptNil},
    {"PrazoPgtoSacado", &contracts::xs::String, OptNil},
    {"ProdutoPredominante", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"ProtocoloAutorizacao", &contracts::xs::String, OptNil},
    {"ProtocoloCancelamentoInutilizacao", &contracts::xs::String, OptNil},
    {"ProtocoloCarga", &contracts::xs::Int, Opt},
    {"ProtocolosDePedidos", &ArrayOfint, OptNil, "int"},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Remetente", &Pessoa::type, OptNil},
    {"SFCSacado", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::Int, Opt},
    {"SituacaoCTeSefaz", &SituacaoCTeSefaz, Opt},
    {"StatusMDFeVinculado", &StatusMDFe, Opt},
    {"TipoCTE", &TipoCTE, Opt},
    {"TipoDocumentoFiscal", &contracts::xs::String, OptNil},
    {"TipoIcms", &contracts::xs::String, OptNil},
    {"TipoModal", &TipoModal, Opt},
    {"TipoOperacao", &TipoOperacao::type, OptNil},
    {"TipoServico", &TipoServico, Opt},
    {"TipoTomador", &TipoTomador, Opt},
    {"Tomador", &Pessoa::type, OptNil},
    {"TransportadoraEmitente", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"ValorBaseIcms", &contracts::xs::Decimal, Opt},
    {"ValorBaseIcmsDestinatario", &contracts::xs::Decimal, Opt},
    {"ValorBaseIcmsPobreza", &contracts::xs::Decimal, Opt},
    {"ValorBaseIcmsRemetente", &contracts::xs::Decimal, Opt},
    {"ValorFrete", &FreteValor::type, OptNil},
    {"ValorIcmsDestinatario", &contracts::xs::Decimal, Opt},
    {"ValorIcmsPobreza", &contracts::xs::Decimal, Opt},
    {"ValorIcmsReduzido", &contracts::xs::Decimal, Opt},
    {"ValorIcmsRemetente", &contracts::xs::Decimal, Opt},
    {"ValorIss", &contracts::xs::Decimal, Opt},
    {"ValorReducao", &contracts::xs::Decimal, Opt},
    {"ValorTaxaFeeder", &contracts::xs::Decimal, Opt},
    {"ValorTotalMercadoria", &contracts::xs::Decimal, Opt},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil},
    {"VersaoCTE", &contracts::xs::String, OptNil},
    {"XML", &contracts::xs::String, OptNil},
    {"XMLAutorizacao", &contracts::xs::String, OptNil},
    {"XMLCancelamento", &contracts::xs::String, OptNil}};
}
// The quoted name has dots where the C++ name has underscores, and the prefix is part of it. From
// this descriptor the path runs through DocumentosAnterior to CTeAnterior, then through Notas to
// CTeAnteriorNota, two arrays deep.
constinit const contracts::SchemaType WebService_CTe_CTe::type
    = contracts::complexType<WebService_CTe_CTe>("WebService.CTe.CTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, WebService_CTe_CTe_members);

// An array descriptor is built from its element's descriptor and uses the same namespace constant
// as that element. A const object at namespace scope would have internal linkage by default; the
// earlier declaration that the rows above rely on is what makes this one external.
constinit const contracts::SchemaType ArrayOfCTeAnteriorNota = contracts::arrayType("ArrayOfCTeAnteriorNota", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeAnteriorNota::type);
// The prefix stands before ArrayOf, not before the element name: WebService.CTe.ArrayOfCTe repeats
// WebService.CTe.CTe.
constinit const contracts::SchemaType WebService_CTe_ArrayOfCTe = contracts::arrayType("WebService.CTe.ArrayOfCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, WebService_CTe_CTe::type);
// No item name is passed here. DocumentosAnterior supplies CTeAnterior in its own row, so renaming
// the repeated item means editing that row, not this line.
constinit const contracts::SchemaType ArrayOfCTeAnterior = contracts::arrayType("ArrayOfCTeAnterior", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, CTeAnterior::type);
// Used by the Documentos member. Its element holds nothing but text, so nesting stops there,
// whereas CTeAnterior goes one array deeper.
constinit const contracts::SchemaType ArrayOfDocumentosCTe = contracts::arrayType("ArrayOfDocumentosCTe", kUnit, ns::Dc_Dominio_ObjetosDeValor_WebService_CTe, DocumentosCTe::type);

} // namespace WSCargas
