/*
 * Loads and stores a level's completion record and the running win total, opening and closing the
 * settings file within each call. Both total-changing functions share one helper and differ only
 * in the amount added.
 */
#include "levelkit/level_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace levelkit {

LevelRecord readLevelRecord(engine::SettingsStore& store, std::string_view file)
{
    auto f = store.open(file);
    LevelRecord r;
    r.timerh = f->readReal(kRecordSection, "timerh", 0);
    r.timerm = f->readReal(kRecordSection, "timerm", 0);
    r.timers = f->readReal(kRecordSection, "timers", 0);
    r.done = f->readReal(kRecordSection, "done", 0);
    f->close();
    return r;
}

void writeLevelRecord(engine::SettingsStore& store, std::string_view file, const LevelRecord& r)
{
    auto f = store.open(file);
    f->writeReal(kRecordSection, "timers", r.timers);
    f->writeReal(kRecordSection, "timerm", r.timerm);
    f->writeReal(kRecordSection, "timerh", r.timerh);
    f->writeReal(kRecordSection, "done", r.done);
    f->close();
}

namespace {

double changeSuccess(engine::SettingsStore& store, double success, double added)
{
    auto f = store.open(kSuccessFile);
    f->addReal(kSuccessSection, kSuccessKey, added, success + added);
    f->close();
    // Reads the total back so the caller takes on what the file holds; success + added is only the
    // default.
    return f->readReal(kSuccessSection, kSuccessKey, success + added);
}

}  // namespace

double addWin(engine::SettingsStore& store, double success) { return changeSuccess(store, success, 1); }

double writeSuccess(engine::SettingsStore& store, double success) { return changeSuccess(store, success, 0); }

std::string wholeText(double value)
{
    // NaN fails both range comparisons below and would reach llround, which has no valid result
    // for it.
    if (std::isnan(value))
        return "0";
    constexpr double kEnd = 9223372036854775808.0;  // 2^63: the first double past the top of the range
    if (value >= kEnd)
        return std::to_string(std::numeric_limits<std::int64_t>::max());
    if (value <= -kEnd)
        return std::to_string(std::numeric_limits<std::int64_t>::min());
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return std::to_string(std::llround(value));
}

}  // namespace levelkit
