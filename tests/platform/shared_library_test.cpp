/*
 * Loads the C library and a library that does not exist, and checks that bind fills a function
 * pointer on success and nulls it on failure, with why() naming what was missing.
 */
#include "platform/shared_library.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

TEST(SharedLibrary, BindsWhatItHasAndSaysWhatItLacks)
{
    platform::SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.loaded()) << libc.why();
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc.bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);

    // Starts non-null, so the check below shows that a failed bind clears the pointer.
    void (*missing)() = reinterpret_cast<void (*)()>(&std::abort);
    EXPECT_FALSE(libc.bind(missing, "no_such_function_here"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(libc.why(), "libc.so.6 has no no_such_function_here");

    platform::SharedLibrary absent("libno-such-library.so.0");
    EXPECT_FALSE(absent.loaded());
    EXPECT_NE(absent.why().find("libno-such-library.so.0"), std::string::npos) << absent.why();
    EXPECT_FALSE(absent.bind(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

}  // namespace
