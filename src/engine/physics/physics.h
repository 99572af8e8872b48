#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer_mask.h"

namespace umber {

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< Metres travelled by the ray or by the sphere's centre.
    Ref<Collider> collider;
    Ref<Object> object;      ///< The collider's own object.
    Ref<RigidBody> body;     ///< Empty for scenery.
    Ref<Object> bodyObject;  ///< The body's object, or the collider's when there is no body.
};

enum class Triggers { Hit, Ignore };

/// Queries see every collider where its object stands now, also between steps.
namespace physics {

inline constexpr Vec3 kEarthGravity{0, -9.81f, 0};

/// Metres per second squared.
Vec3 gravity();
void setGravity(Vec3 gravity);

/// All layers meet all others until told otherwise. The matrix holds for triggers too, but not for queries.
void setLayersCollide(int first, int second, bool collide);
bool layersCollide(int first, int second);

/// The nearest collider along a ray; the direction may have any length but zero.
/// A collider that the ray starts inside is passed over, and a negative distance hits nothing.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                              LayerMask mask = LayerMask::all(), Triggers triggers = Triggers::Hit);
inline std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::all(),
                                     Triggers triggers = Triggers::Hit) {
    return raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}
std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::all(),
                               Triggers triggers = Triggers::Hit);
/// A ray with thickness. Colliders that the sphere already touches at the start are passed over.
std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                                 LayerMask mask = LayerMask::all(), Triggers triggers = Triggers::Hit);
/// sphereCast() blind to the colliders of `leftOut` and of everything under it, as a camera that follows someone casts
/// past his own limbs to whatever stands behind him.
std::optional<RayHit> sphereCastPast(const Object& leftOut, Vec3 origin, float radius, Vec3 direction,
                                     float maxDistance = kInfinity, LayerMask mask = LayerMask::all(),
                                     Triggers triggers = Triggers::Hit);
/// One ray of raycastAll().
struct RayQuery {
    Vec3 origin, direction;
    float maxDistance;
};
/// What raycast() would find along each of `rays`, written to the `hits` of the same index, for rays cast from about
/// one place at one moment, such as a car's sensors: the colliders round them all are looked up once, not for each.
void raycastAll(std::span<const RayQuery> rays, std::span<std::optional<RayHit>> hits,
                LayerMask mask = LayerMask::all(), Triggers triggers = Triggers::Hit);
/// The height of the scenery under a point, within `depth` metres; bodies and triggers are not ground.
std::optional<float> groundHeight(Vec3 from, float depth = kInfinity);

struct SceneryNear;
/// Kept by one that asks about the ground near where it asked last, frame after frame: it makes a short question
/// cheaper, and the answer is the same.
class GroundCache {
public:
    GroundCache();
    GroundCache(GroundCache&&) noexcept;
    GroundCache& operator=(GroundCache&&) noexcept;
    ~GroundCache();

private:
    friend std::optional<float> groundHeight(Vec3 from, float depth, GroundCache& cache);
    std::unique_ptr<SceneryNear> near_;
};
std::optional<float> groundHeight(Vec3 from, float depth, GroundCache& cache);

/// The colliders that touch a sphere, in the order they were enabled. The radius may be 0.
std::vector<Collider*> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::all(),
                                     Triggers triggers = Triggers::Hit);
/// Fills `found` anew; for searches that repeat, with a list that the caller keeps.
void overlapSphere(std::vector<Collider*>& found, Vec3 center, float radius, LayerMask mask = LayerMask::all(),
                   Triggers triggers = Triggers::Hit);

}  // namespace physics

}  // namespace umber
