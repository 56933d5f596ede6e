// The web-analytics client on its own, against collectors on this machine.
#include <gtest/gtest.h>

#include <regex>

#include "platform/analytics_client.hpp"
#include "platform/analytics_form.hpp"
#include "tests/frame_services/collector.hpp"

using namespace std::chrono_literals;
using platform::WebAnalytics;
using servicestest::Collector;
using servicestest::Form;

namespace {

// Every value is encoded on its own, so an "&" or "=" inside one cannot start a new field:
// "UA-1&x=2" arrives as "UA-1%26x%3D2". A space becomes "%20", not "+", and an empty value keeps
// its key.
TEST(AnalyticsForm, EncodesEveryField)
{
    EXPECT_EQ(platform::analyticsEventForm("UA-12345678-1", "c-1", "Success", "12"),
              "v=1&tid=UA-12345678-1&cid=c-1&t=event&ec=game&ea=Success&el=12");
    EXPECT_EQ(platform::analyticsEventForm("UA-1&x=2", "c", "a b&c=d", "caf\xC3\xA9+%"),
              "v=1&tid=UA-1%26x%3D2&cid=c&t=event&ec=game&ea=a%20b%26c%3Dd&el=caf%C3%A9%2B%25");
    // Only letters, digits and "-._~" stand as they are.
    EXPECT_EQ(platform::analyticsEventForm("Az09-._~", "/:?#", "", "\x01\x7F"),
              "v=1&tid=Az09-._~&cid=%2F%3A%3F%23&t=event&ec=game&ea=&el=%01%7F");
}

TEST(AnalyticsForm, ClientIdsAreRandomUuids)
{
    // The fixed 4 is the UUID version digit for random ids, and [89ab] is the variant digit that
    // goes with it.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string a = platform::randomClientId();
    const std::string b = platform::randomClientId();
    EXPECT_TRUE(std::regex_match(a, uuid)) << a;
    EXPECT_NE(a, b);
}

TEST(WebAnalytics, PostsEventsInOrderWithOneClientId)
{
    Collector collector;
    WebAnalytics client({.collectorUrl = collector.url()});
    client.setup("UA-12345678-9", false);
    client.send("Success", "3");
    client.send("Rate", "1");
    // The shutdown lets the worker post what is queued before it returns, so both events are in
    // the collector when it is read below.
    client.shutdown();
    const auto got = collector.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].at("ea"), "Success");
    EXPECT_EQ(got[0].at("el"), "3");
    EXPECT_EQ(got[1].at("ea"), "Rate");
    EXPECT_EQ(got[1].at("el"), "1");
    for (const Form& f : got) {
        EXPECT_EQ(f.at("v"), "1");
        EXPECT_EQ(f.at("tid"), "UA-12345678-9");
        EXPECT_EQ(f.at("t"), "event");
        EXPECT_EQ(f.at("ec"), "game");
    }
    EXPECT_EQ(got[0].at("cid"), got[1].at("cid"));
}

TEST(WebAnalytics, DryRunAndUnsetClientSendNothing)
{
    Collector collector;
    {
        // Both clients live in an inner block, so they are destroyed before the collector is asked
        // whether any request came in.
        WebAnalytics dry({.collectorUrl = collector.url()});
        dry.setup("UA-12345678-9", true);
        dry.send("Success", "1");
        EXPECT_EQ(dry.queued(), 0u);
        WebAnalytics unset({.collectorUrl = collector.url()});
        unset.send("Success", "1");
        EXPECT_EQ(unset.queued(), 0u);
    }
    EXPECT_EQ(collector.entered(), 0u);
}

// One event is held in flight while 150 more are sent. The queue keeps 100, so numbers 1 to 50
// fall out and 51 to 150 remain.
TEST(WebAnalytics, AFullQueueDropsTheOldestEvents)
{
    Collector collector;
    collector.hold();
    // The timeout is longer than the wait below, so the held first post does not give up while the
    // queue is being filled.
    WebAnalytics client({.collectorUrl = collector.url(), .requestTimeout = 10s});
    client.setup("UA-12345678-9", false);
    client.send("first", "0");
    ASSERT_TRUE(collector.waitForRequests(1, 5s));  // the worker is stuck in this post now
    for (int i = 1; i <= 150; ++i)
        client.send("e", std::to_string(i));
    EXPECT_EQ(client.queued(), 100u);
    // The collector has to open before the shutdown, or the worker would still be stuck in the
    // first post and the queue could not drain.
    collector.open();
    client.shutdown();
    const auto got = collector.received();
    // The first event had already left the queue when it overflowed, so it survives: 1 in flight
    // and 100 queued make 101.
    ASSERT_EQ(got.size(), 101u);
    EXPECT_EQ(got[0].at("ea"), "first");
    EXPECT_EQ(got[1].at("el"), "51");
    EXPECT_EQ(got[100].at("el"), "150");
}

// A send after the shutdown is neither queued nor posted, and shutting down twice is allowed.
TEST(WebAnalytics, SendsAfterShutdownAreDropped)
{
    Collector collector;
    WebAnalytics client({.collectorUrl = collector.url()});
    client.setup("UA-12345678-9", false);
    client.shutdown();
    client.send("Success", "1");
    EXPECT_EQ(client.queued(), 0u);
    client.shutdown();  // a second time does nothing
    EXPECT_EQ(collector.entered(), 0u);
}

}  // namespace
