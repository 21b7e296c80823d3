/*
 * Declares the records, array types and interfaces of the trip-monitoring service. The SOAP
 * interface works with typed records, while the HTTP pair shares one base that takes strings and
 * returns root-element forms of the results. The two families have only IInvokable in common, so
 * an implementation of one cannot stand in for the other. Record results come back as owned
 * pointers and lists as ObjectArray. The unit reached through unit() registers the port types
 * before the types listed by typeRegistrations().
 */
#pragma once

// The trip-monitoring service's contract unit: the SOAP, HTTP GET and HTTP POST port types of
// the service and the records they send and receive, all in the service's one namespace. A
// record whose XML name is also a transport-management name keeps that name in XML; here it is
// known by the service's prefix ("ravex:Viagem").

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"
#include "platform/soap/XSDateTime.h"

#include <span>

namespace WSIntegracaoRavex {

// Goes into the information of the three interfaces and into the ContractUnit, which keeps their
// unit names identical.
inline constexpr const char *kUnit = "WSIntegracaoRavex";

namespace ns {
// The path is empty, so the prefix alone marks this namespace. Because that prefix is not None,
// isBuiltIn() stays false for types declared in it.
inline constexpr contracts::Namespace Ravex{contracts::NsPrefix::Ravex, ""};
} // namespace ns

// A type registered under an XML name other than its own name.
constexpr contracts::SchemaType xmlNamed(contracts::SchemaType type, const char *xmlName)
{
    // The parameter is a copy, so the caller's description is unchanged. Only the XML name is
    // replaced; name keeps the registered form. Without it, the fallback takes the part after the
    // last dot, and "ravex:Viagem" has no dot, so the prefix would end up in the element name. The
    // pointer is stored as it is, so the text must outlive the type, as a string literal does.
    type.xmlName = xmlName;
    return type;
}

// The top-level element of an array type: a type description of its own with the array's name,
// namespace and items, registered after the array.
constexpr contracts::SchemaType arrayRootElement(contracts::SchemaType array)
{
    // Works on a copy because the registries know a type by its address: the root element must be
    // a second object, not a flag set on the array. Kind, name, namespace and the itemType pointer
    // carry over, so both describe the same items.
    array.rootElement = true;
    return array;
}

// Records sent, then records returned. ReturnDataset is registered twice, once for each of the
// two schedule results that hold one; both carry the same single member.
KV_CONTRACT_CLASS(Viagem)
KV_CONTRACT_CLASS(Entrega)
KV_CONTRACT_CLASS(NotaFiscal)
KV_CONTRACT_CLASS(Item)
KV_CONTRACT_CLASS(ViagemPlanejada)
KV_CONTRACT_CLASS(EntregaPlanejada)
KV_CONTRACT_CLASS(RoteiroViagem)
KV_CONTRACT_CLASS(CoordenadaRoteiro)
KV_CONTRACT_CLASS(programacao)
KV_CONTRACT_CLASS(DestinatarioProgramacao)
KV_CONTRACT_CLASS(Cliente)
KV_CONTRACT_CLASS(Transportadora)
KV_CONTRACT_CLASS(Produto)
KV_CONTRACT_CLASS(Pessoa)
KV_CONTRACT_CLASS(Motorista)
KV_CONTRACT_CLASS(Retorno)
KV_CONTRACT_CLASS(StatusVeiculo)
KV_CONTRACT_CLASS(sgrAdicionarProgramacaoResult)
KV_CONTRACT_CLASS(sgrEditarProgramacaoResult)
KV_CONTRACT_CLASS(ReturnDataset)
KV_CONTRACT_CLASS(ReturnDataset2)
KV_CONTRACT_CLASS(sgrCancelaProgramacaoResult)
KV_CONTRACT_CLASS(sgrRetornaReservasClienteResult)
KV_CONTRACT_CLASS(sgrRetornaReservasCliente)
KV_CONTRACT_CLASS(Table1)
KV_CONTRACT_CLASS(RetornoDevolucao)
KV_CONTRACT_CLASS(ItemDevolucao)
KV_CONTRACT_CLASS(Anomalia)
KV_CONTRACT_CLASS(ItemAnomalia)
KV_CONTRACT_CLASS(NotaEntregue)
KV_CONTRACT_CLASS(Indicadores)

// Array types; the three read as results of the HTTP port types also have root elements.
extern const contracts::SchemaType ArrayOfEntrega;
// A const object at namespace scope has internal linkage unless it is first declared extern, so
// the file that defines these arrays needs these declarations in view. They also let a member
// table take the address of an array that is defined further down.
extern const contracts::SchemaType ArrayOfNotaFiscal; // ravex:ArrayOfNotaFiscal
extern const contracts::SchemaType ArrayOfItem;
extern const contracts::SchemaType ArrayOfEntregaPlanejada;
extern const contracts::SchemaType ArrayOfCoordenadaRoteiro;
extern const contracts::SchemaType ArrayOfDestinatarioProgramacao;
extern const contracts::SchemaType ArrayOfTable1;
extern const contracts::SchemaType ArrayOfRetornoDevolucao;
// A separate object from ArrayOfRetornoDevolucao, with its own address; the two are not
// interchangeable where a registry looks up a type by address.
extern const contracts::SchemaType ArrayOfRetornoDevolucao_Root;
extern const contracts::SchemaType ArrayOfItemDevolucao;
extern const contracts::SchemaType ArrayOfAnomalia;
extern const contracts::SchemaType ArrayOfAnomalia_Root;
extern const contracts::SchemaType ArrayOfItemAnomalia;
extern const contracts::SchemaType ArrayOfNotaEntregue;
extern const contracts::SchemaType ArrayOfNotaEntregue_Root;
extern const contracts::SchemaType ArrayOfIndicadores;

// The SOAP port type: every operation, with typed parameters. Login and password come first
// in every call and are never kept.
class SiviraFullWebServiceSoap : public kv::soap::IInvokable
{
public:
    // Each concrete port type has its own info, with its own identifier, defined in the source
    // file.
    static const kv::soap::InterfaceInfo info;

    // Returns the same result type as sgrAdicionarProgramacao and takes the same arguments, so
    // only the method name separates importing from adding. The caller owns the returned object,
    // and the schedule is passed by const reference.
    virtual std::unique_ptr<sgrAdicionarProgramacaoResult> sgrImportarProgramacao(const QString &Login, const QString &Senha, const QString &CNPJUnidade, int IdUnidade, const programacao &programacao) = 0;
    virtual std::unique_ptr<sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(const QString &Login, const QString &Senha, const QString &CNPJUnidade, int IdUnidade, const programacao &programacao) = 0;
    virtual std::unique_ptr<sgrCancelaProgramacaoResult> sgrCancelaProgramacao(const QString &Login, const QString &Senha, const QString &CNPJUnidade, int IdUnidade, const QString &cdProgramacao, const QString &cdMotivoCancelaProg, const QString &dsDetalhamentoCancela, const QString &dsEmail) = 0;
    virtual std::unique_ptr<sgrEditarProgramacaoResult> sgrEditarProgramacao(const QString &Login, const QString &Senha, const QString &CNPJUnidade, int IdUnidade, const programacao &programacao) = 0;
    // Inside this class the method name hides the record of the same name; qualify it with the
    // namespace to reach the record. The period bounds are typed here, while the HTTP version
    // takes them as strings.
    virtual std::unique_ptr<sgrRetornaReservasClienteResult> sgrRetornaReservasCliente(const QString &Login, const QString &Senha, const QString &CNPJUnidade, int IdUnidade, const kv::soap::TXSDateTime &dtInicial, const kv::soap::TXSDateTime &dtFinal) = 0;
    // Returns a Retorno and no session value that later calls accept: the other operations take
    // login and password again.
    virtual std::unique_ptr<Retorno> Autenticar(const QString &Login, const QString &Senha) = 0;
    // The parameter has the name of its type. The type is looked up before the parameter is
    // declared, so this compiles, but in an implementation's body that keeps the name, Viagem
    // means the argument and the class must be written as "class Viagem".
    virtual std::unique_ptr<Retorno> ImportarViagem(const QString &Login, const QString &Senha, const Viagem &Viagem) = 0;
    // This and the next three operations all take a Pessoa. The role is given by the method called
    // and not by the argument's type, so the compiler accepts a manager passed as a salesperson.
    virtual std::unique_ptr<Retorno> ImportarVendedor(const QString &Login, const QString &Senha, const Pessoa &Vendedor) = 0;
    virtual std::unique_ptr<Retorno> ImportarGerente(const QString &Login, const QString &Senha, const Pessoa &Gerente) = 0;
    virtual std::unique_ptr<Retorno> ImportarSupervisor(const QString &Login, const QString &Senha, const Pessoa &Supervisor) = 0;
    virtual std::unique_ptr<Retorno> ImportarPromotor(const QString &Login, const QString &Senha, const Pessoa &Promotor) = 0;
    virtual std::unique_ptr<Retorno> ImportarMotorista(const QString &Login, const QString &Senha, const Motorista &Motorista) = 0;
    // The only operation here without a result, so a caller gets no Retorno to inspect.
    virtual void GravarLog(const QString &Login, const QString &Senha, const QString &Texto, const QString &Arquivo) = 0;
    virtual std::unique_ptr<Retorno> ImportarCliente(const QString &Login, const QString &Senha, const Cliente &Cliente) = 0;
    virtual std::unique_ptr<Retorno> ImportarTransportadora(const QString &Login, const QString &Senha, const Transportadora &Transportadora) = 0;
    virtual std::unique_ptr<Retorno> ImportarProduto(const QString &Login, const QString &Senha, const Produto &Produto) = 0;
    // ObjectArray does not name its item class, so the compiler cannot tell this list from those
    // of the other list operations. The last three arguments convert into each other silently:
    // passing 24, true, false compiles and arrives as true, true and 0 hours.
    virtual contracts::ObjectArray RetornarViagemDevolucao(const QString &Login, const QString &Senha, const QString &CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) = 0;
    // Takes a numeric IdViagem as well as a textual Identificador. CancelarViagemPlanejada has the
    // same list without Cnpj, so a call cannot be moved between them unchanged.
    virtual std::unique_ptr<Retorno> CancelarViagem(const QString &Login, const QString &Senha, int IdViagem, const QString &Identificador, const QString &Cnpj, const QString &Anomalia) = 0;
    virtual contracts::ObjectArray ConsultaIndicadores(const QString &Login, const QString &Senha, int IdUnidade, const QString &TipoRetorno, const QString &CNPJTransportadora, const kv::soap::TXSDateTime &InicioPeriodo, const kv::soap::TXSDateTime &FimPeriodo) = 0;
    virtual std::unique_ptr<Retorno> ImportarRoteiroViagem(const QString &Login, const QString &Senha, const RoteiroViagem &Roteiro) = 0;
    virtual contracts::ObjectArray RetornarAnomalias(const QString &Login, const QString &Senha, const QString &CNPJEmissor, bool viagemFechadas, bool viagensCanceladas, int periodoHoras) = 0;
    // Has no viagensCanceladas, unlike RetornarAnomalias: the hours follow directly after the
    // single bool.
    virtual contracts::ObjectArray RetornarNFsEntregues(const QString &Login, const QString &Senha, const QString &CNPJEmissor, bool viagemFechadas, int periodoHoras) = 0;
    virtual std::unique_ptr<StatusVeiculo> RetornarStatusVeiculo(const QString &Login, const QString &Senha, const QString &Placa) = 0;
    virtual std::unique_ptr<StatusVeiculo> ConsultarPlacaDisponivel(const QString &Login, const QString &Senha, const QString &Placa) = 0;
    // Takes the same Viagem record as ImportarViagem; the planned-trip import below has a record
    // type of its own.
    virtual std::unique_ptr<Retorno> ImportarViagemFaturada(const QString &Login, const QString &Senha, const Viagem &Viagem) = 0;
    virtual std::unique_ptr<Retorno> ImportarViagemPlanejada(const QString &Login, const QString &Senha, const ViagemPlanejada &ViagemPlanejada) = 0;
    virtual std::unique_ptr<Retorno> CancelarViagemPlanejada(const QString &Login, const QString &Senha, int IdViagem, const QString &Identificador, const QString &Anomalia) = 0;
};

// The operations the HTTP port types offer: simple values only, every parameter a string, and
// every result the root element of the SOAP result.
class SiviraFullWebServiceHttp : public kv::soap::IInvokable
{
public:
    // IdUnidade is an int in the SOAP version and a string here, so the caller has to format it.
    // The result is wrapped in RootElement, which makes it a different C++ type from the SOAP
    // result.
    virtual std::unique_ptr<contracts::RootElement<sgrCancelaProgramacaoResult>> sgrCancelaProgramacao(const QString &Login, const QString &Senha, const QString &CNPJUnidade, const QString &IdUnidade, const QString &cdProgramacao, const QString &cdMotivoCancelaProg, const QString &dsDetalhamentoCancela, const QString &dsEmail) = 0;
    virtual std::unique_ptr<contracts::RootElement<sgrRetornaReservasClienteResult>> sgrRetornaReservasCliente(const QString &Login, const QString &Senha, const QString &CNPJUnidade, const QString &IdUnidade, const QString &dtInicial, const QString &dtFinal) = 0;
    virtual std::unique_ptr<contracts::RootElement<Retorno>> Autenticar(const QString &Login, const QString &Senha) = 0;
    virtual void GravarLog(const QString &Login, const QString &Senha, const QString &Texto, const QString &Arquivo) = 0;
    // Both switches and the hours are text here, so the caller chooses their spelling, and swapped
    // arguments are no compile error. The list type stays ObjectArray, as in the SOAP version.
    virtual contracts::ObjectArray RetornarViagemDevolucao(const QString &Login, const QString &Senha, const QString &CNPJEmissor, const QString &viagemFechadas, const QString &viagensCanceladas, const QString &periodoHoras) = 0;
    virtual std::unique_ptr<contracts::RootElement<Retorno>> CancelarViagem(const QString &Login, const QString &Senha, const QString &IdViagem, const QString &Identificador, const QString &Cnpj, const QString &Anomalia) = 0;
    virtual contracts::ObjectArray RetornarAnomalias(const QString &Login, const QString &Senha, const QString &CNPJEmissor, const QString &viagemFechadas, const QString &viagensCanceladas, const QString &periodoHoras) = 0;
    virtual contracts::ObjectArray RetornarNFsEntregues(const QString &Login, const QString &Senha, const QString &CNPJEmissor, const QString &viagemFechadas, const QString &periodoHoras) = 0;
    virtual std::unique_ptr<contracts::RootElement<StatusVeiculo>> RetornarStatusVeiculo(const QString &Login, const QString &Senha, const QString &Placa) = 0;
    virtual std::unique_ptr<contracts::RootElement<StatusVeiculo>> ConsultarPlacaDisponivel(const QString &Login, const QString &Senha, const QString &Placa) = 0;
    virtual std::unique_ptr<contracts::RootElement<Retorno>> CancelarViagemPlanejada(const QString &Login, const QString &Senha, const QString &IdViagem, const QString &Identificador, const QString &Anomalia) = 0;
};

// Adds no operations; it exists to give the GET binding its own interface information, since the
// shared base has none.
class SiviraFullWebServiceHttpGet : public SiviraFullWebServiceHttp
{
public:
    static const kv::soap::InterfaceInfo info;
};

// A sibling of the GET class, not a replacement for it. The inheritance is not virtual, so a class
// that implements both holds two SiviraFullWebServiceHttp bases, and converting it to that base is
// ambiguous.
class SiviraFullWebServiceHttpPost : public SiviraFullWebServiceHttp
{
public:
    static const kv::soap::InterfaceInfo info;
};

// The returned unit has static lifetime and is not owned by the caller.
contracts::ContractUnit &unit();

// The unit's type registrations, in registration order.
std::span<const contracts::Registration> typeRegistrations();

} // namespace WSIntegracaoRavex
