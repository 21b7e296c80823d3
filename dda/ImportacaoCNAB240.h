#pragma once

#include "dda/LeitorCNAB240.h"

struct JanelaImportacaoDDA;

// The CNAB 240 import that Bradesco and Santander share; they differ only in the bank.
void ImportaCNAB240(JanelaImportacaoDDA &janela, LeitorCNAB240::Banco banco);
