#pragma once

// The route-planning service's contract unit: routes of a batch of orders and the deletion of a
// batch's orders. Every parameter and result is a string; no types of its own.

#include "contracts/logistics/ContractUnit.h"
#include "platform/soap/Invokable.h"

namespace U_RoterizacaoVisilogWS {

inline constexpr const char *kUnit = "U_RoterizacaoVisilogWS";

class VisiLog_Rotas_PRO_WSSoap : public kv::soap::IInvokable
{
public:
    static const kv::soap::InterfaceInfo info;

    virtual QString getRotas(const QString &SeacAut, const QString &Lote, const QString &status,
                             const QString &codRota, const QString &date) = 0;
    virtual QString deletePedidosLote(const QString &SeacAut, const QString &Lote,
                                      const QString &Justificativa) = 0;
    virtual QString getRotasPer(const QString &SeacAut, const QString &Lote,
                                const QString &status, const QString &codRota,
                                const QString &dateI, const QString &dateF) = 0;
};

contracts::ContractUnit &unit();

} // namespace U_RoterizacaoVisilogWS
