// Choosing an animal: the palette tiles and their selection markers.
#include "engine/runtime.hpp"
#include "levelkit/bound_level.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

namespace {

void tilePress(engine::Runtime& rt, engine::Instance& self)
{
    const LevelRole& role = self.kind->dataAs<LevelRole>();
    const BoundLevel& level = *role.level;
    const TilePause pause = level.pauseOfTile(role.slot);
    const bool paused = rt.globals().paused != 0;
    // Only Blocks ends the press here. The other pause kinds let a paused press go on and change
    // the selection.
    if (paused && pause == TilePause::Blocks)
        return;
    // With SoundOnly, a paused press skips the sound but still places the marker below.
    if (rt.globals().sounds == 1 && !(paused && pause == TilePause::SoundOnly))
        rt.audio().play(level.slot(role.slot).sound, 2, false);
    rt.create(level.slot(role.slot).selectionMarker, self.x, self.y);
    // Leaves the markers of one slot only, so one animal is selected at a time: a press on tile 2
    // destroys the markers of slots 1, 3 and 4.
    for (int other = 1; other <= 4; ++other)
        if (other != role.slot)
            rt.destroyAll(level.slot(other).selectionMarker);
}

}  // namespace

std::shared_ptr<const engine::Behaviour> paletteTileBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->leftPress = tilePress;
    return b;
}

std::shared_ptr<const engine::Behaviour> selectionMarkerBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->create = engine::showingFrame(kFrameSelected);
    return b;
}

}  // namespace levelkit
