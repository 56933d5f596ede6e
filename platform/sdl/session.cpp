#include "platform/sdl/session.hpp"

#include <iostream>
#include <ostream>
#include <thread>

#include "platform/regular_file.hpp"
#include "platform/sdl/asset_dir.hpp"
#include "platform/sdl/png_codec.hpp"

namespace sdlfront {

namespace {
constexpr std::int64_t kStepMicros = 1'000'000 / 30;
// Threads that decode the first room's pictures and open the fonts while the renderer comes up. More
// would only compete with the renderer's own start for the processor.
constexpr unsigned kPreloadThreads = 2;
// The renderer left to the exit, held so that it stays reachable to a leak check.
Renderer* volatile leftToExit = nullptr;
}  // namespace

void SdlSystem::openUrl(std::string_view url)
{
    if (!openLinks_) {
        log_ << "animal-sudoku: link " << url << " (not opened in a scripted run)\n";
        return;
    }
    // SDL hands the link to the desktop's opener directly, without a shell.
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        log_ << "animal-sudoku: cannot open " << url << " (" << SDL_GetError() << ")\n";
}

bool SdlSystem::networkConnected() const
{
    if (forced_)
        return *forced_;
    return network_ ? network_() : true;
}

Session::Session(const engine::GameContent& game, const RunOptions& options, std::ostream& warn)
    : game_(game), options_(options), warn_(warn)
{
}

Session::~Session()
{
    // What the game keeps goes first: the runtime's last writes, then the settings store, which is done with
    // its files once it is gone. Only then may the rest be left to the process's exit.
    runtime_.reset();
    settings_.reset();
    if (options_.endsProcess) {
        leaveToExit();
        return;
    }
    renderer_.reset();
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    audio_.reset();
    if (ttf_)
        TTF_Quit();
    if (sdl_)
        SDL_Quit();
}

void Session::leaveToExit()
{
    warn_.flush();
    std::cout.flush();
    // Destroying the renderer alone takes some 10-20 ms in a window (its textures, the GL context); the exit
    // frees all of it, the audio device, the fonts, the window and SDL at once, and the display server drops
    // the window with the connection.
    leftToExit = renderer_.release();
    if (audio_)
        audio_->leaveDeviceToExit();
    audio_.reset();
}

bool Session::open(std::string& error)
{
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // Where the system can turn the screen, it keeps it in landscape, as the game lays itself out.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdl_ = true;

    int displayW = options_.displayW, displayH = options_.displayH;
    if (!options_.displaySet) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            displayW = mode.w;
            displayH = mode.h;
        } else {
            warn_ << "animal-sudoku: display size unknown (" << SDL_GetError() << "); taking 1024x576\n";
            displayW = 1024;
            displayH = 576;
        }
    }

    // The audio device opens after the first frame is shown (see presented()); the first steps' sounds wait.
    // The manifest it plays from is read on a preload thread and comes before that.
    audio_ = std::make_unique<MixerAudio>(manifest_, warn_, MixerAudio::Device::Later);
    system_ = std::make_unique<SdlSystem>(options_.networkConnected, options_.screenshot.empty(), warn_);
    settings_ = std::make_unique<platform::IniSettingsStore>(options_.dataDir.empty() ? platform::defaultDataDir()
                                                                                      : options_.dataDir);
    settings_->tellFailuresOnce(warn_);  // the player sees nothing; standard error says it once
    engine::Services services{audio_.get(), settings_.get(), system_.get(),
                              options_.analytics ? options_.analytics : &noAnalytics_,
                              options_.social ? options_.social : &noSocial_};
    runtime_ = std::make_unique<engine::Runtime>(game_, services);
    runtime_->screen().setDisplay(displayW, displayH);
    runtime_->screen().lastFrameMicros = kStepMicros;
    try {
        runtime_->start(options_.room);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }

    // Read the manifest, decode the first room's pictures (its background and those of the instances it started
    // with, its placements' and what their start made) and open the fonts on other threads while the window and
    // its renderer come up, which takes the longest part of the start.
    ttf_ = TTF_Init() == 0;
    std::vector<std::string> first;
    const engine::RoomDef& room = runtime_->room();
    if (!room.background.empty())
        first.push_back(room.background);
    for (const auto& instance : runtime_->instances())
        if (!instance->kind->sprite.empty())
            first.push_back(instance->kind->sprite);
    Preloader preloader(findAssetDir(options_.assetDir), std::move(first), kPreloadThreads);

    const engine::Screen& screen = runtime_->screen();
    appliedW_ = screen.windowW;
    appliedH_ = screen.windowH;
    window_ = SDL_CreateWindow("Animal Sudoku", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, appliedW_),
                               std::max(1, appliedH_), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    manifest_ = preloader.takeManifest(warn_);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, manifest_, game_.sprites, warn_);
    renderer_->adopt(preloader.take());
    return true;
}

bool Session::pumpEvents(bool takeInput)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed_ = true;
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            mapper_.releaseAll();
        } else if (takeInput) {
            mapper_.handle(e);
        }
    }
    return !closed_;
}

engine::StepInput Session::takeInput()
{
    int w = 0, h = 0;
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    return mapper_.take(*runtime_, w, h);
}

void Session::step(const engine::StepInput& input)
{
    const auto now = std::chrono::steady_clock::now();
    if (lastStep_)
        runtime_->screen().lastFrameMicros =
            std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(now - *lastStep_).count());
    lastStep_ = now;
    runtime_->step(input);
    const engine::Screen& screen = runtime_->screen();
    if (window_ && (screen.windowW != appliedW_ || screen.windowH != appliedH_) && screen.windowW > 0 &&
        screen.windowH > 0) {
        appliedW_ = screen.windowW;
        appliedH_ = screen.windowH;
        SDL_SetWindowSize(window_, appliedW_, appliedH_);
    }
}

void Session::render()
{
    renderer_->draw(runtime_->displayList(), runtime_->view());
    SDL_RenderPresent(sdlRenderer_);
    presented();
}

void Session::presented()
{
    audio_->openDevice();  // once; what the steps before asked plays now
    renderer_->presented();
}

bool Session::renderToPng(const std::filesystem::path& file, std::string& error)
{
    renderer_->draw(runtime_->displayList(), runtime_->view());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok =
        shot && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque: its read-back alpha (which may be 0) is not written. The encoded bytes are written
        // as the whole file: a regular file is replaced in one piece and a failure leaves no partial picture.
        std::string png;
        ok = encodePng(shot, png, error) && platform::writeWholeFile(file, png, error);
    } else {
        error = SDL_GetError();
    }
    if (!ok)
        error = "the screenshot is not written: " + error;
    if (shot)
        SDL_FreeSurface(shot);
    SDL_RenderPresent(sdlRenderer_);
    presented();
    return ok;
}

void Session::windowClosed()
{
    if (options_.onWindowClosed)
        options_.onWindowClosed(*runtime_);
}

void Session::storeKeptRecords()
{
    if (!settings_->hasKept())
        return;
    if (window_)
        SDL_HideWindow(window_);  // the game is over for the player
    settings_->storeKeptAtEnd(platform::IniSettingsStore::kEndWait);
}

}  // namespace sdlfront
