#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.hpp"

namespace levelkit {

// Kinds every level shares.
inline constexpr std::array<std::string_view, 4> kCheckMarkers{"obj_check_1", "obj_check_2", "obj_check_3",
                                                               "obj_check_4"};
inline constexpr std::string_view kEraseButton = "obj_erase";
inline constexpr std::string_view kEraseIndicator = "obj_erase_1";
// Ours: shows a cell given in advance and takes no press.
inline constexpr std::string_view kGivenCell = "obj_given";
// The win dialog, made by the frame; the controller creates it and its existence stops the timer.
inline constexpr std::string_view kWinDialog = "obj_message2";

inline constexpr std::string_view kNamesFont = "fnt_names";

// Sprites of the kit.
inline constexpr std::string_view kEmptySprite = "spr_empty";
inline constexpr std::string_view kCheckButtonSprite = "spr_checkbtn";
inline constexpr std::string_view kEraseSprite = "spr_erase";
inline constexpr std::string_view kEraseIndicatorSprite = "spr_erase_1";
// The frame that marks the grid's four 2x2 regions, drawn over the cells.
inline constexpr std::string_view kRegionsSprite = "spr_regions";
inline constexpr engine::Point kRegionsAt{180, 180};
// The board under "done in:", drawn once the level is solved.
inline constexpr std::string_view kDoneBoardSprite = "spr_doneboard";
inline constexpr engine::Point kDoneBoardAt{180, 506};

// Frames of an animal picture.
inline constexpr int kFrameRight = 0;
inline constexpr int kFrameWrong = 1;
inline constexpr int kFrameSelected = 2;
inline constexpr int kFrameGiven = 4;

// Draw order: lower depths are drawn later, on top.
inline constexpr int kDepthCell = 0;
inline constexpr int kDepthTile = 0;
inline constexpr int kDepthMarker = -10;  // over its tile
inline constexpr int kDepthButton = 0;
inline constexpr int kDepthIndicator = -10;  // over the erase button
inline constexpr int kDepthController = -20;

}  // namespace levelkit
