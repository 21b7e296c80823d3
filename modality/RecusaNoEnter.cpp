/*
 * Lets Enter be refused on the terms that leaving the edit uses; nothing to check means nothing to
 * refuse.
 */
#include "modality/RecusaNoEnter.h"

QString RecusaNoEnter(const PaginaBoleto &pagina, const QString &modalidade, const QString &codigo,
                      TipoCodigoBoleto tipo)
{
    if (!ValidaModalidadeNaPagina(pagina, modalidade) || !CodigoBoletoInformado(codigo))
        return {};
    return ChecaCodigoBoleto(codigo, tipo);
}
