// System services and the social stand-in.
#include <gtest/gtest.h>

#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <arpa/inet.h>

#include <string>
#include <vector>

#include "platform/network_check.hpp"
#include "platform/social_sdk.hpp"

using platform::InterfaceInfo;

namespace {

sockaddr_in v4(const char* text)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, text, &a.sin_addr);
    return a;
}

sockaddr_in6 v6(const char* text)
{
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    inet_pton(AF_INET6, text, &a.sin6_addr);
    return a;
}

// The socket API passes each address family through a pointer to the generic sockaddr, and the
// family field tells the reader which one it is.
const sockaddr* sa(const void* p) { return static_cast<const sockaddr*>(p); }

// An interface counts only if it is up, is not the loopback and has an IPv4 address or an IPv6
// address that is not link-local. One such entry is enough, even next to others that do not count.
TEST(NetworkCheck, NeedsANonLoopbackInterfaceThatIsUpWithAnAddress)
{
    // The cases below hold pointers to these locals, so they have to stay in scope until the last
    // check.
    const sockaddr_in lan = v4("192.168.1.20");
    const sockaddr_in loop = v4("127.0.0.1");
    const sockaddr_in6 global6 = v6("2001:db8::5");
    const sockaddr_in6 link6 = v6("fe80::1");
    // Stands for the entry an interface has for its hardware alone: it is up and has a non-null
    // address, but of no IP family, so it must not count.
    sockaddr packet{};
    packet.sa_family = AF_PACKET;
    const unsigned up = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* name;
        std::vector<InterfaceInfo> interfaces;
        bool connected;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, false},
        {"loopback only", {{up | IFF_LOOPBACK, sa(&loop)}}, false},
        {"lan up", {{up, sa(&lan)}}, true},
        {"lan down", {{0, sa(&lan)}}, false},
        {"up without address", {{up, nullptr}}, false},
        {"up, link layer entry only", {{up, &packet}}, false},
        {"up, IPv6 link-local only", {{up, sa(&link6)}}, false},
        {"up, global IPv6", {{up, sa(&global6)}}, true},
        {"loopback and lan", {{up | IFF_LOOPBACK, sa(&loop)}, {up, sa(&lan)}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::anyConnectedInterface(c.interfaces), c.connected) << c.name;
}

TEST(SocialStandIn, RemembersItsInitialisation)
{
    platform::SocialStandIn social;
    EXPECT_FALSE(social.initialised());
    social.initialise();
    EXPECT_TRUE(social.initialised());
}

}  // namespace
