/*
 * Builds the DDA window with its title-opening callback already set.
 */
#include "module/FabricaIntegracaoDDA.h"

#include "dda/U_IntegracaoDDA.h"
#include "payables/AberturaTituloSomenteLeitura.h"

void InstalaAberturaTitulo(TF_IntegracaoDDA &janela)
{
    // Captures nothing: the calling window arrives as dona, so no reference to janela is kept.
    janela.AbreTitulo = [](TF_IntegracaoDDA &dona, const QVariant &empresa, const QVariant &chave) {
        AbreTituloSomenteLeitura(&dona, empresa, chave);
    };
}

std::unique_ptr<QDialog> CriaF_IntegracaoDDA()
{
    auto janela = std::make_unique<TF_IntegracaoDDA>();
    InstalaAberturaTitulo(*janela);
    return janela;
}
