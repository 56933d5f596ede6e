/*
 * Joins the link in one expression; the host goes in as given, unencoded.
 */
#include "frame/store_link.hpp"

#include "engine/percent_encode.hpp"

namespace frame {

std::string storeLink(std::string_view host, std::string_view appId)
{
    return "https://" + std::string(host) + "/store/apps/details?id=" + engine::percentEncode(appId);
}

}  // namespace frame
