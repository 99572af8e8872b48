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

/// A box, sphere or capsule as Bullet holds it: a core box, flat for a capsule and a point for a sphere, with `round`
/// metres all round it.
struct Rounded {
    Vec3 core;  ///< Half its size, along its own axes.
    float round = 0;
};

std::optional<Rounded> roundedOf(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            return Rounded{fromBullet(box.getHalfExtentsWithoutMargin()), box.getMargin()};
        }
        case SPHERE_SHAPE_PROXYTYPE: return Rounded{Vec3(), static_cast<const btSphereShape&>(shape).getRadius()};
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            Vec3 core;
            core[capsule.getUpAxis()] = capsule.getHalfHeight();
            return Rounded{core, capsule.getRadius()};
        }
        default: return std::nullopt;
    }
}

/// A box, sphere or capsule where it stands.
struct Placed {
    Mat3 axes;
    Vec3 center;
    Rounded shape;

    Vec3 toLocal(Vec3 point) const {
        const Vec3 offset = point - center;
        return {dot(offset, axes[0]), dot(offset, axes[1]), dot(offset, axes[2])};
    }
    /// The point of the shape nearest to `point`.
    Vec3 nearest(Vec3 point) const {
        const Vec3 local = toLocal(point), onCore = glm::clamp(local, -shape.core, shape.core);
        const float away = length(local - onCore);
        if (away <= shape.round) return point;
        return center + axes * (onCore + (local - onCore) * (shape.round / away));
    }
    /// Whether `point` lies inside by more than `depth`.
    bool holds(Vec3 point, float depth) const {
        const Vec3 local = toLocal(point), onCore = glm::clamp(local, -shape.core, shape.core);
        return length(local - onCore) <= shape.round - depth ||
               glm::all(glm::lessThanEqual(glm::abs(local), shape.core - depth));
    }
};

/// Whether two boxes, spheres or capsules overlap, when that is plain: apart when the boxes round them are apart
/// along one of the axes that can part boxes (the faces of either and the crossings of their edges), and overlapping
/// when a point is found well inside both. Only what lies in between needs the exact test, which costs many times
/// more; the triggers of moving vehicles keep hundreds of such pairs, most of them plainly one way or the other.
std::optional<bool> plainOverlap(const Placed& a, const Placed& b) {
    // Metres by which a quick answer must be clear of the edge, far more than the exact test's error. Along a crossing
    // the gap is measured in units of the axis's length, which is at most 1, so that asks for more than this.
    constexpr float kApart = 1e-3f, kInside = 1e-3f;
    const Vec3 outerA = a.shape.core + a.shape.round, outerB = b.shape.core + b.shape.round;
    // B's axes and the offset in A's frame.
    const Vec3 apart = a.toLocal(b.center);
    Mat3 turn, size;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            turn[i][j] = dot(a.axes[i], b.axes[j]);
            size[i][j] = std::abs(turn[i][j]);
        }
    for (int i = 0; i < 3; ++i)
        if (std::abs(apart[i]) - outerA[i] - dot(outerB, Vec3(size[i][0], size[i][1], size[i][2])) > kApart)
            return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(dot(apart, Vec3(turn[0][j], turn[1][j], turn[2][j]))) -
                dot(outerA, Vec3(size[0][j], size[1][j], size[2][j])) - outerB[j] >
            kApart)
            return false;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reach = outerA[i1] * size[i2][j] + outerA[i2] * size[i1][j] + outerB[j1] * size[i][j2] +
                                outerB[j2] * size[i][j1];
            if (std::abs(apart[i2] * turn[i1][j] - apart[i1] * turn[i2][j]) - reach > kApart) return false;
        }
    }
    // Where they overlap by much, one of these lies well inside both: the centre of either, when one sits in the
    // other, or else halfway between the point of each nearest to the other's centre.
    const auto inBoth = [&](Vec3 point) { return a.holds(point, kInside) && b.holds(point, kInside); };
    if (inBoth(a.center) || inBoth(b.center) || inBoth((a.nearest(b.center) + b.nearest(a.center)) * 0.5f)) return true;
    return std::nullopt;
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

Proxy::Proxy(Collider& owner, std::uint64_t serial) : PoseWatcher(&queued), collider(owner), id(serial) {}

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
    if (convexA && convexB) {
        const std::optional<Rounded> roundedA = roundedOf(a.shape()), roundedB = roundedOf(b.shape());
        if (roundedA && roundedB) {
            const Placed placedA{glm::mat3_cast(a.solid.pose.rotation), a.solid.pose.position, *roundedA};
            const Placed placedB{glm::mat3_cast(b.solid.pose.rotation), b.solid.pose.position, *roundedB};
            if (const auto plain = plainOverlap(placedA, placedB)) return *plain;
        }
        return convexOverlap(a.shape(), a.solid.pose, b.shape(), b.solid.pose);
    }
    return convexA ? overlapsTriangles(a, b.solid) : convexB && overlapsTriangles(b, a.solid);
}

}  // namespace umber::physics
