#pragma once

#include <span>
#include <vector>

namespace umber {

/// A place in the list of all running components of type T, which a component joins when it is enabled.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    ~Roster() { leave(); }

    static std::span<T* const> all() { return members_; }

    void join(T& member) {
        leave();
        index_ = int(members_.size());
        members_.push_back(&member);
        places_.push_back(this);
    }

    void leave() {
        if (index_ < 0) return;
        members_[index_] = members_.back();
        places_[index_] = places_.back();
        places_[index_]->index_ = index_;
        members_.pop_back();
        places_.pop_back();
        index_ = -1;
    }

private:
    static constinit inline std::vector<T*> members_;
    static constinit inline std::vector<Roster*> places_;

    int index_ = -1;
};

}  // namespace umber
