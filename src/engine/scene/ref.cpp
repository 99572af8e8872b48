/*
 * Gives each Referable a slot and a generation number, which a Ref compares with the slot's
 * current one to tell whether its target still lives.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/type_name.h"

namespace umber {

Referable::Referable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(std::uint32_t(generations_.size()));
        generations_.push_back(0);
    }
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
    generation_ = generations_[slot_];
}

std::string Referable::describe() const {
    return typeName(typeid(*this));
}

void Referable::retire() {
    // The destructor calls this too, so after an earlier call the slot must not be listed twice.
    if (!alive()) return;
    // A Ref made at generation 0 tests empty once the slot reads 1, even after a new Referable
    // takes that slot.
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

void throwEmptyRef() {
    throw std::logic_error("used a reference that is unset or whose target is destroyed");
}

void reportFault(const Referable& culprit, const std::exception& fault) {
    log::error("{}: {}", culprit.describe(), fault.what());
}

}  // namespace umber
