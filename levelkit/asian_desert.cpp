/*
 * Describes one level purely as data, which bindLevel turns into the form the handlers use. The
 * numbers in the grid are one-based places in the slot list, so fill(3) is a gecko the player must
 * place and given(2) a Bactrian camel shown from the start.
 */
#include "levelkit/asian_desert.hpp"

namespace levelkit {

LevelDefinition asianDesert()
{
    // cellsToFill agrees with the grid: its rows hold 4, 2, 2 and 4 fill cells, 12 in all.
    return {
        .name = "Asian desert",
        .levelKey = "AsD",
        .room = "rm_2x2_12_AsianDesert",
        .checkButton = "obj_checkAsD",
        .controller = "obj_ctrlAsD",
        .emptyCell = "obj_emptyAsD",
        .settingsFile = "asiandesert",
        .cellsToFill = 12,
        .namesColour = kWhite,
        .timerColour = kBlack,
        .slots = {{
            {"baboon", "snd_baboon", "obj_baboon_1", "obj_baboon_11", "obj_baboon_111"},
            {"Bactrian camel", "snd_bactriancamel", "obj_bactriancamel_2", "obj_bactriancamel_22",
             "obj_bactriancamel_222"},
            {"gecko", "snd_gecko", "obj_gecko_3", "obj_gecko_33", "obj_gecko_333"},
            {"dragonfly", "snd_dragonfly", "obj_dragonfly_4", "obj_dragonfly_44", "obj_dragonfly_444"},
        }},
        .grid = {{
            {fill(3), fill(4), fill(1), fill(2)},
            {given(2), fill(1), given(3), fill(4)},
            {fill(4), given(3), fill(2), given(1)},
            {fill(1), fill(2), fill(4), fill(3)},
        }},
        .background = "bg_desert",
    };
}

}  // namespace levelkit
