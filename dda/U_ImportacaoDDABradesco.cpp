/*
 * Loads the chosen file and runs the import with the 500-character reader, which is built over the
 * loaded file.
 */
#include "dda/U_ImportacaoDDABradesco.h"

#include "dda/ArquivoDDA.h"
#include "dda/ImportacaoDDA.h"
#include "dda/LeitorBradesco500.h"

void ImportacaoDDABradesco(JanelaImportacaoDDA &janela)
{
    const ArquivoDDA arquivo = ArquivoDDA::carrega(janela.nomeArquivo);
    LeitorBradesco500 leitor(arquivo);
    ImportadorDDA(janela, arquivo, leitor, ImportadorDDA::Reimportacao::Comunicacao).executa();
}
