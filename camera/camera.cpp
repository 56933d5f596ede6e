#include "camera/camera.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace camera {

namespace {

// The surface is whole pixels; the view's size at a zoom need not be.
void resizeSurface(engine::Runtime& rt, double w, double h)
{
    rt.screen().surfaceW = static_cast<int>(std::lround(w));
    rt.screen().surfaceH = static_cast<int>(std::lround(h));
}

double rawDistance(const engine::Touch& a, const engine::Touch& b)
{
    return std::hypot(a.rawX - b.rawX, a.rawY - b.rawY);
}

// The largest zoom out at which a view of the display's shape still lies inside the room. A display larger
// than the room at one room pixel per display pixel (the 2560x1440 map on a 3440x1440 or 5120x1440 display)
// sees the room magnified rather than a black band beside it.
double zoomOutThatFits(const engine::Runtime& rt)
{
    const double dw = rt.screen().displayW;
    const double dh = rt.screen().displayH;
    const engine::RoomDef& room = rt.room();
    return std::min(dw > 0 ? room.width / dw : 1.0, dh > 0 ? room.height / dh : 1.0);
}

// Keeps the camera's centre where its view lies in the room; where the view is larger, the far edge wins.
void keepInRoom(const engine::Runtime& rt, engine::Instance& self, const PinchCamera& c)
{
    const double halfW = rt.screen().displayW * c.zoomOut / 2;
    const double halfH = rt.screen().displayH * c.zoomOut / 2;
    const engine::RoomDef& room = rt.room();
    if (self.x < halfW)
        self.x = halfW;
    if (self.y < halfH)
        self.y = halfH;
    if (self.x > room.width - halfW)
        self.x = room.width - halfW;
    if (self.y > room.height - halfH)
        self.y = room.height - halfH;
}

// The view of the display's size times the zoom, around the camera's centre.
void viewAround(engine::Runtime& rt, const engine::Instance& self, const PinchCamera& c)
{
    const double w = rt.screen().displayW * c.zoomOut;
    const double h = rt.screen().displayH * c.zoomOut;
    engine::View& v = rt.view();
    v.x = self.x - w / 2;
    v.y = self.y - h / 2;
    v.w = w;
    v.h = h;
    resizeSurface(rt, v.w, v.h);
}

std::shared_ptr<engine::Behaviour> pinchBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<PinchCamera>(); };
    b->create = [](engine::Runtime& rt, engine::Instance& self) {
        const auto& s = self.kind->dataAs<PinchSettings>();
        auto& c = self.as<PinchCamera>();
        const double fits = zoomOutThatFits(rt);
        c.zoomOut = std::min(s.zoomOut, fits);
        c.zoomOutSpeed = s.zoomOutSpeed;
        c.maxZoomOut = std::min(s.maxZoomOut, fits);
        c.minZoomOut = std::min(s.minZoomOut, c.maxZoomOut);
        c.movingCamera = s.movingCamera;
        c.followingObject = s.followingObject;
        simplePinch_initializeView(rt, self);
    };
    b->step = simplePinch_updateView;
    return b;
}

void zoomRezervaStep(engine::Runtime& rt, engine::Instance& self)
{
    auto& z = self.as<ZoomRezerva>();
    const engine::Touch& t0 = rt.input().touch[0];
    const engine::Touch& t1 = rt.input().touch[1];
    // Room positions are those the touches had through the view as it stood when the step began.
    const double midX = (t0.roomX + t1.roomX) / 2;
    const double midY = (t0.roomY + t1.roomY) / 2;
    const double dist = rawDistance(t0, t1);

    if (t1.pressed) {
        z.initial_x = midX;
        z.initial_y = midY;
        z.initial_zoom = dist * z.view_scale;
    }
    if (!t1.held)
        return;

    engine::View& v = rt.view();
    // On the step touch 1 comes down the ratio is the scale itself; keeping it spares a rounding.
    // With both touches on one point the ratio has no value: the scale stays as it was.
    if (!t1.pressed && dist > 0) {
        z.view_scale = z.initial_zoom / dist;
        if (z.view_scale > 1)
            z.view_scale = 1;
    }
    v.w = z.initial_w * z.view_scale;
    v.h = z.initial_h * z.view_scale;
    v.x += z.initial_x - midX;
    v.y += z.initial_y - midY;
    if (v.w < 1024)
        v.w = 1024;
    if (v.h < 768)
        v.h = 768;
    const engine::RoomDef& room = rt.room();
    if (v.x < 0)
        v.x = 0;
    if (v.x + v.w > room.width)
        v.x = room.width - v.w;
    if (v.y < 0)
        v.y = 0;
    if (v.y + v.h > room.height)
        v.y = room.height - v.h;
}

}  // namespace

void PinchCamera::describe(engine::VarSink& out) const
{
    out.number("zoomOut", zoomOut);
    out.number("zoomOutSpeed", zoomOutSpeed);
    out.number("maxZoomOut", maxZoomOut);
    out.number("minZoomOut", minZoomOut);
    out.number("movingCamera", movingCamera);
    out.number("followingObject", followingObject);
    out.number("clickPrev", clickPrev);
    out.number("pinching", pinching);
    out.number("pMouse0x", pMouse0x);
    out.number("pMouse0y", pMouse0y);
    out.number("prevControllerX", prevControllerX);
    out.number("prevControllerY", prevControllerY);
    out.number("crtDist", crtDist);
    out.number("prvDist", prvDist);
}

void ZoomRezerva::describe(engine::VarSink& out) const
{
    out.number("initial_x", initial_x);
    out.number("initial_y", initial_y);
    out.number("initial_w", initial_w);
    out.number("initial_h", initial_h);
    out.number("initial_zoom", initial_zoom);
    out.number("view_scale", view_scale);
}

void Zooming::describe(engine::VarSink& out) const
{
    out.number("val", val);
    out.number("wz", wz);
    out.number("hz", hz);
}

void simplePinch_initializeView(engine::Runtime& rt, engine::Instance& self)
{
    auto& c = self.as<PinchCamera>();
    c.pMouse0x = self.x;
    c.pMouse0y = self.y;
    c.prevControllerX = self.x;
    c.prevControllerY = self.y;
    c.clickPrev = 0;
    c.pinching = 0;
    c.crtDist = 0;
    c.prvDist = 0;

    engine::View& v = rt.view();
    const double dw = rt.screen().displayW;
    const double dh = rt.screen().displayH;
    v.enabled = true;
    v.visible = true;
    v.portX = 0;
    v.portY = 0;
    v.portW = dw;
    v.portH = dh;
    // The first frame shows the room as the next ones do: the centre is kept in the room from the start.
    keepInRoom(rt, self, c);
    viewAround(rt, self, c);
}

void simplePinch_updateView(engine::Runtime& rt, engine::Instance& self)
{
    auto& c = self.as<PinchCamera>();

    // 1. The view shows what the previous step left; this step's input shows from the next one.
    viewAround(rt, self, c);

    // 2. Drag with touch 0, pinch with both, from raw screen positions.
    const engine::Touch& t0 = rt.input().touch[0];
    const engine::Touch& t1 = rt.input().touch[1];
    if (c.movingCamera == 1) {
        if (t0.held && t1.held) {
            c.pinching = 1;
            c.crtDist = rawDistance(t0, t1);
            if (std::abs(c.crtDist - c.prvDist) > 3) {
                const double amount = c.zoomOutSpeed * static_cast<double>(rt.screen().lastFrameMicros) / 1'000'000;
                if (c.crtDist > c.prvDist)
                    c.zoomOut -= amount;  // fingers apart: the map grows
                else
                    c.zoomOut += amount;
            }
            if (c.zoomOut < c.minZoomOut)
                c.zoomOut = c.minZoomOut;
            if (c.zoomOut > c.maxZoomOut)
                c.zoomOut = c.maxZoomOut;
        } else if (t0.held && c.pinching == 0) {
            if (c.clickPrev == 0) {
                c.clickPrev = 1;
                c.pMouse0x = t0.rawX;
                c.pMouse0y = t0.rawY;
                c.prevControllerX = self.x;
                c.prevControllerY = self.y;
            } else {
                // Against the finger, one room pixel per screen pixel, so the map follows it.
                self.x = c.prevControllerX - t0.rawX + c.pMouse0x;
                self.y = c.prevControllerY - t0.rawY + c.pMouse0y;
            }
        } else if (!t0.held) {
            c.clickPrev = 0;
            c.pinching = 0;
        }
        // Touch 0 alone after a pinch does nothing until it lifts.
    }

    // 3. Keep the view in the room.
    keepInRoom(rt, self, c);

    // 4. The distance as of this step's end, for the next step's comparison.
    c.prvDist = c.crtDist;
}

void registerCameraKinds(engine::GameContent& game)
{
    const auto pinch = pinchBehaviour();
    game.kinds.add({"ob_pinch_controller1", "", pinch, PinchSettings{1, 0.6, 1.2, 0.2, 1, 0}, 0});
    game.kinds.add({"obj_pinch_controller2", "", pinch, PinchSettings{1, 0.6, 1, 0.5, 1, 0}, 0});

    auto rezerva = std::make_shared<engine::Behaviour>();
    rezerva->makeState = [] { return std::make_unique<ZoomRezerva>(); };
    rezerva->create = [](engine::Runtime& rt, engine::Instance& self) {
        auto& z = self.as<ZoomRezerva>();
        z.initial_w = rt.view().w;
        z.initial_h = rt.view().h;
    };
    rezerva->step = zoomRezervaStep;
    game.kinds.add({"obj_zoom_rezerva", "", rezerva, {}, 0});

    auto zooming = std::make_shared<engine::Behaviour>();
    zooming->makeState = [] { return std::make_unique<Zooming>(); };
    zooming->create = [](engine::Runtime& rt, engine::Instance& self) {
        auto& z = self.as<Zooming>();
        z.val = 10;
        z.wz = z.val;
        z.hz = z.val * rt.view().h / rt.view().w;
    };
    // Bounds are tested before the change, so the height may end one step past them.
    zooming->wheelDown = [](engine::Runtime& rt, engine::Instance& self) {
        const auto& z = self.as<Zooming>();
        engine::View& v = rt.view();
        if (v.h < 1050) {
            v.x -= z.wz / 2;
            v.y -= z.hz / 2;
            v.h += z.hz;
            v.w += z.wz;
        }
    };
    zooming->wheelUp = [](engine::Runtime& rt, engine::Instance& self) {
        const auto& z = self.as<Zooming>();
        engine::View& v = rt.view();
        if (v.h > 150) {
            v.x += z.wz / 2;
            v.y += z.hz / 2;
            v.h -= z.hz;
            v.w -= z.wz;
        }
    };
    game.kinds.add({"obj_zooming", "", zooming, {}, 0});
}

}  // namespace camera
