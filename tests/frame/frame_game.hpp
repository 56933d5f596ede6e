#pragma once
// The frame's kinds and rooms as the game registers them, plus one plain room at the end of the
// order (no controller), so that "next room" has a room to go to and a last room exists.

#include <gtest/gtest.h>

#include <functional>

#include "camera/camera.hpp"
#include "engine/runtime.hpp"
#include "frame/frame.hpp"
#include "tests/support/harness.hpp"

namespace frametest {

inline constexpr const char* kPlainRoom = "rm_plain";

inline const engine::GameContent& frameGame()
{
    static const engine::GameContent game = [] {
        engine::GameContent g;
        frame::registerFrameKinds(g);
        camera::registerCameraKinds(g);
        frame::addOpeningRooms(g);
        g.rooms.add({kPlainRoom, 1024, 576, "", {}});
        return g;
    }();
    return game;
}

// Steps until the condition holds; fails the test after `limit` steps.
inline void stepUntil(testsupport::Harness& h, const std::function<bool()>& done, int limit = 100)
{
    for (int i = 0; i < limit && !done(); ++i)
        h.step();
    ASSERT_TRUE(done()) << "condition not reached within " << limit << " steps";
}

}  // namespace frametest
