/*
 * Keeps a tree of objects whose world poses are worked out only when read: a write to a local pose
 * marks the object and all below it as moved, and updateWorldPose() later recomputes from the
 * parent's pose. A change of parent goes through link(), which raises the tree version of the
 * ancestors on both sides, and markListed() compares that version to know when its flat list is
 * stale. Activity spreads down the tree as a cached flag, while the components it affects are
 * gathered for the caller.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace umber {
namespace {

std::uint64_t objectsMade = 0;
std::uint64_t madeApart = 0;
thread_local int serialsApart = 0;

std::uint64_t nextSerial() {
    // The first object made apart gets the largest value, the next one less. objectsMade is left
    // alone, so the next ordinary object gets the serial it would have had anyway.
    return serialsApart > 0 ? std::numeric_limits<std::uint64_t>::max() - madeApart++ : ++objectsMade;
}

/// An axis squashed to nothing has no inverse; it maps to zero.
Vec3 dividedBy(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

}  // namespace

Object::Object(std::string name) : serial_(nextSerial()), name_(std::move(name)) {}

Object::SerialsApart::SerialsApart() {
    ++serialsApart;
}
Object::SerialsApart::~SerialsApart() {
    --serialsApart;
}
Object::~Object() = default;

Object& Object::create(std::string name) {
    return World::current().createObject(std::move(name), nullptr);
}

Object& Object::addChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = World::current().createObject(std::move(name), this);
    child.layer_ = layer_;
    child.setLocalPose(localPosition, localRotation);
    return child;
}

std::string Object::describe() const {
    return parent_ ? parent_->describe() + '/' + name_ : name_;
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("no such layer");
    if (std::exchange(layer_, layer) != layer) notify([](Component& component) { component.onLayerChanged(); });
}

void Object::setLayerOfTree(int layer) {
    visitTree(Search::WithInactive, [layer](Object& object) { object.setLayer(layer); });
}

void Object::changeActivity(bool active) {
    active_ = active;
    World::current().refreshActivity(*this);
}

void Object::spreadActivity(std::vector<Ref<Component>>& affected) {
    // A root takes its place from its scene, a child from its parent's cached flag, so the
    // parent's flag has to be set before the walk reaches its children.
    const bool placeIsLive = parent_ ? parent_->activeInScene_ : scene_ && !scene_->unfinished_;
    const bool live = placeIsLive && active_ && !unfinished_ && !dying_;
    // The subtree depends on this flag and on flags of its own, so an unchanged result ends the
    // walk here.
    if (std::exchange(activeInScene_, live) == live) return;
    for (Component* component : components_) {
        if (!live) component->stopRoutines();
        // Collected rather than told here, so that no onEnable or onDisable can change children_
        // in the middle of the walk.
        affected.emplace_back(component);
    }
    for (Object* child : children_) child->spreadActivity(affected);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Scene& Object::scene() {
    if (!root().scene_) throwEmptyRef();
    return *root().scene_;
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : scene().roots_;
}

// siblings() picks its row by parent_ and the root's scene, so the object must leave the old row
// before those fields change and join the new one after. The old ancestors are likewise told while
// parent_ still leads to them.
void Object::link(Object* parent, Scene* scene) {
    if (parent_) parent_->treeChanged();
    if (parent_ || scene_) std::erase(siblings(), this);
    parent_ = parent;
    scene_ = scene;
    if (parent_ || scene_) siblings().push_back(this);
    if (parent_) parent_->treeChanged();
    markMoved();
}

void Object::treeChanged() {
    for (Object* object = this; object; object = object->parent_) ++object->treeVersion_;
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    if (parent && !parent->alive()) throwEmptyRef();
    if (parent && parent->isInside(*this)) throw std::logic_error(describe() + " cannot become its own descendant");

    // Both are read before link(), since they are derived from the ancestors that it replaces.
    const Pose worldPose = pose();
    const Vec3 scale = worldScale();
    link(parent, parent ? nullptr : &scene());
    if (keep == Keep::WorldPose) {
        setPose(worldPose);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis on which the
        // parent's scale is 0 gets 0.
        setLocalScale(parent ? dividedBy(scale, parent->worldScale()) : scale);
    }
    World::current().refreshActivity(*this);
    visitTree(Search::ActiveOnly,
              [](Object& moved) { moved.notify([](Component& component) { component.onParentChanged(); }); });
}

int Object::siblingIndex() {
    return int(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& row = siblings();
    std::erase(row, this);
    // The index counts places after the removal: in A B C, moving A to 1 gives B A C, and any
    // index above 2 puts it last.
    row.insert(row.begin() + std::clamp(index, 0, int(row.size())), this);
    if (parent_) parent_->treeChanged();
    ++reorderings_;
}

Object* Object::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Object::name_);
    return found != children_.end() ? *found : nullptr;
}

Object* Object::findDescendant(std::string_view name) const {
    if (Object* direct = findChild(name)) return direct;
    for (const Object* child : children_)
        if (Object* deeper = child->findDescendant(name)) return deeper;
    return nullptr;
}

// The same marks, in the same order, as the walk down the children: the watchers hear of them in that order.
void Object::markListed() {
    // The stored version is one ahead, so the initial 0 never matches a fresh tree's 0 + 1 and the
    // first walk builds the list.
    if (listedVersion_ != treeVersion_ + 1) {
        treeList_.clear();
        // Room for a figure from the start, rather than a few allocations for each as it comes into the world.
        constexpr std::size_t kTypicalTree = 48;
        treeList_.reserve(kTypicalTree);
        const auto list = [this](const auto& self, Object& object) -> void {
            const std::size_t at = treeList_.size();
            treeList_.push_back({{.object = &object}, 1});
            for (PoseWatcher* watcher : object.watchers_) treeList_.push_back({{.watcher = watcher}, 0});
            for (Object* child : object.children_) self(self, *child);
            // Known only once the whole subtree is in: an object with one watcher and one bare
            // child has span 3, followed by 0 for the watcher and 1 for the child.
            treeList_[at].span = treeList_.size() - at;
        };
        list(list, *this);
        listedVersion_ = treeVersion_ + 1;
    }
    // Objects and watchers are asked for a good way ahead, and what a watcher notes once its own record is in. The
    // objects of a figure lie within a few pages.
    constexpr std::size_t kAhead = 24, kNotesAhead = 12;
    const std::size_t count = treeList_.size();
    std::size_t asked = 0, noted = 0;
    const auto ask = [&](std::size_t end) {
        for (; asked < std::min(count, end); ++asked) {
            const Listed& listed = treeList_[asked];
            if (listed.span)
                __builtin_prefetch(listed.object, 1);
            else
                __builtin_prefetch(listed.watcher);
        }
        // Calling notes() reads the watcher itself, so this trails the first loop by 12 entries:
        // ask(24) requests entries 0 to 23 but reads notes only from 0 to 11, giving the later
        // records time to arrive.
        for (; noted < std::min(count, end - (kAhead - kNotesAhead)); ++noted)
            if (!treeList_[noted].span) __builtin_prefetch(treeList_[noted].watcher->notes(), 1);
    };
    for (std::size_t i = 0; i < count;) {
        ask(i + kAhead);
        Object& object = *treeList_[i].object;
        // Whatever lies under a moved object is marked as moved too, so its whole span can be
        // passed over, and its watchers do not hear twice before the pose is read.
        if (object.moved_) {
            i += treeList_[i].span;
            continue;
        }
        object.moved_ = true;
        for (++i; i < count && !treeList_[i].span; ++i) treeList_[i].watcher->onMoved();
    }
}

void Object::makePersistent() {
    World::current().loader().persistent().take(root());
}

void Object::updateWorldPose() const {
    matrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    scale_ = localScale_;
    if (parent_) {
        // worldMatrix() brings the parent up to date, and through it every ancestor above, so it
        // must come before the parent's rotation_ and scale_ are read directly below.
        matrix_ = parent_->worldMatrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
        scale_ *= parent_->scale_;
    }
    moved_ = false;
    ++poseVersion_;
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocalPoint(position) : position);
}

void Object::setRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out of
    // the world rotation. Normalizing keeps rounding errors from building up over repeated turns.
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::lookAt(Vec3 point, Vec3 up) {
    if (!nearlyEqual(point, position())) setRotation(lookRotation(point - position(), up));
}

Vec3 Object::toLocalPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->toLocalPoint(world) : world;
    // Undoes the local pose in turn: position, then rotation, then scale. Unrotated at x = 1 with
    // scale 2, a point at x = 5 in the parent becomes (5 - 1) / 2 = 2.
    return dividedBy(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

// The world takes the component back into its graveyard when it is destroyed.
Component& Object::adopt(std::unique_ptr<Component> component) {
    if (!alive()) throwEmptyRef();
    Component& added = *components_.emplace_back(component.release());
    added.object_ = this;
    ++Component::stayListenings_;
    // Comes last because onWake may run inside it and needs object() set and the component already
    // in the list for get() to find.
    added.settle();
    return added;
}

void Object::send(const Message& message) {
    notify([&](Component& component) { component.onMessage(message); });
}

void throwMissingComponent(const Object& object, const std::type_info& type) {
    throw std::logic_error(object.describe() + " has no " + typeName(type));
}

}  // namespace umber
