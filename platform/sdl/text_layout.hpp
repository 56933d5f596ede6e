#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sdlfront {

// Width in pixels of a run of text in some font.
using MeasureFn = std::function<double(std::string_view)>;

// Breaks a game text into the lines it is drawn as: "#", CR LF (and a lone CR or LF) end a line, so "##"
// leaves an empty line; with wrapWidth >= 0 each line is then wrapped at spaces so that it fits the width,
// where a single word wider than that stands alone on its line. The space at a wrap is dropped.
std::vector<std::string> layoutLines(std::string_view text, double wrapWidth, const MeasureFn& measure);

}  // namespace sdlfront
