#pragma once

// A set clock for the server's day and hour as one session sees them: oracle.sysdate() reads
// orafce.timezone and CURRENT_DATE reads TimeZone, so moving both zones by the same offset makes
// the session's "now" any time of day wanted, with the minutes of the hour near zero so that the
// hour does not turn during the test. The day is whatever day it then is in that zone.

#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace kvtest {

inline void AcertaRelogioServidor(kv::db::Database &db, QTime hora)
{
    const QTime agora = QDateTime::currentDateTimeUtc().time();
    int deslocamento = (hora.hour() * 60 + hora.minute()) - (agora.hour() * 60 + agora.minute());
    while (deslocamento > 12 * 60)
        deslocamento -= 24 * 60;
    while (deslocamento <= -12 * 60)
        deslocamento += 24 * 60;
    // A POSIX zone names the offset west of UTC: "<KV>-03:00" is three hours east.
    const QString zona = QStringLiteral("<KV>%1%2:%3")
                             .arg(deslocamento >= 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(deslocamento) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(deslocamento) % 60, 2, 10, QLatin1Char('0'));
    db.Execute(QStringLiteral("SET TimeZone = '") + zona + QLatin1Char('\''));
    db.Execute(QStringLiteral("SET orafce.timezone = '") + zona + QLatin1Char('\''));
}

} // namespace kvtest
