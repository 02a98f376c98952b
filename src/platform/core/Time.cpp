/*
 * Turns one reading of the system's real-time clock into local calendar fields.
 */
#include "platform/core/Time.h"

#include <ctime>

namespace pemby {

DateTime DateTime::FromSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0. Half a second, 500000000 ns, gives 5000000
    // ticks.
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .ticks = int(now.tv_nsec / 100),
            .offsetMinutes = int(local.tm_gmtoff / 60)};
}

}  // namespace pemby
