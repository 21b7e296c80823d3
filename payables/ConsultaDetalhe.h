#pragma once

// One-off questions of the title detail window on "Data_Base": the text, its binds, opened.

#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace ConsultaDetalhe {

using Binds = std::initializer_list<std::pair<const char *, QVariant>>;

inline std::unique_ptr<kv::db::Query> consulta(const QString &sql, Binds binds)
{
    auto q = std::make_unique<kv::db::Query>(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto &[nome, valor] : binds)
        q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    q->Open();
    return q;
}

// The first column of the first row; null when there is none.
inline QVariant primeiro(const QString &sql, Binds binds)
{
    const auto q = consulta(sql, binds);
    return q->IsEmpty() ? QVariant() : q->Fields(0).Value();
}

} // namespace ConsultaDetalhe
