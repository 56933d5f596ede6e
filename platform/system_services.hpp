#pragma once

#include <functional>
#include <string_view>

#include "engine/services.hpp"

namespace platform {

// The system services of the real front ends. The front end hands in how a web link is opened
// (the window's SDL_OpenURL; never a shell) and polls ended() to leave its loop.
class SystemServices final : public engine::System {
public:
    using LinkOpener = std::function<void(std::string_view url)>;
    using NetworkProbe = std::function<bool()>;

    // Without a probe the machine's interfaces are asked.
    explicit SystemServices(LinkOpener opener = {}, NetworkProbe probe = {});

    void gameEnded() override { ended_ = true; }
    // Only web links (http, https) are passed to the opener.
    void openUrl(std::string_view url) override;
    bool networkConnected() const override;

    bool ended() const { return ended_; }

private:
    LinkOpener opener_;
    NetworkProbe probe_;
    bool ended_ = false;
};

// Whether a text is an http or https link, the only kind the game opens.
bool isWebLink(std::string_view url);

}  // namespace platform
