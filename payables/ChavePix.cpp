/*
 * Accepts a key holding 11 or 14 ASCII digits, ignoring every other character.
 */
#include "payables/ChavePix.h"

#include <algorithm>

bool ChavePixCpfCnpjValida(const QString &chave)
{
    const auto digitos = std::count_if(chave.cbegin(), chave.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitos == 11 || digitos == 14;
}
