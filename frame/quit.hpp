#pragma once

#include "engine/runtime.hpp"

namespace frame {

// The quit request of the back key and the quit buttons: opens the quit dialog at the room's centre
// (at most one exists), writes `success` to its settings file (never below what another game stored
// there, which it then takes) and, with analytics, sends "Success" and then "Rate" with the texts of
// `success` and `rate`.
void quitRequest(engine::Runtime& rt, bool withAnalytics);

}  // namespace frame
