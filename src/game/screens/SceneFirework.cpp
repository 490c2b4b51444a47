/*
 * Plays the show for a won trophy, from the records given to the scene. On entry the trophy's
 * number picks a show, and each of its rockets gets a timer for its own delay. Firing a rocket
 * sends up a head that moves itself, and sets further timers for the blast, the flash and the
 * sparks, all counted from the launch. The time shown so far, held against the show's duration,
 * stops the sparks and ends the scene. The end can come from the clock or from a tap; both use one
 * flag, so the campaign is told once.
 */
#include "game/screens/SceneFirework.h"

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/screens/CampaignScreens.h"

namespace crumb {

namespace {

constexpr double kScreenWidth = 1024, kScreenHeight = 768;
/// How long the sky stays after the show's last rocket, before the screen goes on.
constexpr Millis kAfterShow = 1200;
/// A tap ends the show only once it has run this long.
constexpr Millis kNoTapTime = 800;
/// How many tries a sub-burst has to land inside its shape.
constexpr int kShapeTries = 24;

// The fallback works for each coordinate by itself: a record with only x = 100 and a fallback of
// (512, 384) gives (100, 384). A value that is no record gives the whole fallback.
Point pointOf(const Value& v, Point fallback) {
    const Record* r = v.record();
    if (!r)
        return fallback;
    return {r->get(Key("x")).asNumber(fallback.x), r->get(Key("y")).asNumber(fallback.y)};
}

// A cubic curve: t = 0 gives a, t = 1 gives d, and b and c only pull the path towards them. The
// four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Point bezier(Point a, Point b, Point c, Point d, double t) {
    const double u = 1 - t;
    const double k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
    return {k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y};
}

/// The rising head of a rocket: it follows its curve from the ground to its target, and leaves sparks behind.
class RocketHead : public Sprite {
public:
    // The scene fills these in right after it makes the node, before the head has to move.
    Point from, control1, control2, to;
    Millis time = 2000;

    void update(Millis dt) override {
        elapsed_ += dt;
        // A duration of zero counts as 1 ms, which avoids a division by zero. The cap at 1 makes
        // the last position exactly the target, however long the frame was.
        const double t = std::min(1.0, static_cast<double>(elapsed_) / static_cast<double>(std::max<Millis>(time, 1)));
        const Point at = bezier(from, control1, control2, to, t);
        x = at.x;
        y = at.y;
        // Removal comes last because it may free this node; nothing may touch the members after
        // it.
        if (t >= 1)
            removeFromParent();
    }

private:
    Millis elapsed_ = 0;
};

} // namespace

Rocket Rocket::from(const Record& r) {
    Rocket rocket;
    auto text = [&](const char* key, std::string& into) {
        if (r.get(Key(key)).isString())
            into = r.get(Key(key)).asString();
    };
    auto ms = [&](const char* key, Millis fallback) {
        return static_cast<Millis>(r.get(Key(key)).asNumber(static_cast<double>(fallback)));
    };
    text("library", rocket.library);
    text("rocketSound", rocket.rocketSound);
    text("blastSound", rocket.blastSound);
    text("subSound1", rocket.subSound1);
    text("subSound2", rocket.subSound2);
    text("shape", rocket.shape);
    rocket.rocketDuration = ms("rocketDuration", rocket.rocketDuration);
    // These three fall back to the flight time just read, so that line must come first. A record
    // with only rocketDuration = 1500 blasts, flashes and starts its sparks at 1500, as the head
    // arrives.
    rocket.blastDelay = ms("blastDelay", rocket.rocketDuration);
    rocket.flashDelay = ms("flashDelay", rocket.rocketDuration);
    rocket.initialSubDelay = ms("initialSubDelay", rocket.rocketDuration);
    rocket.subDelay = ms("subDelay", rocket.subDelay);
    rocket.delay = ms("delay", 0);
    rocket.startMinX = r.get(Key("startMinX")).asNumber(rocket.startMinX);
    rocket.startMaxX = r.get(Key("startMaxX")).asNumber(rocket.startMaxX);
    // Left empty unless the record gives a number; an empty value makes the launch draw a place
    // between startMinX and startMaxX.
    if (r.get(Key("startX")).isNumber())
        rocket.startX = r.get(Key("startX")).asNumber();
    rocket.startOffset = pointOf(r.get(Key("startOffset")), rocket.startOffset);
    rocket.endOffset = pointOf(r.get(Key("endOffset")), rocket.endOffset);
    rocket.target = pointOf(r.get(Key("target")), rocket.target);
    if (r.get(Key("shapeOffset")).isRecord())
        rocket.shapeOffset = pointOf(r.get(Key("shapeOffset")), {0, 0});
    return rocket;
}

void SceneFirework::bind(Classes& classes) {
    classes.derive<SceneFirework>("SceneFirework", "Scene").method("onShow", &SceneFirework::onEnter);
    // Rocket heads are made by this class name, so it must be bound before the first launch.
    classes.derive<RocketHead>("FireworkRocket", "Sprite");
}

void SceneFirework::init(const Record& desc) {
    Scene::init(desc);
    // Its colour is the black that the sky comes out of, not a fill: the picture is drawn, tinted by it.
    fill = Fill::Image;
    fireworks_ = desc.get(Key("fireworks")).recordPtr();
}

double SceneFirework::random(double lo, double hi) {
    return engine().effectsRandom().draw(lo, hi);
}

void SceneFirework::onEnter() {
    // The scene comes out of black: its picture takes its own colours as it fades in.
    animate(*this, {Step::group({Step::fade(1, 500), Step::tint(Color::white(), 500)})});
    startStars();
    const CampaignScreens* screens = CampaignScreens::of(engine());
    // Trophies count from 1 and frames from 0: trophy 3 shows frame 2 and the text TROPHY3.
    // Without campaign screens, or with a number of zero or less, the first trophy stands in.
    const int trophy = screens && screens->fireworksTrophy() > 0 ? screens->fireworksTrophy() : 1;
    if (auto* shown = dynamic_cast<Sprite*>(getChild("TROPHY_SHOWN")))
        shown->frame = trophy - 1;
    if (auto* title = dynamic_cast<Label*>(getChild("TROPHY_NAME")))
        title->setTextId("TROPHY" + std::to_string(trophy));
    engine().sound().playSample("SOUND_TROPHY_WON", {"sound"});
    // With no show for this trophy the duration stays 0, and the scene ends by itself after
    // kAfterShow.
    const Record* entry = fireworks_ ? fireworks_->get(Key(trophy)).record() : nullptr;
    if (!entry)
        return;
    duration_ = static_cast<Millis>(entry->get(Key("duration")).asNumber(3000));
    for (std::size_t i = 1, n = entry->length(); i <= n; ++i)
        if (const Record* record = entry->at(i).record()) {
            // The timer takes a copy of the rocket, since it runs long after this loop has ended,
            // and stops after one launch.
            const Rocket rocket = Rocket::from(*record);
            doEvery(*this, static_cast<double>(rocket.delay), [this, rocket] {
                fire(rocket);
                return Repeat::stop();
            });
        }
}

void SceneFirework::update(Millis dt) {
    shown_ += dt;
    // A show of 3000 ms goes on until 4200. The flag is set before the call, so later frames don't
    // report the end again.
    if (!over_ && shown_ >= duration_ + kAfterShow) {
        over_ = true;
        if (CampaignScreens* screens = CampaignScreens::of(engine()))
            screens->fireworksOver();
    }
}

void SceneFirework::onUnhandledTap(Point) {
    if (over_ || shown_ < kNoTapTime)
        return;
    over_ = true;
    if (CampaignScreens* screens = CampaignScreens::of(engine()))
        screens->fireworksOver();
}

void SceneFirework::startStars() {
    stars_ = 0;
    doEvery(*this, 0, [this] {
        // When the sky is full this turn is passed over, but the timer goes on, so a new star can
        // follow once an old one has gone.
        if (stars_ < kMostStars)
            addStar();
        return Repeat::after(random(100, 300));
    });
}

void SceneFirework::addStar() {
    auto star = newChild(Record{{"class", "Sprite"},
                                {"image", "small_star:fireworks"},
                                {"x", random(1, kScreenWidth)},
                                {"y", random(1, kScreenHeight)},
                                {"alpha", 0},
                                {"anchor", "center"}});
    // New children would otherwise cover the trophy and the rockets.
    star->sendToBack();
    ++stars_;
    // A star lasts between about 3 and 5 seconds. Its place in the count is given back just before
    // it is removed, while its steps still run.
    animate(*star, {Step::fade(1, static_cast<Millis>(1500 + random(1, 1000))),
                    Step::fade(0, static_cast<Millis>(1500 + random(1, 1000))), Step::call([this](Node&) { --stars_; }),
                    Step::remove()});
}

void SceneFirework::fire(const Rocket& rocket) {
    const double startX = rocket.startX ? *rocket.startX : random(rocket.startMinX, rocket.startMaxX);
    const Point from{startX, kScreenHeight};
    auto head = std::dynamic_pointer_cast<RocketHead>(newChild(Record{{"class", "FireworkRocket"},
                                                                      {"image", "ROCKET:fireworks"},
                                                                      {"anchor", "center"},
                                                                      {"x", from.x},
                                                                      {"y", from.y}}));
    head->from = from;
    // The first offset counts from the ground, the second from the target. With the defaults and a
    // start at (300, 768), the control points are (300, 168) and (512, 384): halfway through its
    // time the head is at (406, 351), already above the target, and it sinks into it.
    head->control1 = {from.x + rocket.startOffset.x, from.y + rocket.startOffset.y};
    head->control2 = {rocket.target.x + rocket.endOffset.x, rocket.target.y + rocket.endOffset.y};
    head->to = rocket.target;
    head->time = rocket.rocketDuration;
    head->newChild(Record{{"class", "ParticleEffect"}, {"library", "ROCKET_TRAIL:fireworks"}, {"x", 8}, {"y", 8}});
    if (!rocket.rocketSound.empty())
        engine().sound().playSample(rocket.rocketSound, {"sound"});

    const Millis left = duration_ - rocket.delay;
    doEvery(*this, static_cast<double>(rocket.blastDelay), [this, rocket] {
        newChild(Record{{"class", "ParticleEffect"},
                        {"library", rocket.library + ":fireworks"},
                        {"x", rocket.target.x},
                        {"y", rocket.target.y}});
        if (!rocket.blastSound.empty())
            engine().sound().playSample(rocket.blastSound, {"sound"});
        return Repeat::stop();
    });
    // A white sheet over the whole screen, gone again in 350 ms.
    doEvery(*this, static_cast<double>(rocket.flashDelay), [this] {
        auto flash = newChild(Record{{"class", "Sprite"},
                                     {"draw", "color"},
                                     {"color", "white"},
                                     {"width", 1024},
                                     {"height", 768},
                                     {"alpha", 0.45}});
        animate(*flash, {Step::fade(0, 350), Step::remove()});
        return Repeat::stop();
    });
    // This sprite is never seen: it lends its size and its hit mask, which decide where sparks may
    // appear. Without an offset it is centred on the target, so a shape of 200 by 100 at (512,
    // 384) has its corner at (412, 334).
    auto shape = newChild(Record{
        {"class", "Sprite"}, {"image", rocket.shape + ":fireworks"}, {"visible", false}, {"hitMaskThreshold", 100}});
    const Point offset = rocket.shapeOffset.value_or(Point{shape->width / 2, shape->height / 2});
    shape->x = rocket.target.x - offset.x;
    shape->y = rocket.target.y - offset.y;
    Node& mask = *shape;
    int count = 0;
    // The timer hangs on the mask, and the count lives inside the function, so each rocket counts
    // its own bursts.
    doEvery(mask, static_cast<double>(rocket.initialSubDelay), [this, rocket, &mask, left, count]() mutable {
        // Delay plus left is the show's duration again, so a show of 3000 ms gets no new sparks
        // from 2600 on.
        if (shown_ >= rocket.delay + left - 400) {
            mask.removeFromParent();
            return Repeat::stop();
        }
        subBurst(rocket, mask, left, count++);
        return Repeat::after(static_cast<double>(std::max<Millis>(rocket.subDelay, 1)));
    });
}

void SceneFirework::subBurst(const Rocket& rocket, Node& shape, Millis, int count) {
    // Points are drawn in the shape's box until one hits the mask. If the mask filled a quarter of
    // the box, all 24 tries would miss about once in a thousand bursts; such a burst has no
    // sparks, but its sound still plays.
    for (int tries = 0; tries < kShapeTries; ++tries) {
        const Point local{random(0.0, shape.width), random(0.0, shape.height)};
        if (!shape.hitTest(local))
            continue;
        newChild(Record{{"class", "ParticleEffect"},
                        {"library", "SHAPE_SPARKS:fireworks"},
                        {"x", shape.x + local.x},
                        {"y", shape.y + local.y}});
        break;
    }
    // The first burst and the thirteenth have sounds. The choice makes a temporary string, which
    // the const reference keeps alive.
    const std::string& sound = count == 0 ? rocket.subSound1 : count == 12 ? rocket.subSound2 : std::string();
    if (!sound.empty())
        engine().sound().playSample(sound, {"sound"});
}

} // namespace crumb
