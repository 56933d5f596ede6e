#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camera/camera.hpp"
#include "tests/support/harness.hpp"

namespace {

using camera::PinchCamera;
using camera::ZoomRezerva;
using testsupport::Harness;

// Rooms of several shapes, each holding one camera-like object.
const engine::GameContent& game()
{
    static const engine::GameContent content = [] {
        engine::GameContent g;
        camera::registerCameraKinds(g);
        g.rooms.add({"rm_huge", 10000, 10000, "", {{"ob_pinch_controller1", 5000, 5000}}});
        g.rooms.add({"rm_huge2", 10000, 10000, "", {{"obj_pinch_controller2", 5000, 5000}}});
        g.rooms.add({"rm_map", 2560, 1440, "", {{"ob_pinch_controller1", 1280, 720}}});
        g.rooms.add({"rm_narrow", 1000, 3000, "", {{"ob_pinch_controller1", 500, 1500}}});
        g.rooms.add({"rm_short", 4000, 500, "", {{"obj_pinch_controller2", 2000, 250}}});
        g.rooms.add({"rm_rezerva", 3000, 2000, "", {{"obj_zoom_rezerva", 0, 0}}});
        g.rooms.add({"rm_zooming", 5000, 5000, "", {{"obj_zooming", 0, 0}}});
        return g;
    }();
    return content;
}

struct Cam {
    engine::Instance* self;
    PinchCamera& state() { return self->as<PinchCamera>(); }
};

Cam cameraIn(Harness& h)
{
    for (const auto& i : h.rt().instances())
        if (i->tryAs<PinchCamera>())
            return {i.get()};
    ADD_FAILURE() << "no pinch camera";
    return {nullptr};
}

TEST(PinchCamera, SetUpTakesTheDisplayAndTheZoom)
{
    Harness h(game(), "rm_map", 1920, 1080);
    const auto& v = h.rt().view();
    EXPECT_TRUE(v.enabled);
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.portW, 1920);
    EXPECT_EQ(v.portH, 1080);
    EXPECT_EQ(v.x, 1280 - 960);  // around the camera, as every step after shows it
    EXPECT_EQ(v.y, 720 - 540);
    EXPECT_EQ(v.w, 1920);
    EXPECT_EQ(v.h, 1080);
    EXPECT_EQ(h.rt().screen().surfaceW, 1920);
    auto c = cameraIn(h).state();
    EXPECT_EQ(c.pMouse0x, 1280);
    EXPECT_EQ(c.prevControllerY, 720);
    EXPECT_EQ(c.maxZoomOut, 1.2);
    EXPECT_EQ(c.minZoomOut, 0.2);
}

// A drag moves the camera against the finger by the raw movement, whatever the zoom and display.
TEST(PinchCamera, DragMovesOneRoomPixelPerScreenPixel)
{
    struct Case {
        const char* room;
        int dw, dh;
        double zoom;
    };
    const Case cases[] = {
        {"rm_huge", 1024, 576, 1},    {"rm_huge", 1024, 576, 0.2}, {"rm_huge", 1920, 1080, 1.2},
        {"rm_huge2", 1280, 800, 0.5}, {"rm_huge", 800, 600, 0.73},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.room) + " zoom " + std::to_string(k.zoom) + " display " + std::to_string(k.dw));
        Harness h(game(), k.room, k.dw, k.dh);
        Cam cam = cameraIn(h);
        cam.state().zoomOut = k.zoom;

        h.touch(0, 500, 300);
        h.step();  // only records the start
        EXPECT_EQ(cam.self->x, 5000);
        EXPECT_EQ(cam.self->y, 5000);
        EXPECT_EQ(cam.state().clickPrev, 1);

        h.touch(0, 440, 320);
        h.step();
        EXPECT_DOUBLE_EQ(cam.self->x, 5060);
        EXPECT_DOUBLE_EQ(cam.self->y, 4980);
        // The view still shows where the camera stood when the step began.
        EXPECT_DOUBLE_EQ(h.rt().view().x, 5000 - k.dw * k.zoom / 2);

        h.touch(0, 700, 100);  // measured from the drag's start, not the last step
        h.step();
        EXPECT_DOUBLE_EQ(cam.self->x, 4800);
        EXPECT_DOUBLE_EQ(cam.self->y, 5200);
        EXPECT_DOUBLE_EQ(h.rt().view().x, 5060 - k.dw * k.zoom / 2);
        EXPECT_DOUBLE_EQ(h.rt().view().h, k.dh * k.zoom);
        EXPECT_EQ(h.rt().screen().surfaceW, std::lround(k.dw * k.zoom));

        // A new drag starts from where the last one left the camera.
        h.lift(0);
        h.step();
        h.touch(0, 10, 10);
        h.step();
        h.touch(0, 20, 30);
        h.step();
        EXPECT_DOUBLE_EQ(cam.self->x, 4790);
        EXPECT_DOUBLE_EQ(cam.self->y, 5180);
    }
}

TEST(PinchCamera, TouchOneAloneMovesNothing)
{
    Harness h(game(), "rm_huge");
    Cam cam = cameraIn(h);
    for (double x : {100, 300, 50}) {
        h.touch(1, x, x);
        h.step();
    }
    EXPECT_EQ(cam.self->x, 5000);
    EXPECT_EQ(cam.self->y, 5000);
    EXPECT_EQ(cam.state().zoomOut, 1);
    EXPECT_EQ(cam.state().clickPrev, 0);
    EXPECT_EQ(cam.state().pinching, 0);
}

// One pinch step changes zoomOut by 0.6 x 50000 / 1e6 = 0.03.
TEST(PinchCamera, PinchZoomsByFrameLengthWithinBounds)
{
    struct Offset {
        double dx, dy;  // touch 1 from touch 0 in raw pixels
    };
    const Offset lift{-1, -1};  // both touches lifted
    struct Case {
        const char* name;
        const char* room;
        double startZoom;
        std::vector<Offset> steps;
        std::vector<double> zooms;  // zoomOut after each step
    };
    const Case cases[] = {
        {"first step compares with 0", "rm_huge", 1, {{100, 0}}, {0.97}},
        {"apart then together", "rm_huge", 1, {{100, 0}, {200, 0}, {150, 0}}, {0.97, 0.94, 0.97}},
        {"3 pixels is not enough, 4 is",
         "rm_huge",
         1,
         {{100, 0}, {103, 0}, {100, 0}, {96, 0}, {100, 0}},
         {0.97, 0.97, 0.97, 1.0, 0.97}},
        {"slow creep never zooms", "rm_huge", 1, {{100, 0}, {102, 0}, {104, 0}, {106, 0}}, {0.97, 0.97, 0.97, 0.97}},
        {"the distance counts, not one axis", "rm_huge", 1, {{60, 80}, {63, 84}, {60, 80}}, {0.97, 0.94, 0.97}},
        {"next pinch compares with the last one's distance",
         "rm_huge",
         1,
         {{100, 0}, {200, 0}, lift, {0, 202}, lift, {150, 0}},
         {0.97, 0.94, 0.94, 0.94, 0.94, 0.97}},
        {"controller 1 floor", "rm_huge", 0.21, {{100, 0}, {200, 0}}, {0.2, 0.2}},
        {"controller 1 ceiling", "rm_huge", 1.19, {{400, 0}, {300, 0}, {200, 0}}, {1.16, 1.19, 1.2}},
        {"controller 2 floor", "rm_huge2", 0.52, {{100, 0}, {200, 0}}, {0.5, 0.5}},
        {"controller 2 ceiling",
         "rm_huge2",
         1,
         {{400, 0}, {500, 0}, {100, 0}, {50, 0}, {10, 0}},
         {0.97, 0.94, 0.97, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h(game(), k.room);
        h.rt().screen().lastFrameMicros = 50'000;
        Cam cam = cameraIn(h);
        cam.state().zoomOut = k.startZoom;
        for (std::size_t s = 0; s < k.steps.size(); ++s) {
            if (k.steps[s].dx == lift.dx) {
                h.lift(0);
                h.lift(1);
            } else {
                h.touch(0, 300, 200);
                h.touch(1, 300 + k.steps[s].dx, 200 + k.steps[s].dy);
            }
            h.step();
            EXPECT_NEAR(cam.state().zoomOut, k.zooms[s], 1e-9) << "step " << s;
        }
        // A pinch never drags.
        EXPECT_EQ(cam.self->x, 5000);
        EXPECT_EQ(cam.self->y, 5000);
    }
}

TEST(PinchCamera, TouchZeroLeftAfterPinchNeitherZoomsNorDragsUntilLifted)
{
    Harness h(game(), "rm_huge");
    Cam cam = cameraIn(h);
    h.touch(0, 300, 300);
    h.touch(1, 400, 300);
    h.step();
    const double zoom = cam.state().zoomOut;
    h.lift(1);
    for (double x : {300, 200, 100, 600}) {
        h.touch(0, x, x);
        h.step();
        EXPECT_EQ(cam.state().pinching, 1);
    }
    EXPECT_EQ(cam.self->x, 5000);
    EXPECT_EQ(cam.self->y, 5000);
    EXPECT_EQ(cam.state().zoomOut, zoom);

    h.lift(0);
    h.step();
    EXPECT_EQ(cam.state().pinching, 0);
    h.touch(0, 600, 600);
    h.step();
    h.touch(0, 500, 650);
    h.step();
    EXPECT_DOUBLE_EQ(cam.self->x, 5100);
    EXPECT_DOUBLE_EQ(cam.self->y, 4950);
}

// The camera is kept in the room; where the view is larger than the room, the far edge wins.
TEST(PinchCamera, KeptInTheRoom)
{
    struct Case {
        const char* name;
        const char* room;
        int dw, dh;
        double zoom;
        double dragX, dragY;  // the finger's movement in raw pixels
        double x, y;          // where the camera ends
    };
    const Case cases[] = {
        {"view wider than room", "rm_narrow", 1920, 1080, 1, 0, 0, 1000 - 960, 1500},
        {"wider, dragged left", "rm_narrow", 1920, 1080, 1, 3000, 0, 1000 - 960, 1500},
        {"view taller than room", "rm_short", 1024, 768, 1, 0, -100, 2000, 500 - 384},
        {"map, far left top", "rm_map", 1920, 1080, 1.2, 5000, 5000, 1152, 648},
        {"map, far right bottom", "rm_map", 1920, 1080, 1.2, -5000, -5000, 2560 - 1152, 1440 - 648},
        {"map, far right, smallest zoom", "rm_map", 1920, 1080, 0.2, -5000, 0, 2560 - 192, 720},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Harness h(game(), k.room, k.dw, k.dh);
        Cam cam = cameraIn(h);
        cam.state().zoomOut = k.zoom;
        h.touch(0, 5100, 5100);
        h.step();
        h.touch(0, 5100 + k.dragX, 5100 + k.dragY);
        h.step(2);
        EXPECT_DOUBLE_EQ(cam.self->x, k.x);
        EXPECT_DOUBLE_EQ(cam.self->y, k.y);
        // Its view, one step later, ends on the room's far edge whenever it is larger than the room.
        const auto& v = h.rt().view();
        const auto& room = h.rt().room();
        if (v.w >= room.width)
            EXPECT_DOUBLE_EQ(v.x + v.w, room.width);
        else
            EXPECT_TRUE(v.x >= 0 && v.x + v.w <= room.width);
        if (v.h >= room.height)
            EXPECT_DOUBLE_EQ(v.y + v.h, room.height);
        else
            EXPECT_TRUE(v.y >= 0 && v.y + v.h <= room.height);
    }
}

// Made where its view would stand past the room's edges, the camera is kept in the room from its set-up on, so
// its first step shows what the second does.
TEST(PinchCamera, TheFirstStepShowsTheRoomAsTheNext)
{
    struct Case {
        const char* room;
        int dw, dh;
    } cases[] = {{"rm_narrow", 1920, 1080}, {"rm_short", 1024, 768}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.room);
        Harness h(game(), k.room, k.dw, k.dh);
        const engine::View made = h.rt().view();
        h.step();
        const engine::View first = h.rt().view();
        h.step();
        for (const engine::View& v : {made, first}) {
            EXPECT_EQ(v.x, h.rt().view().x);
            EXPECT_EQ(v.y, h.rt().view().y);
            EXPECT_EQ(v.w, h.rt().view().w);
        }
    }
}

struct RezervaRun {
    Harness h;
    ZoomRezerva* z = nullptr;
    RezervaRun(double viewW, double viewH, double viewX, double viewY) : h(game(), "rm_rezerva", 1024, 576, false)
    {
        h.rt().view().w = viewW;
        h.rt().view().h = viewH;
        h.start("rm_rezerva");
        h.rt().view().x = viewX;
        h.rt().view().y = viewY;
        z = &h.first("obj_zoom_rezerva")->as<ZoomRezerva>();
    }
    void fingers(double x0, double y0, double x1, double y1)
    {
        h.touch(0, x0, y0);
        h.touch(1, x1, y1);
        h.step();
    }
};

// From a 1024 x 576 view the scale cannot pass 1, so both lower bounds win in every pinch step.
TEST(ZoomRezerva, SmallViewOnlyPans)
{
    RezervaRun r(1024, 576, 500, 400);
    auto& v = r.h.rt().view();
    EXPECT_EQ(r.z->initial_w, 1024);
    EXPECT_EQ(r.z->initial_h, 576);

    r.fingers(100, 100, 300, 100);  // touch 1 goes down: only the bounds apply
    EXPECT_EQ(r.z->view_scale, 1);
    EXPECT_EQ(v.w, 1024);
    EXPECT_EQ(v.h, 768);
    EXPECT_EQ(v.x, 500);
    EXPECT_EQ(v.y, 400);
    EXPECT_EQ(r.z->initial_x, 700);
    EXPECT_EQ(r.z->initial_y, 500);
    EXPECT_EQ(r.z->initial_zoom, 200);

    struct Move {
        double x0, y0, x1, y1;
    };
    const Move moves[] = {{60, 80, 260, 80}, {60, 80, 660, 80}, {0, 0, 10, 0}, {200, 150, 210, 150}};
    for (const Move& m : moves) {
        r.fingers(m.x0, m.y0, m.x1, m.y1);
        EXPECT_LE(r.z->view_scale, 1);
        EXPECT_EQ(v.w, 1024);
        EXPECT_EQ(v.h, 768);
        // The point that stood under the fingers' centre when the pinch began stays under it.
        const double midX = (m.x0 + m.x1) / 2, midY = (m.y0 + m.y1) / 2;
        EXPECT_DOUBLE_EQ(v.x, 700 - midX);
        EXPECT_DOUBLE_EQ(v.y, 500 - midY * 768.0 / 576.0);
    }
}

TEST(ZoomRezerva, ScalesFromTheViewAtCreationAndStaysInTheRoom)
{
    RezervaRun r(2048, 1536, 100, 100);
    auto& v = r.h.rt().view();
    r.fingers(400, 200, 500, 200);
    r.fingers(350, 200, 550, 200);  // twice as far apart: half the size, same centre
    EXPECT_DOUBLE_EQ(r.z->view_scale, 0.5);
    EXPECT_DOUBLE_EQ(v.w, 1024);
    EXPECT_DOUBLE_EQ(v.h, 768);
    r.fingers(350, 200, 510, 200);
    EXPECT_DOUBLE_EQ(r.z->view_scale, 100.0 / 160);
    EXPECT_DOUBLE_EQ(v.w, 1280);
    EXPECT_DOUBLE_EQ(v.h, 960);

    // Both touches on one raw point: the scale stays as it was and the view stays finite.
    r.fingers(300, 250, 300, 250);
    EXPECT_DOUBLE_EQ(r.z->view_scale, 100.0 / 160);
    EXPECT_DOUBLE_EQ(v.w, 1280);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));

    // A new pinch goes on from the scale the last one left.
    r.h.lift(1);
    r.h.step();
    r.fingers(300, 250, 400, 250);
    EXPECT_DOUBLE_EQ(r.z->initial_zoom, 100 * 100.0 / 160);
    r.fingers(250, 250, 450, 250);
    EXPECT_DOUBLE_EQ(r.z->view_scale, 100.0 / 320);
    EXPECT_DOUBLE_EQ(v.w, 1024);  // the lower bound wins over the scale

    // Panned past an edge, the view is put back inside the room.
    struct Pan {
        double dx;
        double x;
    };
    for (const Pan& p : {Pan{2000, 0}, Pan{-9000, 3000 - 1024}}) {
        r.fingers(250 + p.dx, 250, 450 + p.dx, 250);
        EXPECT_DOUBLE_EQ(v.x, p.x);
    }
}

// Each wheel step keeps the view's shape at creation; the bound is tested before the change.
TEST(Zooming, WheelKeepsShapeAndOvershootsByLessThanAStep)
{
    struct Case {
        double w, h;
        bool up;
        int steps;  // how many of 100 wheel steps change the view
    };
    const Case cases[] = {{1024, 576, false, 85}, {1024, 576, true, 76}, {768, 576, false, 64}, {768, 576, true, 57}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + (k.up ? " up" : " down"));
        Harness h(game(), "rm_zooming", 1024, 576, false);
        h.rt().view().w = k.w;
        h.rt().view().h = k.h;
        h.start("rm_zooming");
        const double hz = h.first("obj_zooming")->as<camera::Zooming>().hz;
        EXPECT_DOUBLE_EQ(hz, 10 * k.h / k.w);
        for (int i = 0; i < 100; ++i) {
            h.wheel(k.up);
            h.step();
            const auto& v = h.rt().view();
            EXPECT_NEAR(v.w / v.h, k.w / k.h, 1e-9);
        }
        const auto& v = h.rt().view();
        const double sign = k.up ? -1 : 1;
        EXPECT_NEAR(v.w, k.w + sign * 10 * k.steps, 1e-9);
        EXPECT_NEAR(v.h, k.h + sign * hz * k.steps, 1e-9);
        EXPECT_NEAR(v.x, -sign * 5 * k.steps, 1e-9);
        EXPECT_NEAR(v.y, -sign * hz / 2 * k.steps, 1e-9);
        if (k.up)
            EXPECT_TRUE(v.h <= 150 && v.h > 150 - hz);
        else
            EXPECT_TRUE(v.h >= 1050 && v.h < 1050 + hz);
    }
}

}  // namespace
