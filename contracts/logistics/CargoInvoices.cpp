// Invoices, volumes, lots and delivery receipts.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Each row gives a member's name, the address of its type descriptor and a flag. The rows stand in
// ordinal order, capitals before small letters, and the other tables in this file keep that order
// too, so a new row belongs at its sorted place. Both dates here are DateTime, while the date
// members of the accounting, receipt and invoice tables below are String.
constexpr contracts::Member Lote_members[] = {
    {"DataFabricacao", &contracts::xs::DateTime, Opt},
    {"DataValidade", &contracts::xs::DateTime, Opt},
    {"NumeroLote", &contracts::xs::String, OptNil},
    {"QuantidadeLote", &contracts::xs::Decimal, Opt}};
}
// constinit makes the compiler reject this definition unless it can be initialised at compile
// time. Descriptors can therefore point at one another across source files without depending on
// which file starts up first. The table stays private to this file, yet its static storage keeps
// it valid for the whole run.
constinit const contracts::SchemaType Lote::type
    = contracts::complexType<Lote>("Lote", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, Lote_members);

namespace {
// The weights are Decimal but Quantidade is Int, so 3 volumes weighing 7.5 fit as 3 and 7.5, while
// a count of 2.5 has no place in this type.
constexpr contracts::Member Volume_members[] = {
    {"Especie", &contracts::xs::String, OptNil},
    {"MarcaVolume", &contracts::xs::String, OptNil},
    {"Numeracao", &contracts::xs::String, OptNil},
    {"NumeroLacre", &contracts::xs::String, OptNil},
    {"PesoBruto", &contracts::xs::Decimal, Opt},
    {"PesoLiquido", &contracts::xs::Decimal, Opt},
    {"Quantidade", &contracts::xs::Int, Opt}};
}
// The template argument, the quoted schema name and the table must all stand for the same type.
// The quoted name is a separate string, so renaming the C++ class does not change it.
constinit const contracts::SchemaType Volume::type
    = contracts::complexType<Volume>("Volume", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, Volume_members);

namespace {
// The three date members are String, so their type alone does not fix a date format. Most codes
// are String as well, which keeps leading zeros: "0042" stays as written, whereas CodigoEmpresa
// and NumeroRecebimento are Int and would hold 42.
constexpr contracts::Member NotaFiscalContabilizacao_members[] = {
    {"CFOPEntrada", &contracts::xs::String, OptNil},
    {"CalcularPisCofins", &contracts::xs::Boolean, Opt},
    {"CodigoEmpresa", &contracts::xs::Int, Opt},
    {"CodigoTransacaoRecebimento", &contracts::xs::String, OptNil},
    {"CodigoUnicoNF", &contracts::xs::String, OptNil},
    {"ContaTransacao", &contracts::xs::String, OptNil},
    {"DataContabilizacao", &contracts::xs::String, OptNil},
    {"DataOrdemVenda", &contracts::xs::String, OptNil},
    {"DataRecebimentoFisico", &contracts::xs::String, OptNil},
    {"Especie", &contracts::xs::String, OptNil},
    {"EstruturaVenda", &contracts::xs::String, OptNil},
    {"ItemFrete", &contracts::xs::String, OptNil},
    {"NomeEmpresa", &contracts::xs::String, OptNil},
    {"NumeroRecebimento", &contracts::xs::Int, Opt},
    {"OrdemVenda", &contracts::xs::String, OptNil},
    {"ReversaoRecebimento", &contracts::xs::Boolean, Opt},
    {"TransacaoRecebimento", &contracts::xs::String, OptNil},
    {"UC", &contracts::xs::String, OptNil}};
}
// No row count is passed along. The array bound comes from the initialiser, so adding or removing
// a row needs no second edit here.
constinit const contracts::SchemaType NotaFiscalContabilizacao::type
    = contracts::complexType<NotaFiscalContabilizacao>("NotaFiscalContabilizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, NotaFiscalContabilizacao_members);

namespace {
// The image travels inside the message as Base64 text, which turns every 3 bytes into 4
// characters, so a 300,000-byte picture takes 400,000 characters. The coordinates are String too,
// so their number format is not fixed by the type. The last three rows point at standalone
// descriptors and not at the static type of a class.
constexpr contracts::Member Canhoto_members[] = {
    {"ChaveAcesso", &contracts::xs::String, OptNil},
    {"DataEntregaNota", &contracts::xs::String, OptNil},
    {"DataEnvioCanhoto", &contracts::xs::String, OptNil},
    {"ImagemCanhotoBase64", &contracts::xs::String, OptNil},
    {"Latitude", &contracts::xs::String, OptNil},
    {"Longitude", &contracts::xs::String, OptNil},
    {"NomeImagemCanhoto", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"SituacaoCanhoto", &SituacaoCanhoto, Opt},
    {"SituacaoDigitalizacaoCanhoto", &SituacaoDigitalizacaoCanhoto, Opt},
    {"TipoCanhoto", &TipoCanhoto, Opt}};
}
// The invoice table below holds the address of this descriptor, so a change to the receipt's rows
// also changes what an invoice can carry in its Canhoto member.
constinit const contracts::SchemaType Canhoto::type
    = contracts::complexType<Canhoto>("Canhoto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, Canhoto_members);

namespace {
// The fourth value appears only on the rows with array types and names the repeated item, as in
// "Volume" for Volumes. Five roles, from Destinatario to Tomador, share Pessoa::type, but
// Transportador uses the company type. TipoCarga is a nested object while TipoDeCarga and
// TipoOperacao are plain strings, so the similar names are not interchangeable. PesoMiligrama is
// String although the other weights are Decimal.
constexpr contracts::Member Embarcador_NFe_NotaFiscal_members[] = {
    {"AliquotaICMS", &contracts::xs::Decimal, Opt},
    {"BaseCalculoICMS", &contracts::xs::Decimal, Opt},
    {"BaseCalculoST", &contracts::xs::Decimal, Opt},
    {"CFOPPredominante", &contracts::xs::String, OptNil},
    {"Canhoto", &Canhoto::type, OptNil},
    {"Chave", &contracts::xs::String, OptNil},
    {"ChaveCTe", &contracts::xs::String, OptNil},
    {"ClassificacaoNFe", &ClassificacaoNFe, OptNil},
    {"CodigoIntegracaoCliente", &contracts::xs::String, OptNil},
    {"CodigoProduto", &contracts::xs::String, OptNil},
    {"Contabilizacao", &NotaFiscalContabilizacao::type, OptNil},
    {"Containeres", &ArrayOfContainer, OptNil, "Container"},
    {"Cubagem", &contracts::xs::Decimal, Opt},
    {"DataEmissao", &contracts::xs::String, OptNil},
    {"DataEmissaoDT", &contracts::xs::String, OptNil},
    {"DataHoraCriacaoEmbrcador", &contracts::xs::String, OptNil},
    {"DataPrevisao", &contracts::xs::String, OptNil},
    {"DescricaoMercadoria", &contracts::xs::String, OptNil},
    {"Destinatario", &Pessoa::type, OptNil},
    {"DocumentoRecebidoViaNOTFIS", &contracts::xs::Boolean, Opt},
    {"Emitente", &Pessoa::type, OptNil},
    {"Expedidor", &Pessoa::type, OptNil},
    {"GrauRisco", &contracts::xs::String, OptNil},
    {"IBGEInicioPrestacao", &contracts::xs::String, OptNil},
    {"InformacoesComplementares", &contracts::xs::String, OptNil},
    {"KMRota", &contracts::xs::Decimal, Opt},
    {"MasterBL", &contracts::xs::String, OptNil},
    {"MetroCubico", &contracts::xs::Decimal, Opt},
    {"ModalidadeFrete", &ModalidadePagamentoFrete, Opt},
    {"Modelo", &contracts::xs::String, OptNil},
    {"ModeloVeicular", &contracts::xs::String, OptNil},
    {"NCMPredominante", &contracts::xs::String, OptNil},
    {"NaturezaOP", &contracts::xs::String, OptNil},
    {"Numero", &contracts::xs::Int, Opt},
    {"NumeroCanhoto", &contracts::xs::String, OptNil},
    {"NumeroCarregamento", &contracts::xs::String, OptNil},
    {"NumeroControleCliente", &contracts::xs::String, OptNil},
    {"NumeroDT", &contracts::xs::String, OptNil},
    {"NumeroDocumentoEmbarcador", &contracts::xs::String, OptNil},
    {"NumeroOutroDocumento", &contracts::xs::String, OptNil},
    {"NumeroPedido", &contracts::xs::String, OptNil},
    {"NumeroReferenciaEDI", &contracts::xs::String, OptNil},
    {"NumeroRomaneio", &contracts::xs::String, OptNil},
    {"NumeroSolicitacao", &contracts::xs::String, OptNil},
    {"NumeroTransporte", &contracts::xs::String, OptNil},
    {"ObsPlaca", &contracts::xs::String, OptNil},
    {"ObsTransporte", &contracts::xs::String, OptNil},
    {"Observacao", &contracts::xs::String, OptNil},
    {"PINSuframa", &contracts::xs::String, OptNil},
    {"PesoAferido", &contracts::xs::Decimal, Opt},
    {"PesoBruto", &contracts::xs::Decimal, Opt},
    {"PesoLiquido", &contracts::xs::Decimal, Opt},
    {"PesoMiligrama", &contracts::xs::String, OptNil},
    {"Produtos", &Embarcador_Pedido_ArrayOfProduto, OptNil, "Produto"},
    {"Protocolo", &contracts::xs::Int, Opt},
    {"QuantidadePallets", &contracts::xs::Decimal, Opt},
    {"Recebedor", &Pessoa::type, OptNil},
    {"Rota", &contracts::xs::String, OptNil},
    {"Serie", &contracts::xs::String, OptNil},
    {"SituacaoNFeSefaz", &SituacaoNFeSefaz, Opt},
    {"SubRota", &contracts::xs::String, OptNil},
    {"TipoCarga", &TipoCargaEmbarcador::type, OptNil},
    {"TipoDeCarga", &contracts::xs::String, OptNil},
    {"TipoDocumento", &contracts::xs::String, OptNil},
    {"TipoOperacao", &contracts::xs::String, OptNil},
    {"TipoOperacaoNotaFiscal", &TipoOperacaoNotaFiscal, Opt},
    {"Tomador", &Pessoa::type, OptNil},
    {"Transportador", &Embarcador_Pessoas_Empresa::type, OptNil},
    {"Ultimos7DigitosNumeroPedido", &contracts::xs::String, OptNil},
    {"Valor", &contracts::xs::Decimal, Opt},
    {"ValorCOFINS", &contracts::xs::Decimal, Opt},
    {"ValorComponenteAdValorem", &contracts::xs::Decimal, Opt},
    {"ValorComponenteAdicionalEntrega", &contracts::xs::Decimal, Opt},
    {"ValorComponenteDescarga", &contracts::xs::Decimal, Opt},
    {"ValorComponenteFreteCrossDocking", &contracts::xs::Decimal, Opt},
    {"ValorComponentePedagio", &contracts::xs::Decimal, Opt},
    {"ValorDesconto", &contracts::xs::Decimal, Opt},
    {"ValorFrete", &contracts::xs::Decimal, Opt},
    {"ValorFreteLiquido", &contracts::xs::Decimal, Opt},
    {"ValorICMS", &contracts::xs::Decimal, Opt},
    {"ValorIPI", &contracts::xs::Decimal, Opt},
    {"ValorImpostoImportacao", &contracts::xs::Decimal, Opt},
    {"ValorOutros", &contracts::xs::Decimal, Opt},
    {"ValorPIS", &contracts::xs::Decimal, Opt},
    {"ValorST", &contracts::xs::Decimal, Opt},
    {"ValorSeguro", &contracts::xs::Decimal, Opt},
    {"ValorTotalProdutos", &contracts::xs::Decimal, Opt},
    {"Veiculo", &Embarcador_Frota_Veiculo::type, OptNil},
    {"Volumes", &ArrayOfVolume, OptNil, "Volume"},
    {"VolumesTotal", &contracts::xs::Decimal, Opt}};
}
// The schema name contains dots, which a C++ identifier cannot, so the class spells the same name
// with underscores. Both spellings have to be kept in step by hand.
constinit const contracts::SchemaType Embarcador_NFe_NotaFiscal::type
    = contracts::complexType<Embarcador_NFe_NotaFiscal>("Embarcador.NFe.NotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, Embarcador_NFe_NotaFiscal_members);

// The invoice table above already uses this object's address, which needs only an earlier
// declaration. That declaration also matters for linkage, because a const object at namespace
// scope is otherwise private to its file.
constinit const contracts::SchemaType ArrayOfVolume = contracts::arrayType("ArrayOfVolume", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&Volume::type);
// Taking the address and dereferencing it again yields the same object, not a copy. The
// initialiser can rely on where the item descriptor lives, but not read its contents at compile
// time, since that descriptor is not constexpr.
constinit const contracts::SchemaType Embarcador_NFe_ArrayOfNotaFiscal = contracts::arrayType("Embarcador.NFe.ArrayOfNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&Embarcador_NFe_NotaFiscal::type);
// An array descriptor is registered in the same schema namespace as its item, here and in the two
// definitions above, so moving an item type means moving its array as well.
constinit const contracts::SchemaType ArrayOfLote = contracts::arrayType("ArrayOfLote", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_NFe, *&Lote::type);

} // namespace WSCargas
