#pragma once

#include "engine/runtime.hpp"

namespace testsupport {

// A tiny game of test kinds, for the runner before and beside the real rooms:
//  rm_smoke: an obj_counter at (100, 100) that counts its steps in `n` and draws "n=<n>";
//            an obj_door at (300, 100) (32x32) whose press goes to rm_second and plays snd_door;
//  rm_second: an obj_counter.
engine::GameContent smokeGame();

}  // namespace testsupport
