/*
 * Hands payables a function pointer, so no window is created here.
 */
#include "module/FabricaModalidade.h"

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/JanelaModalidade.h"

void InstalaJanelaModalidade()
{
    DefineFabricaJanelaModalidade(&CriaF_Titulo_Pagar_Detalhe_Modalidade);
}
