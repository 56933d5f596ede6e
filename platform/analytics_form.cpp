/*
 * Builds the text of an analytics post and the random identifier sent with it. Every variable
 * field is percent-encoded, so an & or = inside a value cannot split the form.
 */
#include "platform/analytics_form.hpp"

#include <array>
#include <cstdio>
#include <random>

#include "engine/percent_encode.hpp"

namespace platform {

std::string analyticsEventForm(std::string_view propertyId, std::string_view clientId, std::string_view name,
                               std::string_view value)
{
    // Formed here without libcurl, which is loaded only when the first event is posted.
    using engine::percentEncode;
    return "v=1&tid=" + percentEncode(propertyId) + "&cid=" + percentEncode(clientId) +
           "&t=event&ec=game&ea=" + percentEncode(name) + "&el=" + percentEncode(value);
}

std::string randomClientId()
{
    std::random_device device;
    std::array<unsigned char, 16> b{};
    for (auto& byte : b)
        byte = static_cast<unsigned char>(device() & 0xFF);
    // Keeps the low four bits and fixes the high ones: 0xAB becomes 0x4B.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    // Fixes the top two bits: 0xFF becomes 0xBF, 0x00 becomes 0x80.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
    // 32 hex digits, 4 dashes and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace platform
