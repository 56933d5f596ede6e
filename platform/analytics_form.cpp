#include "platform/analytics_form.hpp"

#include <curl/curl.h>

#include <array>
#include <cstdio>
#include <random>

namespace platform {

namespace {

std::string escape(std::string_view text)
{
    // The easy handle argument of curl_easy_escape is unused by this libcurl; none is needed.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped)
        return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace

std::string analyticsEventForm(std::string_view propertyId, std::string_view clientId, std::string_view name,
                               std::string_view value)
{
    return "v=1&tid=" + escape(propertyId) + "&cid=" + escape(clientId) + "&t=event&ec=game&ea=" + escape(name) +
           "&el=" + escape(value);
}

std::string randomClientId()
{
    std::random_device device;
    std::array<unsigned char, 16> b{};
    for (auto& byte : b)
        byte = static_cast<unsigned char>(device() & 0xFF);
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace platform
