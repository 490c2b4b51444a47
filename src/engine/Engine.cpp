/*
 * Ties the engine together: it registers the host classes, builds objects from descriptors, and
 * runs and draws the scenes. `frame` advances the time, lets the scenes run, then detaches the
 * nodes queued by `removeAtFrameEnd`. Drawing is a separate call, so frames can also run without a
 * canvas.
 */
#include "engine/Engine.h"

#include <ctime>

#include "engine/Animate.h"
#include "engine/BalloonDialog.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Dialog.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/ParticleEffect.h"
#include "engine/Puppet.h"
#include "engine/Scene.h"
#include "engine/SceneLoad.h"
#include "engine/SceneSplash.h"
#include "engine/Sprite.h"
#include "engine/Video.h"

namespace crumb {

// `localTime_`, when set, takes the place of the system clock.
LocalTime Engine::localTime() const {
    if (localTime_)
        return localTime_();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

// Effects draw from a generator of their own, seeded with the inverted bits, so their draws do not
// shift the sequence of `random_`. Sprite is bound before Button and Dialog, which name it as
// their parent.
Engine::Engine(Log& log, Environment::Options options, std::uint64_t seed)
    : env_(log, std::move(options)), random_(seed), effectsRandom_(~seed) {
    Node::bind(env_.classes());
    Sprite::bind(env_.classes());
    bindAnimation(env_.classes());
    ParticleEffect::bind(env_.classes());
    Puppet::bind(env_.classes());
    Button::bind(env_.classes());
    Scene::bind(env_.classes());
    Transition::bind(env_.classes());
    SceneSplash::bind(env_.classes());
    SceneLoad::bind(env_.classes());
    Dialog::bind(env_.classes());
    BalloonDialog::bind(env_.classes());
    Video::bind(env_.classes());
    Label::bind(env_.classes());
}

Engine::~Engine() = default;

std::shared_ptr<Object> Engine::build(const Record& desc) {
    Value className = desc.get(Key("class"));
    check(className.isString(), "a descriptor needs a class name in 'class'");
    auto object = classes().make(className.asString());
    // Attached before `init`, so that a node can already reach the engine while it reads its
    // descriptor and makes children.
    if (auto* node = dynamic_cast<Node*>(object.get()))
        node->attach(*this);
    object->init(desc);
    return object;
}

void Engine::frame(Millis dt) {
    advanceTime(dt);
    scenes_.frame(dt);
    endFrame();
}

void Engine::render() {
    if (!devices_.canvas)
        return;
    devices_.canvas->clear(Color::black());
    scenes_.render(*devices_.canvas);
}

void Engine::reportError(std::string_view where, std::string_view what) {
    std::string line = std::string(where) + ": " + std::string(what);
    // Logged before the move below, which leaves `line` without its text.
    log().error(line);
    errors_.push_back(std::move(line));
}

// The queue shares ownership, so the node stays alive at least until `endFrame` has dealt with it.
void Engine::removeAtFrameEnd(std::shared_ptr<Node> node) {
    removals_.push_back(std::move(node));
}

void Engine::endFrame() {
    // A removal may remove more (a node that removes its balloon as it goes): run until none is left.
    while (!removals_.empty()) {
        // The batch is taken out first because `detach` may queue further nodes, and growing the
        // vector being looped over would invalidate the loop. A node no longer marked as removed
        // is skipped.
        auto batch = std::move(removals_);
        removals_.clear();
        for (auto& node : batch)
            if (node->isRemoved())
                node->detach();
    }
}

} // namespace crumb
