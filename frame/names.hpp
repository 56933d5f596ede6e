#pragma once
// Names of rooms and settings files that several frame files share.

#include <string_view>

namespace frame {

inline constexpr std::string_view kTitleRoom = "rm_1_Title";
inline constexpr std::string_view kRulesRoom = "rm_2_rules";

// The success file's section is spelled with one c, unlike the file.
inline constexpr std::string_view kSuccessFile = "success";
inline constexpr std::string_view kSuccessSection = "sucess";
inline constexpr std::string_view kSuccessKey = "global.success";
inline constexpr std::string_view kRateFile = "rate";
inline constexpr std::string_view kRateSection = "rate";
inline constexpr std::string_view kRateKey = "global.rate";

}  // namespace frame
