#pragma once

struct JanelaImportacaoDDA;

// Imports the chosen file in Bradesco's 500-character DDA layout.
void ImportacaoDDABradesco(JanelaImportacaoDDA &janela);
