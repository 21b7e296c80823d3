#pragma once

#include <QString>

// The one rule for the form of a CPF/CNPJ PIX key (key type "03"), used by the modality line's
// save and by the modality window's key field: the key is counted by its digits, so a CPF or
// CNPJ written with its marks ("45.678.901/0001-23") is as good as the bare digits.
bool ChavePixCpfCnpjValida(const QString &chave);
