#pragma once

#include <string>

#include "engine/runtime.hpp"

namespace frame {

// The quit request of the back key and the quit buttons: opens the quit dialog at the room's centre
// (at most one exists), writes `success` to its settings file and, with analytics, sends
// "Success" and then "Rate" with the texts of `success` and `rate`.
void quitRequest(engine::Runtime& rt, bool withAnalytics);

// A global's value as analytics sends it: the decimal whole number, without a fraction.
std::string wholeText(double value);

}  // namespace frame
