#pragma once

#include <SDL.h>

#include <deque>

#include "engine/input.hpp"
#include "engine/runtime.hpp"

namespace sdlfront {

// Turns SDL events into the input of the game's steps.
//
// The left mouse button gives left presses and releases and touch 0. Fingers take touch 0 and 1 (the first
// two down); the finger on touch 0 also gives the left presses and releases, so taps work on a touch
// screen, and the mouse events SDL makes up from touches are ignored so nothing counts twice. Wheel steps
// count as wheel up or down; Backspace and the Android back key give the back key.
//
// Positions are kept in window units and mapped at take() through the view the player saw: the window
// point through the letterboxed port and the view into the room; raw touch positions are the point's place
// in the shown port scaled to the display's size. A step takes events in order until one would repeat an
// edge it already has (a second press, a second lift of a touch, ...): the rest wait for the next step,
// so quick taps are neither lost nor merged.
class InputMapper {
public:
    // Returns true when the event was input.
    bool handle(const SDL_Event& event);
    // The input of the coming step, for a window of the given size in window units.
    engine::StepInput take(const engine::Runtime& runtime, int windowW, int windowH);
    // Forgets held pointers (e.g. when the window loses focus mid-drag).
    void releaseAll();

private:
    enum class Edge { Down, Up, Move };
    struct Event {
        Edge edge;
        int slot;         // touch 0 or 1, -1 for none
        bool left;        // also the left button
        bool normalised;  // x, y are fractions of the window (fingers) rather than window units
        double x, y;
    };
    enum class Owner { None, Mouse, Finger };
    struct Slot {
        Owner owner = Owner::None;
        SDL_FingerID finger = 0;  // while owner is Finger
        // What the steps have seen so far:
        bool held = false;
        double x = 0, y = 0;  // window units
    };

    void push(Edge edge, int slot, bool left, bool normalised, double x, double y);

    std::deque<Event> queue_;
    Slot slots_[2];
    int wheelUp_ = 0;
    int wheelDown_ = 0;
    bool backKey_ = false;
};

}  // namespace sdlfront
