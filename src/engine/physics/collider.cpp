/*
 * Registers a collider with the physics space while it is enabled, and builds its world shape on
 * demand from the object's pose and scale. The proxy exists only between onEnable() and
 * onDisable(), so reshape() does nothing outside that time. Each kind supplies a shape about the
 * origin, which solid() then sets in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/space.h"

namespace umber {

Collider::Collider(Vec3 center) : Component(priority::kEngine), center_(center) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    proxy_ = physics::space().add(*this);
}

void Collider::onDisable() {
    physics::space().remove(*proxy_);
    proxy_.reset();
}

void Collider::reshape() {
    if (proxy_) proxy_->onRearranged();
}

RigidBody* Collider::body() const {
    return bodyAbove(object());
}

Solid Collider::solid() const {
    Solid solid = shape(glm::abs(object().worldScale()));
    solid.pose = {object().toWorldPoint(center_), object().rotation() * solid.pose.rotation};
    return solid;
}

bool Collider::ignores(const Collider& other) const {
    return std::ranges::any_of(ignored_, [&](const Ref<Collider>& entry) { return entry.get() == &other; });
}

void Collider::setIgnored(Collider& other, bool ignore) {
    if (ignores(other) == ignore) return;
    // Entries whose collider is gone are cleared out along the way.
    std::erase_if(ignored_, [&](const Ref<Collider>& entry) { return !entry || entry.get() == &other; });
    if (ignore) ignored_.emplace_back(&other);
    reshape();
    // The other side calls back here, finds the entry already as wanted and returns, which ends
    // the recursion.
    other.setIgnored(*this, ignore);
}

Solid BoxCollider::shape(Vec3 scale) const {
    return Solid::box({}, glm::abs(size_) * scale);
}

Solid SphereCollider::shape(Vec3 scale) const {
    return Solid::sphere({}, radius_ * std::max({scale.x, scale.y, scale.z}));
}

Solid CapsuleCollider::shape(Vec3 scale) const {
    const Quat turn = axis_ == kUp ? Quat() : fromToRotation(kUp, axis_);
    // Upright with radius 0.5, height 2 and scale (2, 3, 1), `across` is 2, which gives radius 1
    // and height 6.
    const float across = std::max(length(turn * kRight * scale), length(turn * kForward * scale));
    return Solid::capsule({{}, turn}, radius_ * across, height_ * length(axis_ * scale));
}

RigidBody* bodyAbove(const Object& object) {
    for (const Object* holder = &object; holder; holder = holder->parent())
        if (RigidBody* body = holder->get<RigidBody>(); body && body->isEnabled()) return body;
    return nullptr;
}

}  // namespace umber
