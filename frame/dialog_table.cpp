// The constants of the nine message dialogs.
#include <string>
#include <vector>

#include "frame/build_settings.hpp"
#include "frame/dialog.hpp"

namespace frame {

namespace {

// Fields a row leaves out keep their DialogDef defaults, so obj_message4 has no reaction and its
// answer only closes it. The initialisers must follow the order in which DialogDef declares its
// fields. x and y replace the point given to create: the credits button asks for obj_message7 at
// 512, 258, but the dialog moves to 512, 288.
std::vector<DialogDef> makeTable()
{
    // A std::string and not a plain literal, because + cannot join two string literals but can
    // join a literal to a std::string.
    const std::string crlf = "\r\n";
    // Text of obj_message1, whose "OK" creates obj_message3 through openHowToPlay. The line break
    // is all that separates "region" from "must", so removing it would run the words together.
    const std::string rules =
        "Fill in the empty cells with the given images on the side.##Each row, column and region" + crlf +
        "must contain all the images.##No two images in the same row, column or region can be the same.";
    // Text of obj_message3, whose "OK" goes on to the next room if there is one. A change in
    // length may call for a new buttonOffset: with 150 the button sits at y 438 (288 + 150),
    // against 343 for the shorter rules text.
    const std::string howToPlay =
        "How to play##Choose the image on the side by touching it and then touch the cell" + crlf +
        "you want to fill in.##You can replace a filled cell by simply choosing another image and then " + crlf +
        "touch the cell.##You can delete the filled cells by activating the Erase button. Touch the" + crlf +
        "Erase button for activation and touch again for deactivation.##Use the check button to see if the " + crlf +
        "cells are filled in correctly.##If you want to start over, touch the Restart button.";
    // The two addresses come from the build settings, and the conversions to std::string let +
    // join them to the literals.
    const std::string credits =
        "Images: " + std::string(settings::credits_images_url) + "# Music: " + std::string(settings::credits_music_url);

    // kind, picture, point, two buttons?, button offset, font, wrap width, text, then what differs.
    // clang-format off
    return {
        {.kind = "obj_message1", .sprite = "spr_msg_big", .x = 512, .y = 288, .twoButtons = false,
         .buttonOffset = 55, .font = "fnt_text_mic", .wrapWidth = 536, .text = rules,
         .react = reactions::openHowToPlay},
        {.kind = "obj_message2", .sprite = "spr_msg_small", .x = 352, .y = 256, .twoButtons = false,
         .buttonOffset = 15, .font = "fnt_text_mediu", .wrapWidth = 240, .text = "You did it!",
         .react = reactions::nextRoom, .playsWinSound = true},
        {.kind = "obj_message3", .sprite = "spr_msg_big", .x = 512, .y = 288, .twoButtons = false,
         .buttonOffset = 150, .font = "fnt_text_mic", .wrapWidth = 570, .text = howToPlay,
         .react = reactions::nextRoom},
        {.kind = "obj_message4", .sprite = "spr_msg_side", .x = 848, .y = 288, .twoButtons = false,
         .buttonOffset = 10, .font = "fnt_text_mic", .wrapWidth = 240,
         .text = "No two images in the same diagonal, too."},
        {.kind = "obj_message5", .sprite = "spr_msg_side", .x = 848, .y = 288, .twoButtons = false,
         .buttonOffset = 30, .font = "fnt_text_mic", .wrapWidth = 240,
         .text = "No two images in the same side row or column or in the central crossed row and column, too."},
        {.kind = "obj_message6", .sprite = "spr_msg_small", .x = 384, .y = 256, .twoButtons = true,
         .buttonOffset = 10, .font = "fnt_text_micut", .wrapWidth = 314, .text = "Do you want to quit the game?",
         .react = reactions::quitAnswer, .onlyOne = true},
        {.kind = "obj_message7", .sprite = "spr_msg_small", .x = 512, .y = 288, .twoButtons = false,
         .buttonOffset = 35, .font = "fnt_text_micut", .wrapWidth = 314, .text = credits},
        {.kind = "obj_message8", .sprite = "spr_msg_small", .x = 384, .y = 256, .twoButtons = true,
         .buttonOffset = 30, .font = "fnt_text_micut", .wrapWidth = 314,
         .text = "Thank you for playing! Would you like to learn fruits and vegetables?#Install Plumbury Patch.#It's "
                 "free!",
         .react = reactions::invitationAnswer, .showsIcon = true},
        {.kind = "obj_message9", .sprite = "spr_msg_wide", .x = 512, .y = 288, .twoButtons = false,
         .buttonOffset = 40, .font = "fnt_rules", .wrapWidth = 580,
         .text = "Drag the screen in any direction to see the rest of the map.#Pinch the screen to enlarge or "
                 "shrink the map."},
    };
    // clang-format on
}

}  // namespace

// The span does not own the rows; it points into the static table, so it and references to its
// rows stay valid until the program's statics are destroyed.
std::span<const DialogDef> dialogTable()
{
    // Built on the first call and then reused, so every caller sees the same rows. Being const,
    // the vector cannot grow and move them.
    static const std::vector<DialogDef> table = makeTable();
    return table;
}

}  // namespace frame
