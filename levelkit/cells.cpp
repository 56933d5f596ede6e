// The cells of the grid: the empty cell, the placed animals and the cells given in advance.
#include <string>

#include "engine/runtime.hpp"
#include "levelkit/bound_level.hpp"
#include "levelkit/level_room.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

namespace {

// Takes the current choice, if any: the cell becomes that slot's animal and the choice is used up.
void takeChoice(engine::Runtime& rt, engine::Instance& self, const BoundLevel& level)
{
    for (int n = 1; n <= 4; ++n) {
        const SlotRow& slot = level.slot(n);
        if (rt.exists(slot.selectionMarker)) {
            rt.changeKind(self, slot.placedAnimal);
            rt.destroyAll(slot.selectionMarker);
        }
    }
}

// No pause test and no erase test.
void emptyPress(engine::Runtime& rt, engine::Instance& self)
{
    takeChoice(rt, self, *self.kind->dataAs<LevelRole>().level);
}

// No pause test: in erase mode a choice is used up on the way to the empty cell.
void placedPress(engine::Runtime& rt, engine::Instance& self)
{
    const BoundLevel& level = *self.kind->dataAs<LevelRole>().level;
    takeChoice(rt, self, level);
    if (rt.exists(kEraseIndicator))
        rt.changeKind(self, level.def.emptyCell);
}

// The first animal of the slot to step after a check request marks them all and removes it.
void placedStep(engine::Runtime& rt, engine::Instance& self)
{
    const LevelRole& role = self.kind->dataAs<LevelRole>();
    const std::string_view marker = kCheckMarkers[static_cast<std::size_t>(role.slot - 1)];
    if (!rt.exists(marker))
        return;
    const BoundLevel& level = *role.level;
    const std::string& kind = level.slot(role.slot).placedAnimal;
    for (const CellToFill& cell : level.cellsToFill)
        if (engine::Instance* animal = rt.instanceAt(kind, cell.x, cell.y))
            animal->frame = cell.slot == role.slot ? level.rightFrame(role.slot, cell.x, cell.y) : kFrameWrong;
    rt.destroyAll(marker);
}

struct GivenState : engine::RoleState {
    std::string sprite;
    void describe(engine::VarSink& out) const override { out.text("sprite", sprite); }
};

// Finds what to show from the room's level and its own cell point; shows nothing elsewhere.
void givenCreate(engine::Runtime& rt, engine::Instance& self)
{
    const LevelDefinition* level = levelOfRoom(rt.room());
    if (!level)
        return;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (cellPoint(col) == self.x && cellPoint(row) == self.y && !level->grid[row][col].toFill)
                self.as<GivenState>().sprite = level->slot(level->grid[row][col].slot).picture();
}

void givenDraw(engine::Runtime& rt, engine::Instance& self)
{
    rt.drawSprite(self.as<GivenState>().sprite, kFrameGiven, self.x, self.y);
}

}  // namespace

std::shared_ptr<const engine::Behaviour> emptyCellBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->leftPress = emptyPress;
    return b;
}

std::shared_ptr<const engine::Behaviour> placedAnimalBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->step = placedStep;
    b->leftPress = placedPress;
    return b;
}

std::shared_ptr<const engine::Behaviour> givenCellBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<GivenState>(); };
    b->create = givenCreate;
    b->draw = givenDraw;
    return b;
}

}  // namespace levelkit
