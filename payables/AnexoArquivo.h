#pragma once

#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
}

// Attachments are kept whole in the database. To show one, its content is written under its
// stored name into a temporary folder private to this process and handed to the desktop's
// default program for its type.

// Which table an attachment key belongs to.
enum class OrigemAnexo { Titulo, NotaEntrada };

// Hands a file to the program associated with its type. Tests put their own in its place.
using AbridorArquivo = std::function<void(const QString &caminho)>;
// Installs an opener (an empty one puts the desktop's back) and returns the one it replaces.
AbridorArquivo TrocaAbridorArquivo(AbridorArquivo abridor);

// The name part of a stored file name, whether it came with '/' or '\' folders; a name with no
// usable part (empty, "." or "..") becomes "anexo".
QString NomeArquivoSemPasta(const QString &nome);

// The process's own temporary folder for attachments (created on first use, readable by this
// user only, left in place when the module unloads, as the opened files may still be in use).
// Before each use it must still be a folder, not a link, of this user with mode 0700; anything
// else under its name is left alone and a new folder is made.
QString PastaTemporariaAnexos();

// Where an attachment of that stored name is written: always inside PastaTemporariaAnexos().
QString CaminhoTemporarioAnexo(const QString &nomeArmazenado);

// Stores the whole content of a file as the content of the attachment `anexo` stands on, sent
// as a binary parameter, as a save of that row: it writes only the row as the dataset knows it,
// and the dataset learns the version the write leaves. Throws kv::Error when the file cannot be
// read, kv::db::ERecordChanged when another user changed or deleted the row.
void GravaConteudoAnexo(kv::db::DataSet &anexo, const QString &arquivo);

// Reads the attachment by its key, writes it to the temporary folder (replacing a file of the
// same name with a new one, never writing through a link) and opens it. Returns the path written. Throws kv::Error when the file cannot be
// written, and the database error when there is no such attachment.
QString AbreAnexo(OrigemAnexo origem, qint64 id);
