#pragma once

#include "engine/scene/component.h"

namespace umber {

class BoxCollider;
class RigidBody;

/// A box-bodied character whose gravity follows the surface under it, so it walks up walls and over ceilings.
class QM_CharController : public Component {
public:
    float moveSpeed = 6;
    float turnSpeed = 90;
    float lerpSpeed = 10;
    float gravity = 10;
    bool isGrounded = false;
    float deltaGround = 0.2f;
    float jumpSpeed = 10;
    float jumpRange = 10;
    Vec3 surfaceNormal;
    Vec3 myNormal;
    float distGround = 0;
    bool jumping = false;
    Ref<BoxCollider> boxCollider;
    Ref<RigidBody> rbody;

    /// The end of a jump onto the wall hit at `point` with `normal`.
    Pose wallLanding(Vec3 point, Vec3 normal) const;

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void jumpToWall(Vec3 point, Vec3 normal);
    Routine jumpTime(Pose from, Pose to, Vec3 normal);
    Quat uprightFacing(Vec3 up) const;
};

}  // namespace umber
