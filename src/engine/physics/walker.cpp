#include "engine/physics/walker.h"

#include "engine/physics/space.h"

namespace umber::physics {

namespace {

/// Metres of the highest step, for a capsule that is wide enough to roll over it.
constexpr float kStepHeight = 0.3f;
/// The upward part of the normal of the steepest slope that can be walked (50 degrees), and of level ground.
constexpr float kSteepest = 0.64f, kLevel = 0.97f;
/// Metres by which the probe for the ground is thinner than the capsule, so that it clears the walls beside it.
constexpr float kProbeInset = 0.02f;
/// Metres per second squared at which feet with a friction of 1 stop.
constexpr float kBraking = 35;

/// The centre of the capsule's lower cap.
Vec3 ankleOf(const Body& walker) {
    const Solid& capsule = walker.feet->solid;
    return capsule.pose.position - kUp * capsule.core.y;
}

std::optional<Hit> probeGround(const Body& walker, Vec3 from, float radius, float depth) {
    return space().sweepNear(
        walker.ground, {from, -kUp}, radius, depth,
        [&](const Proxy& other) {
            if (other.trigger || !canMeet(*walker.feet, other)) return false;
            return !other.body || (!other.body->isDynamic() && !walker.isAttachedTo(*other.body));
        },
        ~0u, Triggers::Ignore);
}

bool hasFlatTop(const Solid& solid, Vec3 edge, Vec3 normal) {
    const Vec3 above = edge - normalized(flattened(normal)) * 0.03f + kUp * 0.1f;
    const auto top = solid.sweep({above, -kUp}, 0, 0.2f);
    return top && top->normal.y > kSteepest;
}

/// A kerb carries a walker, but the rim of a drop does not: he would hang there with nothing under his feet.
bool carries(const Body& walker, Vec3 ankle, const Solid& other, Vec3 point, Vec3 normal) {
    const float radius = walker.feet->solid.radius;
    if (normal.y < 0.1f || point.y - (ankle.y - radius) > std::min(kStepHeight, 0.85f * radius)) return false;
    if (normal.y > kLevel) return true;
    return (normal.y > kSteepest || hasFlatTop(other, point, normal)) &&
           probeGround(walker, ankle, 0, radius + kStepHeight);
}

void stand(Body& walker, const Hit& ground, float step) {
    const Vec3 carried = ground.proxy->body ? flattened(ground.proxy->body->velocityAt(ground.point)) : Vec3();
    const float braking = walker.drivenFor > 0 ? 0 : kBraking * walker.feet->collider.friction;
    walker.solver.setLinearVelocity(toBullet(moveTowards(flattened(walker.owner.velocity()), carried, braking * step)));
}

}  // namespace

Proxy* findFeet(const Body& body) {
    if (body.owner.frozenRotation() != kAllAxes || !body.owner.usesGravity()) return nullptr;
    const auto found = std::ranges::find_if(body.proxies, [&](const Proxy* proxy) {
        return !proxy->trigger && &proxy->collider.object() == &body.owner.object() && proxy->solid.radius > 0 &&
               (proxy->solid.pose.rotation * kUp).y > 0.99f && dynamic_cast<const CapsuleCollider*>(&proxy->collider);
    });
    return found == body.proxies.end() ? nullptr : *found;
}

WalkerContact adaptContact(const Body& walker, const Solid& other, WalkerContact contact) {
    if (carries(walker, ankleOf(walker), other, contact.point, contact.normal))
        return {contact.point, kUp, std::max(contact.gap / contact.normal.y, 0.f)};
    // What is too steep is a wall unless he is sliding down it; otherwise pressing on would pump him up it.
    const bool pressing = dot(flattened(walker.owner.velocity()), contact.normal) < -0.01f;
    if ((walker.grounded || pressing) && contact.normal.y > 0 && contact.normal.y < kLevel)
        contact.normal = normalized(flattened(contact.normal));
    return contact;
}

void settleOnGround(Body& walker, float step) {
    const Vec3 velocity = walker.owner.velocity();
    const float radius = walker.feet->solid.radius, stride = length(flattened(velocity)) * step;
    const float lift = kStepHeight + stride + std::max(-velocity.y * step, 0.f);
    const bool keepsDown = walker.grounded && velocity.y < 0.1f;
    const float drop = keepsDown ? std::min(0.04f + 1.5f * stride, kStepHeight) : 0.002f;

    // The capsule's proxy still stands where the step began.
    const Vec3 ankle = ankleOf(walker) + walker.pose().position - walker.owner.object().position();
    const auto hit = probeGround(walker, ankle + kUp * lift, radius - kProbeInset, lift + drop + kProbeInset);
    walker.grounded = false;
    if (!hit) return;
    const Vec3 rise = kUp * (lift + kProbeInset - hit->distance);
    // How high a step is counts from where he stands, but a landing or a slope is measured where he ends up.
    const Vec3 judgedAt = hit->normal.y > kSteepest && !keepsDown ? ankle + rise : ankle + glm::min(rise, kUp * stride);
    if (!carries(walker, judgedAt, hit->proxy->solid, hit->point, hit->normal)) return;
    walker.shift(rise);
    walker.grounded = velocity.y < 0.1f;
    if (walker.grounded) stand(walker, *hit, step);
}

}  // namespace umber::physics
