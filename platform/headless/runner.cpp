/*
 * Drives an engine::Runtime from a script and turns its state into JSON, with recorders standing
 * in for the outside services. runScript takes one command at a time: input commands collect in a
 * ScriptInput until a step uses them, and a dump takes the events gathered in the shared Recorder
 * since the dump before. Settings writes still kept are settled after the last command and before
 * the final dump, so their outcome can appear in it.
 */
#include "platform/headless/runner.hpp"

#include <cerrno>
#include <cmath>
#include <ostream>
#include <system_error>

#include "platform/headless/recorder.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_input.hpp"
#include "platform/ini_settings.hpp"
#include "platform/shown_word.hpp"

namespace headless {

using nlohmann::json;

namespace {

// Whole values print as integers, as the game holds them; the rest as reals.
json num(double value)
{
    // The bound lies just under 2^53, up to which a double holds every whole number exactly, so
    // the cast loses nothing. 3.0 gives 3, while 2.5 and 1e16 stay reals.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15)
        return static_cast<std::int64_t>(value);
    return value;
}

const char* name(engine::HAlign a)
{
    switch (a) {
    case engine::HAlign::Left:
        return "left";
    case engine::HAlign::Centre:
        return "center";
    case engine::HAlign::Right:
        return "right";
    }
    // Reached only by a value outside the three listed.
    return "left";
}

const char* name(engine::VAlign a)
{
    switch (a) {
    case engine::VAlign::Top:
        return "top";
    case engine::VAlign::Middle:
        return "middle";
    case engine::VAlign::Bottom:
        return "bottom";
    }
    return "top";
}

// Gathers what an instance's state tells about itself into one JSON object. A name given twice
// keeps its last value.
class JsonVars final : public engine::VarSink {
public:
    json vars = json::object();
    void number(std::string_view n, double value) override { vars[std::string(n)] = num(value); }
    void text(std::string_view n, std::string_view value) override { vars[std::string(n)] = value; }
};

json drawCommand(const engine::DrawCommand& command)
{
    if (const auto* s = std::get_if<engine::SpriteCommand>(&command)) {
        json out = {{"sprite", s->sprite}, {"frame", s->frame},        {"x", num(s->x)},
                    {"y", num(s->y)},      {"xscale", num(s->xscale)}, {"yscale", num(s->yscale)}};
        // The part fields are written only for a width of zero or more, so their absence tells a
        // reader that the command has no part.
        if (s->partWidth >= 0) {
            out["partLeft"] = s->partLeft;
            out["partWidth"] = s->partWidth;
        }
        return out;
    }
    // std::get throws when the command holds another type, so a new kind of draw command needs its
    // own branch before this line.
    const auto& t = std::get<engine::TextCommand>(command);
    json out = {{"text", t.text},           {"x", num(t.x)},        {"y", num(t.y)},
                {"colour", t.colour},       {"font", t.font},       {"halign", name(t.halign)},
                {"valign", name(t.valign)}, {"scale", num(t.scale)}};
    if (t.wrapWidth >= 0)
        out["wrap"] = num(t.wrapWidth);
    return out;
}

}  // namespace

json dumpState(const engine::Runtime& runtime, json events)
{
    const engine::Globals& g = runtime.globals();
    const engine::View& v = runtime.view();
    json instances = json::array();
    for (const auto& i : runtime.instances()) {
        // Dead instances are left out, but inactive ones stay in the dump with "active" false.
        if (!i->alive)
            continue;
        const engine::Box box = runtime.shapeOf(*i);
        JsonVars vars;
        if (i->state)
            i->state->describe(vars);
        // A braced list made only of name and value pairs becomes a JSON object and any other list
        // an array, so bbox comes out as four plain numbers.
        instances.push_back({{"id", i->id},
                             {"kind", i->kind->name},
                             {"x", num(i->x)},
                             {"y", num(i->y)},
                             {"frame", num(i->frame)},
                             {"active", i->active},
                             {"bbox", {num(box.left), num(box.top), num(box.right), num(box.bottom)}},
                             {"vars", std::move(vars.vars)}});
    }
    json draw = json::array();
    for (const auto& command : runtime.displayList())
        draw.push_back(drawCommand(command));
    return {{"step", runtime.stepCount()},
            {"room", runtime.room().name},
            {"ended", runtime.ended()},
            {"globals",
             {{"paused", num(g.paused)},
              {"sounds", num(g.sounds)},
              {"success", num(g.success)},
              {"rate", num(g.rate)},
              {"number", num(g.number)}}},
            {"view", {{"x", num(v.x)}, {"y", num(v.y)}, {"w", num(v.w)}, {"h", num(v.h)}}},
            {"instances", std::move(instances)},
            {"draw", std::move(draw)},
            {"events", std::move(events)}};
}

int runScript(const engine::GameContent& game, const RunnerOptions& options, std::istream& scriptStream,
              std::ostream& out, std::ostream& err)
{
    if (game.rooms.size() == 0) {
        err << "the game has no rooms\n";
        return 2;
    }
    // Checked before the store and the runtime exist, so a mistyped room name leaves no trace on
    // disk.
    if (!options.room.empty() && !game.rooms.indexOf(options.room)) {
        err << "unknown room: " << platform::shownWord(options.room) << "\n";
        return 2;
    }

    Recorder recorder;
    RecordingAudio audio(recorder);
    RecordingSystem system(recorder);
    RecordingAnalytics analytics(recorder);
    RecordingSocial social(recorder);
    platform::IniSettingsStore store(options.dataDir.empty() ? platform::defaultDataDir() : options.dataDir);
    store.tellFailuresOnce(err);
    RecordingSettings settings(store, recorder);

    // The runtime gets pointers to the services. They are declared before it and so destroyed
    // after it; keep that order.
    engine::Runtime runtime(game, {&audio, &settings, &system, &analytics, &social});
    runtime.screen().setDisplay(options.displayW, options.displayH);
    // Integer division makes this 33333 microseconds.
    runtime.screen().lastFrameMicros = 1'000'000 / 30;
    runtime.setRoomObserver([&](const std::string& room) { recorder.add({{"room", room}}); });
    runtime.start(options.room);

    ScriptInput input;
    std::string lost;  // why a dump could not be written
    auto printDump = [&] { return writeDump(out, dumpState(runtime, recorder.take()), lost); };
    auto outputLost = [&] {
        err << lost << "\n";
        return 1;
    };
    ScriptReader script(scriptStream);
    while (const auto line = script.next()) {
        // Input is only collected here: after "press 10 20" and "step 3", the press belongs to the
        // first of the three steps.
        if (input.apply(line->command))
            continue;
        if (const auto* s = std::get_if<StepCmd>(&line->command)) {
            // The end is checked before each step, so "step 100" stops at the step that ends the
            // game.
            for (long n = 0; n < s->count && !runtime.ended(); ++n)
                runtime.step(input.next(runtime));
        } else if (const auto* net = std::get_if<NetworkCmd>(&line->command)) {
            system.setNetwork(net->on);
        } else if (std::holds_alternative<DumpCmd>(line->command) && !printDump()) {
            // This return skips the wait below; the store's destructor still tries once to write
            // what was kept.
            return outputLost();
        }
        if (runtime.ended())
            break;
    }
    // What another game kept locked is waited for a while: the final dump tells what became of it.
    settings.storeKeptAtEnd(platform::IniSettingsStore::kEndWait);
    // A script that runs out before the game ends gets no extra dump, so events since its last
    // dump are not printed.
    if (runtime.ended()) {
        if (!printDump())
            return outputLost();
    } else if (const auto& error = script.error()) {
        err << "line " << error->line << ": " << error->message << "\n";
        return 2;
    }
    return 0;
}

bool writeDump(std::ostream& out, const json& dump, std::string& why)
{
    // Each dump goes out at once: a tool streaming the script may wait for it before it writes on.
    errno = 0;
    // The flush pushes buffered text out, so a full disk shows in the stream state tested next.
    // Clearing errno first keeps an older error out of the reason.
    out << dump.dump() << "\n" << std::flush;
    if (out)
        return true;
    why = "cannot write a dump";
    if (errno != 0)
        why += " (" + std::generic_category().message(errno) + ")";
    return false;
}

}  // namespace headless
