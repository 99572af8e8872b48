#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/ref.h"
#include "engine/scene/walk_ahead.h"

namespace umber {

class Component;
class Message;
class Object;
class Scene;

enum class Keep { WorldPose, LocalPose };
enum class Search { ActiveOnly, WithInactive };

[[noreturn]] void throwMissingComponent(const Object& object, const std::type_info& type);

/// Hears that an object's world pose has gone out of date: once, and then not again until the pose has been read.
/// It is called in the middle of the change, so it should only take a note.
class PoseWatcher {
public:
    virtual void onMoved() = 0;
    /// What onMoved() writes, for a walk that asks for it ahead.
    const void* notes() const { return notes_; }

protected:
    explicit PoseWatcher(const void* notes) : notes_(notes) {}
    ~PoseWatcher() = default;

private:
    const void* notes_;
};

/// A node of a scene: a name, a pose, children and components.
/// Its fields are laid out by how often a frame reads them, a cache line at a time: the local pose and the flags
/// that every write and every read of the pose looks at, then the world pose, then the links.
class alignas(64) Object final : public Referable {
public:
    ~Object() override;

    /// A new root object in the scene being built, or else in the active scene.
    static Object& create(std::string name);
    /// A new last child, on this object's layer.
    Object& addChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }
    void setTag(std::string_view tag) { tag_ = tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerOfTree(int layer);
    /// Counts up in order of creation: the thing to sort by, where an address would differ between runs.
    std::uint64_t serial() const { return serial_; }
    /// While one lives on a thread, the objects it makes take serials counted down from the top, apart from the
    /// game's: for what is made only because something is drawn, such as a photo's set, which must not move the
    /// serials, and so the order and timing, of all that is made after it.
    class SerialsApart {
    public:
        SerialsApart();
        SerialsApart(const SerialsApart&) = delete;
        ~SerialsApart();
    };
    std::string describe() const override;

    /// The object's own flag; it is active in the scene only when all its ancestors are too.
    bool isActive() const { return active_; }
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active) {
        if (active != active_) changeActivity(active);
    }
    void show() { setActive(true); }
    void hide() { setActive(false); }

    Object* parent() const { return parent_; }
    Object& root();
    Scene& scene();
    /// Valid until the hierarchy changes; walk a copy to re-parent along the way.
    std::span<Object* const> children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    /// True for the object itself too.
    bool isInside(const Object& ancestor) const;
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    int siblingIndex();
    void setSiblingIndex(int index);
    /// Counts the calls of setSiblingIndex on any object, for those who arrange children in their order.
    static std::uint64_t reorderings() { return reorderings_; }
    /// For a tree that is placed often, such as a figure or a car on a body of its own: marking it moved goes down a
    /// list of its objects and their watchers, asked for well ahead, rather than from each object to its children and
    /// its watchers. After a drawn frame each of those was a trip to memory, one after the other down a figure's
    /// bones. The list is made again whenever an object or a watcher has come into the tree, left it or moved in it.
    void keepTreeListed() { listsTree_ = true; }
    /// Asks for where that list is kept, reading nothing; and once that has come in, for the start of the list.
    void prefetchTreeList() const { __builtin_prefetch(&treeList_); }
    void prefetchTreeEntries() const {
        if (listsTree_ && !treeList_.empty()) prefetchLines(treeList_.data(), 2);
    }
    /// A direct child of that name, active or not.
    Object* findChild(std::string_view name) const;
    /// A direct child of that name, failing that the first found in each child's tree in turn.
    Object* findDescendant(std::string_view name) const;
    /// Lets the object's root survive scene loads.
    void makePersistent();

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalPosition(Vec3 position) { setLocalPose(position, localRotation_); }
    void setLocalRotation(Quat rotation) { setLocalPose(localPosition_, rotation); }
    void setLocalPose(Vec3 position, Quat rotation) {
        localPosition_ = position;
        localRotation_ = rotation;
        markMoved();
    }
    void setLocalScale(Vec3 scale) {
        localScale_ = scale;
        markMoved();
    }

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const { return placed().rotation_; }
    Pose pose() const { return {position(), rotation()}; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The product of the scales down the hierarchy; exact unless a rotated child has an unevenly scaled parent.
    Vec3 worldScale() const { return placed().scale_; }
    const Mat4& worldMatrix() const { return placed().matrix_; }
    /// Differs from the value last read whenever the world pose may have changed.
    std::uint32_t poseVersion() const { return placed().poseVersion_; }
    /// For those who keep too many objects to ask each for its version. A watcher removes itself before it dies.
    void addPoseWatcher(PoseWatcher& watcher) {
        watchers_.push_back(&watcher);
        watched_ = true;
        treeChanged();
    }
    void removePoseWatcher(PoseWatcher& watcher) {
        std::erase(watchers_, &watcher);
        watched_ = !watchers_.empty();
        treeChanged();
    }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Vec3 position, Quat rotation);
    void setPose(const Pose& pose) { setPose(pose.position, pose.rotation); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about the object's own axes.
    void rotateBy(Vec3 eulerAngles) { setLocalRotation(glm::normalize(localRotation_ * euler(eulerAngles))); }
    /// Does nothing for a point at the object's own position.
    void lookAt(Vec3 point, Vec3 up = kUp);
    Vec3 toWorldPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 toLocalPoint(Vec3 world) const;
    Vec3 toWorldDirection(Vec3 local) const { return rotation() * local; }
    Vec3 toLocalDirection(Vec3 world) const { return glm::conjugate(rotation()) * world; }

    /// On an object that is active in the scene, the component wakes inside this call.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<Component* const> components() const { return components_; }

    /// The first component of that type, or null.
    template <class T>
    T* get() const {
        for (Component* component : components_)
            if (T* match = componentCast<T>(component)) return match;
        return nullptr;
    }
    /// Like get, but a missing component aborts the running callback.
    template <class T>
    T& require() const {
        if (T* match = get<T>()) return *match;
        throwMissingComponent(*this, typeid(T));
    }
    /// Looks in the object itself, then up through its ancestors.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }
    /// Looks in the object itself, then depth first through its children.
    template <class T>
    T* getInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = get<T>()) return match;
        for (const Object* child : children_)
            if (T* match = child->isIn(search) ? child->getInChildren<T>(search) : nullptr) return match;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> matches;
        visitTree(search, [&](Object& object) {
            for (Component* component : object.components_)
                if (T* match = componentCast<T>(component)) matches.emplace_back(match);
        });
        return matches;
    }
    /// Calls `visit` for the object, then depth first for those below it. It must not change the hierarchy.
    template <class F>
    void visitTree(Search search, F&& visit) {
        visit(*this);
        for (Object* child : children_)
            if (child->isIn(search)) child->visitTree(search, visit);
    }

    /// Calls `deliver` for each component, disabled ones too, for as long as the object stays active in the scene.
    /// Each call is guarded. This is how the engine hands out contacts and animator passes.
    template <class F>
    void notify(F&& deliver);
    /// Reaches Component::onMessage. Nobody has to listen.
    void send(const Message& message);

private:
    friend class Component;
    friend class Scene;
    friend class World;

    explicit Object(std::string name);

    bool isIn(Search search) const { return active_ || search == Search::WithInactive; }
    const Object& placed() const {
        if (moved_) updateWorldPose();
        return *this;
    }
    void markMoved() {
        if (moved_) return;
        if (listsTree_) return markListed();
        moved_ = true;
        if (watched_)
            for (PoseWatcher* watcher : watchers_) watcher->onMoved();
        // Each child's flags and the list of its own children are sent for together, so that a figure's or a car's
        // parts come in at once rather than one after another.
        for (Object* child : children_) {
            __builtin_prefetch(child, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(child) + 128);
        }
        for (Object* child : children_) child->markMoved();
    }
    void markListed();
    /// Its tree, and so the tree of each of its ancestors, has gained, lost or reordered objects or watchers.
    void treeChanged();
    void updateWorldPose() const;
    void changeActivity(bool active);
    Component& adopt(std::unique_ptr<Component> component);
    std::vector<Object*>& siblings();
    void link(Object* parent, Scene* scene);
    void spreadActivity(std::vector<Ref<Component>>& affected);

    static inline std::uint64_t reorderings_ = 0;

    // The first line, after the base's: what a write of the local pose, and a look at the world pose, read.
    Vec3 localPosition_;
    Quat localRotation_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;  ///< Set on every descendant too.
    bool watched_ = false;       ///< Has pose watchers.
    bool active_ = true;
    bool activeInScene_ = false;
    bool unfinished_ = false;  ///< Its template is still wiring it.
    bool dying_ = false;
    bool listsTree_ = false;  ///< Marks its tree through treeList_.
    Object* parent_ = nullptr;

    mutable Mat4 matrix_;

    mutable Quat rotation_;
    mutable Vec3 scale_;
    Vec3 localScale_{1};
    std::vector<Object*> children_;

    std::vector<Component*> components_;
    int layer_ = 0;
    Scene* scene_ = nullptr;  ///< Set on roots only.
    std::uint64_t serial_;
    std::size_t storageIndex_ = 0;
    std::vector<PoseWatcher*> watchers_;
    std::string name_;
    std::string tag_ = "Untagged";

    /// The tree in the order in which a walk down the children meets it, each object followed by its watchers and
    /// counting the entries of its own tree, so that one already marked is passed over with everything under it.
    struct Listed {
        union {
            Object* object;
            PoseWatcher* watcher;
        };
        std::size_t span;  ///< Entries from this one to the end of its object's tree; none for a watcher.
    };
    std::vector<Listed> treeList_;
    std::uint32_t treeVersion_ = 0;    ///< Counts the changes to the tree.
    std::uint32_t listedVersion_ = 0;  ///< The version of the tree that the list shows, plus one; none is 0.
};

/// Destroys at the end of the frame, or of the first frame that is `delay` scaled seconds later.
void destroy(Object& object, float delay = 0);
void destroy(Component& component, float delay = 0);
void destroyNow(Object& object);
void destroyNow(Component& component);

}  // namespace umber
