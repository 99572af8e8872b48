#pragma once

#include "engine/scene/component.h"

namespace umber {

/// The running components that want one kind of update, in their order.
class UpdateList {
public:
    UpdateList(std::uint8_t kind, void (Component::*update)()) : kind_(kind), update_(update) {}

    void add(Component& component);
    void run();

private:
    void dropIdle();
    static void prefetchComponent(const Ref<Component>& member);
    static void prefetchObject(const Ref<Component>& member);

    std::uint8_t kind_;
    void (Component::*update_)();
    std::vector<Ref<Component>> members_;
    std::vector<Ref<Component>> joining_;
    static constexpr std::uint64_t kNotLooked = ~std::uint64_t(0);
    std::uint64_t idlingsSeen_ = kNotLooked;  ///< As of the last look for idle members.
};

}  // namespace umber
