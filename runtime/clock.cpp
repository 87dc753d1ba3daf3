/*
 * Reads the local time of day through a replaceable function and writes a time as text in the
 * locale's form. Both operations ask the fault plan first, under an empty control name, and raise
 * what it gives before doing any work.
 */
#include "runtime/clock.h"

#include "runtime/fault_plan.h"
#include "runtime/runtime_error.h"

#include <ctime>

namespace Runtime {

namespace {

ClockReader clockReader = systemTimeOfDay;

} // namespace

DateTime systemTimeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void setClockReader(ClockReader reader)
{
    // A null reader puts the system's clock back, so Time() has a function to call.
    clockReader = reader ? reader : systemTimeOfDay;
}

DateTime Time()
{
    if (const auto fault = FaultPlan::injected("", Operation::Time))
        raise(*fault, "", Operation::Time);
    return clockReader();
}

QString timeText(const DateTime &time)
{
    if (const auto fault = FaultPlan::injected("", Operation::TimeText))
        raise(*fault, "", Operation::TimeText);
    std::tm parts{};
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    char buffer[64];
    // A result of 0 leaves the buffer unspecified; passing the length then gives an empty text.
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%X", &parts);
    return QString::fromLocal8Bit(buffer, qsizetype(length));
}

} // namespace Runtime
