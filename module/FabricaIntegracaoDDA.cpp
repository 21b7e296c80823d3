#include "module/FabricaIntegracaoDDA.h"

#include "dda/U_IntegracaoDDA.h"

std::unique_ptr<QDialog> CriaF_IntegracaoDDA()
{
    return std::make_unique<TF_IntegracaoDDA>();
}
