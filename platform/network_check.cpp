/*
 * Judges from the interface list alone whether the machine seems connected, sending nothing: the
 * system's entries are copied into plain records, which a separate test then checks.
 */
#include "platform/network_check.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

namespace platform {

namespace {

bool usableAddress(const sockaddr* address)
{
    if (!address)
        return false;
    if (address->sa_family == AF_INET)
        return true;
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

}  // namespace

bool anyConnectedInterface(std::span<const InterfaceInfo> interfaces)
{
    for (const InterfaceInfo& i : interfaces)
        if ((i.flags & IFF_UP) && !(i.flags & IFF_LOOPBACK) && usableAddress(i.address))
            return true;
    return false;
}

bool networkInterfaceUp()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    std::vector<InterfaceInfo> interfaces;
    // getifaddrs gives an entry per address, so one interface can appear several times; a single
    // usable entry is enough.
    for (const ifaddrs* a = list; a; a = a->ifa_next)
        interfaces.push_back({a->ifa_flags, a->ifa_addr});
    // The records point into the list, so it is freed only after they are judged.
    const bool connected = anyConnectedInterface(interfaces);
    freeifaddrs(list);
    return connected;
}

}  // namespace platform
