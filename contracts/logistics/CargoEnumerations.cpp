// Enumerations of the transport-management schema, each with its values in order.
#include "contracts/logistics/CargoSchema.h"

using namespace contracts::flags;

namespace WSCargas {

namespace {
// Turns fixed lists of strings into schema enumeration types, which member tables can then point
// to by address, as ModalFerroviario does with TipoTrafego. Each list sits in an unnamed namespace
// and feeds one enumeration call, which adds the schema name and namespace. The types are grouped
// by namespace, first Dc_Dominio_Enumeradores, then the large Embarcador group, then a single type
// in Dc_Dominio_ObjetosDeValor_Enumerador. The data is constant-initialised, so there is no set-up
// call and no order to respect at start-up.
constexpr const char *Dominio_Enumeradores_UnidadeMedida_values[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
}
// The schema name contains dots, which a C++ identifier cannot, so the object uses underscores
// instead. For the other types here the two names are the same. No count is passed and the list
// has no end marker, so the length has to come from the array's type; turning the list into a
// plain pointer would lose it.
constinit const contracts::SchemaType Dominio_Enumeradores_UnidadeMedida = contracts::enumeration("Dominio.Enumeradores.UnidadeMedida", kUnit, ns::Dc_Dominio_Enumeradores, Dominio_Enumeradores_UnidadeMedida_values);

namespace {
// There is no neutral entry, so "not given" cannot be said with a value of this type. A member
// that uses it has to be left out or nil instead.
constexpr const char *FormaAverbacaoCTE_values[] = {"Definitiva", "Provisoria"};
}
// Has to stay outside the unnamed namespace. Inside, it would be a different object with internal
// linkage, and users of the declared FormaAverbacaoCTE in other translation units would fail to
// link.
constinit const contracts::SchemaType FormaAverbacaoCTE = contracts::enumeration("FormaAverbacaoCTE", kUnit, ns::Dc_Dominio_Enumeradores, FormaAverbacaoCTE_values);

namespace {
constexpr const char *OpcaoSimNao_values[] = {"Nao", "Sim", "Todos"};
}
constinit const contracts::SchemaType OpcaoSimNao = contracts::enumeration("OpcaoSimNao", kUnit, ns::Dc_Dominio_Enumeradores, OpcaoSimNao_values);

namespace {
constexpr const char *StatusAverbacaoCTe_values[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
}
constinit const contracts::SchemaType StatusAverbacaoCTe = contracts::enumeration("StatusAverbacaoCTe", kUnit, ns::Dc_Dominio_Enumeradores, StatusAverbacaoCTe_values);

namespace {
// Shares several names with StatusAverbacaoCTe at other positions: Cancelado is at index 8 here
// and 2 there, Rejeicao at 9 here and 6 there. Convert between the two by name.
constexpr const char *StatusMDFe_values[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
}
constinit const contracts::SchemaType StatusMDFe = contracts::enumeration("StatusMDFe", kUnit, ns::Dc_Dominio_Enumeradores, StatusMDFe_values);

namespace {
// Nenhum holds index 0, so a zero-filled value does not select Producao, which is at index 1.
constexpr const char *TipoAmbiente_values[] = {"Nenhum", "Producao", "Homologacao"};
}
constinit const contracts::SchemaType TipoAmbiente = contracts::enumeration("TipoAmbiente", kUnit, ns::Dc_Dominio_Enumeradores, TipoAmbiente_values);

namespace {
constexpr const char *TipoAverbacaoCTe_values[] = {"Autorizacao", "Cancelamento"};
}
constinit const contracts::SchemaType TipoAverbacaoCTe = contracts::enumeration("TipoAverbacaoCTe", kUnit, ns::Dc_Dominio_Enumeradores, TipoAverbacaoCTe_values);

namespace {
// The type name ends in a capital E, unlike StatusAverbacaoCTe or TipoDocumentoCTe. XML names are
// case-sensitive, so TipoCTE has to be written exactly like this wherever it is referred to.
constexpr const char *TipoCTE_values[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
}
constinit const contracts::SchemaType TipoCTE = contracts::enumeration("TipoCTE", kUnit, ns::Dc_Dominio_Enumeradores, TipoCTE_values);

namespace {
// Starts with NFe like TipoDocumentoCTe, but index 1 is CTe here and NF there. The value CTouNF
// covers two document kinds at once, so it cannot be mapped to one of them without further data.
constexpr const char *TipoDocumentoAnulacao_values[] = {"NFe", "CTe", "CTouNF"};
}
constinit const contracts::SchemaType TipoDocumentoAnulacao = contracts::enumeration("TipoDocumentoAnulacao", kUnit, ns::Dc_Dominio_Enumeradores, TipoDocumentoAnulacao_values);

namespace {
constexpr const char *TipoDocumentoAverbacao_values[] = {"Conhecimento", "OrdemServico"};
}
constinit const contracts::SchemaType TipoDocumentoAverbacao = contracts::enumeration("TipoDocumentoAverbacao", kUnit, ns::Dc_Dominio_Enumeradores, TipoDocumentoAverbacao_values);

namespace {
// Used by the TipoDocumento member of both the waterway and the multimodal container documents, so
// a change to this list alters both contracts. Anything other than the two invoice values has to
// go under Outros.
constexpr const char *TipoDocumentoCTe_values[] = {"NFe", "NF", "Outros"};
}
constinit const contracts::SchemaType TipoDocumentoCTe = contracts::enumeration("TipoDocumentoCTe", kUnit, ns::Dc_Dominio_Enumeradores, TipoDocumentoCTe_values);

namespace {
constexpr const char *TipoImpressao_values[] = {"Retrato", "Paisagem"};
}
constinit const contracts::SchemaType TipoImpressao = contracts::enumeration("TipoImpressao", kUnit, ns::Dc_Dominio_Enumeradores, TipoImpressao_values);

namespace {
// ModalidadePagamentoFrete begins with the same three strings and adds NaoDefinido at index 3. A
// value from this list can be carried over by name, but the reverse needs a decision for
// NaoDefinido.
constexpr const char *TipoPagamento_values[] = {"Pago", "A_Pagar", "Outros"};
}
constinit const contracts::SchemaType TipoPagamento = contracts::enumeration("TipoPagamento", kUnit, ns::Dc_Dominio_Enumeradores, TipoPagamento_values);

namespace {
constexpr const char *TipoPessoa_values[] = {"Fisica", "Juridica"};
}
constinit const contracts::SchemaType TipoPessoa = contracts::enumeration("TipoPessoa", kUnit, ns::Dc_Dominio_Enumeradores, TipoPessoa_values);

namespace {
// Referenced by the TipoPropostaFeeder member of InformacaoModal, which is Opt. The list has no
// neutral entry and Outros means "some other one", so an unknown value is better left out than
// sent as Outros.
constexpr const char *TipoPropostaFeeder_values[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
}
constinit const contracts::SchemaType TipoPropostaFeeder = contracts::enumeration("TipoPropostaFeeder", kUnit, ns::Dc_Dominio_Enumeradores, TipoPropostaFeeder_values);

namespace {
constexpr const char *TipoProprietarioVeiculo_values[] = {"TACAgregado", "TACIndependente", "Outros"};
}
constinit const contracts::SchemaType TipoProprietarioVeiculo = contracts::enumeration("TipoProprietarioVeiculo", kUnit, ns::Dc_Dominio_Enumeradores, TipoProprietarioVeiculo_values);

namespace {
// Nenhum is an explicit choice not to apportion, which is different from leaving the member out.
// The weight value is written Peso here but peso in ParametroRateioFormula, so the same string
// cannot serve both.
constexpr const char *TipoRateioProdutos_values[] = {"Nenhum", "Peso", "Valor"};
}
constinit const contracts::SchemaType TipoRateioProdutos = contracts::enumeration("TipoRateioProdutos", kUnit, ns::Dc_Dominio_Enumeradores, TipoRateioProdutos_values);

namespace {
// Remetente to Destinatario occupy indexes 0 to 3 here but 1 to 4 in TipoTomador, which starts
// with NaoInformado. Casting one index to the other turns Remetente into NaoInformado and
// Expedidor into Remetente.
constexpr const char *TipoSeguro_values[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
}
constinit const contracts::SchemaType TipoSeguro = contracts::enumeration("TipoSeguro", kUnit, ns::Dc_Dominio_Enumeradores, TipoSeguro_values);

namespace {
// One of three service lists that overlap without agreeing. Redespacho is at index 2 here, 3 in
// TipoServicoCarga and 6 in TipoServicoMultimodal, and the intermediate form is shortened to
// RedIntermediario in this list alone. A mapping between them needs an explicit table.
constexpr const char *TipoServico_values[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
}
constinit const contracts::SchemaType TipoServico = contracts::enumeration("TipoServico", kUnit, ns::Dc_Dominio_Enumeradores, TipoServico_values);

namespace {
// NaoInformado and Outros are separate answers: the first says that nobody was named, the second
// that the party is none of those listed.
constexpr const char *TipoTomador_values[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
}
constinit const contracts::SchemaType TipoTomador = contracts::enumeration("TipoTomador", kUnit, ns::Dc_Dominio_Enumeradores, TipoTomador_values);

namespace {
// From here on the types belong to the Embarcador enumerations namespace. A type's identity in XML
// is its namespace together with its name, so moving an entry across this border changes the
// contract even if its strings stay the same.
constexpr const char *AcondicionamentoCarga_values[] = {"NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"};
}
constinit const contracts::SchemaType AcondicionamentoCarga = contracts::enumeration("AcondicionamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, AcondicionamentoCarga_values);

namespace {
constexpr const char *ClassificacaoNFe_values[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
}
constinit const contracts::SchemaType ClassificacaoNFe = contracts::enumeration("ClassificacaoNFe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ClassificacaoNFe_values);

namespace {
// The week starts on Sunday, so Domingo is index 0 and Sabado index 6, the same numbering as
// tm_wday in the C library. Calendars that count Monday as the first day need a shift.
constexpr const char *DiaSemana_values[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
}
constinit const contracts::SchemaType DiaSemana = contracts::enumeration("DiaSemana", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, DiaSemana_values);

// The one array type among these enumerations. It takes the DiaSemana object just defined as its
// item type, whereas the modal arrays take the type member of a struct.
constinit const contracts::SchemaType ArrayOfDiaSemana = contracts::arrayType("ArrayOfDiaSemana", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, DiaSemana);

namespace {
constexpr const char *DirecaoViagemMultimodal_values[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
}
constinit const contracts::SchemaType DirecaoViagemMultimodal = contracts::enumeration("DirecaoViagemMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, DirecaoViagemMultimodal_values);

namespace {
// Runs from the lowest level at index 0 to the highest at index 6, so position happens to give a
// ranking. Inserting a level anywhere but in its proper place would break that.
constexpr const char *Escolaridade_values[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
}
constinit const contracts::SchemaType Escolaridade = contracts::enumeration("Escolaridade", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, Escolaridade_values);

namespace {
// Outros comes first here, at index 0, and not last as in lists like TipoRodado. A zero-filled
// value therefore already reads as a valid marital status.
constexpr const char *EstadoCivil_values[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
}
constinit const contracts::SchemaType EstadoCivil = contracts::enumeration("EstadoCivil", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, EstadoCivil_values);

namespace {
// Used twice by ModalFerroviario, for the issuing railway and for the one responsible for billing.
// The values name a role in the route, origin or destination, and do not identify a company.
constexpr const char *FerroviaResponsavel_values[] = {"FerroviaOrigem", "FerroviaDestino"};
}
constinit const contracts::SchemaType FerroviaResponsavel = contracts::enumeration("FerroviaResponsavel", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, FerroviaResponsavel_values);

namespace {
// PagamentoMaritimo has the same three strings after a leading NaoDefinido, so each index is one
// higher there: Collect is 0 here and 1 there, PrepaidAbroad 2 here and 3 there.
constexpr const char *FretePrepaid_values[] = {"Collect", "Prepaid", "PrepaidAbroad"};
}
constinit const contracts::SchemaType FretePrepaid = contracts::enumeration("FretePrepaid", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, FretePrepaid_values);

namespace {
// No neutral entry exists, and the exempt ContribuinteIsento is distinct from NaoContribuinte.
// Code that has just a yes-or-no contributor flag cannot choose between those two.
constexpr const char *IndicadorIE_values[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
}
constinit const contracts::SchemaType IndicadorIE = contracts::enumeration("IndicadorIE", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, IndicadorIE_values);

namespace {
// Coleta is at index 1 and Entrega at 2, while TipoPedido has Entrega at 0 and Coleta at 1.
// Passing an index from this list to that one turns a delivery into a redelivery.
constexpr const char *IndicativoColetaEntrega_values[] = {"NaoInformado", "Coleta", "Entrega"};
}
constinit const contracts::SchemaType IndicativoColetaEntrega = contracts::enumeration("IndicativoColetaEntrega", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, IndicativoColetaEntrega_values);

namespace {
// The digits in a name are not its index: Im01 is at 0, Im15 at 14 and Im99 at 15, straight after
// the gap. Work with the names, since index plus one gives the right digits just for the first
// fifteen entries.
constexpr const char *InformacaoManuseio_values[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
}
constinit const contracts::SchemaType InformacaoManuseio = contracts::enumeration("InformacaoManuseio", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, InformacaoManuseio_values);

namespace {
constexpr const char *ModalidadePagamentoFrete_values[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
}
constinit const contracts::SchemaType ModalidadePagamentoFrete = contracts::enumeration("ModalidadePagamentoFrete", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ModalidadePagamentoFrete_values);

namespace {
// Each name gives the two ends of the service in order, so PortoPorta and PortaPorto are opposite
// directions and must not be treated as the same.
constexpr const char *ModalPropostaMultimodal_values[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
}
constinit const contracts::SchemaType ModalPropostaMultimodal = contracts::enumeration("ModalPropostaMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ModalPropostaMultimodal_values);

namespace {
// The 01 in NFModelo01Avulsa is part of the string and not a position; that entry is at index 0
// and Produtor at 1.
constexpr const char *ModeloNotaFiscal_values[] = {"NFModelo01Avulsa", "Produtor"};
}
constinit const contracts::SchemaType ModeloNotaFiscal = contracts::enumeration("ModeloNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ModeloNotaFiscal_values);

namespace {
// The entries mix a card with several toll tags, so code that has to separate the two needs to
// look for the Cartao entry by name; it is the first one, at index 0.
constexpr const char *ModoCompraValePedagioTarget_values[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
}
constinit const contracts::SchemaType ModoCompraValePedagioTarget = contracts::enumeration("ModoCompraValePedagioTarget", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ModoCompraValePedagioTarget_values);

namespace {
constexpr const char *PagamentoMaritimo_values[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
}
constinit const contracts::SchemaType PagamentoMaritimo = contracts::enumeration("PagamentoMaritimo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, PagamentoMaritimo_values);

namespace {
constexpr const char *ParametroRateioFormula_values[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
}
constinit const contracts::SchemaType ParametroRateioFormula = contracts::enumeration("ParametroRateioFormula", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, ParametroRateioFormula_values);

namespace {
constexpr const char *RegimeTributario_values[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
}
constinit const contracts::SchemaType RegimeTributario = contracts::enumeration("RegimeTributario", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, RegimeTributario_values);

namespace {
// A short answer list, not the full state of a cancellation. Cancelada is at index 0 and
// EmCancelamento at 1, while SituacaoCancelamentoCarga has them at 2 and 1.
constexpr const char *RetornoSolicitacaoCancelamento_values[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
}
constinit const contracts::SchemaType RetornoSolicitacaoCancelamento = contracts::enumeration("RetornoSolicitacaoCancelamento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, RetornoSolicitacaoCancelamento_values);

namespace {
// AguardandoAprovacao is also the beginning of AguardandoAprovacaoTransportador. Compare whole
// strings, because a prefix test would mix up the two waiting states.
constexpr const char *SituacaoAlteracaoPedido_values[] = {"AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
}
constinit const contracts::SchemaType SituacaoAlteracaoPedido = contracts::enumeration("SituacaoAlteracaoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoAlteracaoPedido_values);

namespace {
// The order is not that of a workflow: the final Cancelada is at index 2, but the waiting states
// for each document run from 6 to 10 and FinalizandoCancelamento is at 11. A test such as "index
// greater than 2 means finished" would be wrong.
constexpr const char *SituacaoCancelamentoCarga_values[] = {"AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento", "AgAprovacaoSolicitacao", "SolicitacaoReprovada"};
}
constinit const contracts::SchemaType SituacaoCancelamentoCarga = contracts::enumeration("SituacaoCancelamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoCancelamentoCarga_values);

namespace {
// Describes where the paper receipt is, while SituacaoDigitalizacaoCanhoto tracks its scanned
// image. The cancelled value is Cancelado here and Cancelada there, so the strings are not
// interchangeable.
constexpr const char *SituacaoCanhoto_values[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
}
constinit const contracts::SchemaType SituacaoCanhoto = contracts::enumeration("SituacaoCanhoto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoCanhoto_values);

namespace {
// Todas sits at index 15 with PermiteCTeManual after it at 16, so neither the first nor the last
// entry is the catch-all. Anyone looping over real states has to skip Todas by name. The end
// states are also spread out, with Encerrada at 10, Cancelada at 11 and Anulada at 14.
constexpr const char *SituacaoCarga_values[] = {"NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"};
}
constinit const contracts::SchemaType SituacaoCarga = contracts::enumeration("SituacaoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoCarga_values);

namespace {
// The first three strings are those of SituacaoNFeSefaz, in the same order; the fifteen that
// follow have no counterpart there. The requests awaiting a signature are three separate values,
// for issue, cancellation and invalidation. Anulado and AnuladoGerencialmente are separate too, so
// a prefix match on Anulado would catch both.
constexpr const char *SituacaoCTeSefaz_values[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
}
constinit const contracts::SchemaType SituacaoCTeSefaz = contracts::enumeration("SituacaoCTeSefaz", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoCTeSefaz_values);

namespace {
constexpr const char *SituacaoDigitalizacaoCanhoto_values[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
}
constinit const contracts::SchemaType SituacaoDigitalizacaoCanhoto = contracts::enumeration("SituacaoDigitalizacaoCanhoto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoDigitalizacaoCanhoto_values);

namespace {
// SemSitaucao at index 0 is the entry for a branch without a status. Withdrawal takes three steps,
// IntencaoDescontinuar, EmDescontinuacao and Descontinuado, and DesativadoCriadoComErro is a
// separate way out.
constexpr const char *SituacaoFilial_values[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"};
}
constinit const contracts::SchemaType SituacaoFilial = contracts::enumeration("SituacaoFilial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoFilial_values);

namespace {
constexpr const char *SituacaoNFeSefaz_values[] = {"Autorizada", "Cancelada", "Denegada"};
}
constinit const contracts::SchemaType SituacaoNFeSefaz = contracts::enumeration("SituacaoNFeSefaz", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoNFeSefaz_values);

namespace {
// A result list in which FreteValido alone is a success. The rest give the reason why no rate was
// chosen, including MaisQueUmaTabelaParaRota, where there were too many matches and not too few.
constexpr const char *SituacaoRetornoFreteRota_values[] = {"Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota"};
}
constinit const contracts::SchemaType SituacaoRetornoFreteRota = contracts::enumeration("SituacaoRetornoFreteRota", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoRetornoFreteRota_values);

namespace {
constexpr const char *SituacaoTrackingDocumentacao_values[] = {"Todos", "SemRegistros", "TodosRegistros"};
}
constinit const contracts::SchemaType SituacaoTrackingDocumentacao = contracts::enumeration("SituacaoTrackingDocumentacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, SituacaoTrackingDocumentacao_values);

namespace {
constexpr const char *StatusEXP_values[] = {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado"};
}
constinit const contracts::SchemaType StatusEXP = contracts::enumeration("StatusEXP", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, StatusEXP_values);

namespace {
constexpr const char *StatusPedidoEmbarcador_values[] = {"Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado", "Encerrado"};
}
constinit const contracts::SchemaType StatusPedidoEmbarcador = contracts::enumeration("StatusPedidoEmbarcador", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, StatusPedidoEmbarcador_values);

namespace {
constexpr const char *TipoArea_values[] = {"Raio", "Poligono", "Ponto"};
}
constinit const contracts::SchemaType TipoArea = contracts::enumeration("TipoArea", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoArea_values);

namespace {
// The fractional units here have related entries in ParametroRateioFormula, porFracionadaTonelada
// and porFracionadaMetroCubico, but the strings differ and need an explicit mapping.
constexpr const char *TipoCalculoCargaFracionada_values[] = {"Nenhum", "Tonelada", "MetroCubito"};
}
constinit const contracts::SchemaType TipoCalculoCargaFracionada = contracts::enumeration("TipoCalculoCargaFracionada", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoCalculoCargaFracionada_values);

namespace {
// Cancellation and annulment are kept apart here as in SituacaoCancelamentoCarga, which has both
// Cancelada and Anulada as results.
constexpr const char *TipoCancelamentoCarga_values[] = {"Cancelamento", "Anulacao"};
}
constinit const contracts::SchemaType TipoCancelamentoCarga = contracts::enumeration("TipoCancelamentoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoCancelamentoCarga_values);

namespace {
// CTe and CTeSubcontratacao are separate entries, and the shorter one comes later, at index 4
// against 3. A lookup that stops at the first string beginning with CTe would return the
// subcontracted kind.
constexpr const char *TipoCanhoto_values[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
}
constinit const contracts::SchemaType TipoCanhoto = contracts::enumeration("TipoCanhoto", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoCanhoto_values);

namespace {
constexpr const char *TipoCarroceria_values[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
}
constinit const contracts::SchemaType TipoCarroceria = contracts::enumeration("TipoCarroceria", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoCarroceria_values);

namespace {
// The abbreviation is written CTe in two entries and CTE in CTEAquaviario. The values have to be
// copied exactly, since a comparison that respects case treats the two spellings as different.
constexpr const char *TipoCobrancaMultimodal_values[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
}
constinit const contracts::SchemaType TipoCobrancaMultimodal = contracts::enumeration("TipoCobrancaMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoCobrancaMultimodal_values);

namespace {
constexpr const char *TipoComercial_values[] = {"NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor", "SupervisorPelvaro"};
}
constinit const contracts::SchemaType TipoComercial = contracts::enumeration("TipoComercial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoComercial_values);

namespace {
// Capitals and mixed case appear side by side, as in FRETE and ValorKM. ValorKM is also the start
// of ValorKMExcedente, so the per-kilometre rate and the excess rate need a full comparison.
constexpr const char *TipoComponenteFrete_values[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
}
constinit const contracts::SchemaType TipoComponenteFrete = contracts::enumeration("TipoComponenteFrete", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoComponenteFrete_values);

namespace {
// Poupança contains a letter outside ASCII. In UTF-8 its eight letters take nine bytes, so the
// source and execution character sets must agree with the XML encoding, and byte length is not
// letter count.
constexpr const char *TipoContaBanco_values[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
}
constinit const contracts::SchemaType TipoContaBanco = contracts::enumeration("TipoContaBanco", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoContaBanco_values);

namespace {
// Outros is at index 38 with seventeen more types after it, so it does not mark the end of the
// list. LançamentoDeLinhas has a non-ASCII letter and depends on the file's encoding being kept.
// Balsa and BalsaMotorizada, as well as Glp and TanqueGlp, are separate entries.
constexpr const char *TipoEmbarcacao_values[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
}
constinit const contracts::SchemaType TipoEmbarcacao = contracts::enumeration("TipoEmbarcacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoEmbarcacao_values);

namespace {
// Combines two choices, grouping by order or by invoice and grouped or individual, and adds
// invoices grouped across orders at index 5. That last name begins with the whole of
// EmitePorNotaFiscalAgrupada, so match the full string.
constexpr const char *TipoEmissaoCTeDocumentos_values[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
}
constinit const contracts::SchemaType TipoEmissaoCTeDocumentos = contracts::enumeration("TipoEmissaoCTeDocumentos", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoEmissaoCTeDocumentos_values);

namespace {
constexpr const char *TipoFavorecidoCIOT_values[] = {"Transportador", "Motorista"};
}
constinit const contracts::SchemaType TipoFavorecidoCIOT = contracts::enumeration("TipoFavorecidoCIOT", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoFavorecidoCIOT_values);

namespace {
constexpr const char *TipoFilial_values[] = {"Filial", "Matriz", "Agencia"};
}
constinit const contracts::SchemaType TipoFilial = contracts::enumeration("TipoFilial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoFilial_values);

namespace {
constexpr const char *TipoIMO_values[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
}
constinit const contracts::SchemaType TipoIMO = contracts::enumeration("TipoIMO", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoIMO_values);

namespace {
// UsarPadrao hands the decision to a default held elsewhere, so it cannot be turned into a bool on
// its own. The other two values override that default in either direction.
constexpr const char *TipoInclusaoPedagioBaseCalculoICMS_values[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
}
constinit const contracts::SchemaType TipoInclusaoPedagioBaseCalculoICMS = contracts::enumeration("TipoInclusaoPedagioBaseCalculoICMS", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoInclusaoPedagioBaseCalculoICMS_values);

namespace {
// NaoInformada at index 0 means that nothing was stated, while NaoPossuiIntegracao at index 1
// states that there is no integration. Entries name partners as well as plain channels such as FTP
// and Email, and the list follows no alphabetical order, so search it by name. Several names begin
// with another whole entry, which rules out prefix matching.
constexpr const char *TipoIntegracao_values[] = {"NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech", "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour", "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle", "RurozEzozizudadCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat", "Trafegus", "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster", "GPAEscrituracaoCTe", "RurozEzozizudad", "MagalogMDFe", "Omnilink", "Autotrac", "TarvenicFourKites", "Digibee", "Sighra", "Telerisco", "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking", "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain", "Toledo", "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz", "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales", "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2", "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu", "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab", "Link", "RastreamentoCSX", "Traffilog", "Protheus", "Tarvenic", "NSTech", "Simonetti", "Marisa", "Deca"};
}
constinit const contracts::SchemaType TipoIntegracao = contracts::enumeration("TipoIntegracao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoIntegracao_values);

namespace {
constexpr const char *TipoModal_values[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
}
constinit const contracts::SchemaType TipoModal = contracts::enumeration("TipoModal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoModal_values);

namespace {
// Reboque is at index 3 and Tracao at 4, the opposite order from TipoVeiculo, where Tracao is 0
// and Reboque 1. Subtracting 3 from the index would swap tractor and trailer.
constexpr const char *TipoModeloVeicularCarga_values[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
}
constinit const contracts::SchemaType TipoModeloVeicularCarga = contracts::enumeration("TipoModeloVeicularCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoModeloVeicularCarga_values);

namespace {
// Terceiro is singular here and plural in TipoPropriedadeVeiculo, so an ownership value cannot be
// passed as the same string to both.
constexpr const char *TipoMotorista_values[] = {"Todos", "Proprio", "Terceiro"};
}
constinit const contracts::SchemaType TipoMotorista = contracts::enumeration("TipoMotorista", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoMotorista_values);

namespace {
constexpr const char *TipoOperacaoNotaFiscal_values[] = {"Entrada", "Saida"};
}
constinit const contracts::SchemaType TipoOperacaoNotaFiscal = contracts::enumeration("TipoOperacaoNotaFiscal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoOperacaoNotaFiscal_values);

namespace {
// Dutoviario here is a kind of document at index 1, not the transport mode of the same name at
// index 5 in TipoModal.
constexpr const char *TipoOutroDocumento_values[] = {"Declaracao", "Dutoviario", "Outros"};
}
constinit const contracts::SchemaType TipoOutroDocumento = contracts::enumeration("TipoOutroDocumento", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoOutroDocumento_values);

namespace {
// SemPgto at index 0 is an explicit "no payment", so a zero-filled value makes a statement and
// does not just mean that the method is missing.
constexpr const char *TipoPagamentoCIOT_values[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
}
constinit const contracts::SchemaType TipoPagamentoCIOT = contracts::enumeration("TipoPagamentoCIOT", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoPagamentoCIOT_values);

namespace {
// Nenhum and Outro are different: no relationship, and one that is not listed. Each kinship has a
// single form, for example Irmao and Esposo, so the list alone gives no separate entry for a
// sister or a wife.
constexpr const char *TipoParentesco_values[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
}
constinit const contracts::SchemaType TipoParentesco = contracts::enumeration("TipoParentesco", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoParentesco_values);

namespace {
constexpr const char *TipoPedido_values[] = {"Entrega", "Coleta", "Reentrega"};
}
constinit const contracts::SchemaType TipoPedido = contracts::enumeration("TipoPedido", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoPedido_values);

namespace {
constexpr const char *TipoProbe_values[] = {"NaoDefinido", "Probe", "Termografo"};
}
constinit const contracts::SchemaType TipoProbe = contracts::enumeration("TipoProbe", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoProbe_values);

namespace {
// Letter case differs between TakePayFeeder and TAkePayCabotagem, and both must be reproduced as
// written. Feeder at index 3 is a proposal of its own and not a short form of TakePayFeeder at
// index 5.
constexpr const char *TipoPropostaMultimodal_values[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
}
constinit const contracts::SchemaType TipoPropostaMultimodal = contracts::enumeration("TipoPropostaMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoPropostaMultimodal_values);

namespace {
// Ownership lists differ by object: containers have Nenhum, Proprio and Soc, while vehicles have
// just Proprio and Terceiros. Proprio is therefore at index 1 here and 0 there.
constexpr const char *TipoPropriedadeContainer_values[] = {"Nenhum", "Proprio", "Soc"};
}
constinit const contracts::SchemaType TipoPropriedadeContainer = contracts::enumeration("TipoPropriedadeContainer", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoPropriedadeContainer_values);

namespace {
constexpr const char *TipoPropriedadeVeiculo_values[] = {"Proprio", "Terceiros"};
}
constinit const contracts::SchemaType TipoPropriedadeVeiculo = contracts::enumeration("TipoPropriedadeVeiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoPropriedadeVeiculo_values);

namespace {
// Utilitario is at index 5 here and also in TipoCarroceria, but it describes the chassis here and
// the body there; the shared index is no link between the lists.
constexpr const char *TipoRodado_values[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
}
constinit const contracts::SchemaType TipoRodado = contracts::enumeration("TipoRodado", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoRodado_values);

namespace {
// NaoInformado is last, at index 8, so index 0 means Normal. Missing data that ends up as zero
// would pass for a normal service. NormalESubContratada is one value for a mixed load, not a pair
// of flags.
constexpr const char *TipoServicoCarga_values[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
}
constinit const contracts::SchemaType TipoServicoCarga = contracts::enumeration("TipoServicoCarga", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoServicoCarga_values);

namespace {
// The string is Subcontratacao with a small c, while TipoServico has SubContratacao. The two
// differ in case, so a value copied from one list is not valid in the other.
constexpr const char *TipoServicoMultimodal_values[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
}
constinit const contracts::SchemaType TipoServicoMultimodal = contracts::enumeration("TipoServicoMultimodal", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoServicoMultimodal_values);

namespace {
constexpr const char *TipoTipoSubareaCliente_values[] = {"Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"};
}
constinit const contracts::SchemaType TipoTipoSubareaCliente = contracts::enumeration("TipoTipoSubareaCliente", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoTipoSubareaCliente_values);

namespace {
constexpr const char *TipoTrackingDocumentacao_values[] = {"Todos", "Cabotagem", "Feeder"};
}
constinit const contracts::SchemaType TipoTrackingDocumentacao = contracts::enumeration("TipoTrackingDocumentacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoTrackingDocumentacao_values);

namespace {
// The type of TipoTrafego in ModalFerroviario, where the member is Opt. With no neutral entry in
// the list, leaving that member out is how a document says nothing about traffic.
constexpr const char *TipoTrafego_values[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
}
constinit const contracts::SchemaType TipoTrafego = contracts::enumeration("TipoTrafego", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoTrafego_values);

namespace {
// Chooses where a route ends. Retornando and AteOrigem are separate entries, so code that handles
// a return to the start must not assume that one of them covers both.
constexpr const char *TipoUltimoPontoRoteirizacao_values[] = {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
}
constinit const contracts::SchemaType TipoUltimoPontoRoteirizacao = contracts::enumeration("TipoUltimoPontoRoteirizacao", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoUltimoPontoRoteirizacao_values);

namespace {
constexpr const char *TipoVeiculo_values[] = {"Tracao", "Reboque"};
}
constinit const contracts::SchemaType TipoVeiculo = contracts::enumeration("TipoVeiculo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, TipoVeiculo_values);

namespace {
// Quilograma and QuilogramaBruto are separate units of record at indexes 0 and 1. Merging them
// would lose the difference between gross weight and a weight not marked as gross.
constexpr const char *UnidadeDeMedidaCTeAereo_values[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
}
constinit const contracts::SchemaType UnidadeDeMedidaCTeAereo = contracts::enumeration("UnidadeDeMedidaCTeAereo", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, UnidadeDeMedidaCTeAereo_values);

namespace {
constexpr const char *UsoMaterial_values[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
}
constinit const contracts::SchemaType UsoMaterial = contracts::enumeration("UsoMaterial", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, UsoMaterial_values);

namespace {
constexpr const char *Vazio_values[] = {"Todos", "Ida", "Volta"};
}
constinit const contracts::SchemaType Vazio = contracts::enumeration("Vazio", kUnit, ns::Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores, Vazio_values);

namespace {
// Some codes hold the same letters in another order, such as IFP and IPF, and SJ is the start of
// SJS. Full, exact comparison is needed, and sorting or trimming the codes would merge different
// issuers.
constexpr const char *OrgaoEmissorRG_values[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
}
// The one type in this namespace, whose constant ends in the singular Enumerador, unlike the two
// plural ones used above. Using a plural constant here would place the type under another
// qualified name.
constinit const contracts::SchemaType OrgaoEmissorRG = contracts::enumeration("OrgaoEmissorRG", kUnit, ns::Dc_Dominio_ObjetosDeValor_Enumerador, OrgaoEmissorRG_values);

} // namespace WSCargas
