/*
 * Carries values between the variant types this layer keeps, the text exchanged with the server,
 * and the pt-BR text people type. normalize comes first: the to* functions test for qint64 and
 * double but not for the narrower number types, and convert calls it before anything else. The to*
 * functions turn null into zero, false or an empty value, so a caller that must keep null tests
 * for it beforehand, as convert does. Bad input raises EDatabaseError through badValue, which
 * convert replaces with one naming the field. toWire and fromWire are the two directions of server
 * text.
 */
#include "platform/db/Values.h"

#include "platform/db/Errors.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace kv::db::values {

namespace {

// `what` completes "'x' não é ...": "um número inteiro válido", "uma data válida".
EDatabaseError badValue(const QVariant &value, const QString &what)
{
    return EDatabaseError(QStringLiteral("'%1' não é %2").arg(value.toString(), what));
}

// Wall-clock times in the system zone. Qt's own zone data is looked up in memory, where the
// plain local-time constructor asks the C library, which checks the zone file on every call.
QDateTime localDateTime(const QDate &date, const QTime &time)
{
    // Looked up on the first call and kept while the process runs.
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime(date, time, zone);
}

// Reads exactly count characters without testing them, so the caller checks the length first:
// digits("07", 2) gives 7.
int digits(const char *p, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// "yyyy-mm-dd[ hh:mm:ss[.ffffff]][+zz]" as the server writes it with DateStyle ISO.
QDateTime parseIsoTimestamp(const char *t, int len)
{
    // Anything shorter than a date, such as "infinity", yields an invalid value, which makes
    // fromWire return the text itself.
    if (len < 10)
        return QDateTime();
    // The fields sit at fixed offsets (year at 0, month at 5, day at 8), so the separators are
    // stepped over without being looked at.
    const QDate date(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2));
    QTime time(0, 0);
    // With no full clock time in the text, midnight stands.
    if (len >= 19) {
        int ms = 0;
        if (len > 20 && t[19] == '.') {
            // Only milliseconds are kept. ".123456" adds 100, 20 and 3; then scale becomes 0 and
            // the later digits add nothing, so the fraction is cut, not rounded. ".5" gives 500.
            int scale = 100;
            for (int i = 20; i < len && t[i] >= '0' && t[i] <= '9'; ++i) {
                ms += (t[i] - '0') * scale;
                scale /= 10;
            }
        }
        time = QTime(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2), ms);
    }
    return localDateTime(date, time);
}

// Only the blanks at the ends go; letters and separators stay for the parser to judge.
QString digitsOnlyText(const QString &text)
{
    return text.trimmed();
}

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    // Each format must match the whole text, and the first that gives a real date wins. Four-digit
    // years come before "yy", and the form without separators comes last.
    for (const char *fmt : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd/MM/yy", "ddMMyyyy"}) {
        QDate d = QDate::fromString(t, QLatin1String(fmt));
        if (d.isValid()) {
            // Qt reads a two-digit year into the 1900s. "31/12/24" arrives as 1924 and becomes
            // 2024, while "31/12/85" stays 1985; the turn is at 50.
            if (QLatin1String(fmt) == QLatin1String("dd/MM/yy") && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    return QDate();
}

QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    // Seconds are optional in the slashed form but required in the dashed ones.
    for (const char *fmt : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "yyyy-MM-dd hh:mm:ss",
                            "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(fmt));
        if (d.isValid())
            return d;
    }
    // Text with a date alone counts as midnight of that day, in any form parseDate takes.
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

} // namespace

// Afterwards the listed integer types are qint64 and a float is a double, so later switches need
// one case for each. Money, text, dates and bytes pass through unchanged.
QVariant normalize(const QVariant &value)
{
    // A typed null, such as a null QString inside a variant, becomes a plain invalid variant.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
        return QVariant(value.toLongLong());
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QByteArray:
        return value;
    default:
        return value;
    }
}

// Expects a normalized value: a plain int matches no case and would be reported as String.
FieldType typeOf(const QVariant &value)
{
    // Money's type id is assigned when the type is registered at run time, so it can't be a case
    // label and is tested before the switch.
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return FieldType::Currency;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return FieldType::Integer;
    case QMetaType::Double:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

QString toText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return value.value<kv::Money>().toString();
    switch (value.typeId()) {
    case QMetaType::Double:
        // Fifteen significant digits hide the binary tail: 0.1 + 0.2 gives "0.3".
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A time of exactly midnight is left out, so such a date-time reads the same as a date.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// Fractions in Money and double values are rounded, but a fraction in text is refused.
qint64 toInteger(const QVariant &value)
{
    if (value.isNull())
        return 0;
    // Halves go away from zero, as llround does for doubles below: 2.5 gives 3 and -2.5 gives -3.
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return value.value<kv::Money>().roundedHalfAwayFromZero(0).toInt64();
    switch (value.typeId()) {
    case QMetaType::Double:
        return qint64(std::llround(value.toDouble()));
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::QString: {
        const QString t = digitsOnlyText(value.toString());
        // Blank text counts as zero, the same as null.
        if (t.isEmpty())
            return 0;
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (ok)
            return v;
        // Text that is no plain integer is still taken when Money reads it as a whole amount. If
        // cutting the fraction changes the amount, the text falls through to the error instead of
        // losing digits.
        if (auto m = kv::Money::parse(t); m && m->truncated(0) == *m)
            return m->toInt64();
        throw badValue(value, QStringLiteral("um número inteiro válido"));
    }
    default:
        throw badValue(value, QStringLiteral("um número inteiro válido"));
    }
}

double toFloat(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return value.value<kv::Money>().toDouble();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return value.toDouble();
    case QMetaType::QString: {
        const QString t = value.toString().trimmed();
        if (t.isEmpty())
            return 0;
        bool ok = false;
        // Brazilian reading goes first because a point groups thousands there: "1.234" is 1234.
        // The C locale gets only what that refuses, so "12.50", with two digits after the point,
        // reads as 12.5. Swapping the two would change the value of text both accept.
        double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
        if (!ok)
            v = QLocale::c().toDouble(t, &ok);
        if (!ok)
            throw badValue(value, QStringLiteral("um número válido"));
        return v;
    }
    default:
        throw badValue(value, QStringLiteral("um número válido"));
    }
}

kv::Money toMoney(const QVariant &value)
{
    if (value.isNull())
        return kv::Money();
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return value.value<kv::Money>();
    switch (value.typeId()) {
    case QMetaType::Double:
        return kv::Money::fromDouble(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return kv::Money::fromUnits(value.toLongLong());
    case QMetaType::QString: {
        const QString t = value.toString().trimmed();
        // Blank text is a zero amount, not an error.
        if (t.isEmpty())
            return kv::Money();
        if (auto m = kv::Money::parse(t))
            return *m;
        throw badValue(value, QStringLiteral("um valor válido"));
    }
    default:
        throw badValue(value, QStringLiteral("um valor válido"));
    }
}

// Null and blank text are false, but an unknown word throws, so a typing mistake is not taken for
// false.
bool toBoolean(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        // Upper-casing lets the lists below hold one spelling for each word, Portuguese and
        // English alike.
        const QString t = value.toString().trimmed().toUpper();
        if (t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("S")
            || t == QLatin1String("SIM") || t == QLatin1String("1") || t == QLatin1String("Y"))
            return true;
        if (t.isEmpty() || t == QLatin1String("FALSE") || t == QLatin1String("F")
            || t == QLatin1String("N") || t == QStringLiteral("NÃO") || t == QLatin1String("0"))
            return false;
        throw badValue(value, QStringLiteral("um valor lógico válido"));
    }
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return !value.value<kv::Money>().isZero();
    return value.toBool();
}

QDateTime toDateTime(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QString: {
        // Blank text gives an invalid date-time without an error; convert turns that into null.
        if (value.toString().trimmed().isEmpty())
            return QDateTime();
        const QDateTime d = parseDateTime(value.toString());
        if (!d.isValid())
            throw badValue(value, QStringLiteral("uma data válida"));
        return d;
    }
    case QMetaType::Double: {
        // Day numbers as the old engine counted them (days since 30/12/1899).
        const double days = value.toDouble();
        // A day has 86400000 milliseconds, and the fraction of the number is the time of day: 1.5
        // is 31/12/1899 at 12:00. Rounding to a whole millisecond absorbs the error of the binary
        // fraction.
        const qint64 ms = qint64(std::llround(days * 86400000.0));
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(ms);
    }
    default:
        throw badValue(value, QStringLiteral("uma data válida"));
    }
}

// The declared type decides the form and the value is converted to it first, which can throw.
// Types without a case of their own fall to the second switch, which goes by what the variant
// holds.
QByteArray toWire(const QVariant &value, FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return toBoolean(value) ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case FieldType::Date: {
        const QDateTime d = toDateTime(value);
        // A date-time bound to a date field loses its time here.
        return d.date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    }
    case FieldType::DateTime: {
        const QDateTime d = toDateTime(value);
        // The fraction is written only when there is one.
        return d.toString(d.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                          : QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toLatin1();
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // The usual case goes straight to text without passing through toInteger.
        if (value.typeId() == QMetaType::LongLong)
            return QByteArray::number(value.toLongLong());
        return QByteArray::number(toInteger(value));
    case FieldType::Float:
        // Seventeen significant digits are enough for a double to be read back as exactly the same
        // number, unlike the 15 that toText shows.
        return QByteArray::number(toFloat(value), 'g', 17);
    case FieldType::Currency:
        return toMoney(value).toString().toLatin1();
    default:
        break;
    }
    // Untyped: the machine form of whatever the variant holds.
    if (value.typeId() == qMetaTypeId<kv::Money>())
        return value.value<kv::Money>().toString().toLatin1();
    switch (value.typeId()) {
    case QMetaType::Double:
        return QByteArray::number(value.toDouble(), 'g', 17);
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::QDate:
        // Calling again with a definite type ends at once, since the Date and DateTime cases both
        // return.
        return toWire(value, FieldType::Date);
    case QMetaType::QDateTime:
        return toWire(value, FieldType::DateTime);
    case QMetaType::QByteArray:
        // Bytes go out as they are, without the "\x" hex form that fromWire reads.
        return value.toByteArray();
    default:
        return value.toString().toUtf8();
    }
}

// Works in integers throughout, so no amount passes through a binary fraction. An empty result
// means only that this path doesn't take the text, not that the text is no amount.
std::optional<kv::Money> moneyFromWire(const char *text, int length)
{
    int i = 0;
    const bool negative = length > 0 && text[0] == '-';
    if (negative)
        i = 1;
    std::int64_t whole = 0;
    int digits = 0;
    for (; i < length && text[i] != '.'; ++i, ++digits) {
        // A fifteenth whole digit or any character other than a digit gives up, which also bounds
        // the size of whole.
        if (text[i] < '0' || text[i] > '9' || digits >= 14)
            return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    std::int64_t frac = 0;
    int places = 0;
    if (i < length) {
        for (++i; i < length; ++i, ++places) {
            // More places than Money keeps would need rounding, which is left to the caller's long
            // way.
            if (text[i] < '0' || text[i] > '9' || places >= kv::Money::Scale)
                return std::nullopt;
            frac = frac * 10 + (text[i] - '0');
        }
    }
    // Empty text, "-" and "." get this far without a single digit.
    if (digits == 0 && places == 0)
        return std::nullopt;
    // Brings frac to Money's full scale, times ten for each place not written: in "1234.5" the 5
    // has one place and is multiplied Scale - 1 times.
    for (int p = places; p < kv::Money::Scale; ++p)
        frac *= 10;
    const std::int64_t raw = whole * kv::Money::One + frac;
    // The sign is applied to the finished sum because whole can't carry it when it is zero, as in
    // "-0.50".
    return kv::Money::fromRaw(negative ? -raw : raw);
}

QVariant fromWire(const char *text, int length, FieldType type)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        qint64 v = 0;
        bool neg = false;
        int i = 0;
        if (length > 0 && text[0] == '-') {
            neg = true;
            i = 1;
        }
        for (; i < length; ++i) {
            if (text[i] == '.')
                break; // numeric(p,0) never has one, but be lenient
            v = v * 10 + (text[i] - '0');
        }
        return QVariant(neg ? -v : v);
    }
    case FieldType::Float:
        // fromRawData wraps the server's bytes without copying them, which is enough here because
        // the number is read before the call returns.
        return QVariant(QByteArray::fromRawData(text, length).toDouble());
    case FieldType::Currency: {
        // The server's own form, "-1234.56": read straight from the bytes. Anything longer
        // than the fast path takes (more places than the scale, a huge amount) goes the long
        // way, which also rounds.
        if (const auto m = moneyFromWire(text, length))
            return QVariant::fromValue(*m);
        const auto m = kv::Money::parseMachine(QString::fromLatin1(text, length));
        if (m)
            return QVariant::fromValue(*m);
        // Text that neither reader takes comes back as a double, so a Currency field's value is
        // not certain to hold a Money.
        return QVariant(QByteArray::fromRawData(text, length).toDouble());
    }
    case FieldType::Boolean:
        return QVariant(length > 0 && (text[0] == 't' || text[0] == '1'));
    case FieldType::Date:
        // The length is tested first, because the date is read from the first ten bytes.
        if (length >= 10 && text[4] == '-')
            return QVariant(QDate(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2)));
        return QVariant(QString::fromLatin1(text, length)); // infinity, BC dates
    case FieldType::DateTime: {
        const QDateTime d = parseIsoTimestamp(text, length);
        // A timestamp that can't be read is handed over as text, not dropped as null.
        return d.isValid() ? QVariant(d) : QVariant(QString::fromLatin1(text, length));
    }
    case FieldType::Blob: {
        // The server's hex form: "\x4142" becomes the two bytes "AB". fromHex builds its own
        // array, so wrapping the source without a copy is enough.
        if (length >= 2 && text[0] == '\\' && text[1] == 'x')
            return QVariant(QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2)));
        // This constructor copies, so the value outlives the server's buffer.
        return QVariant(QByteArray(text, length));
    }
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

// Null stays null for every type, and a value already of the right kind comes through with its
// content unchanged.
QVariant convert(const QVariant &in, FieldType type, const QString &fieldName)
{
    const QVariant value = normalize(in);
    if (value.isNull())
        return QVariant();
    // A cleared field means null, except in text fields, where an empty string is a value of its
    // own. Text of blanks only is not caught here: as an integer it becomes 0, as a date null.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty()
        && type != FieldType::String && type != FieldType::Memo)
        return QVariant();
    try {
        switch (type) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Unknown:
            if (value.typeId() == QMetaType::QString)
                return value;
            if (value.typeId() == qMetaTypeId<kv::Money>())
                return QVariant(value.value<kv::Money>().format(QString()));
            // Text fields show a double in Brazilian form, 1234.5 as "1.234,5", where toText would
            // give "1234.5".
            if (value.typeId() == QMetaType::Double)
                return QVariant(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                    .toString(value.toDouble(), 'g', 15));
            return QVariant(toText(value));
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
            return QVariant(toInteger(value));
        case FieldType::Float:
            return QVariant(toFloat(value));
        case FieldType::Currency:
            return QVariant::fromValue(toMoney(value));
        case FieldType::Boolean:
            return QVariant(toBoolean(value));
        case FieldType::Date: {
            const QDateTime d = toDateTime(value);
            // Blank text reaches this point as an invalid date-time and is stored as null.
            return d.isValid() ? QVariant(d.date()) : QVariant();
        }
        case FieldType::DateTime: {
            const QDateTime d = toDateTime(value);
            return d.isValid() ? QVariant(d) : QVariant();
        }
        case FieldType::Blob:
            if (value.typeId() == QMetaType::QString)
                return QVariant(value.toString().toUtf8());
            return QVariant(value.toByteArray());
        }
    } catch (const EDatabaseError &e) {
        // The value is quoted again with the field's name in place of the first message, so the
        // user learns which field to correct.
        throw EDatabaseError(QStringLiteral("'%1' não é um valor válido para o campo '%2'")
                                 .arg(value.toString(), fieldName));
    }
    return value;
}

} // namespace kv::db::values
