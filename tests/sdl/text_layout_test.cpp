/*
 * Runs sdlfront::layoutLines over a table of texts, wrap widths and expected lines, with a
 * fixed-width measure in place of a real font so that the results depend on no installed face.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/text_layout.hpp"

namespace {

using Lines = std::vector<std::string>;

// Every character is 10 pixels wide.
double fixed(std::string_view s) { return 10.0 * static_cast<double>(s.size()); }

// wrap is in the units of the measuring function; a negative value turns wrapping off, while 0
// still wraps.
struct Case {
    const char* name;
    std::string text;
    double wrap;
    Lines lines;
};

TEST(TextLayout, BreaksAndWraps)
{
    // At 10 per byte, "abc def" measures 70 and fits a wrap of 70, so the limit is inclusive;
    // adding " ghi" would make 110, so that word moves down and the space at the break is dropped.
    const Case cases[] = {
        {"plain", "time: 0:0:1", -1, {"time: 0:0:1"}},
        {"empty", "", -1, {""}},
        {"hash breaks", "Yes#No", -1, {"Yes", "No"}},
        {"double hash leaves an empty line", "a##b", -1, {"a", "", "b"}},
        {"trailing hash ends with an empty line", "a#", -1, {"a", ""}},
        {"CR LF is one break", "a\r\nb", -1, {"a", "b"}},
        {"lone LF and CR", "a\nb\rc", -1, {"a", "b", "c"}},
        {"CR LF twice", "a\r\n\r\nb", -1, {"a", "", "b"}},
        {"fits exactly", "abc def", 70, {"abc def"}},
        {"wraps at the last space that fits", "abc def ghi", 70, {"abc def", "ghi"}},
        {"long word stands alone", "a abcdefghij b", 50, {"a", "abcdefghij", "b"}},
        {"wrap inside each broken line", "aa bb#cc dd", 20, {"aa", "bb", "cc", "dd"}},
        {"zero width puts each word alone", "a b", 0, {"a", "b"}},
        {"no wrap when negative", "a very long line of words", -1, {"a very long line of words"}},
        {"empty lines survive wrapping", "ab cd##ef", 20, {"ab", "cd", "", "ef"}},
        {"utf-8 kept whole", "déjà vu", -1, {"déjà vu"}},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each failing row by its name.
    for (const Case& c : cases)
        EXPECT_EQ(sdlfront::layoutLines(c.text, c.wrap, fixed), c.lines) << c.name;
}

}  // namespace
