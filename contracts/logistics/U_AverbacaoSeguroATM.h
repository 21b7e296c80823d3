/*
 * Declares an abstract interface whose operations take and return only QString, and the accessor
 * for the unit that registers it. Callers therefore pass amounts, dates and identifiers as text,
 * and a concrete class has to implement each operation. As the arguments share one type, the
 * compiler cannot notice two of them in the wrong order.
 */
#pragma once

// The cargo-insurance endorsement service's contract unit: endorsement of CT-e and NF-e
// documents or of a shipment given field by field, the error list and a mail hand-back. Every
// parameter and result is a string, in rpc style; no types of its own. Each operation begins
// with the caller's user, password and access code, which the module never keeps.

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"

namespace U_AverbacaoSeguroATM {

// Used for both the interface information and the ContractUnit in the source file, so the two
// carry the same unit name.
inline constexpr const char *kUnit = "U_AverbacaoSeguroATM";

class ATMWebSvrPortType : public kv::soap::IInvokable
{
public:
    // Only declared here; the source file holds the single definition, and the port type
    // description refers to it by address.
    static const kv::soap::InterfaceInfo info;

    virtual QString averbaCTe(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlCTe) = 0;
    // Has the same signature as averbaCTe, so a call moved from one to the other compiles
    // unchanged; the method name alone selects the operation.
    virtual QString averbaCTe20(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlCTe) = 0;
    virtual QString averbaNFe(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlNFe) = 0;
    virtual QString averbaNFe20(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlNFe) = 0;
    // No parameter has a default, so a call must fill each position. Neighbours such as UFOrigem
    // and UFDestino, or CEPOrigem and CEPDestino, can be swapped without a compile error; check
    // calls against this list one by one.
    virtual QString averbaATM(const QString &usuario, const QString &senha, const QString &codatm,
                              const QString &Serie, const QString &Numero, const QString &UFOrigem,
                              const QString &UFDestino, const QString &Urbano, const QString &TipoMercadoria,
                              const QString &ValorMercadoria, const QString &Placa, const QString &CodigoLiberacao,
                              const QString &CPFMotorista, const QString &CNPJEmissor, const QString &OCD,
                              const QString &IC, const QString &RI, const QString &TranspProprio,
                              const QString &DataEmissao, const QString &TipoDocto, const QString &TipoTransporte,
                              const QString &TipoMovimento, const QString &TaxaRCFDC, const QString &PercursoComplementar,
                              const QString &PercursoComplementarTransporte, const QString &PercursoComplementarUFOrigem,
                              const QString &PercursoComplementarUFDestino, const QString &RGMotorista, const QString &Ramo,
                              const QString &Filial, const QString &Rastreado, const QString &Escolta,
                              const QString &Observacoes, const QString &ValorContainner, const QString &ValorAcessorios,
                              const QString &MeiosProprios, const QString &DataEmbarque, const QString &ValorFrete,
                              const QString &ValorDespesas, const QString &ValorImpostos, const QString &ValorLucrosEsperados,
                              const QString &ValorAvarias, const QString &CodigoDaMercadoria, const QString &HoraEmbarque,
                              const QString &CEPOrigem, const QString &CEPDestino, const QString &CNPJDDR,
                              const QString &MercadoriaNova, const QString &TipoDeViagem) = 0;
    virtual QString listaErros(const QString &usuario, const QString &senha, const QString &codatm) = 0;
    // The list ends with chave and chaveresp, two adjacent strings that only their position tells
    // apart.
    virtual QString AddBackMail(const QString &usuario, const QString &senha, const QString &codatm,
                                const QString &aplicacao, const QString &assunto, const QString &remetentes,
                                const QString &destinatarios, const QString &corpo, const QString &chave,
                                const QString &chaveresp) = 0;
};

// Returns a reference to an object with static lifetime; the caller does not own it.
contracts::ContractUnit &unit();

} // namespace U_AverbacaoSeguroATM
