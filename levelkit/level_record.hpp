#pragma once

#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace levelkit {

// A level's last completion time and whether it was ever solved, as its settings file keeps them.
struct LevelRecord {
    double timerh = 0;
    double timerm = 0;
    double timers = 0;
    double done = 0;
};

inline constexpr std::string_view kRecordSection = "var_td";

// Reads "timerh", "timerm", "timers", "done" in this order; absent reads as 0.
LevelRecord readLevelRecord(engine::SettingsStore& store, std::string_view file);
// Writes "timers", "timerm", "timerh", "done" in this order. The last completion wins: another game's
// record of the level is overwritten.
void writeLevelRecord(engine::SettingsStore& store, std::string_view file, const LevelRecord& record);

// The count of wins, in the file the frame reads it from at start-up. The file's section is spelled with
// one c, unlike the file: the game's own spelling.
inline constexpr std::string_view kSuccessFile = "success";
inline constexpr std::string_view kSuccessSection = "sucess";
inline constexpr std::string_view kSuccessKey = "global.success";
// Both change the count from what the file holds when it is stored, so no other game's win is lost, and
// return the count as stored (or as it is to be stored, when another game holds the file's lock and the
// change is kept for a later step), which the game goes on with. They add to the file's count and never give
// less than the game's (which is higher when wins could not be stored), so the count never goes down.
// A win: one more.
double addWin(engine::SettingsStore& store, double success);
// A quit: that count as it is.
double writeSuccess(engine::SettingsStore& store, double success);

// A stored or counted value as the game shows it and sends it to analytics: the decimal text of the
// nearest whole number. Stored files can hold anything; past the 64-bit range it is the nearest end of
// that range, and a value that is not a number is 0.
std::string wholeText(double value);

}  // namespace levelkit
