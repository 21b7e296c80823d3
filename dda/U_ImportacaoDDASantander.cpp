/*
 * Runs the shared CNAB 240 import with Santander as the bank.
 */
#include "dda/U_ImportacaoDDASantander.h"

#include "dda/ImportacaoCNAB240.h"

void ImportacaoDDASantander(JanelaImportacaoDDA &janela)
{
    ImportaCNAB240(janela, LeitorCNAB240::Banco::Santander);
}
