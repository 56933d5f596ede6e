/*
 * Drives a game in tests: a runtime is wired to recording services and scripted input, and the
 * caller gives input, advances steps and looks at the outcome. Settings live in a scratch folder
 * deleted along with its owner. A separate lock holder keeps a settings file's lock taken until it
 * is released.
 */
#include "tests/support/harness.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "animal-sudoku-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error code, remove_all reports failure without throwing; an exception leaving a
    // destructor would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

HeldLock::HeldLock(const std::filesystem::path& dir, std::string_view file)
{
    const std::filesystem::path lock = dir / ("." + std::string(file) + ".lock");
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a lock that is already held fail at once instead of hanging the test.
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("cannot hold " + lock.string());
}

void HeldLock::release()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting to -1 lets the destructor follow an explicit release without closing the
    // descriptor twice.
    fd_ = -1;
}

Harness::Harness(const engine::GameContent& game, std::string_view room, int displayW, int displayH)
    : Harness(game, room, displayW, displayH, true)
{
}

Harness::Harness(const engine::GameContent& game, std::string_view room, int displayW, int displayH, bool startNow)
    : store_(data_.path())
{
    runtime_ =
        std::make_unique<engine::Runtime>(game, engine::Services{&audio_, &settings_, &system_, &analytics_, &social_});
    runtime_->screen().setDisplay(displayW, displayH);
    // Integer division gives 33333 microseconds, a fixed frame time that does not depend on the
    // machine's speed.
    runtime_->screen().lastFrameMicros = 1'000'000 / 30;
    // Set before any start, so the observer is in place for the first room too.
    runtime_->setRoomObserver([this](const std::string& r) { recorder_.add({{"room", r}}); });
    if (startNow)
        start(room);
}

void Harness::start(std::string_view room) { runtime_->start(room); }

void Harness::step(long n)
{
    for (long i = 0; i < n; ++i)
        runtime_->step(input_.next(*runtime_));
}

void Harness::tap(double x, double y)
{
    press(x, y);
    step();
    release(x, y);
    step();
}

double Harness::setting(std::string_view file, std::string_view section, std::string_view key, double fallback)
{
    auto f = store_.open(file);
    return f->readReal(section, key, fallback);
}

engine::Instance* Harness::first(std::string_view kind)
{
    for (const auto& i : runtime_->instances())
        if (i->alive && i->is(kind))
            return i.get();
    return nullptr;
}

nlohmann::json eventsOf(const nlohmann::json& events, std::string_view type)
{
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : events)
        if (e.contains(std::string(type)))
            out.push_back(e);
    return out;
}

}  // namespace testsupport
