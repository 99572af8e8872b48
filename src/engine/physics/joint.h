#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

class btGeneric6DofSpring2Constraint;
class btTypedConstraint;

namespace umber {

/// Ties the rigid body on its object to another. The two do not collide with each other.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< Left empty, the joint holds on to the world.
    Vec3 anchor;                   ///< Where it grips its own object, in that object's space.

    RigidBody* ownBody() const { return ownBody_.get(); }
    /// Acts on the coming step, at once or through the constraint that it returns. `other` is null for the world.
    virtual btTypedConstraint* constrain(physics::Body& own, physics::Body* other, float step) = 0;

protected:
    Joint() : Component(priority::kEngine) {}
    Vec3 scaledAnchor() const;

private:
    void onEnable() override;
    void onDisable() override;

    Ref<RigidBody> ownBody_;
};

/// A limb's joint: a ball whose three turns are limited about the rest pose.
/// The rest pose is how the two bodies stand when it wakes, so wire it up before that.
/// For a knee or an elbow give a wide range of bend and next to no swing or twist.
class RagdollJoint final : public Joint {
public:
    Vec3 bendAxis = kRight;  ///< The main hinge, in the object's space.
    Vec3 twistAxis = kUp;    ///< Along the limb, in the object's space.
    float minBend = -45;     ///< Degrees of axisAngle(bendAxis, ...), from -170.
    float maxBend = 45;      ///< Degrees, up to 170.
    float swing = 30;        ///< Degrees to either side, up to 80.
    float twist = 20;        ///< Degrees either way.

    RagdollJoint();
    ~RagdollJoint() override;

    btTypedConstraint* constrain(physics::Body& own, physics::Body* other, float step) override;

private:
    void onWake() override;

    Pose restPose_;  ///< Of the anchor, in the connected body's unscaled space.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

/// A rope that stretches: it pulls once the anchors are more than `maxDistance` apart. Stable at any stiffness.
class SpringJoint final : public Joint {
public:
    Vec3 connectedAnchor;   ///< In the connected body's space, or the world's.
    float spring = 10;      ///< Newtons per metre.
    float damper = 0.2f;    ///< Newtons per metre per second.
    float maxDistance = 0;  ///< Metres.

    btTypedConstraint* constrain(physics::Body& own, physics::Body* other, float step) override;
};

}  // namespace umber
