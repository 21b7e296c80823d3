#pragma once

struct JanelaImportacaoDDA;

// "&Importar" of the DDA window (b_imprimeClick): asks for the file, checks it, hands it to the
// importer of the window's bank and layout and lists again. Stops with EAbort where the user
// cancelled or was told why, also where a document of the listing saved with the import was
// changed by another user (the import undone, the listing read again); other errors of an
// import pass on to the exception window.
void ImportaArquivoDDA(JanelaImportacaoDDA &janela);
