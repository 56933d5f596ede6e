/*
 * Passes web links to the front end's opener and answers the network question through a probe.
 */
#include "platform/system_services.hpp"

#include <utility>

#include "platform/network_check.hpp"

namespace platform {

bool isWebLink(std::string_view url)
{
    return url.starts_with("https://") || url.starts_with("http://");
}

// Calling an empty std::function throws, so probe_ is always filled here; opener_ may stay empty.
SystemServices::SystemServices(LinkOpener opener, NetworkProbe probe)
    : opener_(std::move(opener)), probe_(probe ? std::move(probe) : NetworkProbe(networkInterfaceUp))
{
}

void SystemServices::openUrl(std::string_view url)
{
    if (opener_ && isWebLink(url))
        opener_(url);
}

bool SystemServices::networkConnected() const { return probe_(); }

}  // namespace platform
