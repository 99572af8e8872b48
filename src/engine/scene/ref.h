#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace umber {

/// Anything that a Ref can point at or that can own a Callback. Main thread only.
class Referable {
public:
    Referable();
    virtual ~Referable() { retire(); }
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False once destroyed. The memory of objects and components lasts until the frame ends.
    bool alive() const { return generations_[slot_] == generation_; }
    /// How error messages name it.
    virtual std::string describe() const;

protected:
    /// Empties every Ref to this.
    void retire();

private:
    template <class>
    friend class Ref;

    static constinit inline std::vector<std::uint32_t> generations_;
    static constinit inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

[[noreturn]] void throwEmptyRef();
void reportFault(const Referable& culprit, const std::exception& fault);

/// A stored reference that tests empty once its target is destroyed. Using an empty one aborts the running callback.
/// A member of this type needs only a forward declaration of T.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) {
        if (!target) return;
        target_ = target;
        slot_ = static_cast<const Referable*>(target)->slot_;
        generation_ = static_cast<const Referable*>(target)->generation_;
    }
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && Referable::generations_[slot_] == generation_ ? target_ : nullptr; }
    /// Asks the processor to start fetching what get() will read, the target's generation, and the first `lines`
    /// cache lines of the target, without waiting for any: for a walk over many references, a few ahead of the one in
    /// hand. It reads nothing itself, so a target that is gone does no harm.
    void prefetch(int lines = 1) const {
        if (!target_) return;
        __builtin_prefetch(Referable::generations_.data() + slot_);
        for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const char*>(target_) + 64 * line);
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throwEmptyRef();
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// How the engine calls into game code: a fault aborts this one call, is logged against `owner`, and play goes on.
template <class F>
void guarded(const Referable& owner, F&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        reportFault(owner, fault);
    }
}

}  // namespace umber
