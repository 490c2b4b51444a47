// The loops that bring each restaurant's picture on the calendar to life.
#include "engine/Animate.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "game/screens/InterstitialScene.h"

namespace crumb {

namespace {

constexpr double kScreenWidth = 1024;

// The reference handed back stays good only while the parent holds the child, since the pointer
// that newChild returns is gone after this line. Without centring the anchor is left unset, so the
// picture keeps the default one.
Node& sprite(Node& parent, const std::string& image, double x, double y, bool centred) {
    Record desc{{"class", "Sprite"}, {"image", image + ":interstitial"}, {"x", x}, {"y", y}};
    if (centred)
        desc.set(Key("anchor"), "center");
    return *parent.newChild(desc);
}

/// Shows the frames one after another, every `frameTime` ms, for ever.
void loopFrames(Node& node, Millis frameTime) {
    Step play;
    // No number of plays is given, which is what makes the loop endless; the rooster below passes
    // one and so comes to a stop.
    play.play = FramePlay{frameTime, 0, std::nullopt};
    animate(node, {std::move(play)});
}

/// A flock that crosses the sky now and then, growing or shrinking as it comes nearer or goes away.
struct Flight {
    Point from, to;
    double fromScale, toScale;
    Millis time;
};

// The first crossing starts at once. The pause is counted from the start of a crossing, not from
// its end: a flight of 7000 ms with a pause of 14000 leaves the sky empty for 7000. A pause
// shorter than the flight would throw the flock back to its start before it had arrived.
void flyNowAndThen(Node& flock, Flight flight, std::function<double()> pause) {
    loopFrames(flock, 100);
    doEvery(flock, 0, [&flock, flight, pause] {
        flock.x = flight.from.x;
        flock.y = flight.from.y;
        flock.scaleX = flock.scaleY = flight.fromScale;
        // The wing beat goes on while the flock moves; only the crossing is restarted.
        animate(flock,
                {Step::group({Step::moveTo(flight.to, flight.time), Step::scaleTo(flight.toScale, flight.time)})},
                "crossing");
        return Repeat::after(pause());
    });
}

/// A light that flickers: a fade to a random alpha over a random time, and again when it ends.
void flicker(Node& node, std::function<double()> alpha, std::function<double()> time) {
    // The fade and the wait have the same length, so the next fade begins about when the last one
    // ends, from whatever alpha that one reached.
    doEvery(node, 0, [&node, alpha, time] {
        const double ms = time();
        animate(node, {Step::fade(alpha(), static_cast<Millis>(ms))});
        return Repeat::after(ms);
    });
}

} // namespace

void InterstitialScene::initializeRestaurant1() {
    Node& picture = background();
    Node& geese = sprite(picture, "rest1_geese", 0, 180, false);
    // Starting at minus its own width puts the flock just beyond the left edge. It climbs from 180
    // to 100 while it more than doubles in size, which reads as coming nearer.
    flyNowAndThen(geese, {{-geese.width, 180}, {kScreenWidth, 100}, 0.6, 1.3, 7000},
                  [this] { return random(14000, 20000); });
    sprite(picture, "rest1_front", 0, 123, false);
    loopFrames(sprite(picture, "rest1_chickens", 286, 518, false), 300);
}

void InterstitialScene::initializeRestaurant2() {
    Node& picture = background();
    loopFrames(sprite(picture, "rest2_butterfly", 300, 408, true), 100);
    auto& rooster = dynamic_cast<Sprite&>(sprite(picture, "rest2_rooster", 220, 260, true));
    doEvery(rooster, 1000, [this, &rooster] {
        // The cast drops any fraction, so a draw of 2.7 gives two plays.
        const int plays = static_cast<int>(random(1, 3));
        engine().sound().playSample("SOUND_ROOSTER:sound");
        Step crow;
        crow.play = FramePlay{100, 0, plays};
        // The steps run in order: once the counted plays are over, the call puts the rooster back
        // on its first frame, where it rests until the next crow.
        animate(rooster, {std::move(crow), Step::call([](Node& n) { dynamic_cast<Sprite&>(n).frame = 0; })});
        return Repeat::after(nextCrowDelay(plays, rooster.frameCount(), random(1000, 5000)));
    });
    Node& caterpillar = sprite(picture, "rest2_catterpillar", 400, 710, true);
    loopFrames(caterpillar, 200);
    // The crawl happens once: 624 units in 40 seconds, or about 16 a second. It has a name of its
    // own, apart from the unnamed frame loop.
    animate(caterpillar, {Step::moveTo({1024, 710}, 40000)}, "crawl");
    sprite(picture, "rest2_front", 21, 543, false);
}

void InterstitialScene::initializeRestaurant3() {
    Node& picture = background();
    // The same shadow picture is used twice, leaning to opposite sides. The pieces of the fire are
    // added from back to front.
    Node& shadow1 = sprite(picture, "rest3_campfire_shadow", 450, 665, true);
    shadow1.skewX = -0.5;
    Node& shadow2 = sprite(picture, "rest3_campfire_shadow", 450, 665, true);
    shadow2.skewX = 0.5;
    sprite(picture, "rest3_campfire_back", 435, 565, true);
    loopFrames(sprite(picture, "rest3_fire", 470, 600, true), 100);
    sprite(picture, "rest3_campfire_front", 450, 565, true);
    picture.newChild(
        Record{{"class", "ParticleEffect"}, {"library", "PARTICLE_THEAPOT:interstitial"}, {"x", 525}, {"y", 540}});
    // Each shadow draws its own alpha and time, so the two don't flicker in step.
    flicker(
        shadow1, [this] { return random(0.4, 0.8); }, [this] { return random(80, 300); });
    flicker(
        shadow2, [this] { return random(0.4, 0.7); }, [this] { return random(50, 600); });
    sprite(picture, "rest3_front", 0, 0, false);
}

void InterstitialScene::initializeRestaurant5() {
    Node& picture = background();
    Node& geese = sprite(picture, "rest5_geese", kScreenWidth, 100, false);
    // The reverse of the first restaurant's flight: from the right edge to a whole screen beyond
    // the left one, 2048 units in 9 seconds, sinking and shrinking.
    flyNowAndThen(geese, {{kScreenWidth, 100}, {-kScreenWidth, 180}, 1.3, 0.6, 9000},
                  [this] { return random(14000, 20000); });
    sprite(picture, "rest5_sign", 541, 430, false);
    sprite(picture, "rest5_bird", 563, 355, false);
    sprite(picture, "rest5_baby_birds", 542, 370, false);
    sprite(picture, "rest5_nest", 512, 377, false);
}

} // namespace crumb
