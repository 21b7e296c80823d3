/*
 * Gives the port type and the member tables the C++ names of this service's types. A complex type
 * of its own gets a class with a static type descriptor, while arrays and the enumeration are
 * plain SchemaType objects, defined in WSMDFeTypes.cpp. Types borrowed from WSCargas and WSNFe
 * become SharedClass aliases, with Unit as the argument that sets them apart from another unit's
 * classes for the same source. Member tables and operations still point at the WSCargas and WSNFe
 * descriptors, so an alias here does not alter what they refer to.
 */
#pragma once

// The MDF-e service unit's schema: its own types, and its own classes for the shared types of the
// transport-management schema that its port type reaches. Names follow the schema's own
// names, dots written as underscores.

#include "contracts/fiscal/WSNFeSchema.h"
#include "contracts/fiscal/WSCTeSchema.h"
#include "contracts/fiscal/SharedType.h"
#include "contracts/logistics/CargoSchema.h"

namespace WSMDFe {

// Passed to every descriptor the unit defines, to IMDFe::info and to the ContractUnit, so all of
// them carry the same unit name. Being inline, it is one object across all translation units.
inline constexpr const char *kUnit = "WSMDFe";
// Carries the unit name as a type, since SharedClass takes its unit as a type argument and cannot
// be given kUnit directly.
struct Unit
{
    static constexpr const char *name = kUnit;
};

namespace ns {
// A namespace is part of a type's identity in XML, so a changed suffix makes an element a
// different one to the other side. This one serves ArrayOfTerminalPorto.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Carga{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Carga"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_Embarcador_Enumeradores{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.Embarcador.Enumeradores"};
// Shared by CIOT, its array and MDFe_ArrayOfValePedagio; the MDFe type itself lives in the
// WebService.MDFe namespace below.
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_MDFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.MDFe"};
inline constexpr contracts::Namespace Dc_Dominio_ObjetosDeValor_WebService_MDFe{contracts::NsPrefix::Dc, "Dominio.ObjetosDeValor.WebService.MDFe"};
// Holds the page and the four return wrappers. A paged response therefore mixes namespaces: the
// wrappers come from here, the MDFe items from the one above.
inline constexpr contracts::Namespace Dc_VEZ_WebService{contracts::NsPrefix::Dc, "VEZ.WebService"};
} // namespace ns

// Own types of the unit: one contract class per complex type (member tables in WSMDFeTypes.cpp).
KV_CONTRACT_CLASS(CIOT)
KV_CONTRACT_CLASS(MDFe)
KV_CONTRACT_CLASS(MDFeAquaviario)
KV_CONTRACT_CLASS(MDFeManual)
KV_CONTRACT_CLASS(ProtocoloMDFeManual)
KV_CONTRACT_CLASS(PaginacaoOfMDFeUBGeyIFJ)
KV_CONTRACT_CLASS(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)
KV_CONTRACT_CLASS(RetornoOfMDFeUBGeyIFJ)
KV_CONTRACT_CLASS(RetornoOfProtocoloMDFeManualUBGeyIFJ)
KV_CONTRACT_CLASS(RetornoOfStatusMDFeCgwIm_SdB)
extern const contracts::SchemaType ArrayOfCIOT;
// The MDFe_ prefix stands for the dotted schema name MDFe.ArrayOfValePedagio.
extern const contracts::SchemaType MDFe_ArrayOfValePedagio;
// extern matters for these constants: a namespace-scope const is otherwise local to its source
// file, and the tables elsewhere could not link to it.
extern const contracts::SchemaType ArrayOfMDFe;
extern const contracts::SchemaType ArrayOfTerminalPorto;
extern const contracts::SchemaType TipoModalMDFe;

// The unit's own classes for the shared types it registers again.
using TipoComunicacaoRastreador = contracts::SharedClass<Unit, WSCargas::TipoComunicacaoRastreador>;
using Banco = contracts::SharedClass<Unit, WSCargas::Banco>;
using Proprietario = contracts::SharedClass<Unit, WSCargas::Proprietario>;
using Regiao = contracts::SharedClass<Unit, WSCargas::Regiao>;
using Pais = contracts::SharedClass<Unit, WSCargas::Pais>;
using SegmentoVeiculo = contracts::SharedClass<Unit, WSCargas::SegmentoVeiculo>;
using TecnologiaRastreador = contracts::SharedClass<Unit, WSCargas::TecnologiaRastreador>;
using Embarcador_Financeiro_CentroResultado = contracts::SharedClass<Unit, WSCargas::Embarcador_Financeiro_CentroResultado>;
using MDFe_ValePedagio = contracts::SharedClass<Unit, WSNFe::MDFe_ValePedagio>;
using Dominio_ObjetosDeValor_Empresa = contracts::SharedClass<Unit, WSCargas::Dominio_ObjetosDeValor_Empresa>;
using Localidade = contracts::SharedClass<Unit, WSCargas::Localidade>;
using Equipamento = contracts::SharedClass<Unit, WSCargas::Equipamento>;
using Marca = contracts::SharedClass<Unit, WSCargas::Marca>;
using RetornoOfboolean = contracts::SharedClass<Unit, WSCargas::RetornoOfboolean>;
using RetornoOfstring = contracts::SharedClass<Unit, WSCargas::RetornoOfstring>;
using Certificado = contracts::SharedClass<Unit, WSCargas::Certificado>;
using Modelo = contracts::SharedClass<Unit, WSCargas::Modelo>;
using Pessoa = contracts::SharedClass<Unit, WSCargas::Pessoa>;
using Navio = contracts::SharedClass<Unit, WSCargas::Navio>;
using Schedule = contracts::SharedClass<Unit, WSCargas::Schedule>;
using Viagem = contracts::SharedClass<Unit, WSCargas::Viagem>;
using TerminalPorto = contracts::SharedClass<Unit, WSCargas::TerminalPorto>;
using MotoristaContato = contracts::SharedClass<Unit, WSCargas::MotoristaContato>;
using Anexo = contracts::SharedClass<Unit, WSCargas::Anexo>;
using Porto = contracts::SharedClass<Unit, WSCargas::Porto>;
using MesoRegiao = contracts::SharedClass<Unit, WSCargas::MesoRegiao>;
using EnderecoDadosComplementares = contracts::SharedClass<Unit, WSCargas::EnderecoDadosComplementares>;
using Endereco = contracts::SharedClass<Unit, WSCargas::Endereco>;
using DadosBancarios = contracts::SharedClass<Unit, WSCargas::DadosBancarios>;
using Embarcador_Pessoas_Empresa = contracts::SharedClass<Unit, WSCargas::Embarcador_Pessoas_Empresa>;
using Embarcador_Carga_Motorista = contracts::SharedClass<Unit, WSCargas::Embarcador_Carga_Motorista>;
using Embarcador_Frota_Veiculo = contracts::SharedClass<Unit, WSCargas::Embarcador_Frota_Veiculo>;
using DivisaoCapacidadeModeloVeicular = contracts::SharedClass<Unit, WSCargas::DivisaoCapacidadeModeloVeicular>;
using ModeloVeicular = contracts::SharedClass<Unit, WSCargas::ModeloVeicular>;
using UnidadeDeMedida = contracts::SharedClass<Unit, WSCargas::UnidadeDeMedida>;
using TipoOperacao = contracts::SharedClass<Unit, WSCargas::TipoOperacao>;
using GrupoPessoa = contracts::SharedClass<Unit, WSCargas::GrupoPessoa>;

} // namespace WSMDFe
