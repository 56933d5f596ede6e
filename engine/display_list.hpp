#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// The drawing state that text and colour commands pick up, as the game sets it.
struct DrawState {
    int colour = 0;  // blue-green-red
    std::string font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
};

struct SpriteCommand {
    std::string sprite;
    int frame = 0;
    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    // Only the frame's columns from partLeft, partWidth wide (-1: the whole frame), drawn from their own left
    // edge at x, without the origin.
    int partLeft = 0;
    int partWidth = -1;
};

// A text keeps its "#" and CR LF line breaks; the renderer breaks and wraps it.
struct TextCommand {
    std::string text;
    double x = 0;
    double y = 0;
    int colour = 0;
    std::string font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    double wrapWidth = -1;  // unscaled pixels; -1 for no wrapping
    double scale = 1;
};

using DrawCommand = std::variant<SpriteCommand, TextCommand>;
using DisplayList = std::vector<DrawCommand>;

}  // namespace engine
