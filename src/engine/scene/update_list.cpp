#include "engine/scene/update_list.h"

#include <algorithm>

#include "engine/scene/walk_ahead.h"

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

    // The members lie all over the heap, and after a drawn frame none of them is in the cache. Each is asked for a
    // few turns before its own, so that its misses overlap the updates of those before it: first its component's
    // lines and its generation, then, once those have come in, the lines of its object that nearly every update reads.
    constexpr std::size_t kComponentsAhead = 8, kObjectsAhead = 4;
    walkAhead(
        members_.size(), kComponentsAhead, [this](std::size_t i) { prefetchComponent(members_[i]); }, kObjectsAhead,
        [this](std::size_t i) { prefetchObject(members_[i]); },
        [this](std::size_t i) {
            if (Component* component = members_[i].get(); component && component->running_)
                guarded(*component, [&] { (component->*update_)(); });
        });
}

// Its flags lie in the base's fields; a game component's own fields go on over the next line.
void UpdateList::prefetchComponent(const Ref<Component>& member) {
    member.prefetch(2);
}

void UpdateList::prefetchObject(const Ref<Component>& member) {
    if (const Component* component = member.get()) {
        // The local pose and the flags, then the world matrix.
        prefetchLines(component->object_, 2);
    }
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
