/*
 * Runs a game one room at a time: it owns the room's instances, hands them events through their
 * kind's handlers and fills the display list. Each step takes input, runs step handlers and
 * alarms, moves, animates, draws and then cleans up. Handlers may create, destroy or change
 * instances and ask for another room while the runtime loops over the instance list, because
 * destroying just marks an instance and a room request is just recorded. Both are settled at the
 * end of the step. A step does nothing before the start or after the end of the game.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

Runtime::Runtime(const GameContent& content, Services services) : content_(content), services_(services)
{
    if (!services_.audio || !services_.settings || !services_.system || !services_.analytics || !services_.social)
        throw std::invalid_argument("runtime needs every service");
}

Runtime::~Runtime() = default;

void Runtime::start(std::string_view room)
{
    if (started_)
        throw std::logic_error("runtime started twice");
    if (content_.rooms.size() == 0)
        throw std::invalid_argument("the game has no rooms");
    // An empty name starts the first room in the order.
    std::size_t index = 0;
    if (!room.empty()) {
        auto found = content_.rooms.indexOf(room);
        if (!found)
            throw std::invalid_argument("unknown room: " + std::string(room));
        index = *found;
    }
    // Set after the room has been found, so a start refused above can be tried again.
    started_ = true;
    enterRoom(index, true);
}

// Instances that fn creates wait for the next pass, since the size is read once. They may move the
// list's storage, but the reference holds because each instance has its own allocation. Liveness
// is tested at each instance's turn, so what an earlier handler did to it counts.
template <class F>
void Runtime::eachLive(F&& fn)
{
    // Indices stay valid: dead instances are only removed when the step ends.
    const std::size_t n = instances_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance& instance = *instances_[i];
        if (live(instance))
            fn(instance);
    }
}

void Runtime::enterRoom(std::size_t index, bool gameStart)
{
    instances_.clear();
    roomIndex_ = index;
    // Just the position is reset; the view keeps the size the last room left unless a handler sets
    // it.
    view_.x = 0;
    view_.y = 0;
    displayList_.clear();
    const RoomDef& def = content_.rooms.at(index);
    if (roomObserver_)
        roomObserver_(def.name);
    // Create handlers run during placement, so they can meet only the instances placed before
    // them. The start handlers below run once the whole room stands.
    for (const Placement& placement : def.instances)
        create(placement.kind, placement.x, placement.y);
    if (gameStart)
        eachLive([&](Instance& i) {
            if (i.kind->behaviour->gameStart)
                i.kind->behaviour->gameStart(*this, i);
        });
    eachLive([&](Instance& i) {
        if (i.kind->behaviour->roomStart)
            i.kind->behaviour->roomStart(*this, i);
    });
    // Instances destroyed while the room was being set up go now, before the first step in it.
    std::erase_if(instances_, [](const auto& i) { return !i->alive; });
}

// Shared by create and changeKind. Id, position and the active flag are left alone; motion, alarms
// and role state start afresh. The create handler comes last because it relies on the new kind and
// state.
void Runtime::initialise(Instance& instance, const Kind& kind)
{
    instance.kind = &kind;
    instance.frame = 0;
    instance.animSpeed = 0;
    instance.speed = 0;
    instance.direction = 0;
    instance.depth = kind.depth;
    instance.alarmDue.fill(Instance::kAlarmOff);
    instance.wasOutside = false;
    instance.spriteInfo = kind.sprite.empty() ? nullptr : content_.sprites.find(kind.sprite);
    instance.state = kind.behaviour->makeState ? kind.behaviour->makeState() : nullptr;
    if (kind.behaviour->create)
        kind.behaviour->create(*this, instance);
}

Instance& Runtime::create(std::string_view kindName, double x, double y)
{
    const Kind& kind = content_.kinds.get(kindName);
    auto owned = std::make_unique<Instance>();
    Instance& instance = *owned;
    instance.id = nextId_++;
    instance.x = x;
    instance.y = y;
    // Listed before its create handler runs, so that handler can already find it, and anything it
    // creates stands behind it in the list.
    instances_.push_back(std::move(owned));
    initialise(instance, kind);
    return instance;
}

// The memory stays until the list is next cleaned, so loops and references in the current step
// still hold.
void Runtime::destroy(Instance& instance) { instance.alive = false; }

// The old role state is freed here, so a handler that changes its own instance must not use a
// reference from as() afterwards. An unknown kind throws before anything changes.
void Runtime::changeKind(Instance& instance, std::string_view kindName)
{
    initialise(instance, content_.kinds.get(kindName));
}

void Runtime::deactivate(std::string_view kind)
{
    forEach(kind, [](Instance& i) { i.active = false; });
}

bool Runtime::exists(std::string_view kindName) const
{
    const Kind* kind = content_.kinds.find(kindName);
    return std::any_of(instances_.begin(), instances_.end(),
                       [&](const auto& i) { return live(*i) && i->kind == kind; });
}

int Runtime::count(std::string_view kindName) const
{
    const Kind* kind = content_.kinds.find(kindName);
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(),
                                          [&](const auto& i) { return live(*i) && i->kind == kind; }));
}

// With several matches the earliest in the list wins, whatever their depths.
Instance* Runtime::instanceAt(std::string_view kindName, double x, double y)
{
    const Kind* kind = content_.kinds.find(kindName);
    for (auto& i : instances_)
        if (live(*i) && i->kind == kind && shapeOf(*i).contains(x, y))
            return i.get();
    return nullptr;
}

// Tests alive, not live, so an instance switched off by deactivate is still found by its id;
// callers that need a live one must test again.
Instance* Runtime::find(InstanceId id)
{
    for (auto& i : instances_)
        if (i->alive && i->id == id)
            return i.get();
    return nullptr;
}

void Runtime::forEach(std::string_view kindName, const std::function<void(Instance&)>& fn)
{
    const Kind* kind = content_.kinds.find(kindName);
    eachLive([&](Instance& i) {
        if (i.kind == kind)
            fn(i);
    });
}

void Runtime::destroyAll(std::string_view kind)
{
    forEach(kind, [this](Instance& i) { destroy(i); });
}

Box Runtime::shapeOf(const Instance& instance) const
{
    const SpriteInfo* sprite = instance.spriteInfo;
    // An empty box: its right and bottom edges are exclusive, so no point ever hits an instance
    // without a sprite.
    if (!sprite)
        return Box{instance.x, instance.y, instance.x, instance.y};
    const double left = instance.x - sprite->xorigin;
    const double top = instance.y - sprite->yorigin;
    return Box{left, top, left + sprite->width, top + sprite->height};
}

void Runtime::setAlarm(Instance& instance, int alarm, int steps)
{
    // Stored as an absolute step number: 5 steps set during step 10 fall due in step 15. Zero or
    // less switches the alarm off.
    instance.alarmDue.at(alarm) = steps > 0 ? step_ + steps : Instance::kAlarmOff;
}

bool Runtime::alarmArmed(const Instance& instance, int alarm) const
{
    return instance.alarmDue.at(alarm) != Instance::kAlarmOff;
}

// --- rooms ---

const RoomDef& Runtime::room() const { return content_.rooms.at(roomIndex_); }

bool Runtime::hasNextRoom() const { return roomIndex_ + 1 < content_.rooms.size(); }

bool Runtime::hasPreviousRoom() const { return roomIndex_ > 0; }

// finishStep carries the request out, so the rest of the step still runs in the present room. Of
// several room changes asked for in one step, the last wins.
void Runtime::request(RoomRequest request)
{
    // Once the end is asked for, no room change can take it back.
    if (pending_ && pending_->type == RoomRequest::Type::End)
        return;
    pending_ = request;
}

void Runtime::gotoRoom(std::string_view name)
{
    if (auto index = content_.rooms.indexOf(name))
        request({RoomRequest::Type::Goto, *index});
}

void Runtime::gotoNextRoom()
{
    if (hasNextRoom())
        request({RoomRequest::Type::Goto, roomIndex_ + 1});
}

void Runtime::gotoPreviousRoom()
{
    if (hasPreviousRoom())
        request({RoomRequest::Type::Goto, roomIndex_ - 1});
}

void Runtime::restartRoom() { request({RoomRequest::Type::Restart, roomIndex_}); }

void Runtime::endGame() { request({RoomRequest::Type::End, 0}); }

Point Runtime::displayToRoom(double rawX, double rawY) const
{
    // With a view 512 wide at x 100 on a display 1024 wide, raw x 200 becomes 100 + 200 * 0.5 =
    // 200. A display without size counts as scale 1, which avoids dividing by zero.
    const double sx = screen_.displayW > 0 ? view_.w / screen_.displayW : 1;
    const double sy = screen_.displayH > 0 ? view_.h / screen_.displayH : 1;
    return Point{view_.x + rawX * sx, view_.y + rawY * sy};
}

// --- drawing ---

void Runtime::drawSprite(std::string_view sprite, double frame, double x, double y, double xscale, double yscale)
{
    if (sprite.empty())
        return;
    int whole = static_cast<int>(std::floor(frame));
    // Wraps both ways: of 4 frames, 5 shows 1 and -1 shows 3. Adding the count is needed because %
    // keeps the sign.
    if (const SpriteInfo* info = content_.sprites.find(sprite); info && info->frames > 0)
        whole = ((whole % info->frames) + info->frames) % info->frames;
    displayList_.push_back(SpriteCommand{std::string(sprite), whole, x, y, xscale, yscale});
}

void Runtime::drawSelf(const Instance& instance)
{
    drawSprite(instance.kind->sprite, instance.frame, instance.x, instance.y);
}

void Runtime::drawText(double x, double y, std::string_view text, double scale, double wrapWidth)
{
    displayList_.push_back(TextCommand{std::string(text), x, y, drawState_.colour, drawState_.font, drawState_.halign,
                                       drawState_.valign, wrapWidth, scale});
}

// --- the step ---

void Runtime::step(const StepInput& input)
{
    if (!started_ || ended_)
        return;
    input_ = input;
    ++step_;
    // Records another game kept locked at an earlier step are stored as soon as it lets go; never waited for.
    services_.settings->storeKept();
    deliverInput();
    eachLive([&](Instance& i) {
        if (i.kind->behaviour->step)
            i.kind->behaviour->step(*this, i);
    });
    runAlarms();
    moveAndTestOutside();
    animate();
    draw();
    finishStep();
}

void Runtime::deliverPointer(const std::optional<Point>& point, Handler Behaviour::*handler)
{
    if (!point)
        return;
    // Who is under the point is settled before anyone acts, so each instance handles the
    // press once, in the kind it has now, even if an earlier handler changes it.
    std::vector<InstanceId> under;
    eachLive([&](Instance& i) {
        if (shapeOf(i).contains(point->x, point->y))
            under.push_back(i.id);
    });
    // Ids rather than pointers, looked up again at each turn, so one destroyed or switched off by
    // an earlier handler is passed over.
    for (InstanceId id : under) {
        Instance* i = find(id);
        if (i && live(*i) && ((*i->kind->behaviour).*handler))
            ((*i->kind->behaviour).*handler)(*this, *i);
    }
}

void Runtime::deliverInput()
{
    deliverPointer(input_.leftPress, &Behaviour::leftPress);
    deliverPointer(input_.leftRelease, &Behaviour::leftRelease);
    if (input_.leftRelease)
        eachLive([&](Instance& i) {
            if (i.kind->behaviour->anyRelease)
                i.kind->behaviour->anyRelease(*this, i);
        });
    // Each wheel notch is a pass of its own, so handlers test their limits between notches:
    // obj_zooming with a view height of 1045 and a height step of 7.5 grows to 1052.5 and refuses
    // the second notch.
    for (int n = 0; n < input_.wheelUp; ++n)
        eachLive([&](Instance& i) {
            if (i.kind->behaviour->wheelUp)
                i.kind->behaviour->wheelUp(*this, i);
        });
    for (int n = 0; n < input_.wheelDown; ++n)
        eachLive([&](Instance& i) {
            if (i.kind->behaviour->wheelDown)
                i.kind->behaviour->wheelDown(*this, i);
        });
}

void Runtime::runAlarms()
{
    eachLive([&](Instance& i) {
        for (int a = 0; a < Instance::kAlarms; ++a) {
            if (!live(i) || i.alarmDue[a] != step_)
                continue;
            // Cleared before the handler runs, so the handler can set the same alarm again.
            i.alarmDue[a] = Instance::kAlarmOff;
            if (const Handler& handler = i.kind->behaviour->alarm[a])
                handler(*this, i);
        }
    });
}

void Runtime::moveAndTestOutside()
{
    const RoomDef& def = room();
    eachLive([&](Instance& i) {
        if (i.speed != 0) {
            const double radians = i.direction * std::numbers::pi / 180.0;
            i.x += i.speed * std::cos(radians);
            // Room y grows downwards, so direction 90 at speed 4 takes 4 from y.
            i.y -= i.speed * std::sin(radians);
        }
        if (!i.kind->behaviour->outsideRoom)
            return;
        const Box box = shapeOf(i);
        // Without a sprite the position itself is tested: in a room 1024 wide, x 0 is inside and
        // 1024 outside. The box test would count x 0 as outside.
        const bool point = box.left == box.right;
        const bool outside =
            point ? (i.x < 0 || i.y < 0 || i.x >= def.width || i.y >= def.height)
                  : (box.right <= 0 || box.bottom <= 0 || box.left >= def.width || box.top >= def.height);
        // The event comes once, when the instance leaves; staying outside does not repeat it.
        if (outside && !i.wasOutside)
            i.kind->behaviour->outsideRoom(*this, i);
        // Written after the handler, so a change of kind in it, which clears the flag, does not
        // bring the event again while the instance stays outside.
        i.wasOutside = outside;
    });
}

void Runtime::animate()
{
    eachLive([&](Instance& i) {
        if (i.animSpeed == 0)
            return;
        i.frame += i.animSpeed;
        // The inner remainder may be negative: on 8 frames, 0 - 0.25 becomes 7.75, and 7.5 + 0.5
        // becomes 0.
        if (const SpriteInfo* info = i.spriteInfo; info && info->frames > 0)
            i.frame = std::fmod(std::fmod(i.frame, info->frames) + info->frames, info->frames);
    });
}

void Runtime::draw()
{
    // Anything drawn by handlers earlier in the step is dropped here.
    displayList_.clear();
    if (const std::string& bg = room().background; !bg.empty()) {
        drawSprite(bg, 0, 0, 0);
        // A view wider than the background (32:9) sees its run-on part past the room's right edge again,
        // mirrored every other time so that each seam meets its own column: no band, and no wider picture.
        const SpriteInfo* info = content_.sprites.find(bg);
        const int bgW = info ? info->width : 0;
        const int left = room().width < bgW ? room().width : 0;
        // With a background of 1280, a room of 1024 and a view ending at 1800, the strip is 256
        // wide and is laid at 1280, 1536 and 1792. A mirrored piece extends leftwards from its x,
        // so the first is placed at 1536. An unknown sprite has width 0 and skips the loop.
        for (int k = 0, at = bgW; bgW > left && at < view_.x + view_.w; ++k, at += bgW - left) {
            const bool mirrored = k % 2 == 0;
            displayList_.push_back(SpriteCommand{bg, 0, static_cast<double>(mirrored ? at + bgW - left : at), 0,
                                                 mirrored ? -1.0 : 1.0, 1, left, bgW - left});
        }
    }
    std::vector<Instance*> order;
    order.reserve(instances_.size());
    eachLive([&](Instance& i) { order.push_back(&i); });
    // Stable, so instances of equal depth keep their list order and the later one covers the
    // earlier.
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    for (Instance* i : order) {
        // A draw handler may have destroyed an instance whose turn was still to come.
        if (!live(*i))
            continue;
        if (i->kind->behaviour->draw)
            i->kind->behaviour->draw(*this, *i);
        else
            drawSelf(*i);
    }
}

void Runtime::finishStep()
{
    std::erase_if(instances_, [](const auto& i) { return !i->alive; });
    if (!pending_)
        return;
    const RoomRequest request = *pending_;
    // Cleared before the room is entered, so a request made by the new room's own handlers
    // survives until the next step ends.
    pending_.reset();
    if (request.type == RoomRequest::Type::End) {
        ended_ = true;
        services_.system->gameEnded();
        return;
    }
    enterRoom(request.index, false);
}

}  // namespace engine
