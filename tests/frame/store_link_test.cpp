/*
 * Checks that the store link puts the host in as given and percent-encodes the identifier in the
 * query.
 */
#include <gtest/gtest.h>

#include "frame/store_link.hpp"

namespace {

// Letters, digits and "-._~" pass unchanged, while the other bytes become "%" and two upper-case
// hex digits: the two bytes C3 A9 give "%C3%A9" and a plain "%" gives "%25". An empty identifier
// still yields a link that ends in "id=".
TEST(StoreLink, PercentEncodesTheIdentifierOnly)
{
    struct Case {
        const char* host;
        const char* id;
        const char* link;
    };
    for (const Case c : {
             Case{"play.google.com", "com.example.plumburypatch",
                  "https://play.google.com/store/apps/details?id=com.example.plumburypatch"},
             Case{"store.test", "Az09-._~", "https://store.test/store/apps/details?id=Az09-._~"},
             Case{"store.test", "a b&c=d/e?f#g", "https://store.test/store/apps/details?id=a%20b%26c%3Dd%2Fe%3Ff%23g"},
             Case{"store.test", "caf\xC3\xA9%", "https://store.test/store/apps/details?id=caf%C3%A9%25"},
             Case{"store.test", "", "https://store.test/store/apps/details?id="},
         }) {
        EXPECT_EQ(frame::storeLink(c.host, c.id), c.link) << c.id;
    }
}

}  // namespace
