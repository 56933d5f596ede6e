// Start-up of the game against a bare SDL program, from exec to the end of the first SDL_RenderPresent,
// run in turn (bare, game[, base], bare, game[, base] ...) so that a machine shared with other work
// weighs on both alike: only the paired ratios count. Both run under SDL's offscreen driver (dummy
// audio) at 1024x576; a preloaded probe stamps every present. Also printed: peak RSS, the time from the
// last present to the process's end (the exit), and with --frames the median time between presents of
// a longer script (the cost of one frame).
//
//   startup_bench [--pairs N] [--frames N] [--quit N] [--game BINARY] [--base BINARY] [--room NAME]...
//
// --base runs a second build of the game beside the first (e.g. one from before a change), paired alike.
// --quit N times the quit instead: each program runs as a player runs it, until its Nth present, when it is
// sent SIGTERM (SDL hands it over as the quit event, as closing the window does); the time runs from the
// SDL_PollEvent that hands the program that event to the process reaped. Set SDL_VIDEODRIVER=x11 (under
// Xvfb, say) to time it in a real window.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double firstMs = 0;  // exec to the end of the first present
    double exitMs = 0;   // the end of the last present to the process reaped
    double frameMs = 0;  // median time between presents
    double quitMs = 0;   // with quitAfter: the quit event handed over to the process reaped
    double peakMb = 0;
};

std::int64_t nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs argv with the probe preloaded, sent SIGTERM after its quitAfter-th present when quitAfter > 0;
// nullopt (with the reason on stderr) when it fails.
std::optional<Run> runOnce(const std::vector<std::string>& argv, int quitAfter = 0)
{
    int fds[2], quitFds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    if (pipe(quitFds) != 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(quitFds[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "ANIMAL_SUDOKU_PRESENT_FD=", 25) != 0 &&
            std::strncmp(*e, "ANIMAL_SUDOKU_QUIT_FD=", 22) != 0)
            env.emplace_back(*e);
    env.push_back(std::string("LD_PRELOAD=") + STARTUP_PROBE);
    env.push_back("ANIMAL_SUDOKU_PRESENT_FD=" + std::to_string(fds[1]));
    env.push_back("ANIMAL_SUDOKU_QUIT_FD=" + std::to_string(quitFds[1]));
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const std::int64_t start = nowNs();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    close(quitFds[1]);
    if (spawned != 0) {
        std::cerr << "startup_bench: cannot run " << argv[0] << ": " << std::strerror(spawned) << "\n";
        close(fds[0]);
        close(quitFds[0]);
        return std::nullopt;
    }
    // A run presents a few frames (or --frames of them): their stamps wait in the pipe until the end. One the
    // bench quits is read as it presents.
    std::vector<std::int64_t> stamps;
    std::int64_t stamp;
    while (read(fds[0], &stamp, sizeof stamp) == sizeof stamp) {
        stamps.push_back(stamp);
        if (quitAfter > 0 && stamps.size() == static_cast<std::size_t>(quitAfter))
            kill(pid, SIGTERM);
    }
    close(fds[0]);
    std::int64_t quitSeen = 0;
    if (read(quitFds[0], &stamp, sizeof stamp) == sizeof stamp)
        quitSeen = stamp;
    close(quitFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::int64_t end = nowNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || stamps.empty() || (quitAfter > 0 && quitSeen == 0)) {
        std::cerr << "startup_bench: " << argv[0] << " failed (status " << status << ", " << stamps.size()
                  << " presents)\n";
        return std::nullopt;
    }
    Run run;
    run.firstMs = (stamps.front() - start) / 1e6;
    run.exitMs = (end - stamps.back()) / 1e6;
    run.peakMb = usage.ru_maxrss / 1024.0;
    run.quitMs = quitSeen ? (end - quitSeen) / 1e6 : 0;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < stamps.size(); ++i)
        gaps.push_back((stamps[i] - stamps[i - 1]) / 1e6);
    run.frameMs = median(gaps);
    return run;
}

struct Program {
    std::string label;
    std::vector<Run> runs;
};

// "median m (low–high)" of the pairwise ratios a[i] / b[i].
std::string ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (b[i] > 0)
            r.push_back(a[i] / b[i]);
    if (r.empty())
        return "-";
    std::sort(r.begin(), r.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.2f (%.2f-%.2f, middle half %.2f-%.2f)", median(r), r.front(), r.back(),
                  r[r.size() / 4], r[(r.size() * 3) / 4 - (r.size() >= 4 ? 1 : 0)]);
    return text;
}

template <typename F>
std::vector<double> field(const Program& p, F get)
{
    std::vector<double> v;
    for (const Run& r : p.runs)
        v.push_back(get(r));
    return v;
}

int usage()
{
    std::cerr << "usage: startup_bench [--pairs N] [--frames N] [--quit N] [--game BINARY] [--base BINARY] "
                 "[--room NAME]...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int pairs = 12, frames = 0, quitAfter = 0;
    std::string game = STARTUP_GAME, base;
    std::vector<std::string> rooms;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (arg == "--pairs")
            pairs = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--frames")
            frames = std::max(0, std::atoi(value.c_str()));
        else if (arg == "--quit")
            quitAfter = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--game")
            game = value;
        else if (arg == "--base")
            base = value;
        else if (arg == "--room")
            rooms.push_back(value);
        else
            return usage();
    }
    if (rooms.empty())  // the title and one level of each group
        rooms = {"rm_1_Title", "rm_2x2_12_AsianDesert", "rm_2x2_8_AfricanDesert", "rm_2x2_10_NorthAmericanDesert",
                 "rm_2x2_8_PacificOcean"};
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const fs::path work = fs::temp_directory_path() / ("startup_bench." + std::to_string(getpid()));
    fs::create_directories(work / "data");
    const fs::path shot = work / "shot.png";
    auto script = [&](int steps) {
        const fs::path file = work / ("steps" + std::to_string(steps) + ".txt");
        std::ofstream(file) << "step " << steps << "\n";
        return file.string();
    };
    auto gameArgs = [&](const std::string& binary, const std::string& room, int steps) {
        return std::vector<std::string>{binary,      "--script", script(steps), "--screenshot",           shot.string(),
                                        "--display", "1024x576", "--data-dir",  (work / "data").string(), "--room",
                                        room};
    };

    int failed = 0;
    if (quitAfter > 0) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        std::printf("quit to the process gone, %d pairs per room (%s, 1024x576, quit after %d presents)\n", pairs,
                    driver ? driver : "", quitAfter);
        auto playArgs = [&](const std::string& binary, const std::string& room) {
            return std::vector<std::string>{binary,   "--display", "1024x576", "--data-dir", (work / "data").string(),
                                            "--room", room};
        };
        for (const std::string& room : rooms) {
            std::vector<double> bare, ours, before;
            for (int i = -1; i < pairs; ++i) {
                auto a = runOnce({STARTUP_BARE, "--until-quit"}, quitAfter);
                auto b = runOnce(playArgs(game, room), quitAfter);
                std::optional<Run> c;
                if (!base.empty())
                    c = runOnce(playArgs(base, room), quitAfter);
                if (!a || !b || (!base.empty() && !c)) {
                    ++failed;
                    continue;
                }
                if (i < 0)
                    continue;
                bare.push_back(a->quitMs);
                ours.push_back(b->quitMs);
                if (c)
                    before.push_back(c->quitMs);
            }
            // The median of the paired differences: each pair ran under the same load.
            auto over = [&](const std::vector<double>& v) {
                std::vector<double> d;
                for (std::size_t k = 0; k < v.size() && k < bare.size(); ++k)
                    d.push_back(v[k] - bare[k]);
                return median(d);
            };
            std::printf("\n%s\n  bare %6.1f ms\n  game %6.1f ms   (%+.1f ms on bare's)\n", room.c_str(), median(bare),
                        median(ours), over(ours));
            if (!before.empty())
                std::printf("  base %6.1f ms   (%+.1f ms on bare's)\n", median(before), over(before));
        }
        fs::remove_all(work);
        return failed ? 1 : 0;
    }
    std::printf("exec to the end of the first present, %d pairs per room (offscreen, 1024x576)\n", pairs);
    for (const std::string& room : rooms) {
        Program bare{"bare", {}}, ours{"game", {}}, before{"base", {}};
        for (int i = -1; i < pairs; ++i) {  // the first round only pages the files in
            auto a = runOnce({STARTUP_BARE});
            auto b = runOnce(gameArgs(game, room, 1));
            std::optional<Run> c;
            if (!base.empty())
                c = runOnce(gameArgs(base, room, 1));
            if (!a || !b || (!base.empty() && !c)) {
                ++failed;
                continue;
            }
            if (i < 0)
                continue;
            bare.runs.push_back(*a);
            ours.runs.push_back(*b);
            if (c)
                before.runs.push_back(*c);
        }
        if (ours.runs.empty())
            continue;
        const auto first = [](const Run& r) { return r.firstMs; };
        const auto exit = [](const Run& r) { return r.exitMs; };
        const auto peak = [](const Run& r) { return r.peakMb; };
        std::printf("\n%s\n", room.c_str());
        for (const Program* p : {&bare, &ours, &before}) {
            if (p->runs.empty())
                continue;
            std::printf("  %-4s first present %7.1f ms   exit %6.1f ms   peak RSS %6.1f MB", p->label.c_str(),
                        median(field(*p, first)), median(field(*p, exit)), median(field(*p, peak)));
            if (p != &bare)
                std::printf("   (exit %+.1f ms on bare's)", median(field(*p, exit)) - median(field(bare, exit)));
            std::printf("\n");
        }
        std::printf("  game / bare, first present: %s\n", ratios(field(ours, first), field(bare, first)).c_str());
        std::printf("  game / bare, peak RSS:      %s\n", ratios(field(ours, peak), field(bare, peak)).c_str());
        if (!before.runs.empty()) {
            std::printf("  base / bare, first present: %s\n", ratios(field(before, first), field(bare, first)).c_str());
            std::printf("  base / bare, peak RSS:      %s\n", ratios(field(before, peak), field(bare, peak)).c_str());
        }
    }

    if (frames > 0) {
        // One frame's cost in a longer script, the build against the base (when given), paired alike.
        std::printf("\nmedian time between presents over %d steps\n", frames);
        for (const std::string& room : rooms) {
            std::vector<double> a, b;
            for (int i = 0; i < std::max(3, pairs / 2); ++i) {
                auto x = runOnce(gameArgs(game, room, frames));
                std::optional<Run> y;
                if (!base.empty())
                    y = runOnce(gameArgs(base, room, frames));
                if (!x || (!base.empty() && !y)) {
                    ++failed;
                    continue;
                }
                a.push_back(x->frameMs);
                if (y)
                    b.push_back(y->frameMs);
            }
            std::printf("  %-32s game %.3f ms", room.c_str(), median(a));
            if (!b.empty())
                std::printf("   base %.3f ms   game / base %s", median(b), ratios(a, b).c_str());
            std::printf("\n");
        }
    }
    fs::remove_all(work);
    if (failed)
        std::fprintf(stderr, "startup_bench: %d runs failed\n", failed);
    return failed ? 1 : 0;
}
