#pragma once

#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
}

// Reloads the current title of the record (the list window's Q_TituloPagar) from the database
// after the database's own rules changed it (an occurrence added or deleted): every stored
// column, the species code and the updated value (as VALOR_LIQUIDO and VALOR_ATUALIZADO) are
// written into the record as the row now stands, so the record holds the database's values and
// counts as unchanged. Nothing is written to the database: no statement of the record's update
// object runs. Whatever the record was editing is replaced by the stored values. A title that
// no longer exists leaves the record as it was.
//
// `depois` is the detail window's part (reopen the allocation lines, lock the document fields,
// show the invoice tab by origin); it runs in every case, also when the reload failed, before
// the error reaches the caller.
void AtualizaTituloDoBanco(kv::db::DataSet &titulo, const std::function<void()> &depois = {});

// The invoice tab and its header label show after a reload for these origins only.
bool OrigemMostraNotaEntrada(const QString &origem);
