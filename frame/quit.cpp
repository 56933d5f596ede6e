/*
 * The dialog opens first; `success` is then replaced by what writeSuccess returns, so the
 * analytics text carries the settled value and not the one held before.
 */
#include "frame/quit.hpp"

#include "frame/names.hpp"
#include "levelkit/level_record.hpp"

namespace frame {

void quitRequest(engine::Runtime& rt, bool withAnalytics)
{
    rt.create("obj_message6", rt.room().width / 2.0, rt.room().height / 2.0);
    rt.globals().success = levelkit::writeSuccess(rt.settings(), rt.globals().success);
    if (withAnalytics) {
        rt.analytics().send("Success", levelkit::wholeText(rt.globals().success));
        rt.analytics().send("Rate", levelkit::wholeText(rt.globals().rate));
    }
}

}  // namespace frame
