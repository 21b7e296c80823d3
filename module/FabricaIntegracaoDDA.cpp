#include "module/FabricaIntegracaoDDA.h"

#include "dda/U_IntegracaoDDA.h"
#include "payables/AberturaTituloDDA.h"

std::unique_ptr<QDialog> CriaF_IntegracaoDDA()
{
    auto janela = std::make_unique<TF_IntegracaoDDA>();
    InstalaAberturaTitulo(*janela);
    return janela;
}
