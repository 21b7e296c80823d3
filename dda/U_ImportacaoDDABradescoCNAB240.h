#pragma once

struct JanelaImportacaoDDA;

// Imports the chosen file in Bradesco's CNAB 240 DDA layout.
void ImportacaoDDABradescoCNAB240(JanelaImportacaoDDA &janela);
