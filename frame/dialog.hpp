#pragma once
// The message dialogs: one state machine, one row of constants per dialog kind.

#include <span>
#include <string>
#include <string_view>

#include "engine/runtime.hpp"

namespace frame {

// What a dialog does with the answer (1 "OK"/"Yes", 2 "No") in the step the answer arrives.
using DialogReaction = void (*)(engine::Runtime& rt, double result);

struct DialogDef {
    std::string_view kind;
    std::string_view sprite;
    double x = 0;  // the dialog's own point, where it moves at creation
    double y = 0;
    bool twoButtons = false;  // "Yes" and "No" instead of one "OK"
    double buttonOffset = 0;  // from the dialog's point, downwards
    std::string_view font;
    double wrapWidth = 0;
    std::string text;
    DialogReaction react = nullptr;  // none: the answer only closes the dialog
    bool onlyOne = false;            // a second one removes itself at once
    bool playsWinSound = false;
    bool showsIcon = false;  // the other game's icon above the panel
};

// The nine dialogs.
std::span<const DialogDef> dialogTable();

// Fields of a dialog instance, by their game names.
struct DialogState : engine::RoleState {
    double scale = 0;
    double done = 0;    // 0 opening, 1 open, 2 closing
    double result = 0;  // 0 none, 1 "OK" or "Yes", 2 "No"
    std::string msg_txt;
    std::string btn_txt = "OK";
    std::string btn1_txt = "Yes";
    std::string btn2_txt = "No";
    void describe(engine::VarSink& out) const override;
};

// Fields of a dialog button.
struct ButtonState : engine::RoleState {
    std::string btn_txt;
    double result = 0;
    engine::InstanceId created_by = 0;
    void describe(engine::VarSink& out) const override;
};

inline constexpr std::string_view kOkButton = "obj_buttonpegs";
inline constexpr std::string_view kYesButton = "obj_button1";
inline constexpr std::string_view kNoButton = "obj_button2";

// Dialogs are drawn above everything else and their buttons above the dialogs.
inline constexpr int kDialogDepth = -1000;
inline constexpr int kDialogButtonDepth = -1100;

// Reactions, shared by the table.
namespace reactions {
void openHowToPlay(engine::Runtime& rt, double result);
void nextRoom(engine::Runtime& rt, double result);
void quitAnswer(engine::Runtime& rt, double result);
void invitationAnswer(engine::Runtime& rt, double result);
}  // namespace reactions

}  // namespace frame
