#pragma once

#include <span>

struct sockaddr;

namespace platform {

// One network interface as the check sees it.
struct InterfaceInfo {
    unsigned flags = 0;                        // IFF_UP, IFF_LOOPBACK, ...
    const struct sockaddr* address = nullptr;  // may be null
};

// True when some interface is up, is not the loopback and has an IPv4 address or an IPv6 address
// that is not link-local (every up interface has one of those, connected or not).
bool anyConnectedInterface(std::span<const InterfaceInfo> interfaces);

// The same over this machine's interfaces (getifaddrs); false when they cannot be listed.
bool networkInterfaceUp();

}  // namespace platform
