// The level controller: level record, level timer, win test, win and drawing.
#include "levelkit/controller.hpp"

#include <cmath>
#include <string>

#include "engine/runtime.hpp"
#include "levelkit/bound_level.hpp"
#include "levelkit/level_record.hpp"
#include "levelkit/level_texts.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

namespace {

constexpr int kWinAlarm = 0;
constexpr int kSecondsAlarm = 1;
constexpr int kMinuteAlarm = 2;
constexpr int kHourAlarm = 3;
constexpr int kSecond = 30;
constexpr int kMinute = 1800;
constexpr int kHour = 108000;
constexpr int kWinDelay = 10;

const BoundLevel& levelOf(const engine::Instance& self) { return *self.kind->dataAs<LevelRole>().level; }

std::string clock(double h, double m, double s) { return wholeText(h) + ":" + wholeText(m) + ":" + wholeText(s); }

bool timerStands(const engine::Runtime& rt) { return rt.globals().paused != 0 || rt.exists(kWinDialog); }

// The minutes go up exactly when the seconds wrap and the hours when the minutes wrap, so no
// pause can lose or double a minute. (Separate minute and hour alarms would drift from the
// seconds across a pause.)
void secondsTick(engine::Runtime& rt, engine::Instance& self)
{
    auto& s = self.as<ControllerState>();
    s.timer1 += 1;
    rt.setAlarm(self, kSecondsAlarm, kSecond);
    if (s.timer1 < 60)
        return;
    s.timer1 = 0;
    s.timer2 += 1;
    if (s.timer2 < 60)
        return;
    s.timer2 = 0;
    s.timer3 += 1;
}

void create(engine::Runtime& rt, engine::Instance& self)
{
    const BoundLevel& level = levelOf(self);
    auto& s = self.as<ControllerState>();
    s.varInst = 0;
    const LevelRecord record = readLevelRecord(rt.settings(), level.def.settingsFile);
    s.timerh = record.timerh;
    s.timerm = record.timerm;
    s.timers = record.timers;
    s.done = record.done;
    s.timer1 = 0;
    rt.setAlarm(self, kSecondsAlarm, kSecond);
    s.timer2 = 0;
    // Kept as the level asks; the minutes and hours are carried by the seconds tick, so these
    // alarms have no handler and change nothing.
    if (level.ticksArmedAtCreation)
        rt.setAlarm(self, kMinuteAlarm, kMinute);
    s.timer3 = 0;
    if (level.ticksArmedAtCreation)
        rt.setAlarm(self, kHourAlarm, kHour);
}

void secondsAlarm(engine::Runtime& rt, engine::Instance& self)
{
    // A tick while paused or won arms nothing: the resume restarts the timer.
    if (timerStands(rt))
        return;
    secondsTick(rt, self);
}

void winAlarm(engine::Runtime& rt, engine::Instance& self)
{
    const BoundLevel& level = levelOf(self);
    auto& s = self.as<ControllerState>();
    rt.create(kWinDialog, rt.room().width / 2.0, rt.room().height / 2.0);
    s.done = 1;
    s.timers = s.timer1;
    s.timerm = s.timer2;
    s.timerh = s.timer3;
    // Kept on disk at once: a closed window or a killed app would otherwise lose the win.
    rt.globals().success = addWin(rt.settings(), rt.globals().success);
    writeLevelRecord(rt.settings(), level.def.settingsFile, {s.timerh, s.timerm, s.timers, s.done});
}

// No pause test: a level completed while paused is won.
void winTest(engine::Runtime& rt, engine::Instance& self)
{
    auto& s = self.as<ControllerState>();
    if (s.varInst == 1)
        return;
    const BoundLevel& level = levelOf(self);
    rt.globals().number = rt.count(level.def.emptyCell);
    bool all = true;
    for (const CellToFill& cell : level.cellsToFill)
        if (!rt.instanceAt(level.slot(cell.slot).placedAnimal, cell.x, cell.y)) {
            all = false;
            break;
        }
    if (rt.globals().number == 0 && all) {
        rt.setAlarm(self, kWinAlarm, kWinDelay);
        s.varInst = 1;
    }
}

void draw(engine::Runtime& rt, engine::Instance& self)
{
    const BoundLevel& level = levelOf(self);
    const auto& s = self.as<ControllerState>();
    rt.drawSprite(kRegionsSprite, 0, kRegionsAt.x, kRegionsAt.y);
    engine::DrawState& ds = rt.drawState();
    ds.halign = engine::HAlign::Left;
    ds.valign = engine::VAlign::Top;
    ds.font = std::string(kNamesFont);
    ds.colour = level.def.namesColour;
    for (int row = 0; row < 4; ++row)
        rt.drawText(nameAt(row).x, nameAt(row).y, level.slot(level.nameOrder[static_cast<std::size_t>(row)]).drawnName);
    ds.colour = level.def.timerColour;
    rt.drawText(kTimerAt.x, kTimerAt.y, "time: " + clock(s.timer3, s.timer2, s.timer1));
    if (s.done == 1) {
        rt.drawSprite(kDoneBoardSprite, 0, kDoneBoardAt.x, kDoneBoardAt.y);
        ds.colour = kRed;
        ds.font = std::string(kNamesFont);
        rt.drawText(kDoneAt.x, kDoneAt.y, "done in:" + clock(s.timerh, s.timerm, s.timers));
    }
}

}  // namespace

void ControllerState::describe(engine::VarSink& out) const
{
    out.number("varInst", varInst);
    out.number("timerh", timerh);
    out.number("timerm", timerm);
    out.number("timers", timers);
    out.number("done", done);
    out.number("timer1", timer1);
    out.number("timer2", timer2);
    out.number("timer3", timer3);
}

void resumeController(engine::Runtime& rt, engine::Instance& controller)
{
    if (rt.exists(kWinDialog))
        return;
    secondsTick(rt, controller);
}

std::shared_ptr<const engine::Behaviour> controllerBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<ControllerState>(); };
    b->create = create;
    b->alarm[kWinAlarm] = winAlarm;
    b->alarm[kSecondsAlarm] = secondsAlarm;
    b->step = winTest;
    b->draw = draw;
    return b;
}

}  // namespace levelkit
