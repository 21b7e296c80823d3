/*
 * Declares the vocabulary that the unit's other sources share: the unit name, the XML namespaces,
 * the unit's own schema types and its classes for types borrowed from WSCargas. Complex types get
 * a C++ class with a static type description; arrays, enumerations and the stream body are bare
 * SchemaType objects. WSNFeTypes.cpp defines these descriptions, and the operation tables in
 * WSNFePortType.cpp point at them. The SharedClass aliases give the unit distinct C++ classes for
 * borrowed types, while the operation tables refer to the WSCargas descriptions directly.
 */
#pragma once

// The NF-e service unit's schema: its own types, and its own classes for the shared types of the
// transport-management schema that its port type reaches. Names follow the schema's own
// names, dots written as underscores.

#include "contracts/fiscal/SharedType.h"
#include "contracts/logistics/CargoSchema.h"

namespace WSNFe {

// One spelling of the unit's name for the contract unit, the interface info and each type defined
// in WSNFeTypes.cpp, so they cannot drift apart. Being inline, it is a single object across all
// files that include this header.
inline constexpr const char *kUnit = "WSNFe";
// Serves as a template argument, never as an object in this unit's code. A template cannot take a
// string literal as its argument, so the name travels inside a type. Because the argument is part
// of the resulting type, SharedClass<Unit, WSCargas::Banco> differs from what another unit gets
// for the same Banco with a Unit of its own.
struct Unit
{
    static constexpr const char *name = kUnit;
};

namespace ns {
// Each constant pairs a prefix with the rest of the namespace name, and its C++ name repeats both
// with underscores for dots. A type's namespace is half of its qualified XML name, so editing a
// string here renames each type that uses it for the other side. This one serves
// TipoCompraValePedagio.
inline constexpr contracts::Namespace Dc_Dominio_Enumeradores{contracts::NsPrefix::Dc, "Dominio.Enumeradores"};
// Home of StatusNfe and TipoNotaFiscalIntegrada. It is not the namespace of the third enumeration,
// which uses the shorter one above.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Enumeradores"};
// Covers the CanhotoNotaFiscal, CanhotoAvulso, TokenNF and NotaFiscalChave structures and four of
// the arrays. Mind the similar WebService.NFe constant below.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_NFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.NFe"};
// Used for MDFe_ValePedagio alone.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_MDFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.MDFe"};
// Used for DadosNotaFiscal and its array, which therefore do not share a namespace with the other
// invoice structures.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_NFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.NFe"};
// Holds the generic wrappers, that is, the Paginacao and Retorno types, whatever the namespace of
// the items they carry.
inline constexpr contracts::Namespace Dc_VEZ_WebService{contracts::NsPrefix::Dc, "VEZ.WebService"};
// StreamBody is the one type defined with it.
inline constexpr contracts::Namespace Msg{contracts::NsPrefix::Msg, ""};
} // namespace ns

// Own types of the unit: one contract class per complex type (member tables in WSNFeTypes.cpp).
KV_CONTRACT_CLASS(CanhotoNotaFiscal)
KV_CONTRACT_CLASS(CanhotoAvulso)
KV_CONTRACT_CLASS(TokenNF)
KV_CONTRACT_CLASS(NotaFiscalChave)
KV_CONTRACT_CLASS(DadosNotaFiscal)
KV_CONTRACT_CLASS(MDFe_ValePedagio)
KV_CONTRACT_CLASS(PaginacaoOfNotaFiscal6G1AQy_Sx)
KV_CONTRACT_CLASS(PaginacaoOfCanhoto6G1AQy_Sx)
KV_CONTRACT_CLASS(PaginacaoOfCanhotoAvulso6G1AQy_Sx)
KV_CONTRACT_CLASS(PaginacaoOfDadosNotaFiscalgj5B5PAD)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfCanhotoNotaFiscal6G1AQy_Sx)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU)
extern const contracts::SchemaType ArrayOfNotaFiscalChave;
// The items are the shared WSCargas::Canhoto, but the array type belongs to this unit. extern is
// essential in these declarations: a const at namespace scope has internal linkage by default, and
// the definitions in WSNFeTypes.cpp are visible to other files only because they see this header
// first.
extern const contracts::SchemaType ArrayOfCanhoto;
extern const contracts::SchemaType ArrayOfCanhotoAvulso;
extern const contracts::SchemaType ArrayOfTokenNF;
extern const contracts::SchemaType ArrayOfDadosNotaFiscal;
// Describes raw bytes, not a structure, which is why it has no contract class.
extern const contracts::SchemaType StreamBody;
// Enumerations are known only by their value strings; no C++ enum goes with them here.
extern const contracts::SchemaType StatusNfe;
extern const contracts::SchemaType TipoNotaFiscalIntegrada;
// Reached through the TipoCompra member of MDFe_ValePedagio.
extern const contracts::SchemaType TipoCompraValePedagio;

// The unit's own classes for the shared types it registers again.
using Certificado = contracts::SharedClass<Unit, WSCargas::Certificado>;
using PaginacaoOfProtocolosVQbIXuKl = contracts::SharedClass<Unit, WSCargas::PaginacaoOfProtocolosVQbIXuKl>;
using DadosBancarios = contracts::SharedClass<Unit, WSCargas::DadosBancarios>;
using Banco = contracts::SharedClass<Unit, WSCargas::Banco>;
using GrupoPessoa = contracts::SharedClass<Unit, WSCargas::GrupoPessoa>;
using MesoRegiao = contracts::SharedClass<Unit, WSCargas::MesoRegiao>;
using Embarcador_Pessoas_Empresa = contracts::SharedClass<Unit, WSCargas::Embarcador_Pessoas_Empresa>;
using EnderecoDadosComplementares = contracts::SharedClass<Unit, WSCargas::EnderecoDadosComplementares>;
using Endereco = contracts::SharedClass<Unit, WSCargas::Endereco>;
using Localidade = contracts::SharedClass<Unit, WSCargas::Localidade>;
using Regiao = contracts::SharedClass<Unit, WSCargas::Regiao>;
using Pais = contracts::SharedClass<Unit, WSCargas::Pais>;
using TipoComunicacaoRastreador = contracts::SharedClass<Unit, WSCargas::TipoComunicacaoRastreador>;
using RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU = contracts::SharedClass<Unit, WSCargas::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>;
using RetornoOfint = contracts::SharedClass<Unit, WSCargas::RetornoOfint>;
using RetornoOfstring = contracts::SharedClass<Unit, WSCargas::RetornoOfstring>;
using RetornoOfboolean = contracts::SharedClass<Unit, WSCargas::RetornoOfboolean>;
using Componente = contracts::SharedClass<Unit, WSCargas::Componente>;
using WebService_Carga_Protocolos = contracts::SharedClass<Unit, WSCargas::WebService_Carga_Protocolos>;
using RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX = contracts::SharedClass<Unit, WSCargas::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>;
using NotaFiscalContabilizacao = contracts::SharedClass<Unit, WSCargas::NotaFiscalContabilizacao>;
using ComponenteAdicional = contracts::SharedClass<Unit, WSCargas::ComponenteAdicional>;
using FreteValor = contracts::SharedClass<Unit, WSCargas::FreteValor>;
using ISS = contracts::SharedClass<Unit, WSCargas::ISS>;
using Lote = contracts::SharedClass<Unit, WSCargas::Lote>;
using Volume = contracts::SharedClass<Unit, WSCargas::Volume>;
using Equipamento = contracts::SharedClass<Unit, WSCargas::Equipamento>;
using ICMS = contracts::SharedClass<Unit, WSCargas::ICMS>;
using Canhoto = contracts::SharedClass<Unit, WSCargas::Canhoto>;
using Dominio_ObjetosDeValor_Empresa = contracts::SharedClass<Unit, WSCargas::Dominio_ObjetosDeValor_Empresa>;
using Pessoa = contracts::SharedClass<Unit, WSCargas::Pessoa>;
using Marca = contracts::SharedClass<Unit, WSCargas::Marca>;
using Organizacao = contracts::SharedClass<Unit, WSCargas::Organizacao>;
using Filiais = contracts::SharedClass<Unit, WSCargas::Filiais>;
using WebService_Carga_NotaFiscal = contracts::SharedClass<Unit, WSCargas::WebService_Carga_NotaFiscal>;
using PlanoDeConta = contracts::SharedClass<Unit, WSCargas::PlanoDeConta>;
using Embarcador_Financeiro_CentroResultado = contracts::SharedClass<Unit, WSCargas::Embarcador_Financeiro_CentroResultado>;
using EnderecoProduto = contracts::SharedClass<Unit, WSCargas::EnderecoProduto>;
using Embarcador_Filial_Filial = contracts::SharedClass<Unit, WSCargas::Embarcador_Filial_Filial>;
using SegmentoVeiculo = contracts::SharedClass<Unit, WSCargas::SegmentoVeiculo>;
using TecnologiaRastreador = contracts::SharedClass<Unit, WSCargas::TecnologiaRastreador>;
using Modelo = contracts::SharedClass<Unit, WSCargas::Modelo>;
using Proprietario = contracts::SharedClass<Unit, WSCargas::Proprietario>;
using MarcaProduto = contracts::SharedClass<Unit, WSCargas::MarcaProduto>;
using LinhaSeparacao = contracts::SharedClass<Unit, WSCargas::LinhaSeparacao>;
using FinalidadeProduto = contracts::SharedClass<Unit, WSCargas::FinalidadeProduto>;
using ProdutoDivisaoCapacidade = contracts::SharedClass<Unit, WSCargas::ProdutoDivisaoCapacidade>;
using Embarcador_Pedido_Produto = contracts::SharedClass<Unit, WSCargas::Embarcador_Pedido_Produto>;
using TipoEmbalagem = contracts::SharedClass<Unit, WSCargas::TipoEmbalagem>;
using MotoristaContato = contracts::SharedClass<Unit, WSCargas::MotoristaContato>;
using Anexo = contracts::SharedClass<Unit, WSCargas::Anexo>;
using CargaPedidoProduto = contracts::SharedClass<Unit, WSCargas::CargaPedidoProduto>;
using Porto = contracts::SharedClass<Unit, WSCargas::Porto>;
using Averbacao = contracts::SharedClass<Unit, WSCargas::Averbacao>;
using CentroCusto = contracts::SharedClass<Unit, WSCargas::CentroCusto>;
using Embarcador_Frota_Veiculo = contracts::SharedClass<Unit, WSCargas::Embarcador_Frota_Veiculo>;
using TipoContainer = contracts::SharedClass<Unit, WSCargas::TipoContainer>;
using Container = contracts::SharedClass<Unit, WSCargas::Container>;
using Embarcador_Carga_Motorista = contracts::SharedClass<Unit, WSCargas::Embarcador_Carga_Motorista>;
using Embarcador_NFe_NotaFiscal = contracts::SharedClass<Unit, WSCargas::Embarcador_NFe_NotaFiscal>;
using TipoOperacao = contracts::SharedClass<Unit, WSCargas::TipoOperacao>;
using TipoCargaEmbarcador = contracts::SharedClass<Unit, WSCargas::TipoCargaEmbarcador>;
using UnidadeDeMedida = contracts::SharedClass<Unit, WSCargas::UnidadeDeMedida>;
using ModeloVeicular = contracts::SharedClass<Unit, WSCargas::ModeloVeicular>;
using DivisaoCapacidadeModeloVeicular = contracts::SharedClass<Unit, WSCargas::DivisaoCapacidadeModeloVeicular>;
using Transbordo = contracts::SharedClass<Unit, WSCargas::Transbordo>;
using Navio = contracts::SharedClass<Unit, WSCargas::Navio>;
using WebService_Carga_Pedido = contracts::SharedClass<Unit, WSCargas::WebService_Carga_Pedido>;
using PropostaComercial = contracts::SharedClass<Unit, WSCargas::PropostaComercial>;
using TerminalPorto = contracts::SharedClass<Unit, WSCargas::TerminalPorto>;
using Schedule = contracts::SharedClass<Unit, WSCargas::Schedule>;
using Viagem = contracts::SharedClass<Unit, WSCargas::Viagem>;

} // namespace WSNFe
