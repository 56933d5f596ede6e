#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte but the unreserved characters A-Z a-z 0-9 - . _ ~ (as libcurl's curl_easy_escape
// does): a store link's query and an analytics event's form fields.
std::string percentEncode(std::string_view text);

}  // namespace engine
