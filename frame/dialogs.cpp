// The message dialogs' shared state machine and drawing.
#include <algorithm>
#include <memory>

#include "frame/dialog.hpp"
#include "frame/registration.hpp"

namespace frame {

void DialogState::describe(engine::VarSink& out) const
{
    out.number("scale", scale);
    out.number("done", done);
    out.number("result", result);
    out.text("msg_txt", msg_txt);
    out.text("btn_txt", btn_txt);
    out.text("btn1_txt", btn1_txt);
    out.text("btn2_txt", btn2_txt);
}

namespace {

constexpr double kScaleStep = 0.05;
// Where the other game's icon stands, from the dialog's point.
constexpr double kIconDx = -75;
constexpr double kIconDy = -250;

const DialogDef& defOf(const engine::Instance& self) { return self.kind->dataAs<DialogDef>(); }

// The dialog at full size: its panel, and the icon above it where it shows one.
engine::Box boxOf(const engine::Runtime& rt, const engine::Instance& self)
{
    engine::Box box = rt.shapeOf(self);
    if (!defOf(self).showsIcon)
        return box;
    if (const engine::SpriteInfo* icon = rt.content().sprites.find("spr_ppatch")) {
        const double left = self.x + kIconDx - icon->xorigin, top = self.y + kIconDy - icon->yorigin;
        box = {std::min(box.left, left), std::min(box.top, top), std::max(box.right, left + icon->width),
               std::max(box.bottom, top + icon->height)};
    }
    return box;
}

// The least shift that puts [lo, hi) inside [viewLo, viewHi); what is wider than the view keeps its start in it.
double shiftInto(double lo, double hi, double viewLo, double viewHi)
{
    if (lo < viewLo || hi - lo > viewHi - viewLo)
        return viewLo - lo;
    return hi > viewHi ? viewHi - hi : 0;
}

// Dialogs stand at points chosen for a 1024-wide view; in a narrower one a dialog that would be cut stands,
// moved from its point as little as it must, whole inside the view, and its buttons are made where it stands.
void placeInView(const engine::Runtime& rt, engine::Instance& self)
{
    self.x = defOf(self).x;
    self.y = defOf(self).y;
    const engine::Box box = boxOf(rt, self);
    const engine::View& v = rt.view();
    self.x += shiftInto(box.left, box.right, v.x, v.x + v.w);
    self.y += shiftInto(box.top, box.bottom, v.y, v.y + v.h);
}

void create(engine::Runtime& rt, engine::Instance& self)
{
    const DialogDef& def = defOf(self);
    if (def.onlyOne) {
        bool another = false;
        rt.forEach(def.kind, [&](engine::Instance& other) { another = another || other.id != self.id; });
        if (another) {
            rt.destroy(self);
            return;
        }
    }
    placeInView(rt, self);
    self.as<DialogState>().msg_txt = def.text;
    if (def.playsWinSound)
        rt.audio().play("snd_win", 1, false);
}

void addButton(engine::Runtime& rt, const engine::Instance& dialog, std::string_view kind, double x, double y,
               const std::string& label, double result)
{
    engine::Instance& button = rt.create(kind, x, y);
    auto& b = button.as<ButtonState>();
    b.btn_txt = label;
    b.result = result;
    b.created_by = dialog.id;
}

void createButtons(engine::Runtime& rt, const engine::Instance& self, const DialogState& s)
{
    const DialogDef& def = defOf(self);
    const double y = self.y + def.buttonOffset;
    if (!def.twoButtons) {
        if (!s.btn_txt.empty())
            addButton(rt, self, kOkButton, self.x, y, s.btn_txt, 1);
        return;
    }
    if (!s.btn1_txt.empty())
        addButton(rt, self, kYesButton, self.x - 90, y, s.btn1_txt, 1);
    if (!s.btn2_txt.empty())
        addButton(rt, self, kNoButton, self.x + 110, y, s.btn2_txt, 2);
}

// Only this dialog's own buttons go: another dialog open at the same time keeps its buttons.
void destroyOwnButtons(engine::Runtime& rt, const engine::Instance& self)
{
    const auto mine = [&](engine::Instance& button) {
        if (button.as<ButtonState>().created_by == self.id)
            rt.destroy(button);
    };
    if (defOf(self).twoButtons) {
        rt.forEach(kYesButton, mine);
        rt.forEach(kNoButton, mine);
    } else {
        rt.forEach(kOkButton, mine);
    }
}

void step(engine::Runtime& rt, engine::Instance& self)
{
    auto& s = self.as<DialogState>();
    if (s.done == 0) {
        // The view may be set up after the dialog is made (the title's camera), so it is looked at again
        // while the dialog opens.
        placeInView(rt, self);
        if (s.scale < 1) {
            s.scale += kScaleStep;
        } else {
            s.done = 1;
            createButtons(rt, self, s);
        }
        return;
    }
    bool answered = false;
    if (s.done == 1 && s.result > 0) {
        destroyOwnButtons(rt, self);
        s.done = 2;
        answered = true;
    }
    if (s.done == 2) {
        if (s.scale > 0)
            s.scale -= kScaleStep;
        else
            rt.destroy(self);
    }
    // The reaction comes once, in the step the answer arrived, after the closing has begun.
    if (answered) {
        if (const DialogReaction react = defOf(self).react)
            react(rt, s.result);
    }
}

void draw(engine::Runtime& rt, engine::Instance& self)
{
    const DialogDef& def = defOf(self);
    const auto& s = self.as<DialogState>();
    rt.drawSprite(def.sprite, self.frame, self.x, self.y, s.scale, s.scale);
    if (def.showsIcon)
        rt.drawSprite("spr_ppatch", self.frame, self.x + kIconDx, self.y + kIconDy, s.scale, s.scale);
    engine::DrawState& ds = rt.drawState();
    ds.colour = 16777215;
    ds.font = std::string(def.font);
    ds.halign = engine::HAlign::Centre;
    ds.valign = engine::VAlign::Middle;
    // Four trailing breaks: the centred block ends in four empty lines, lifting the text above the buttons.
    rt.drawText(self.x, self.y, s.msg_txt + "####", s.scale, def.wrapWidth);
    ds.halign = engine::HAlign::Left;
    ds.valign = engine::VAlign::Top;
}

}  // namespace

namespace detail {

void addDialogKinds(engine::KindRegistry& kinds)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<DialogState>(); };
    b->create = create;
    b->step = step;
    b->draw = draw;
    for (const DialogDef& def : dialogTable())
        kinds.add({std::string(def.kind), std::string(def.sprite), b, def, kDialogDepth});
}

}  // namespace detail

}  // namespace frame
