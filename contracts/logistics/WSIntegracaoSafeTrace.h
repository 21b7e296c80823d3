#pragma once

// The meat-traceability service's contract unit: one operation that takes an XML document with
// the company's code and password. No types of its own.

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"

namespace WSIntegracaoSafeTrace {

inline constexpr const char *kUnit = "WSIntegracaoSafeTrace";

class LeitorCarnesWS : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;

    virtual QString xml(const QString &xml, const QString &codigoEmpresa, const QString &senha) = 0;
};

contracts::ContractUnit &unit();

} // namespace WSIntegracaoSafeTrace
