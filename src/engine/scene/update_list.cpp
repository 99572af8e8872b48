#include "engine/scene/update_list.h"

#include <algorithm>

namespace umber {

void UpdateList::add(Component& component) {
    if (!(component.wanted_ & kind_) || component.listed_ & kind_) return;
    component.listed_ |= kind_;
    joining_.emplace_back(component);
}

void UpdateList::run() {
    dropIdle();
    for (const Ref<Component>& joiner : joining_) {
        if (!joiner) continue;
        const auto place = std::ranges::partition_point(members_, [&](auto& m) { return m->runsBefore(*joiner); });
        members_.insert(place, joiner);
    }
    joining_.clear();

    for (const Ref<Component>& member : members_)
        if (Component* component = member.get(); component && component->running_)
            guarded(*component, [&] { (component->*update_)(); });
}

void UpdateList::dropIdle() {
    std::erase_if(members_, [this](const Ref<Component>& member) {
        if (!member) return true;
        if (member->running_ && member->wanted_ & kind_) return false;
        member->listed_ &= ~kind_;
        return true;
    });
}

}  // namespace umber
