#include "engine/physics/proxy.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/space.h"

namespace umber::physics {

namespace {

/// Metres; Bullet cannot work with a shape that has no thickness.
constexpr float kThinnest = 0.005f;

/// Shows Bullet the triangles of a mesh or a terrain.
class SurfaceShape final : public btConcaveShape {
public:
    explicit SurfaceShape(const Solid& solid) : surface_(*solid.surface), scale_(toBullet(solid.scale)) {
        // Bullet takes its "custom" type for a distance field, but has no shape of its own for this one.
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
        int index = 0;
        const auto pass = [&](const Triangle& t) {
            btVector3 corners[] = {toBullet(t[0]) * scale_, toBullet(t[1]) * scale_, toBullet(t[2]) * scale_};
            callback->processTriangle(corners, 0, index++);
        };
        surface_.visitInside({fromBullet(min / scale_), fromBullet(max / scale_)}, std::ref(pass));
    }
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
        const Bounds& bounds = surface_.bounds();
        btTransformAabb(toBullet(bounds.min) * scale_, toBullet(bounds.max) * scale_, 0, transform, min, max);
    }
    void setLocalScaling(const btVector3& scale) override { scale_ = scale; }
    const btVector3& getLocalScaling() const override { return scale_; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Surface"; }

private:
    const Surface& surface_;
    btVector3 scale_;
};

std::unique_ptr<btCollisionShape> makeHull(const Solid& solid) {
    auto hull = std::make_unique<btConvexHullShape>();
    solid.surface->visitInside(solid.surface->bounds(), [&](const Triangle& triangle) {
        for (const Vec3& corner : triangle) hull->addPoint(toBullet(corner * solid.scale), false);
    });
    hull->optimizeConvexHull();
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> makeShape(const Solid& solid, bool convex) {
    if (solid.surface) return convex ? makeHull(solid) : std::make_unique<SurfaceShape>(solid);
    if (solid.radius == 0) return std::make_unique<btBoxShape>(toBullet(glm::max(solid.core, kThinnest)));
    if (solid.core.y == 0) return std::make_unique<btSphereShape>(solid.radius);
    return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.core.y);
}

bool isSphere(const Solid& solid) {
    return !solid.surface && solid.core == Vec3();
}

bool isHull(Proxy& proxy) {
    return proxy.solid.surface && proxy.shape().isConvex();
}

bool convexOverlap(const btCollisionShape& a, const Pose& poseA, const btCollisionShape& b, const Pose& poseB) {
    btGjkEpaSolver2::sResults result;
    const bool apart =
        btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), toBullet(poseA),
                                  static_cast<const btConvexShape*>(&b), toBullet(poseB), btVector3(1, 0, 0), result);
    return apart ? result.distance <= a.getMargin() + b.getMargin() : result.status == result.Penetrating;
}

bool overlapsTriangles(Proxy& convex, const Solid& surface) {
    bool found = false;
    const auto test = [&](const Triangle& t) {
        btTriangleShape triangle(toBullet(t[0]), toBullet(t[1]), toBullet(t[2]));
        triangle.setMargin(0);
        found = found || convexOverlap(convex.shape(), convex.solid.pose, triangle, {});
    };
    surface.visitTriangles(convex.bounds, std::ref(test));
    return found;
}

}  // namespace

Proxy::Proxy(Collider& owner, std::uint64_t serial) : collider(owner), id(serial) {}

Proxy::~Proxy() = default;

void Proxy::onMoved() {
    space().queue(*this);
}

void Proxy::onRearranged() {
    rearranged = true;
    space().queue(*this);
}

const btCollisionShape& Proxy::shape() {
    if (!shape_) shape_ = makeShape(solid, collider.isConvex());
    return *shape_;
}

void Proxy::setSolid(Solid placed) {
    // A scale worked out from a turning matrix wavers in its last digits.
    const float resized = distance(placed.core, solid.core) + distance(placed.scale, solid.scale) +
                          std::abs(placed.radius - solid.radius);
    // Only a real change counts as a move: a pair in which neither side has moved keeps its last answer, and a pose
    // that is written again unchanged, as a body's is each frame, must not cost it a new test.
    const bool moved = placed.pose.position != solid.pose.position || placed.pose.rotation != solid.pose.rotation;
    if (rearranged || resized > 1e-3f) {
        shape_.reset();
        rebuiltAt = space().stepNumber();
        solid = std::move(placed);
    } else if (moved) {
        solid.pose = placed.pose;
    } else {
        return;
    }
    bounds = solid.bounds();
    movedAt = space().stepNumber();
}

bool canMeet(const Proxy& a, const Proxy& b) {
    if (&a == &b || (a.body && a.body == b.body) || !a.detectable || !b.detectable) return false;
    if (!a.body && !b.body && !a.trigger && !b.trigger) return false;
    return layersCollide(a.layer, b.layer) && !a.collider.ignores(b.collider);
}

bool overlap(Proxy& a, Proxy& b) {
    if (!a.bounds.overlaps(b.bounds)) return false;
    if (isSphere(a.solid) && !isHull(b)) return b.solid.touchesSphere(a.solid.pose.position, a.solid.radius);
    if (isSphere(b.solid) && !isHull(a)) return a.solid.touchesSphere(b.solid.pose.position, b.solid.radius);
    const bool convexA = a.shape().isConvex(), convexB = b.shape().isConvex();
    if (convexA && convexB) return convexOverlap(a.shape(), a.solid.pose, b.shape(), b.solid.pose);
    return convexA ? overlapsTriangles(a, b.solid) : convexB && overlapsTriangles(b, a.solid);
}

}  // namespace umber::physics
