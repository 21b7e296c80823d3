#include "module/FabricaIntegracaoDDA.h"

#include "dda/U_IntegracaoDDA.h"
#include "payables/AberturaTituloDDA.h"

std::unique_ptr<QDialog> CriaF_IntegracaoDDA()
{
    auto janela = std::make_unique<TF_IntegracaoDDA>();
    // The DDA window opens titles through the payable-title windows above its layer.
    janela->AbreTitulo = [](TF_IntegracaoDDA &dona, const QVariant &empresa, const QVariant &chave) {
        AbreTituloSomenteLeitura(&dona, empresa, chave);
    };
    return janela;
}
