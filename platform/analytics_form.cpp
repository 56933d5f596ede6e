/*
 * Turns an event into text ready to post and makes random client identifiers; nothing is sent or
 * kept here. Each of the four values is escaped before it is joined to the fixed parts, so an "&"
 * or "=" inside a value cannot start another field.
 */
#include "platform/analytics_form.hpp"

#include <array>
#include <cstdio>
#include <random>

namespace platform {

namespace {

// Percent-encoding of every byte but the unreserved ones (letters, digits, "-._~"), as libcurl's
// curl_easy_escape does; written here so that forming an event does not need libcurl loaded.
std::string escape(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // The shift below needs an unsigned byte: 0xC3 gives the indexes 12 and 3 and so "%C3",
        // where a negative char would index outside kHex.
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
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
    // 32 hex digits, 4 hyphens and the closing zero that snprintf writes.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace platform
