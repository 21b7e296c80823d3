#pragma once

#include "modality/CodigoBarraBoleto.h"

// Enter in a boleto page's code edit cuts the code into the line at once, before the edit is
// left; the check that leaving runs must come first, or the pieces of a refused code (a check
// digit that does not match) stay in the line and a save stores them. The message that refuses
// the code, or an empty text when Enter may cut it: the same check, on the same modalities, as
// leaving the edit.
QString RecusaNoEnter(const PaginaBoleto &pagina, const QString &modalidade, const QString &codigo,
                      TipoCodigoBoleto tipo);
