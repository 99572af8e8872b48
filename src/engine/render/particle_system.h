#pragma once

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace umber {

/// Each particle draws its own value from between the two.
struct Between {
    constexpr Between(float both = 0) : low(both), high(both) {}
    constexpr Between(float low, float high) : low(low), high(high) {}

    float low, high;
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< A streak along its path, with the texture's right edge in front.
    Emitter,   ///< Lies across the emitter's axis, like a ring on the water.
};

/// What an emitter gives off. Lengths and speeds grow with the object's scale.
struct ParticleStyle {
    int burst = 0;       ///< Particles at the start of each run.
    float rate = 0;      ///< Particles a second during a run.
    float duration = 0;  ///< Seconds that a run lasts.
    bool looping = false;
    float delay = 0;  ///< Seconds from playing to the first run.
    bool playOnEnable = true;

    Vec3 axis = kForward;  ///< In the object's space.
    Between lifetime = 1;  ///< Seconds.
    Between speed = 0;     ///< Metres a second.
    float spread = 0;      ///< Degrees that a direction may stray from the axis; 180 is all round.
    bool ring = false;     ///< Directions lie at exactly `spread`, and starting points at exactly `radius`.
    float radius = 0;      ///< Metres from the emitter's axis at which particles start.
    float rise = 0;        ///< Metres a second squared upward; negative falls.
    float drag = 0;        ///< The rate at which speed is lost, per second.

    Between size = 1;   ///< Metres across at birth.
    float growth = 1;   ///< The size at death as a multiple of that; most of the change comes early.
    float spin = 0;     ///< The fastest turn in degrees a second. Any spin also gives a random first angle.
    float stretch = 0;  ///< For streaks: seconds of path that are added to the length.
    ParticleFacing facing = ParticleFacing::Camera;

    Color color = kWhite;
    Color endColor = color;
    float fadeIn = 0;             ///< The share of its life for which it fades in.
    float fadeOut = 0.5f;         ///< The share of its life for which it fades out.
    bool followsEmitter = false;  ///< Otherwise particles stay behind in the world.
    int limit = 200;              ///< The most particles alive at once.
};

/// Emits, moves and draws particles. They move on scaled time whether or not they are drawn, and their randomness is
/// their own. Playing, stopping and `isAlive` take in the systems on the objects below; `tint` colours the particles.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const ParticleStyle& style = {}, MaterialPtr material = nullptr);

    ParticleStyle style;

    /// Starts a run from the beginning, at wherever the object stands by the end of the frame.
    void play();
    /// Ends the run; the particles live out their lives.
    void stop();
    /// Removes the particles.
    void clear();
    /// Lets a run go on with or without new particles.
    void setEmitting(bool emitting);
    /// Gives off particles from this system at once, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    /// Playing, or with particles left.
    bool isAlive() const;
    int particleCount() const { return int(particles_.size()); }

    Bounds bounds() const override;
    PlacedMesh geometry(const View& view) override;

private:
    struct Particle {
        Vec3 position, velocity, normal;
        float size, angle, spin;
        float age, lifetime;
    };

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    template <class F>
    void forTree(F&& visit) const;
    void restart();
    void advanceRun(float seconds);
    void move(Particle& particle, float seconds) const;
    Particle spawn();
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    void addQuadOf(const Particle& particle, const View& view);
    /// What the particles' positions are relative to.
    Pose frame() const { return style.followsEmitter ? object().pose() : Pose{}; }

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    bool emitting_ = true;
    bool burstDue_ = false;
    float runTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has earned.
    Mesh mesh_;
};

}  // namespace umber
