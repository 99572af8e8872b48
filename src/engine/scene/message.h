#pragma once

#include <string_view>
#include <typeinfo>

namespace umber {

/// A named call to every component of an object, with an optional value that lasts only for the call.
class Message {
public:
    Message(std::string_view name) : name(name) {}
    Message(const char* name) : name(name) {}
    template <class T>
    Message(std::string_view name, const T& value) : name(name), value_(&value), type_(&typeid(T)) {}

    /// Null when the message carries no T.
    template <class T>
    const T* value() const {
        return *type_ == typeid(T) ? static_cast<const T*>(value_) : nullptr;
    }

    const std::string_view name;

private:
    const void* value_ = nullptr;
    const std::type_info* type_ = &typeid(void);
};

}  // namespace umber
