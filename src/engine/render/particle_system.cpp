/*
 * Simulates particles on the processor and draws them as quads. Each late frame moves the living
 * particles, removes the expired ones and then lets the current run give off more, which `spawn`
 * sets up from the style. Positions and velocities are stored in the space that `frame` returns,
 * so whatever reads them for the world must convert them through it. The mesh is rebuilt in world
 * space for each view, because most quads turn with the camera.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/render/ribbon.h"
#include "engine/render/view.h"

namespace umber {
namespace {

float draw(Random& random, Between range) {
    return random.range(range.low, range.high);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleStyle& style, MaterialPtr material)
    : Renderer(std::move(material)), style(style) {
    castShadows = false;
}

template <class F>
void ParticleSystem::forTree(F&& visit) const {
    object().visitTree(Search::ActiveOnly, [&](Object& node) {
        if (ParticleSystem* system = node.get<ParticleSystem>()) visit(*system);
    });
}

void ParticleSystem::play() {
    forTree([](ParticleSystem& system) { system.restart(); });
}

void ParticleSystem::stop() {
    forTree([](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::clear() {
    forTree([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::setEmitting(bool emitting) {
    forTree([&](ParticleSystem& system) { system.emitting_ = emitting; });
}

bool ParticleSystem::isAlive() const {
    bool alive = false;
    forTree([&](const ParticleSystem& system) { alive |= system.playing_ || !system.particles_.empty(); });
    return alive;
}

void ParticleSystem::emit(int count) {
    // Particles over the limit are dropped, not postponed: with 195 alive and a limit of 200,
    // `emit(20)` adds 5.
    for (int i = 0; i < count && particleCount() < style.limit; ++i) particles_.push_back(spawn());
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    // Restarts this system alone, where `play` would also restart those below.
    if (style.playOnEnable) restart();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::restart() {
    // Seeded from where and when it plays and from its own numbers, never from what else was made or drawn.
    const Vec3 place = glm::abs(position()) * 64.f;
    const auto where = std::int64_t(place.x * 31 + place.y * 17 + place.z) + 101 * sortOrder;
    // The number drawn from the old generator makes a second restart in the same frame and place
    // come out differently.
    random_ = Random(time::frameCount() * 7919 + where + random_.next());
    playing_ = burstDue_ = true;
    // The delay is counted up from below zero. Later loops start from 0, so it is waited for only
    // once.
    runTime_ = -style.delay;
    owed_ = 0;
}

void ParticleSystem::onLateFrame() {
    const float seconds = time::delta();
    for (Particle& particle : particles_) move(particle, seconds);
    // Erasing before emitting makes room under the limit, and keeps age / lifetime below 1 for
    // size and colour. New particles are first drawn where they were born, as they have not moved
    // yet.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (playing_) advanceRun(seconds);
}

void ParticleSystem::advanceRun(float seconds) {
    runTime_ += seconds;
    if (runTime_ < 0) return;
    // Fractions carry over: at a rate of 24 and frames of 1/16 s, 1.5 are owed, 1 is given off and
    // 0.5 kept, and the next frame gives 2.
    owed_ += style.rate * seconds + (std::exchange(burstDue_, false) ? style.burst : 0);
    const int due = int(owed_);
    owed_ -= due;
    // The count has already been taken off `owed_`, so switching emission back on releases no
    // backlog.
    if (emitting_) emit(due);
    // Tested after emitting, so a run with a duration of 0 still gives its burst.
    if (runTime_ < style.duration) return;
    playing_ = burstDue_ = style.looping;
    runTime_ = 0;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Up is the world's, turned into the particles' space, so smoke from a tilted emitter that it
    // follows still rises straight.
    particle.velocity += inverse(frame().rotation) * kUp * (style.rise * seconds);
    // Dividing slows without ever reversing: a drag of 3 over 0.5 s leaves 1 / 2.5 of the speed,
    // where multiplying by 1 - 1.5 would turn it round.
    particle.velocity /= 1 + style.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
}

ParticleSystem::Particle ParticleSystem::spawn() {
    // Particles that follow the emitter start from an identity pose, since `frame` applies the
    // object's pose later; applying it here too would count it twice.
    Pose emitter = style.followsEmitter ? Pose{} : object().pose();
    emitter.rotation *= fromToRotation(kForward, style.axis);
    const float scale = std::abs(object().worldScale().x);
    const float around = random_.range(0, 2 * kPi);
    const Vec3 outward(std::cos(around), std::sin(around), 0);
    const float widest = std::cos(radians(style.spread));
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone
    // instead of crowding them at the axis. A spread of 180 gives -1 to 1, the whole sphere.
    const float along = style.ring ? widest : random_.range(widest, 1);
    const Vec3 direction = kForward * along + outward * std::sqrt(std::max(1 - along * along, 0.f));
    // The square root fills the disc evenly, as area grows with the radius squared. `outward` also
    // serves the direction, so particles leave on the side where they start.
    const float offset = style.radius * (style.ring ? 1 : std::sqrt(random_.value()));
    // Braced initialisers are evaluated in order, which fixes the sequence of random draws. The
    // floor on `lifetime` keeps later divisions by it from dividing by zero.
    return {
        .position = emitter.transformPoint(outward * offset * scale),
        .velocity = emitter.rotation * direction * draw(random_, style.speed) * scale,
        .normal = emitter.rotation * kForward,
        .size = draw(random_, style.size) * scale,
        .angle = style.spin == 0 ? 0 : random_.range(0, 360),
        .spin = random_.range(-style.spin, style.spin),
        .age = 0,
        .lifetime = std::max(draw(random_, style.lifetime), 1e-3f),
    };
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    const float left = 1 - particle.age / particle.lifetime;
    // With a growth of 3, half a life leaves 0.5 squared, or 0.25, so the size is already 2.5
    // times that at birth.
    return particle.size * lerp(style.growth, 1, left * left);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const float lived = particle.age / particle.lifetime;
    Color color = lerp(style.color, style.endColor, lived);
    // A fade of 0 never passes its test, so it is never divided by. Fades that overlap multiply.
    if (lived < style.fadeIn) color.a *= lived / style.fadeIn;
    if (1 - lived < style.fadeOut) color.a *= (1 - lived) / style.fadeOut;
    return color;
}

Bounds ParticleSystem::bounds() const {
    const Pose space = frame();
    Bounds bounds;
    for (const Particle& particle : particles_) {
        // Covers a quad's corners at any spin, the shift towards the eye, and a streak's full
        // added length.
        const float reach = 1.5f * sizeOf(particle) + length(particle.velocity) * style.stretch;
        bounds.include(Bounds::around(space.transformPoint(particle.position), Vec3(2 * reach)));
    }
    return bounds;
}

PlacedMesh ParticleSystem::geometry(const View& view) {
    mesh_.clear();
    for (const Particle& particle : particles_) addQuadOf(particle, view);
    return {&mesh_};
}

void ParticleSystem::addQuadOf(const Particle& particle, const View& view) {
    const Pose space = frame();
    const Vec3 center = space.transformPoint(particle.position), toEye = view.towardEye(center);
    const float half = sizeOf(particle) / 2;
    const Quat spin = axisAngle(kForward, particle.angle);
    Color color = colorOf(particle);
    if (style.facing == ParticleFacing::Emitter) {
        // The normal was fixed at birth, so a ring left behind in the world keeps its tilt when
        // the emitter turns.
        const Quat plane = fromToRotation(kForward, space.rotation * particle.normal) * spin;
        return addQuad(mesh_, center, plane * kRight * half, plane * kUp * half, color);
    }

    // A puff right in front of the lens would blind the player and cost a whole screen of blending.
    color.a *= inverseLerp(1.5f * half, 4 * half, distance(center, view.pose.position));
    // For a size of 2 this holds within 1.5 m of the eye, and also for a newborn particle that has
    // a fade-in.
    if (color.a <= 0) return;
    if (style.facing == ParticleFacing::Camera) {
        // Drawn where the front of a ball of its size would be, less of it is cut off by the ground.
        const Quat plane = view.pose.rotation * spin;
        return addQuad(mesh_, center + toEye * (half * 0.7f), plane * kRight * half, plane * kUp * half, color);
    }

    // A streak grows forward from its particle, and shrinks to a dot rather than to nothing when seen end on.
    const Vec3 velocity = space.rotation * particle.velocity;
    const Vec3 across = normalized(cross(velocity, toEye));
    const Vec3 side = across == Vec3(0) ? view.up() : across;
    const Vec3 tail = velocity * (style.stretch / 2);
    // The tail is added to both the centre and the half length, so the rear edge stays put while
    // the front moves on by velocity times `stretch`.
    addQuad(mesh_, center + tail, cross(toEye, side) * half + tail, side * half, color);
}

}  // namespace umber
