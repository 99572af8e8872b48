#include "content/templates/player/player_graph.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/core/layers.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/third_person_character.h"
#include "support/physics_test.h"

namespace umber {
namespace {

using G = GlobalConstant;

/// Somebody who walks by the player's graph, but is not the player: no on-foot control beside it.
struct Locomotion : PhysicsTest {
    Locomotion() { floor(); }

    static ThirdPersonCharacter& walker(Vec3 at) {
        Object& body = build("Walker", [](Object& root) {
            root.add<Animator>(content::playerController());
            root.add<AudioSource>();
            root.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
            root.add<RigidBody>(70);
            root.setLayer(layers::kPeople);
            auto& legs = root.add<ThirdPersonCharacter>();
            legs.m_GroundCheckDistance = 0.3f;
            legs.groundMask = layers::kGround;
        });
        body.setPosition(at);
        return body.require<ThirdPersonCharacter>();
    }

    /// Moves it as a control would, every step for that long.
    void drive(ThirdPersonCharacter& character, float seconds, Vec3 move = {}, bool jump = false) {
        for (float t = 0; t < seconds; t += kFrame) {
            character.Move(move, false, jump);
            jump = false;
            runFrames();
        }
    }
};

TEST_F(Locomotion, AJumpLandsAndTheWalkerCanJumpAgain) {
    ThirdPersonCharacter& character = walker({});
    drive(character, 0.5f);
    ASSERT_TRUE(character.m_IsGrounded);
    for (int jump = 0; jump < 2; ++jump) {
        drive(character, 0.1f, {}, true);
        EXPECT_FALSE(character.m_IsGrounded) << jump;
        EXPECT_GT(character.object().position().y, 0.1f) << jump;
        drive(character, 3.5f);
        EXPECT_TRUE(character.m_IsGrounded) << jump;
    }
}

TEST_F(Locomotion, ABodyThatIsNotRisingFindsTheGroundAgain) {
    // Held still, as on a lift: the jump cannot lift it, and its vertical speed stays at exactly 0.
    ThirdPersonCharacter& character = walker({});
    drive(character, 0.5f);
    character.object().require<RigidBody>().setKinematic(true);
    drive(character, kFrame, {}, true);
    EXPECT_FALSE(character.m_IsGrounded);
    drive(character, 0.2f);
    EXPECT_TRUE(character.m_IsGrounded);
}

TEST_F(Locomotion, OnlyThePlayersFallTellsTheCamera) {
    // Another test's player may have left them set.
    G::isLongJump = G::isJumpingToGround = false;
    ThirdPersonCharacter& character = walker({0, 6, 0});
    drive(character, 0.2f);
    EXPECT_FALSE(character.m_IsGrounded);
    EXPECT_FALSE(G::isLongJump);
    EXPECT_FALSE(G::isJumpingToGround);
}

}  // namespace
}  // namespace umber
