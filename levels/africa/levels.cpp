// The African levels. Each level is one block in this list, in the form of levelkit::asianDesert().
#include "levelkit/level_definition.hpp"
#include "levelkit/level_registry.hpp"
#include "levels/groups.hpp"

namespace levels {

using namespace levelkit;

namespace {

// The same constant names the kind that the African desert's room places and the kind that
// registerAfricaKinds() registers, so the two cannot drift apart; with separate literals, a rename
// in one place would leave the room asking for a kind that this group had not registered. It is a
// separate kind from the level's own obj_checkAfricanDesert, which the checkButton field names.
// Both uses wrap it in std::string because a string_view does not convert to one implicitly.
constexpr std::string_view kSecondCheckButton = "obj_check";

// Named on its own: the second check button obj_check is bound to its placed animals.
LevelDefinition africanDesert()
{
    // Slots count from one in list order, so fill(4) means the ostrich, whose kinds end in 4, 44
    // and 444. Each row has two cells to fill, 4 x 2 = 8, matching cellsToFill and the 8 in the
    // room name. The given cells force the answers: the first row lacks 2 and 4, and its first
    // column holds a 2, so that cell is 4 and the next 2. The deviation's points are the two
    // fill(3) cells, two columns and two rows apart at 64 a step, so moving a 3 means moving its
    // point.
    return {
        .name = "African desert",
        .levelKey = "AfricanDesert",
        .room = "rm_2x2_8_AfricanDesert",
        .checkButton = "obj_checkAfricanDesert",
        .controller = "obj_ctrlAfricanDesert",
        .emptyCell = "obj_emptyAfricanDesert",
        .settingsFile = "africandesert",
        .cellsToFill = 8,
        .namesColour = kWhite,
        .timerColour = kBlack,
        .slots = {{
            {"antelope", "snd_antelope", "obj_antelope_1", "obj_antelope_11", "obj_antelope_111"},
            {"fox", "snd_fox", "obj_fox_2", "obj_fox_22", "obj_fox_222"},
            {"meerkat", "snd_meerkat", "obk_meerkat_3", "obj_meerkat_33", "obj_meerkat_333"},
            {"ostrich", "snd_ostrich", "obj_ostrich_4", "obj_ostrich_44", "obj_ostrich_444"},
        }},
        .grid = {{
            {fill(4), fill(2), given(1), given(3)},
            {fill(3), fill(1), given(2), given(4)},
            {given(1), given(3), fill(4), fill(2)},
            {given(2), given(4), fill(3), fill(1)},
        }},
        .deviations = {Frame3OnRightCells{3, {{192, 256}, {320, 384}}}},
        .background = "bg_desert",
        // Beside the level's own check button.
        .extraInstances = {{std::string(kSecondCheckButton), 24, 192}},
    };
}

}  // namespace

// Builds a fresh list on each call. allLevels() calls it once and appends the result after the
// Asian desert and the asiaEurope() group, so the order of the blocks here is the order of the
// African levels in the catalogue and of their rooms. The African desert comes from its own
// function because registerAfricaKinds() needs that definition as well; the other seven are
// written in place. A new block needs no registration of its own here, since the catalogue passes
// the whole list to the kit.
std::vector<LevelDefinition> africa()
{
    // Kind names are identities, not descriptions: the scorpion of African desert 3 has
    // obj_crocodile_1, while the drawn name and the sound are what must agree. Two levels may show
    // the same animal but not share a kind, hence obj_ostrich_4 and obj_ostrichAfG_3. The role
    // kinds repeat the levelKey letter for letter, so AfricanSavana3 must keep one spelling in its
    // key, check button, controller and empty cell, although its room is spelled differently.
    // Cells to fill may be spread unevenly: African savanna 3 has 1 + 3 + 3 + 1 = 8.
    return {
        africanDesert(),
        {
            .name = "African desert 3",
            .levelKey = "AfricanDesert3",
            .room = "rm_2x2_10_AfricanDesert3",
            .checkButton = "obj_checkAfricanDesert3",
            .controller = "obj_ctrlAfricanDesert3",
            .emptyCell = "obj_emptyAfricanDesert3",
            .settingsFile = "africandesert3",
            .cellsToFill = 10,
            .namesColour = kWhite,
            .timerColour = kBlack,
            .slots = {{
                {"scorpion", "snd_scorpion", "obj_crocodile_1", "obj_crocodile_11", "obj_crocodile_111"},
                {"leopard", "snd_leopard", "obj_leopard_2", "obj_leopard_22", "obj_leopard_222"},
                {"python", "snd_python", "obj_python_3", "obj_python_33", "obj_python_333"},
                {"hoopoe", "snd_hoopoe", "obj_woodpecker_4", "obj_woodpecker_44", "obj_woodpecker_444"},
            }},
            .grid = {{
                {fill(1), fill(2), fill(3), given(4)},
                {given(4), given(3), fill(1), fill(2)},
                {fill(3), fill(4), given(2), given(1)},
                {given(2), fill(1), fill(4), fill(3)},
            }},
            .background = "bg_desert",
        },
        {
            .name = "African rain forest 2",
            .levelKey = "AfricanRF2",
            .room = "rm_2x2_12_AfricanRainForest2",
            .checkButton = "obj_checkAfricanRF2",
            .controller = "obj_ctrlAfricanRF2",
            .emptyCell = "obj_emptyAfricanRF2",
            .settingsFile = "africanrf2",
            .cellsToFill = 12,
            .namesColour = kWhite,
            .timerColour = kWhite,
            .slots = {{
                {"African grey parrot", "snd_africangreyparrot", "obj_africangreyparrot_1", "obj_africangreyparrot_11",
                 "obj_africangreyparrot_111"},
                {"frog", "snd_frog", "obj_frogAfRF2_2", "obj_frogAfRF2_22", "obj_frogAfRF2_222"},
                {"gorilla", "snd_gorilla", "obj_gorilla_3", "obj_gorilla_33", "obj_gorilla_333"},
                {"black widow spider", "snd_blackwidowspider", "obj_mongooseAfRF2_4", "obj_mongooseAfRF2_44",
                 "obj_mongooseAfRF2_444"},
            }},
            .grid = {{
                {fill(1), given(2), fill(3), fill(4)},
                {fill(3), fill(4), given(1), fill(2)},
                {fill(4), given(3), fill(2), fill(1)},
                {fill(2), fill(1), given(4), fill(3)},
            }},
            .background = "bg_rainforest",
        },
        {
            .name = "African rain forest 3",
            .levelKey = "AfricanRF3",
            .room = "rm_2x2_10_AfricanRainForest3",
            .checkButton = "obj_checkAfricanRF3",
            .controller = "obj_ctrlAfricanRF3",
            .emptyCell = "obj_emptyAfricanRF3",
            .settingsFile = "africanrf3",
            .cellsToFill = 10,
            .namesColour = kWhite,
            .timerColour = kWhite,
            .slots = {{
                {"civet", "snd_civet", "obj_baboonAfRF3_1", "obj_baboonAfRF3_11", "obj_baboonAfRF3_111"},
                {"chimpanzee", "snd_chimpanzee", "obj_chimpanzee_2", "obj_chimpanzee_22", "obj_chimpanzee_222"},
                {"hippopotamus", "snd_hippopotamus", "obj_hippopotamus_3", "obj_hippopotamus_33",
                 "obj_hippopotamus_333"},
                {"hornbill", "snd_hornbill", "obj_hornbillAfRF3_4", "obj_hornbillAfRF3_44", "obj_hornbillAfRF3_444"},
            }},
            .grid = {{
                {given(1), fill(2), given(3), fill(4)},
                {given(4), fill(3), fill(2), fill(1)},
                {fill(3), fill(1), fill(4), given(2)},
                {fill(2), given(4), fill(1), given(3)},
            }},
            .deviations = {TileWithoutPauseTest{3}},
            .background = "bg_rainforest",
        },
        {
            .name = "African savanna",
            .levelKey = "AfG",
            .room = "rm_2x2_10_AfricanSavanna",
            .checkButton = "obj_checkAfG",
            .controller = "obj_ctrlAfG",
            .emptyCell = "obj_emptyAfG",
            .settingsFile = "africangrassland",
            .cellsToFill = 10,
            .namesColour = rgb(16, 57, 254),
            .timerColour = rgb(16, 57, 254),
            .slots = {{
                {"crocodile", "snd_crocodile", "obj_crocodileAfG_1", "obj_crocodileAfG_11", "obj_crocodileAfG_111"},
                {"ladybug", "snd_ladybug", "obj_ladybugAfG_2", "obj_ladybugAfG_22", "obj_ladybugAfG_222"},
                {"ostrich", "snd_ostrich", "obj_ostrichAfG_3", "obj_ostrichAfG_33", "obj_ostrichAfG_333"},
                {"scorpion", "snd_scorpion", "obj_scorpionAfG_4", "obj_scorpionAfG_44", "obj_scorpionAfG_444"},
            }},
            .grid = {{
                {fill(1), fill(2), fill(3), given(4)},
                {fill(4), given(3), given(1), fill(2)},
                {fill(2), given(1), given(4), fill(3)},
                {given(3), fill(4), fill(2), fill(1)},
            }},
            .background = "bg_savanna",
        },
        {
            .name = "African savanna 3",
            .levelKey = "AfricanSavana3",
            .room = "rm_2x2_8_AfricanSavanna3",
            .checkButton = "obj_checkAfricanSavana3",
            .controller = "obj_ctrlAfricanSavana3",
            .emptyCell = "obj_emptyAfricanSavana3",
            .settingsFile = "africans3",
            .cellsToFill = 8,
            .namesColour = rgb(16, 57, 254),
            .timerColour = rgb(16, 57, 254),
            .slots = {{
                {"mongoose", "snd_mongoose", "obj_civetAfS3_1", "obj_civetAfS3_11", "obj_civetAfS3_111"},
                {"eagle", "snd_eagle", "obj_eagleAfS3_2", "obj_eagleAfS3_22", "obj_eagleAfS3_222"},
                {"elephant", "snd_elephant", "obj_elephantAfS3_3", "obj_elephantAfS3_33", "obj_elephantAfS3_333"},
                {"parakeet", "snd_parakeet", "obj_parakeetAfS3_4", "obj_parakeetAfS3_44", "obj_parakeetAfS3_444"},
            }},
            .grid = {{
                {given(1), given(4), fill(3), given(2)},
                {fill(2), fill(3), fill(1), given(4)},
                {given(3), fill(2), fill(4), fill(1)},
                {given(4), fill(1), given(2), given(3)},
            }},
            .deviations = {TileWithoutPauseTest{4}},
            .background = "bg_savanna",
        },
        {
            .name = "African savanna 4",
            .levelKey = "AfricanSavana4",
            .room = "rm_2x2_10_AfricanSavanna4",
            .checkButton = "obj_checkAfricanSavana4",
            .controller = "obj_ctrlAfricanSavana4",
            .emptyCell = "obj_emptyAfricanSavana4",
            .settingsFile = "africans4",
            .cellsToFill = 10,
            .namesColour = rgb(16, 57, 254),
            .timerColour = rgb(16, 57, 254),
            .slots = {{
                {"crocodile", "snd_crocodile", "obj_frogAfS3_1", "obj_frogAfS4_11", "obj_frogAfS4_111"},
                {"baboon", "snd_baboon", "obj_gorillaAfS4_2", "obj_gorillaAfS4_22", "obj_gorillaAfS4_222"},
                {"cheetah", "snd_cheetah", "obj_hippopotamusAfS4_3", "obj_hippopotamusAfS4_33",
                 "obj_hippopotamusAfS4_333"},
                {"lion", "snd_lion", "obj_squirrelAfS4_4", "obj_squirrelAfS4_44", "obj_squirrelAfS4_444"},
            }},
            .grid = {{
                {fill(1), given(3), fill(4), given(2)},
                {given(2), fill(4), fill(3), fill(1)},
                {fill(3), fill(1), fill(2), given(4)},
                {given(4), fill(2), given(1), fill(3)},
            }},
            .deviations = {TileWithoutPauseTest{4}},
            .background = "bg_savanna",
        },
        {
            .name = "African temperate forest",
            .levelKey = "AfricanTF",
            .room = "rm_2x2_4_AfricanTemperateForest",
            .checkButton = "obj_checkAfricanTF",
            .controller = "obj_ctrlAfricanTF",
            .emptyCell = "obj_emptyAfricanTF",
            .settingsFile = "africantf",
            .cellsToFill = 4,
            .namesColour = kWhite,
            .timerColour = kWhite,
            .slots = {{
                {"ladybug", "snd_ladybug", "obj_leopardAfTF_1", "obj_leopardAfTF_11", "obj_leopardAfTF_111"},
                {"ant", "snd_ant", "obj_mongooseAfTF_2", "obj_mongooseAfTF_22", "obj_mongooseAfTF_222"},
                {"owl", "snd_owl", "obj_owlAfTF_3", "obj_owlAfTF_33", "obj_owlAfTF_333"},
                {"porcupine", "snd_porcupine", "obj_porcupineAfTF_4", "obj_porcupineAfTF_44", "obj_porcupineAfTF_444"},
            }},
            .grid = {{
                {fill(4), given(1), given(2), given(3)},
                {given(2), given(3), given(4), fill(1)},
                {given(1), given(4), given(3), fill(2)},
                {fill(3), given(2), given(1), given(4)},
            }},
            .background = "bg_temperateforest",
        },
    };
}

// Adds what the level blocks alone do not: a kind that no checkButton field names.
// levels::registerLevelKinds() calls it after handing the whole catalogue to the kit, and the
// African desert's room relies on both steps. Another extra kind for an African level is
// registered here and placed through that level's extraInstances; one without the other leaves
// either a kind that no level places or a placement whose kind this group never registered.
void registerAfricaKinds(engine::GameContent& game)
{
    // africanDesert() takes no input and returns the same data each time, so this copy equals the
    // one in allLevels(), and the button gets the same slots and kinds as the room. Changing that
    // function changes both. Were the definition written inside africa() like the others, this
    // call would have to search the list for it or repeat the block, and a repeated block could
    // fall out of step with the room.
    registerSecondCheckButton(game, std::string(kSecondCheckButton), africanDesert());
}

}  // namespace levels
