// The dialog buttons: they hand their answer to the dialog that made them.
#include <memory>

#include "frame/dialog.hpp"
#include "frame/registration.hpp"

namespace frame {

void ButtonState::describe(engine::VarSink& out) const
{
    out.text("btn_txt", btn_txt);
    out.number("result", result);
    out.number("created_by", static_cast<double>(created_by));
}

namespace {

// The dialog is looked up by its id, not held as a pointer, so an answer given after the dialog
// has gone finds nothing and is dropped. tryAs likewise skips an owner whose state is not a
// DialogState. Only the number is stored; the reaction does not run here.
void answer(engine::Runtime& rt, engine::Instance& self)
{
    const auto& b = self.as<ButtonState>();
    if (engine::Instance* owner = rt.find(b.created_by))
        if (auto* dialog = owner->tryAs<DialogState>())
            dialog->result = b.result;
}

void draw(engine::Runtime& rt, engine::Instance& self)
{
    rt.drawSelf(self);
    engine::DrawState& ds = rt.drawState();
    ds.colour = 16777215;
    ds.font = "fnt_text_mic";
    ds.halign = engine::HAlign::Centre;
    ds.valign = engine::VAlign::Middle;
    rt.drawText(self.x, self.y, self.as<ButtonState>().btn_txt);
    // The draw state belongs to the runtime and is shared, so alignment and colour are put back
    // for whatever draws next. The font stays as set above.
    ds.halign = engine::HAlign::Left;
    ds.valign = engine::VAlign::Top;
    ds.colour = 0;
}

std::shared_ptr<engine::Behaviour> buttonBehaviour(bool onPress)
{
    auto b = std::make_shared<engine::Behaviour>();
    // Both answer and draw cast the instance's state to ButtonState, so makeState has to supply
    // that type.
    b->makeState = [] { return std::make_unique<ButtonState>(); };
    // "OK" waits for the finger to leave over it; "Yes" and "No" take the press.
    (onPress ? b->leftPress : b->leftRelease) = answer;
    b->draw = draw;
    return b;
}

}  // namespace

namespace detail {

void addDialogButtonKinds(engine::KindRegistry& kinds)
{
    kinds.add({std::string(kOkButton), "spr_btn_ok", buttonBehaviour(false), {}, kDialogButtonDepth});
    // One behaviour can serve both kinds because label, result and owner live in each instance's
    // own ButtonState.
    const auto pressed = buttonBehaviour(true);
    kinds.add({std::string(kYesButton), "spr_btn_yes", pressed, {}, kDialogButtonDepth});
    kinds.add({std::string(kNoButton), "spr_btn_no", pressed, {}, kDialogButtonDepth});
}

}  // namespace detail

}  // namespace frame
