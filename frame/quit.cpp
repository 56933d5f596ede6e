#include "frame/quit.hpp"

#include <cmath>

#include "frame/names.hpp"
#include "levelkit/level_record.hpp"

namespace frame {

std::string wholeText(double value)
{
    if (!std::isfinite(value))
        return "0";
    return std::to_string(std::llround(value));
}

void quitRequest(engine::Runtime& rt, bool withAnalytics)
{
    rt.create("obj_message6", rt.room().width / 2.0, rt.room().height / 2.0);
    levelkit::writeSuccess(rt.settings(), rt.globals().success);
    if (withAnalytics) {
        rt.analytics().send("Success", wholeText(rt.globals().success));
        rt.analytics().send("Rate", wholeText(rt.globals().rate));
    }
}

}  // namespace frame
