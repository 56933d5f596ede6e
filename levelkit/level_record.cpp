#include "levelkit/level_record.hpp"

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

void writeSuccess(engine::SettingsStore& store, double success)
{
    auto f = store.open(kSuccessFile);
    f->writeReal(kSuccessSection, kSuccessKey, success);
    f->close();
}

}  // namespace levelkit
