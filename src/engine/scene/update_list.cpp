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
        // One that has stopped since it joined is dropped by the next look, which must not be skipped.
        if (!joiner->running_ || !(joiner->wanted_ & kind_)) idlingsSeen_ = kNotLooked;
        const auto place = std::ranges::partition_point(members_, [&](auto& m) { return m->runsBefore(*joiner); });
        members_.insert(place, joiner);
    }
    joining_.clear();

    for (const Ref<Component>& member : members_)
        if (Component* component = member.get(); component && component->running_)
            guarded(*component, [&] { (component->*update_)(); });
}

// Every member was running, and wanting this update, after the last look. Only a component that has since stopped,
// which a destroyed one has done, can be idle now; when none has, the look would read each member's memory for nothing.
void UpdateList::dropIdle() {
    if (std::exchange(idlingsSeen_, Component::idlings_) == Component::idlings_) return;
    std::erase_if(members_, [this](const Ref<Component>& member) {
        if (!member) return true;
        if (member->running_ && member->wanted_ & kind_) return false;
        member->listed_ &= ~kind_;
        return true;
    });
}

}  // namespace umber
