/*
 * Expresses the gap between two values as a positive amount plus its direction.
 */
#include "dda/DiferencaValorDDA.h"

QString DiferencaValorDDA::complemento() const
{
    return valor.format(QString());
}

std::optional<DiferencaValorDDA> DiferencaValor(kv::Money valorAberto, kv::Money valorDocumento)
{
    if (valorAberto == valorDocumento)
        return std::nullopt;
    // Open value 100 against document value 90 gives a Desconto of 10.
    if (valorAberto > valorDocumento)
        return DiferencaValorDDA{DiferencaValorDDA::Tipo::Desconto, valorAberto - valorDocumento};
    return DiferencaValorDDA{DiferencaValorDDA::Tipo::Acrescimo, valorDocumento - valorAberto};
}
