// animal-sudoku: the game in a window, or headless for scripts and tests.
#include <charconv>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue_check.hpp"
#include "app/front_end.hpp"
#include "app/game_content.hpp"
#include "levels/levels.hpp"
#include "platform/headless/runner.hpp"
#include "platform/headless/script.hpp"
#include "platform/shown_word.hpp"

#ifndef ANIMAL_SUDOKU_VERSION
// Used when the build does not define a version itself; --version prints it.
#define ANIMAL_SUDOKU_VERSION "0.0.0"
#endif

namespace {

// A raw string, so --help prints the line breaks and columns exactly as they stand here. Option
// names, defaults and limits are written out by hand: a change in the parsing below or in
// app::Options needs the same change here.
constexpr const char* kUsage = R"(Usage: animal-sudoku [options]

Plays Animal Sudoku in a window. With --headless it runs without a window, reads a script and
prints the game's state as JSON lines.

Options:
  --headless          run without a window (needs --script)
  --script FILE       script to run, or - for standard input
  --display WxH       display size in pixels (default: the desktop's; 1024x576 headless)
  --data-dir DIR      folder of the settings files (default: $XDG_DATA_HOME/animal-sudoku)
  --room NAME         start in this room instead of the first
  --asset-dir DIR     folder of the pictures, sounds and fonts (default: share/animal-sudoku beside
                      the binary's bin/ folder, or the source tree's assets in the build folder)
  --screenshot FILE   with --script and without --headless: run the script in the window
                      renderer and write the last frame as PNG
  --help              show this text
  --version           show the version

Script lines:
  step [N]            advance N steps (default 1, at most 100000000)
  press X Y           left press at room point (X, Y) in the next step
  release X Y         left release at room point (X, Y) in the next step
  touch I X Y         touch I (0 or 1) held at raw screen point (X, Y) from the next step on
  lift I              touch I lifted
  wheel up|down       one wheel step
  key back            the back key pressed in the next step
  network on|off      what "network connected" answers
  dump                print the state after the last step as one JSON line
)";

// True only when the whole text is two numbers around an 'x', each from 1 to 16384. w and h are
// written as each number is read, so they may have changed even when the answer is false; the
// caller then ends the program.
bool parseSize(std::string_view text, int& w, int& h)
{
    // Splits at the first 'x': in "1024x576" it is at index 4, so w comes from characters 0 to 3
    // and h from 5 to 7.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // from_chars stops quietly at the first character it cannot use, so both end pointers are
    // compared too: "1024x576px" and "10x20x30" are refused for what is left over, "1024x" for
    // having no second number.
    return a.ec == std::errc() && a.ptr == text.data() + x && b.ec == std::errc() &&
           b.ptr == text.data() + text.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Returns the exit code so that main can report and leave in one statement. Code 2 stands for a
// bad command line or an unreadable script, 1 for faults in the levels.
int usageError(const std::string& message)
{
    std::cerr << "animal-sudoku: " << message << "\nTry 'animal-sudoku --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Every write is checked: one past the file-size limit must fail (EFBIG) like any other, not kill the game.
    std::signal(SIGXFSZ, SIG_IGN);
    app::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Captures i by reference and moves it on, so the loop does not read the value as an
        // option. Whatever comes next is taken, even a word starting with dashes: "--script
        // --headless" names a script called "--headless".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string(argv[++i]);
        };
        // Acts as soon as it is reached, so a bad option earlier on the line is reported instead
        // of the help.
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "animal-sudoku " << ANIMAL_SUDOKU_VERSION << "\n";
            return 0;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        // All options without a value are dealt with above, so the value is fetched before the
        // name is looked up. An unknown word at the end of the line therefore gets the "needs a
        // value or is unknown" message, and one with something after it gets "unknown option".
        auto v = value();
        if (!v)
            return usageError(platform::shownWord(std::string(arg)) + " needs a value or is unknown");
        if (arg == "--script")
            options.script = *v;
        else if (arg == "--display") {
            if (!parseSize(*v, options.displayW, options.displayH))
                return usageError("--display takes WxH, e.g. 1024x576");
            options.displaySet = true;
        } else if (arg == "--data-dir")
            options.dataDir = *v;
        else if (arg == "--room")
            options.room = *v;
        else if (arg == "--asset-dir")
            options.assetDir = *v;
        else if (arg == "--screenshot")
            options.screenshot = *v;
        else
            return usageError("unknown option " + platform::shownWord(std::string(arg)));
    }

    // A fault in the levels' data stops the game here, in every build, before any window opens.
    if (!app::checkCatalogue(levels::allLevels(), std::cerr))
        return 1;
    // Both front ends take this by reference, so it has to live until they return.
    const engine::GameContent game = app::buildGame();

    if (options.headless) {
        if (options.script.empty())
            return usageError("--headless needs --script FILE (or -)");
        headless::RunnerOptions runner;
        // Without --display the runner keeps its own default size, not the one in app::Options.
        if (options.displaySet) {
            runner.displayW = options.displayW;
            runner.displayH = options.displayH;
        }
        runner.dataDir = options.dataDir;
        runner.room = options.room;
        std::string why;
        const auto script = headless::openScript(options.script, why);
        if (!script) {
            std::cerr << "animal-sudoku: cannot read script " << platform::shownPath(options.script) << ": " << why
                      << "\n";
            return 2;
        }
        // State lines go to standard output and messages to standard error, so a caller can read
        // the JSON alone.
        return headless::runScript(game, runner, *script, std::cout, std::cerr);
    }
    // Only this direction is refused: a script without a screenshot still goes on to the window.
    if (!options.screenshot.empty() && options.script.empty())
        return usageError("--screenshot needs --script FILE");
    return app::runWindow(game, options);
}
