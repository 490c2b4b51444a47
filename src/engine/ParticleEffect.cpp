/*
 * Plays particle effects made of emitters read from a resource library. `setLibrary` fills the
 * sources, `start` emits their bursts, and `update` then moves the effect's clock on, emits what
 * each rate has made due, drops expired particles and removes the node once nothing more can come.
 * A particle stores its birth time and starting values, not its position; `drawSelf` works out
 * where it is from its age. The sources must be in place before `start`, since bursts are emitted
 * there and at no other time.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "engine/NodeLog.h"
#include "engine/Rasterizer.h"
#include "engine/Step.h"
#include "framework/Classes.h"
#include "framework/Curves.h"
#include "framework/Random.h"

namespace crumb {

void ParticleEffect::bind(Classes& classes) {
    auto b = classes.host<ParticleEffect>("ParticleEffect", "Sprite");
    // Both names set the same library, so whichever is written last wins.
    auto libraryAccessors = [&b](std::string_view key) {
        b.info().setAccessors(
            key, [](const Object& o) { return Value(dynamic_cast<const ParticleEffect&>(o).library_); },
            [](Object& o, const Value& v) { dynamic_cast<ParticleEffect&>(o).setLibrary(v.asString()); });
    };
    libraryAccessors("library");
    libraryAccessors("particle");
    b.info().setAccessors(
        "start", [](const Object& o) { return Value(dynamic_cast<const ParticleEffect&>(o).started_); },
        [](Object& o, const Value& v) {
            auto& effect = dynamic_cast<ParticleEffect&>(o);
            // While the descriptor's settings are being applied, the library may not be set yet,
            // so the wish to start is only noted and `init` acts on it at the end.
            if (!effect.initialised_)
                effect.startWhenMade_ = v.truthy();
            else if (v.truthy())
                effect.start();
            else
                effect.stop();
        });
    b.getter("particleCount", [](const ParticleEffect& e) { return e.particleCount(); });
}

void ParticleEffect::init(const Record& desc) {
    Sprite::init(desc);
    initialised_ = true;
    if (startWhenMade_)
        start();
}

void ParticleEffect::startAt(Node& node, const Burst& burst) {
    if (!node.hasEngine()) {
        logOf(node).warning("particles need the engine: '" + burst.library + "' does not start");
        return;
    }
    // Made with "start" false, because the library and the emitter are set afterwards; a start
    // before that would find no sources and emit no burst.
    auto made = std::dynamic_pointer_cast<ParticleEffect>(
        node.newChild(Record{{"class", "ParticleEffect"}, {"x", burst.at.x}, {"y", burst.at.y}, {"start", false}}));
    check(made != nullptr, "the class ParticleEffect makes no particle effect");
    made->setLibrary(burst.library, burst.emitter);
    made->start();
}

// An empty `emitter` takes all emitters of the library. The old sources are replaced in any case,
// so an empty or unknown id leaves the effect without any.
void ParticleEffect::setLibrary(const std::string& id, const std::string& emitter) {
    library_ = id;
    std::vector<Emitter> emitters;
    if (!id.empty() && hasEngine()) {
        Resources& resources = engine().resources();
        auto found = resources.find(id, {section});
        const Record* all = found && found->entry->get(Key("class")).asString() == "Particles"
                                ? found->entry->get(Key("emitters")).record()
                                : nullptr;
        if (!all)
            resources.reportMissing("particles", id);
        else
            for (const auto& [key, value] : *all)
                if (key.isString() && value.isRecord() && (emitter.empty() || key.string() == emitter))
                    emitters.push_back(Emitter::read(key.string(), *value.record()));
        if (all && !emitter.empty() && emitters.empty())
            resources.reportMissing("particle emitter", id + " " + emitter);
    }
    setEmitters(std::move(emitters));
}

// Particles name their source by index, so this belongs before `start`.
void ParticleEffect::setEmitters(std::vector<Emitter> emitters) {
    sources_.clear();
    for (auto& e : emitters)
        sources_.push_back({std::move(e)});
}

Random& ParticleEffect::random() {
    if (random_)
        return *random_;
    return engine().effectsRandom();
}

// An effect starts once: `started_` is not reset, so a later call does nothing, even after `stop`.
void ParticleEffect::start() {
    if (started_)
        return;
    started_ = true;
    for (std::size_t i = 0; i < sources_.size(); ++i)
        for (int k = 0; k < sources_[i].settings.burst; ++k)
            emit(i, 0);
}

// Only ends the emission; living particles play out, and then `update` removes the node.
void ParticleEffect::stop() {
    stopped_ = true;
}

void ParticleEffect::emit(std::size_t source, double born) {
    const Emitter& e = sources_[source].settings;
    Random& rng = random();
    // A life of at least 1 ms keeps the division by `life` in `drawSelf` from dividing by zero.
    Particle p{source, born, std::max(1.0, e.lifetime.draw(rng)), {}, 0};
    // Settings are per second, the clock in milliseconds: a speed of 200 becomes 0.2 units per ms.
    // The order of the draws matters, since reordering them changes what a given random sequence
    // produces.
    const double speed = e.speed.draw(rng) / 1000;
    const double angle = e.angle.draw(rng) * std::numbers::pi / 180;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.spin = e.spin.draw(rng) / 1000;
    particles_.push_back(p);
}

// An effect not yet started is not done, so it may wait in the tree. A looping source with a rate
// keeps it going until `stop`.
bool ParticleEffect::done() const {
    if (!started_ || !particles_.empty())
        return false;
    return stopped_ || std::none_of(sources_.begin(), sources_.end(), [this](const Source& s) {
               return s.settings.rate > 0 && (s.settings.loop || now_ < static_cast<double>(s.settings.duration));
           });
}

void ParticleEffect::update(Millis dt) {
    if (!started_ || isRemoved())
        return;
    now_ += static_cast<double>(dt);
    if (!stopped_)
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            // The k-th particle of a rate is made k / rate seconds after the start, whatever the frames.
            Source& s = sources_[i];
            if (s.settings.rate <= 0)
                continue;
            const double until = s.settings.loop ? now_ : std::min(now_, static_cast<double>(s.settings.duration));
            // Counts from the start and not per frame: at a rate of 20, 130 ms make floor(2.6) = 2
            // particles due, born at 50 and 100 ms, however the time was split into frames.
            const auto due = static_cast<long long>(std::floor(until * s.settings.rate / 1000));
            for (; s.made < due; ++s.made)
                emit(i, static_cast<double>(s.made + 1) * 1000 / s.settings.rate);
        }
    // Follows the emission, so a particle that was born and expired within one long frame is never
    // drawn.
    std::erase_if(particles_, [this](const Particle& p) { return now_ - p.born >= p.life; });
    if (done())
        removeFromParent();
}

void ParticleEffect::drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const {
    Rasterizer* rasterizer = hasEngine() ? engine().devices().rasterizer : nullptr;
    if (!rasterizer)
        return;
    for (const Particle& p : particles_) {
        const Source& s = sources_[p.emitter];
        // Looked up once per source; a failed lookup is remembered too and not repeated for every
        // particle and frame.
        if (!s.imageLooked) {
            s.image = s.settings.image.empty() ? nullptr : engine().resources().image(s.settings.image, {section});
            s.imageLooked = true;
        }
        const Texture* texture = s.image ? s.image->texture(canvas, *rasterizer) : nullptr;
        const auto size = s.image ? s.image->frameSize(*rasterizer) : std::nullopt;
        if (!texture || !size)
            continue;
        const Emitter& e = s.settings;
        const double age = now_ - p.born, f = age / p.life;
        // Gravity is per second squared: 500 becomes 0.0005, which after 1000 ms has moved a
        // particle 0.0005 * 1000 * 1000 / 2 = 250 units down.
        const double g = e.gravity / 1e6; // units a ms per ms
        const Point at = p.velocity * age + Point{0, g * age * age / 2};
        const double scale = lerp(f, e.startScale, e.endScale);
        Color tint = e.color;
        tint.a *= drawnAlpha * static_cast<float>(lerp(f, e.startAlpha, e.endAlpha));
        // Read from the right: the picture's centre is moved to the origin, so that scaling and
        // spin act about it, and then placed at `at`.
        const Affine placed = transform * Affine::translation(at.x, at.y) * Affine::rotationDegrees(p.spin * age) *
                              Affine::scaling(scale, scale) * Affine::translation(-size->x / 2, -size->y / 2);
        canvas.drawTexture(*texture, s.image->frameSource(0), placed, size->x, size->y, tint, blend);
    }
}

} // namespace crumb
