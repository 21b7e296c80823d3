/*
 * Reads and writes the columns of the dataset's current row by name, with every access going
 * through campo. The object holds only a reference to the dataset, so even the const methods
 * change the row itself.
 */
#include "modality/LinhaModalidade.h"

#include <cmath>

kv::db::Field &LinhaModalidade::campo(const char *nome) const
{
    return m_dados.FieldByName(QString::fromLatin1(nome));
}

QString LinhaModalidade::texto(const char *nome) const
{
    return campo(nome).AsString();
}

bool LinhaModalidade::nulo(const char *nome) const
{
    return campo(nome).IsNull();
}

bool LinhaModalidade::vazio(const char *nome) const
{
    return campo(nome).AsString().trimmed().isEmpty();
}

qint64 LinhaModalidade::numero(const char *nome) const
{
    const kv::db::Field &f = campo(nome);
    // Null and unreadable text both give 0. Text " 033 " gives 33 and "12.5" gives 0, while other
    // column types are read as a float and rounded, so 2.5 gives 3.
    if (f.IsNull())
        return 0;
    if (f.DataType() == kv::db::FieldType::String || f.DataType() == kv::db::FieldType::Memo) {
        bool ok = false;
        const qint64 n = f.AsString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return qint64(std::llround(f.AsFloat()));
}

void LinhaModalidade::escreve(const char *nome, const QString &valor) const
{
    campo(nome).setAsString(valor);
}

void LinhaModalidade::escreve(const char *nome, qint64 valor) const
{
    campo(nome).setAsInteger(valor);
}

void LinhaModalidade::limpa(const char *nome) const
{
    campo(nome).Clear();
}

void LinhaModalidade::limpa(std::initializer_list<const char *> nomes) const
{
    for (const char *nome : nomes)
        limpa(nome);
}
