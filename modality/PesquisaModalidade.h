#pragma once

#include <QString>
#include <QVariant>

// Opens the shared look-up dialog on a query text of the modality window and returns column
// `coluna` (1-based) of the chosen row, or null when the user cancels (or there is no dialog).
QVariant AbrePesquisaModalidade(const QString &sql, int coluna, bool pesquisaPorPalavra);
