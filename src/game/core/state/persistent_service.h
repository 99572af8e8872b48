#pragma once

#include "engine/scene/component.h"

namespace umber {

/// What goes when a service wakes and finds that it is a second copy.
enum class SecondCopy { RemovesObject, RemovesComponent };

/// Makes the first copy of a service the `instance` of the whole run. False for a later copy, which is gone.
template <class T>
bool becomePersistentInstance(Ref<T>& instance, T& service, SecondCopy rule = SecondCopy::RemovesObject) {
    if (instance) {
        rule == SecondCopy::RemovesObject ? destroyNow(service.object()) : destroyNow(service);
        return false;
    }
    instance = service;
    service.object().makePersistent();
    return true;
}

}  // namespace umber
