/*
 * Checks the run's options, opens one Session and drives it through one of two loops. Both loops
 * pump events, step the game and then render, in that order. One takes its input from a script,
 * runs without pacing and finishes with a picture of the last frame; the other takes the player's
 * input at a fixed rate. Bad options and a session that does not open return before either loop
 * starts.
 */
#include "platform/sdl/front_end.hpp"

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/headless/runner.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_input.hpp"
#include "platform/sdl/session.hpp"
#include "platform/shown_word.hpp"

namespace sdlfront {

namespace {

using Clock = std::chrono::steady_clock;
// Integer division gives 33,333 microseconds, so 30 steps take 999,990, just under a second.
constexpr auto kStep = std::chrono::microseconds(1'000'000 / 30);

int playScript(Session& session, std::istream& scriptStream, const std::string& screenshot)
{
    engine::Runtime& rt = session.runtime();
    headless::ScriptInput input;
    headless::ScriptReader script(scriptStream);
    while (const auto line = script.next()) {
        // An input command only feeds what input.next() gives later; the game advances in a
        // StepCmd alone.
        if (input.apply(line->command))
            continue;
        if (const auto* s = std::get_if<headless::StepCmd>(&line->command)) {
            for (long n = 0; n < s->count && !rt.ended(); ++n) {
                // This break leaves the inner loop only; the test of closed() below is what ends
                // the script.
                if (!session.pumpEvents(false))
                    break;
                session.step(input.next(rt));
                session.render();
            }
        } else if (const auto* net = std::get_if<headless::NetworkCmd>(&line->command)) {
            session.system().setNetwork(net->on);
        } else if (std::holds_alternative<headless::DumpCmd>(line->command)) {
            std::string lost;
            if (!headless::writeDump(std::cout, headless::dumpState(rt, nlohmann::json::array()), lost)) {
                std::cerr << "animal-sudoku: " << lost << "\n";
                return 1;
            }
        }
        if (rt.ended() || session.closed())
            break;
    }
    // The loop ends the same way at the script's end and at a bad line, so the error is looked at
    // here. It no longer counts once the game has ended or the window has closed.
    if (const auto& error = script.error(); error && !rt.ended() && !session.closed()) {
        std::cerr << "line " << error->line << ": " << error->message << "\n";
        return 2;
    }
    if (session.closed())
        session.windowClosed();
    std::string error;
    if (!session.renderToPng(screenshot, error)) {
        std::cerr << "animal-sudoku: " << error << "\n";
        return 1;
    }
    return 0;
}

int play(Session& session)
{
    engine::Runtime& rt = session.runtime();
    auto due = Clock::now();
    while (!rt.ended()) {
        if (!session.pumpEvents()) {
            session.windowClosed();
            break;
        }
        session.step(session.takeInput());
        session.render();
        // Counting from the last deadline instead of from now makes up for a late step: 100 ms
        // behind, about three steps run without a sleep. More than 166,665 microseconds behind,
        // the schedule restarts from now.
        due += kStep;
        const auto now = Clock::now();
        if (due > now)
            std::this_thread::sleep_until(due);
        else if (now - due > 5 * kStep)
            due = now;  // far behind (e.g. the window was dragged): drop the lost steps
    }
    return 0;
}

}  // namespace

int run(const engine::GameContent& game, const RunOptions& options)
{
    if (game.rooms.size() == 0) {
        std::cerr << "animal-sudoku: the game has no rooms\n";
        return 2;
    }
    if (!options.room.empty() && !game.rooms.indexOf(options.room)) {
        std::cerr << "animal-sudoku: unknown room: " << platform::shownWord(options.room) << "\n";
        return 2;
    }
    const bool scripted = !options.screenshot.empty();
    std::unique_ptr<std::istream> script;
    if (scripted) {
        std::string why = "no script given";
        if (!options.script.empty())
            script = headless::openScript(options.script, why);
        if (!script) {
            std::cerr << "animal-sudoku: cannot read script " << platform::shownPath(options.script) << ": " << why
                      << "\n";
            return 2;
        }
    }

    Session session(game, options, std::cerr);
    std::string error;
    if (!session.open(error)) {
        std::cerr << "animal-sudoku: " << error << "\n";
        return 1;
    }
    const int code = scripted ? playScript(session, *script, options.screenshot) : play(session);
    // Reached from both loops, also when the script gave 1 or 2.
    session.storeKeptRecords();
    return code;
}

}  // namespace sdlfront
