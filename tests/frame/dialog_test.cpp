// The message dialogs' state machine, constants, drawing, buttons and reactions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/build_settings.hpp"
#include "frame/dialog.hpp"
#include "tests/frame/frame_game.hpp"

using frame::ButtonState;
using frame::DialogState;
using frametest::frameGame;
using frametest::kPlainRoom;
using frametest::stepUntil;
using testsupport::eventsOf;
using testsupport::Harness;

namespace {

// Reads the state of the first instance of a kind. There is no null check, so the caller must know
// that such an instance exists. The reference points into the live instance and must not be kept
// past its removal.
const DialogState& dialog(Harness& h, const char* kind) { return h.first(kind)->as<DialogState>(); }

// Returns a copy of the first matching command in the display list, so the result stays usable
// after later steps rebuild the list. It is empty when the sprite was not drawn, so callers assert
// on it before they read it.
std::optional<engine::SpriteCommand> drawnSprite(Harness& h, const std::string& sprite)
{
    for (const auto& c : h.rt().displayList())
        if (auto* s = std::get_if<engine::SpriteCommand>(&c); s && s->sprite == sprite)
            return *s;
    return std::nullopt;
}

// The whole string must match, including the "####" that a dialog adds when it draws its message.
std::optional<engine::TextCommand> drawnText(Harness& h, const std::string& text)
{
    for (const auto& c : h.rt().displayList())
        if (auto* t = std::get_if<engine::TextCommand>(&c); t && t->text == text)
            return *t;
    return std::nullopt;
}

// Opening takes 20 steps of growth and one more to make the button; closing takes 21 steps counted
// from the one that sees the answer. The field done reads 1 once the button is there and 2 once an
// answer has been taken.
TEST(MessageDialog, MapHintGrowsOpensAndClosesInItsStepCounts)
{
    Harness h(frameGame(), "rm_1_Title");
    engine::Instance* hint = h.first("obj_message9");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x, 512);  // made at (384, 256), it moves to its own point
    EXPECT_EQ(hint->y, 288);
    // The scale grows by 0.05 a step, so step 7 gives 0.35 and step 20 gives 1. The comparison
    // allows a tiny error because 0.05 has no exact binary form. The button must not appear during
    // the growth, even at step 20 when the panel is full size.
    for (int k = 1; k <= 20; ++k) {
        h.step();
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_NEAR(dialog(h, "obj_message9").scale, 0.05 * k, 1e-9);
        auto drawn = drawnSprite(h, "spr_msg_wide");
        ASSERT_TRUE(drawn);
        EXPECT_NEAR(drawn->xscale, 0.05 * k, 1e-9);
        EXPECT_EQ(drawn->xscale, drawn->yscale);
        EXPECT_EQ(h.count("obj_buttonpegs"), 0);
    }
    h.step();  // the 21st makes the button
    ASSERT_EQ(h.count("obj_buttonpegs"), 1);
    engine::Instance* ok = h.first("obj_buttonpegs");
    EXPECT_EQ(ok->x, 512);
    // The button sits below the dialog's centre by this kind's offset: 288 + 40 = 328.
    EXPECT_EQ(ok->y, 328);
    EXPECT_EQ(ok->as<ButtonState>().btn_txt, "OK");
    EXPECT_EQ(ok->as<ButtonState>().result, 1);
    EXPECT_EQ(ok->as<ButtonState>().created_by, hint->id);
    EXPECT_EQ(dialog(h, "obj_message9").done, 1);

    h.release(512, 328);
    h.step();  // closing step 1: the answer, the button gone
    EXPECT_EQ(dialog(h, "obj_message9").done, 2);
    EXPECT_EQ(dialog(h, "obj_message9").result, 1);
    EXPECT_EQ(h.count("obj_buttonpegs"), 0);
    // These are closing steps 2 to 20, after which the dialog must still exist.
    h.step(19);
    EXPECT_EQ(h.count("obj_message9"), 1);
    h.step();  // closing step 21
    EXPECT_EQ(h.count("obj_message9"), 0);
}

// One row for each dialog kind: the panel sprite, the centre the dialog moves to, whether it asks
// Yes or No (two) or just has an OK, how far below the centre the buttons lie (offset), and the
// font and wrap width of the message.
struct DialogCase {
    const char* kind;
    const char* sprite;
    double x, y;
    bool two;
    double offset;
    const char* font;
    double wrap;
    std::string text;
};

std::vector<DialogCase> dialogCases()
{
    const std::string crlf = "\r\n";
    // Line ends inside the long texts are part of the expected value, since the test compares
    // whole strings. The credits row is joined from the build settings, so it follows them when
    // they change.
    return {
        {"obj_message1", "spr_msg_big", 512, 288, false, 55, "fnt_text_mic", 536,
         "Fill in the empty cells with the given images on the side.##Each row, column and region\r\n"
         "must contain all the images.##No two images in the same row, column or region can be the same."},
        {"obj_message2", "spr_msg_small", 352, 256, false, 15, "fnt_text_mediu", 240, "You did it!"},
        {"obj_message3", "spr_msg_big", 512, 288, false, 150, "fnt_text_mic", 570,
         "How to play##Choose the image on the side by touching it and then touch the cell\r\n"
         "you want to fill in.##You can replace a filled cell by simply choosing another image and then \r\n"
         "touch the cell.##You can delete the filled cells by activating the Erase button. Touch the\r\n"
         "Erase button for activation and touch again for deactivation.##Use the check button to see if the \r\n"
         "cells are filled in correctly.##If you want to start over, touch the Restart button."},
        {"obj_message4", "spr_msg_side", 848, 288, false, 10, "fnt_text_mic", 240,
         "No two images in the same diagonal, too."},
        {"obj_message5", "spr_msg_side", 848, 288, false, 30, "fnt_text_mic", 240,
         "No two images in the same side row or column or in the central crossed row and column, too."},
        {"obj_message6", "spr_msg_small", 384, 256, true, 10, "fnt_text_micut", 314, "Do you want to quit the game?"},
        {"obj_message7", "spr_msg_small", 512, 288, false, 35, "fnt_text_micut", 314,
         "Images: " + std::string(frame::settings::credits_images_url) +
             "# Music: " + std::string(frame::settings::credits_music_url)},
        {"obj_message8", "spr_msg_small", 384, 256, true, 30, "fnt_text_micut", 314,
         "Thank you for playing! Would you like to learn fruits and vegetables?#Install Plumbury Patch.#It's free!"},
        {"obj_message9", "spr_msg_wide", 512, 288, false, 40, "fnt_rules", 580,
         "Drag the screen in any direction to see the rest of the map.#Pinch the screen to enlarge or shrink the "
         "map."},
    };
}

TEST(MessageDialog, EachKindHasItsPointTextButtonsAndDrawing)
{
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.kind);
        Harness h(frameGame(), kPlainRoom);
        // Made at (10, 10) on purpose, a point no kind uses, to show that each dialog moves itself
        // to its own centre whatever the caller passes.
        engine::Instance& d = h.rt().create(c.kind, 10, 10);
        EXPECT_EQ(d.x, c.x);
        EXPECT_EQ(d.y, c.y);
        EXPECT_EQ(d.depth, frame::kDialogDepth);
        EXPECT_EQ(d.as<DialogState>().msg_txt, c.text);
        // Twenty steps of growth and one that makes the buttons.
        h.step(21);

        struct Expected {
            const char* kind;
            double x;
            const char* label;
            double result;
        };
        std::vector<Expected> buttons;
        // The two buttons are not placed evenly about the centre: for a dialog at x 384, Yes is at
        // 384 - 90 = 294 and No at 384 + 110 = 494. Yes answers 1, as OK does, and No answers 2.
        if (c.two)
            buttons = {{"obj_button1", c.x - 90, "Yes", 1}, {"obj_button2", c.x + 110, "No", 2}};
        else
            buttons = {{"obj_buttonpegs", c.x, "OK", 1}};
        for (const Expected& e : buttons) {
            ASSERT_EQ(h.count(e.kind), 1) << e.kind;
            engine::Instance* b = h.first(e.kind);
            EXPECT_EQ(b->x, e.x);
            EXPECT_EQ(b->y, c.y + c.offset);
            EXPECT_EQ(b->depth, frame::kDialogButtonDepth);
            EXPECT_EQ(b->as<ButtonState>().btn_txt, e.label);
            EXPECT_EQ(b->as<ButtonState>().result, e.result);
            // Each button carries the id of the dialog that made it, which is how an answer finds
            // its dialog when several are open.
            EXPECT_EQ(b->as<ButtonState>().created_by, d.id);
        }

        h.step();  // drawn with the buttons
        auto panel = drawnSprite(h, c.sprite);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->x, c.x);
        EXPECT_EQ(panel->y, c.y);
        EXPECT_NEAR(panel->xscale, 1, 1e-9);
        // The drawn string is the message with four # signs added, while msg_txt holds it without
        // them.
        auto text = drawnText(h, c.text + "####");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->x, c.x);
        EXPECT_EQ(text->y, c.y);
        EXPECT_EQ(text->colour, 16777215);
        EXPECT_EQ(text->font, c.font);
        EXPECT_EQ(text->halign, engine::HAlign::Centre);
        EXPECT_EQ(text->valign, engine::VAlign::Middle);
        EXPECT_EQ(text->wrapWidth, c.wrap);
        EXPECT_NEAR(text->scale, 1, 1e-9);
        for (const Expected& e : buttons) {
            auto label = drawnText(h, e.label);
            ASSERT_TRUE(label) << e.label;
            EXPECT_EQ(label->x, e.x);
            EXPECT_EQ(label->font, "fnt_text_mic");
            EXPECT_EQ(label->colour, 16777215);
            EXPECT_EQ(label->halign, engine::HAlign::Centre);
            EXPECT_EQ(label->valign, engine::VAlign::Middle);
        }
        // The buttons draw last and leave the state as every other drawing expects it.
        const engine::DrawState& ds = h.rt().drawState();
        // The labels were drawn in white, centred both ways. Code that draws afterwards relies on
        // colour 0, left and top, so a button that skipped this reset would shift or recolour
        // unrelated text.
        EXPECT_EQ(ds.colour, 0);
        EXPECT_EQ(ds.halign, engine::HAlign::Left);
        EXPECT_EQ(ds.valign, engine::VAlign::Top);
    }
}

// After 4 steps the scale is 4 * 0.05 = 0.2, and the icon shares it. Its place does not: it is
// already at the full offset from the centre, (384 - 75, 256 - 250) = (309, 6), while the panel is
// still growing.
TEST(MessageDialog, InvitationShowsTheOtherGamesIconAboveItsPanel)
{
    Harness h(frameGame(), kPlainRoom);
    h.rt().create("obj_message8", 0, 0);
    h.step(4);
    auto icon = drawnSprite(h, "spr_ppatch");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->x, 384 - 75);
    EXPECT_EQ(icon->y, 256 - 250);
    EXPECT_NEAR(icon->xscale, 0.2, 1e-9);
    EXPECT_NEAR(icon->yscale, 0.2, 1e-9);
}

// Yes and No answer as soon as they are pressed. OK ignores the press and looks just at where the
// finger is lifted, so a press on it that is released elsewhere does nothing, and a press
// elsewhere that is released over it counts.
TEST(DialogButtons, YesAndNoTakeThePressAndOkTakesOnlyARelease)
{
    Harness quit(frameGame(), kPlainRoom);
    quit.rt().create("obj_message6", 0, 0);
    stepUntil(quit, [&] { return quit.count("obj_button2") == 1; });
    // The No button of the quit dialog: 384 + 110 = 494 across and 256 + 10 = 266 down.
    quit.press(494, 266);  // "No", released elsewhere later
    quit.step();
    EXPECT_EQ(dialog(quit, "obj_message6").result, 2);
    EXPECT_EQ(dialog(quit, "obj_message6").done, 2);

    Harness ok(frameGame(), kPlainRoom);
    ok.rt().create("obj_message4", 0, 0);
    stepUntil(ok, [&] { return ok.count("obj_buttonpegs") == 1; });
    ok.press(848, 298);
    ok.step();
    ok.release(10, 10);  // the finger left the button
    ok.step();
    // A result of 0 means that no answer has been taken yet.
    EXPECT_EQ(dialog(ok, "obj_message4").result, 0);
    ok.press(10, 10);  // pressed elsewhere, released over it
    ok.step();
    ok.release(848, 298);
    ok.step();
    EXPECT_EQ(dialog(ok, "obj_message4").result, 1);
    EXPECT_EQ(dialog(ok, "obj_message4").done, 2);
}

TEST(DialogButtons, AnAnswerRemovesOnlyTheAnsweringDialogsButtons)
{
    // The map hint and the credits dialog open together; their OK buttons overlap in part.
    Harness h(frameGame(), "rm_1_Title");
    engine::Instance& credits = h.rt().create("obj_message7", 512, 258);
    EXPECT_EQ(credits.y, 288);
    // The id is kept so that this dialog can be looked up later with find, apart from the hint
    // that is open beside it.
    const engine::InstanceId creditsId = credits.id;
    stepUntil(h, [&] { return h.count("obj_buttonpegs") == 2; });

    h.release(512, 350);  // over the hint's OK only (y 304..352; the credits' is 299..347)
    h.step();
    EXPECT_EQ(dialog(h, "obj_message9").done, 2);
    ASSERT_EQ(h.count("obj_buttonpegs"), 1) << "the credits dialog keeps its OK";
    EXPECT_EQ(h.first("obj_buttonpegs")->as<ButtonState>().created_by, creditsId);

    // Height 300 lies inside the credits' range and above the hint's, which starts at 304. It also
    // shows that the first answer left this button working.
    h.release(512, 300);  // the credits' OK still answers
    h.step();
    EXPECT_EQ(h.count("obj_buttonpegs"), 0);
    EXPECT_EQ(h.rt().find(creditsId)->as<DialogState>().done, 2);
    // Both dialogs must finish closing, though they were answered one step apart.
    stepUntil(h, [&] { return !h.rt().exists("obj_message7") && !h.rt().exists("obj_message9"); });
}

TEST(DialogReactions, RulesOkOpensExactlyOneHowToPlay)
{
    Harness h(frameGame(), kPlainRoom);
    h.rt().create("obj_message1", 0, 0);
    stepUntil(h, [&] { return h.count("obj_buttonpegs") == 1; });
    // The OK of this dialog lies at 288 + 55 = 343.
    h.release(512, 343);
    h.step();
    ASSERT_EQ(h.count("obj_message3"), 1);
    EXPECT_EQ(h.first("obj_message3")->x, 512);
    EXPECT_EQ(h.first("obj_message3")->y, 288);
    stepUntil(h, [&] { return h.count("obj_message1") == 0; });
    // Counted again once the rules dialog is gone, because that dialog lives on for many closing
    // steps after its answer. A reaction that ran on each of them would have opened more copies.
    EXPECT_EQ(h.count("obj_message3"), 1);
}

TEST(DialogReactions, WinAndHowToPlayOkGoToTheNextRoomWhenThereIsOne)
{
    struct Case {
        const char* kind;
        double okX, okY;
    };
    // Each point is the dialog's centre plus its button offset: 256 + 15 = 271 for the win dialog
    // and 288 + 150 = 438 for how-to-play.
    for (const Case c : {Case{"obj_message2", 352, 271}, Case{"obj_message3", 512, 438}}) {
        SCOPED_TRACE(c.kind);
        // This room is followed by rm_3_howto, while the plain room is registered last and has no
        // successor.
        Harness h(frameGame(), "rm_2_rules");
        h.rt().create(c.kind, 0, 0);
        stepUntil(h, [&] { return h.count("obj_buttonpegs") == 1; });
        h.events();
        h.release(c.okX, c.okY);
        h.step();
        EXPECT_EQ(h.rt().room().name, "rm_3_howto");

        // In the last room the OK only closes.
        Harness last(frameGame(), kPlainRoom);
        last.rt().create(c.kind, 0, 0);
        stepUntil(last, [&] { return last.count("obj_buttonpegs") == 1; });
        // Drops the room events from the start, which would otherwise make the check for none
        // fail.
        last.events();
        last.release(c.okX, c.okY);
        last.step();
        // Waits out the whole closing, so a room change on a late closing step would be caught as
        // well.
        stepUntil(last, [&] { return last.count(c.kind) == 0; });
        EXPECT_TRUE(eventsOf(last.events(), "room").empty());
        EXPECT_EQ(last.rt().room().name, kPlainRoom);
    }
}

TEST(DialogReactions, WinDialogPlaysItsSoundEvenWithAnimalSoundsOff)
{
    Harness h(frameGame(), kPlainRoom);
    h.rt().globals().sounds = 0;
    // Drops the events of the room start, so that the one sound counted below comes from making
    // the dialog. No step is run: the sound is played on creation.
    h.events();
    h.rt().create("obj_message2", 512, 288);
    const auto sounds = eventsOf(h.events(), "sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["sound"], "snd_win");
    EXPECT_EQ(sounds[0]["priority"], 1);
    EXPECT_EQ(sounds[0]["loop"], false);
}

}  // namespace
