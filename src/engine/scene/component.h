#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/message.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace umber {

class Collider;
struct Collision;

/// The key of a delayed call: a string literal.
struct CallName {
    consteval CallName(const char* literal) : text(literal) {}
    std::string_view text;
};

/// Wake, start and update order: lower first, then the order in which components were added.
namespace priority {
inline constexpr int kEngine = -1000;  ///< Bodies, animators and the like are ready before any game component wakes.
inline constexpr int kService = -100;
inline constexpr int kEarly = -10;
inline constexpr int kNormal = 0;
inline constexpr int kLate = 10;
}  // namespace priority

/// One behaviour of an object. docs/architecture.md has the rules of its life.
class Component : public Referable {
public:
    explicit Component(int priority = priority::kNormal);

    Object& object() const { return *object_; }
    Vec3 position() const { return object_->position(); }
    template <class T>
    T* get() const {
        return object_->get<T>();
    }
    template <class T>
    T& require() const {
        return object_->require<T>();
    }
    std::string describe() const override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene: between onEnable and onDisable.
    bool isRunning() const { return running_; }
    bool hasWoken() const { return life_ >= Life::Waking; }
    bool runsBefore(const Component& other) const { return order_ < other.order_; }

    /// Runs it up to its first wait. It stops for good when the object is hidden, but not when this is disabled.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines();

    /// Calls a method or a lambda after `delay` scaled seconds, even if this is disabled or hidden by then.
    template <class F>
    void callLater(CallName name, float delay, F function) {
        schedule(name, delay, 0, bound(std::move(function)));
    }
    template <class F>
    void callRepeating(CallName name, float delay, float interval, F function) {
        schedule(name, delay, interval, bound(std::move(function)));
    }
    void cancelCall(CallName name);
    void cancelCalls();
    bool isCallPending(CallName name) const;

    // These also reach a disabled component. The engine calls them through Object::notify.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) { unwantStays(kCollisionStay); }
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { unwantStays(kTriggerStay); }
    virtual void onTriggerExit(Collider& /*other*/) {}
    /// False once it has shown that it ignores the stays of triggers, or of collisions: one that does not override
    /// the callback says so on the first call. Stays come every step, for every pair, and most go unheard.
    bool hearsStays(bool trigger) const { return wanted_ & (trigger ? kTriggerStay : kCollisionStay); }
    /// Counts the changes to who may hear stays: a component added to any object or taken from it, or one that has
    /// shown it ignores them. What was learnt of an object's listeners holds for as long as this stays the same.
    static std::uint64_t stayListenings() { return stayListenings_; }
    virtual void onMessage(const Message&) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onLayerChanged() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void onParentChanged() {}

    // The passes of the animator on the same object, which reach enabled components only.
    virtual void onAnimatorMove() {}
    virtual void onAnimatorIk() {}

private:
    friend class Object;
    friend class UpdateList;
    friend class World;

    enum class Life : std::uint8_t { Asleep, Waking, Awake, Started };
    enum Update : std::uint8_t { kStep = 1, kFrame = 2, kLateFrame = 4, kTriggerStay = 8, kCollisionStay = 16 };

    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A component that does not override an update says so on the first call and is not called again.
    virtual void onStep() { unwant(kStep); }
    virtual void onFrame() { unwant(kFrame); }
    virtual void onLateFrame() { unwant(kLateFrame); }
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

    template <class F>
    std::function<void()> bound(F function) {
        return function;
    }
    template <class T>
    std::function<void()> bound(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    void schedule(CallName name, float delay, float interval, std::function<void()> function);
    /// Delivers whichever of wake, enable and disable the present flags call for.
    void settle();
    void unwant(Update update) {
        wanted_ &= ~update;
        ++idlings_;
    }
    /// Stays go to every component of an object that one of them listens on, so this comes again and again.
    void unwantStays(Update update) {
        if (!(wanted_ & update)) return;
        wanted_ &= ~update;
        ++stayListenings_;
    }

    /// Counts the times that a component has stopped running or wanting an update, so that the update lists look
    /// for members to drop only when there can be some.
    static inline std::uint64_t idlings_ = 0;
    static inline std::uint64_t stayListenings_ = 0;

    Object* object_ = nullptr;
    std::int64_t order_;
    Life life_ = Life::Asleep;
    bool enabled_ = true;
    bool running_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
    std::uint8_t wanted_ = kStep | kFrame | kLateFrame | kTriggerStay | kCollisionStay;
    std::uint8_t listed_ = 0;
};

template <class F>
void Object::notify(F&& deliver) {
    for (std::size_t i = 0; i < components_.size() && activeInScene_;) {
        Component& component = *components_[i];
        guarded(component, [&] { deliver(component); });
        if (i < components_.size() && components_[i] == &component) ++i;
    }
}

}  // namespace umber
