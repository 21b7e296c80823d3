/*
 * Passes the window to the shared CNAB 240 import as Bradesco.
 */
#include "dda/U_ImportacaoDDABradescoCNAB240.h"

#include "dda/ImportacaoCNAB240.h"

void ImportacaoDDABradescoCNAB240(JanelaImportacaoDDA &janela)
{
    ImportaCNAB240(janela, LeitorCNAB240::Banco::Bradesco);
}
