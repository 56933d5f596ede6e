/*
 * Collects SDL events between steps and turns them into one step's input. handle() decides at once
 * which pointer owns which touch slot and queues presses, lifts and moves with their positions as
 * SDL gave them; take() later applies the queue to the slots, up to a repeated edge, and maps the
 * positions. A slot's owner therefore runs ahead of its held flag and position, which change only
 * as the queue is taken. Wheel counts and the back key bypass the queue and go out with the next
 * take(), even if pointer events still wait.
 */
#include "platform/sdl/input_mapper.hpp"

#include "platform/sdl/viewport.hpp"

namespace sdlfront {

void InputMapper::push(Edge edge, int slot, bool left, bool normalised, double x, double y)
{
    queue_.push_back(Event{edge, slot, left, normalised, x, y});
}

bool InputMapper::handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return false;
        Slot& s = slots_[0];
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // If a finger already owns touch 0, the click is queued with slot -1: it still gives a
            // left press but leaves the finger's touch alone.
            const bool free = s.owner == Owner::None;
            if (free)
                s.owner = Owner::Mouse;
            push(Edge::Down, free ? 0 : -1, true, false, e.button.x, e.button.y);
        } else {
            const bool mine = s.owner == Owner::Mouse;
            if (mine)
                s.owner = Owner::None;
            push(Edge::Up, mine ? 0 : -1, true, false, e.button.x, e.button.y);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        // Only a drag that owns touch 0 is queued; plain hovering is not input.
        if (e.motion.which == SDL_TOUCH_MOUSEID || slots_[0].owner != Owner::Mouse)
            return false;
        push(Edge::Move, 0, false, false, e.motion.x, e.motion.y);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return false;
        int slot = -1;
        for (int i = 0; i < 2; ++i)
            if (slots_[i].owner == Owner::Finger && slots_[i].finger == e.tfinger.fingerId)
                slot = i;
        if (e.type == SDL_FINGERDOWN) {
            if (slot >= 0)
                return false;
            // The lowest free slot wins. If the first finger lifts while the second stays, the
            // second remains touch 1 and the next finger down becomes touch 0, with the left
            // button.
            for (int i = 0; i < 2 && slot < 0; ++i)
                if (slots_[i].owner == Owner::None)
                    slot = i;
            if (slot < 0)
                return false;  // a third finger
            // Ownership is taken here, not in take(), so another finger arriving before the next
            // step finds the slot occupied.
            slots_[slot].owner = Owner::Finger;
            slots_[slot].finger = e.tfinger.fingerId;
            push(Edge::Down, slot, slot == 0, true, e.tfinger.x, e.tfinger.y);
            return true;
        }
        if (slot < 0)
            return false;
        if (e.type == SDL_FINGERUP) {
            slots_[slot].owner = Owner::None;
            push(Edge::Up, slot, slot == 0, true, e.tfinger.x, e.tfinger.y);
        } else {
            push(Edge::Move, slot, false, true, e.tfinger.x, e.tfinger.y);
        }
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return false;
        int y = e.wheel.y;
        // SDL reports a flipped wheel with its sign reversed; this undoes it.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            y = -y;
        // Each event counts once whatever its size: a y of 3 adds one. A purely sideways scroll
        // has y 0 and is not input.
        if (y > 0)
            ++wheelUp_;
        else if (y < 0)
            ++wheelDown_;
        return y != 0;
    }
    case SDL_KEYDOWN:
        // Key repeats are skipped, so holding the key down counts as one press.
        if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)) {
            backKey_ = true;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void InputMapper::releaseAll()
{
    for (int i = 0; i < 2; ++i) {
        if (slots_[i].owner != Owner::None) {
            // The lift is queued like a real one, at the last position a step has seen. That is
            // already in window units, hence not normalised.
            push(Edge::Up, i, i == 0, false, slots_[i].x, slots_[i].y);
            slots_[i].owner = Owner::None;
        }
    }
}

engine::StepInput InputMapper::take(const engine::Runtime& runtime, int windowW, int windowH)
{
    const engine::View& view = runtime.view();
    const engine::Screen& screen = runtime.screen();
    const Letterbox box = fitPort(view, windowW, windowH);

    engine::StepInput input;
    bool down[2] = {false, false};  // went down in this step
    bool up[2] = {false, false};    // lifted in this step
    bool pressed = false, released = false;
    while (!queue_.empty()) {
        const Event& ev = queue_.front();
        // With down, up, down, up queued, this step takes the first pair and stops at the second
        // down, which the next step takes. Stopping, rather than skipping the event, keeps later
        // moves and lifts in order.
        const bool repeats = (ev.edge == Edge::Down && ((ev.left && pressed) || (ev.slot >= 0 && down[ev.slot]))) ||
                             (ev.edge == Edge::Up && ((ev.left && released) || (ev.slot >= 0 && up[ev.slot])));
        if (repeats)
            break;
        // Finger positions are fractions: 0.5 in a window 800 wide becomes 400.
        const double wx = ev.normalised ? ev.x * windowW : ev.x;
        const double wy = ev.normalised ? ev.y * windowH : ev.y;
        if (ev.slot >= 0) {
            Slot& s = slots_[ev.slot];
            s.x = wx;
            s.y = wy;
            if (ev.edge == Edge::Down) {
                s.held = true;
                down[ev.slot] = true;
            } else if (ev.edge == Edge::Up) {
                s.held = false;
                up[ev.slot] = true;
            }
        }
        // Slot -1 edges count here too, though they changed no touch above.
        if (ev.left && ev.edge != Edge::Move) {
            const engine::Point p = windowToRoom(view, box, wx, wy);
            if (ev.edge == Edge::Down) {
                input.leftPress = p;
                pressed = true;
            } else {
                input.leftRelease = p;
                released = true;
            }
        }
        queue_.pop_front();
    }
    for (int i = 0; i < 2; ++i) {
        const Slot& s = slots_[i];
        engine::Touch& t = input.touch[i];
        // A touch that went down and up within one step is still seen held for that step.
        t.held = s.held || down[i];
        t.pressed = down[i];
        // Computed for lifted touches as well, which keep reporting their last position.
        const engine::Point raw = windowToDisplay(box, s.x, s.y, screen.displayW, screen.displayH);
        t.rawX = raw.x;
        t.rawY = raw.y;
        const engine::Point room = runtime.displayToRoom(raw.x, raw.y);
        t.roomX = room.x;
        t.roomY = room.y;
    }
    input.wheelUp = wheelUp_;
    input.wheelDown = wheelDown_;
    input.backKey = backKey_;
    wheelUp_ = wheelDown_ = 0;
    backKey_ = false;
    return input;
}

}  // namespace sdlfront
