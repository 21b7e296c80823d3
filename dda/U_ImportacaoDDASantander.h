#pragma once

struct JanelaImportacaoDDA;

// Imports the chosen file in Santander's CNAB 240 DDA layout.
void ImportacaoDDASantander(JanelaImportacaoDDA &janela);
