#pragma once

#include <string>
#include <string_view>

namespace platform {

// The body of one analytics event, a form post in the Measurement Protocol's shape:
// v=1&tid=<property>&cid=<client>&t=event&ec=game&ea=<name>&el=<value>, every field URL-encoded.
std::string analyticsEventForm(std::string_view propertyId, std::string_view clientId, std::string_view name,
                               std::string_view value);

// A random client identifier in UUID version 4 form, new for every run of the game.
std::string randomClientId();

}  // namespace platform
