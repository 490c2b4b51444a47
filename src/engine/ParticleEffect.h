#pragma once

#include <string>
#include <vector>

#include "engine/Emitter.h"
#include "engine/Sprite.h"

namespace crumb {

class ImageResource;
class Random;
struct Burst;

/// A node that makes particles from the emitters of a particle library. Once started, it ends by itself when
/// its emitters have stopped and their last particle is gone, and then leaves its parent. An emitter that
/// loops keeps it going until `stop`.
///
/// Particles follow their flight from the moment they were made, not frame by frame, and draw their spread from
/// the generator handed in: the same start gives the same particles at any frame rate.
class ParticleEffect : public Sprite {
public:
    static void bind(Classes& classes);
    /// Takes `library` (or `particle`), the resource id of a "Particles" entry, and starts unless `start` is false.
    void init(const Record& desc) override;

    /// Starts the emitters of the burst's library (or the one it names) as a new child of the node, at the
    /// burst's point in the node's units.
    static void startAt(Node& node, const Burst& burst);

    /// Takes the emitters of a particle library: all of them, or the one named.
    void setLibrary(const std::string& id, const std::string& emitter = {});
    const std::string& library() const { return library_; }
    void setEmitters(std::vector<Emitter> emitters);
    /// The generator that particles draw from; without one, the engine's generator for effects.
    void useRandom(Random& random) { random_ = &random; }

    void start();
    /// No more particles are made; those that fly finish their flight.
    void stop();
    bool started() const { return started_; }
    std::size_t particleCount() const { return particles_.size(); }

    void update(Millis dt) override;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const override;

private:
    struct Particle {
        std::size_t emitter;
        double born; ///< ms after the start
        double life;
        Point velocity; ///< units a ms, from the effect's origin
        double spin;    ///< degrees a ms
    };
    struct Source {
        Emitter settings;
        long long made = 0; ///< by its rate
        mutable const ImageResource* image = nullptr;
        mutable bool imageLooked = false;
    };

    Random& random();
    void emit(std::size_t source, double born);
    bool done() const;

    std::string library_;
    std::vector<Source> sources_;
    std::vector<Particle> particles_;
    double now_ = 0;
    bool initialised_ = false;
    bool startWhenMade_ = true;
    bool started_ = false;
    bool stopped_ = false;
    Random* random_ = nullptr;
};

} // namespace crumb
