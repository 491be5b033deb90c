/*
 * Reads the computer's local date and time through QDateTime and splits them into fields, to whole
 * seconds only.
 */
#include "platform/system_local_clock.h"

#include <QDateTime>

namespace veltro {

LocalDateTime SystemLocalClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace veltro
