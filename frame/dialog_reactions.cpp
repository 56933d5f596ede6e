// What the dialogs do with an answer.
#include "frame/build_settings.hpp"
#include "frame/dialog.hpp"
#include "frame/names.hpp"
#include "frame/store_link.hpp"

namespace frame::reactions {

void openHowToPlay(engine::Runtime& rt, double result)
{
    if (result == 1)
        rt.create("obj_message3", 512, 288);
}

void nextRoom(engine::Runtime& rt, double result)
{
    if (result == 1 && rt.hasNextRoom())
        rt.gotoNextRoom();
}

void quitAnswer(engine::Runtime& rt, double result)
{
    if (result != 1)
        return;
    if (rt.globals().rate == 0)
        rt.create("obj_message8", 384, 256);
    else
        rt.endGame();
}

void invitationAnswer(engine::Runtime& rt, double result)
{
    // Only a "Yes" with a connection counts as accepted; without one the player is asked again next time.
    if (result == 1 && rt.system().networkConnected()) {
        rt.system().openUrl(storeLink(settings::store_host, settings::store_app_id));
        rt.globals().rate = 1;
        auto file = rt.settings().open(kRateFile);
        file->writeReal(kRateSection, kRateKey, rt.globals().rate);
        file->close();
    }
    if (result == 1 || result == 2)
        rt.endGame();
}

}  // namespace frame::reactions
