// The rules text of the rules room: it scrolls up until it leaves the room, then a standing copy
// takes its place at the top.
#include <array>
#include <memory>
#include <string_view>

#include "frame/registration.hpp"

namespace frame::detail {

namespace {

struct Line {
    // Distance below the instance's y, so the whole text moves with its instance.
    double offset;
    std::string_view text;
};

// The count is part of the type: a nineteenth line does not compile until 18 is raised, and a
// count set too high would add empty lines at offset 0.
constexpr std::array<Line, 18> kLines{{
    {0, "                               RULES:"},
    {40, "Fill in the empty cells with the given images on the side"},
    {70, "Each row, column and region must contain all the"},
    {100, "images."},
    {130, "No two images in the same row, column or region can"},
    {160, "be the same."},
    {200, "                         HOW TO PLAY:"},
    {240, "Choose the image on the side by touching it and then"},
    {270, "touch the cell you want to fill in."},
    {300, "You can replace a filled cell by simply choosing another "},
    {330, "image and then touch the cell."},
    {360, "You can delete the filled cells by activating the Erase "},
    {390, "button."},
    {420, "Touch the Erase button for activation and touch again for"},
    {450, "deactivation."},
    {480, "Use the check button to see if the cells are filled in "},
    {510, "correctly."},
    {540, "If you want to start over, touch the Restart button."},
}};

// Both kinds draw through this, so the standing copy matches the moving text line for line. At y 0
// the last line is drawn at y 540.
void drawLines(engine::Runtime& rt, engine::Instance& self)
{
    engine::DrawState& ds = rt.drawState();
    ds.colour = 0;
    ds.font = "fnt_rules";
    ds.halign = engine::HAlign::Left;
    ds.valign = engine::VAlign::Top;
    for (const Line& line : kLines)
        rt.drawText(self.x, self.y + line.offset, line.text);
}

}  // namespace

void addScrollKinds(engine::KindRegistry& kinds)
{
    auto moving = std::make_shared<engine::Behaviour>();
    moving->create = [](engine::Runtime&, engine::Instance& self) {
        // Direction 90 is straight up, so x stays as placed and y falls.
        self.direction = 90;
        self.speed = 1.5;
    };
    // When the point passes the top edge the lower lines are still in the room, the last one near
    // y 540. The copy made at y 0 therefore takes over about where the moving text stands.
    moving->outsideRoom = [](engine::Runtime& rt, engine::Instance& self) { rt.setAlarm(self, 0, 1); };
    moving->alarm[0] = [](engine::Runtime& rt, engine::Instance& self) {
        rt.create("obj_scroll1", 50, 0);
        rt.setAlarm(self, 1, 1);
    };
    // The moving text goes one alarm after the copy is made; destroying it first could leave a
    // moment without text.
    moving->alarm[1] = [](engine::Runtime& rt, engine::Instance& self) { rt.destroy(self); };
    moving->draw = drawLines;
    // No picture: the outside test takes the text by its position alone.
    kinds.add({"obj_scroll", "", moving, {}, 0});

    // With no create handler it gets no speed, and with no outside handler or alarms it starts no
    // further copy.
    auto standing = std::make_shared<engine::Behaviour>();
    standing->draw = drawLines;
    kinds.add({"obj_scroll1", "", standing, {}, 0});
}

}  // namespace frame::detail
