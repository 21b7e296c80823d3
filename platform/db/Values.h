#pragma once

#include "platform/core/Money.h"
#include "platform/db/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// Conversions shared by fields and parameters (internal to the layer).
namespace kv::db::values {

// Maps other variant types onto the layer's set (int -> qint64, QDate stays, ...).
QVariant normalize(const QVariant &value);
FieldType typeOf(const QVariant &value);

QString toText(const QVariant &value);      // machine form, as AsString of a param
qint64 toInteger(const QVariant &value);    // throws EDatabaseError for non-numbers
double toFloat(const QVariant &value);
kv::Money toMoney(const QVariant &value);
bool toBoolean(const QVariant &value);
QDateTime toDateTime(const QVariant &value);

// Text sent to the server for a non-null value.
QByteArray toWire(const QVariant &value, FieldType type);

// A value as the server sent it in text form.
QVariant fromWire(const char *text, int length, FieldType type);
// An amount in the server's own form ("-1234.56", no more places than Money keeps) read straight
// from its bytes; nothing for any other form, which fromWire reads the long way.
std::optional<kv::Money> moneyFromWire(const char *text, int length);

// Converts a value to a field type; pt-BR text is accepted for numbers and dates
// ("1.234,56", "31/12/2024"). Throws EDatabaseError when it is no value of the type.
QVariant convert(const QVariant &value, FieldType type, const QString &fieldName);

} // namespace kv::db::values
