#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace umber {

/// A stored function that is dropped with its owner. It may be replaced while it runs.
///     Callback<bool>(*this, [this](bool yes) { ... })
///     Callback<>(ui, &GameUI::btnClick, "btnResume")
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Args...> F>
    Callback(Referable& owner, F function)
        : owner_(owner), function_(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    /// Calls a method of the owner with the `bound` values first, then the call's own arguments.
    template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method> Callback(T& owner, Method method, Bound... bound)
        : Callback(owner, [&owner, method, bound...](Args... args) { (owner.*method)(bound..., args...); }) {}

    explicit operator bool() const { return bool(owner_); }
    const Referable* owner() const { return owner_.get(); }

    /// Does nothing when empty.
    void operator()(Args... args) const {
        const Referable* owner = owner_.get();
        if (!owner) return;
        const auto running = function_;
        guarded(*owner, [&] { (*running)(args...); });
    }

private:
    Ref<Referable> owner_;
    std::shared_ptr<const std::function<void(Args...)>> function_;
};

/// Calls a snapshot of its listeners, in the order they subscribed.
template <class... Args>
class Event {
public:
    void subscribe(Callback<Args...> listener) {
        auto listeners = without(nullptr);
        listeners->push_back(std::move(listener));
        listeners_ = std::move(listeners);
    }
    /// Takes whatever a Callback can be made from.
    template <class T, class F, class... Bound>
    void subscribe(T& owner, F function, Bound... bound) {
        subscribe(Callback<Args...>(owner, std::move(function), std::move(bound)...));
    }

    /// Drops every listener of that owner.
    void unsubscribe(const Referable& owner) { listeners_ = without(&owner); }
    void clear() { listeners_.reset(); }

    void operator()(Args... args) const {
        if (const auto snapshot = listeners_)
            for (const auto& listener : *snapshot) listener(args...);
    }

private:
    using List = std::vector<Callback<Args...>>;

    std::shared_ptr<List> without(const Referable* owner) const {
        auto kept = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        std::erase_if(*kept, [owner](const auto& listener) { return !listener || listener.owner() == owner; });
        return kept;
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace umber
