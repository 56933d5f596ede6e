#pragma once

#include "engine/instance.hpp"
#include "engine/runtime.hpp"

namespace camera {

// What tells ob_pinch_controller1 from obj_pinch_controller2: the kind's bound data.
struct PinchSettings {
    double zoomOut = 1;         // the view is the display's size times this
    double zoomOutSpeed = 0.6;  // change of zoomOut per second of pinching
    double maxZoomOut = 1;
    double minZoomOut = 1;
    double movingCamera = 1;     // touches move and zoom the camera
    double followingObject = 0;  // no instance to follow
};

// A pinch camera; the instance's own x, y is the centre of the view.
struct PinchCamera : engine::RoleState {
    double zoomOut = 1;
    double zoomOutSpeed = 0.6;
    double maxZoomOut = 1;
    double minZoomOut = 1;
    double movingCamera = 1;
    double followingObject = 0;
    double clickPrev = 0;  // 1 while a one-finger drag is under way
    double pinching = 0;   // 1 from the first two-finger step until touch 0 lifts
    double pMouse0x = 0;   // raw position of touch 0 when the drag began
    double pMouse0y = 0;
    double prevControllerX = 0;  // the camera's centre when the drag began
    double prevControllerY = 0;
    double crtDist = 0;  // raw distance of the two touches, this step
    double prvDist = 0;  // the same as of the previous step's end

    void describe(engine::VarSink& out) const override;
};

// Set-up of a pinch camera, run at its creation once its settings are in place.
void simplePinch_initializeView(engine::Runtime& rt, engine::Instance& self);
// Per-step update of a pinch camera: view, then input, then keeping the view in the room.
void simplePinch_updateView(engine::Runtime& rt, engine::Instance& self);

// obj_zoom_rezerva: two-finger zoom from the view's size at creation, panned by the fingers' centre.
struct ZoomRezerva : engine::RoleState {
    double initial_x = 0;  // room centre of the two touches when touch 1 came down
    double initial_y = 0;
    double initial_w = 0;  // the view's size at scale 1
    double initial_h = 0;
    double initial_zoom = 0;  // raw touch distance when touch 1 came down, times the scale then
    double view_scale = 1;    // at most 1

    void describe(engine::VarSink& out) const override;
};

// obj_zooming: mouse-wheel zoom of the view in fixed steps.
struct Zooming : engine::RoleState {
    double val = 10;
    double wz = 10;  // width change per wheel step
    double hz = 0;   // height change per wheel step, keeping the view's shape at creation

    void describe(engine::VarSink& out) const override;
};

// Registers ob_pinch_controller1, obj_pinch_controller2, obj_zoom_rezerva and obj_zooming.
void registerCameraKinds(engine::GameContent& game);

}  // namespace camera
