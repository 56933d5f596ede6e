#pragma once
// Names of rooms and settings files that several frame files share.

#include <string_view>

#include "levelkit/level_record.hpp"

namespace frame {

inline constexpr std::string_view kTitleRoom = "rm_1_Title";
inline constexpr std::string_view kRulesRoom = "rm_2_rules";
inline constexpr std::string_view kHowToRoom = "rm_3_howto";
inline constexpr std::string_view kExtraRoom = "rm_5ir_16_EuropeanTundra2";

// Heads-up and title buttons draw over the room's pictures and texts, under the dialogs.
inline constexpr int kButtonDepth = -50;

// The success file is the level kit's (levelkit/level_record.hpp): a win writes it too.
using levelkit::kSuccessFile;
using levelkit::kSuccessKey;
using levelkit::kSuccessSection;
inline constexpr std::string_view kRateFile = "rate";
inline constexpr std::string_view kRateSection = "rate";
inline constexpr std::string_view kRateKey = "global.rate";

}  // namespace frame
