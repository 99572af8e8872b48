#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace umber {

/// A recipe for an object tree. The name is its identity: it names each copy's root and keys the pools.
/// The function wires the root completely before anything wakes, and may hide it to leave the copy asleep.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(Object& root)> build)
        : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return recipe_ != nullptr; }
    std::string_view name() const { return recipe_ ? std::string_view(recipe_->name) : ""; }
    void build(Object& root) const;

    friend bool operator==(const Template& a, const Template& b) { return a.name() == b.name(); }

private:
    struct Recipe {
        std::string name;
        std::function<void(Object&)> build;
    };

    std::shared_ptr<const Recipe> recipe_;
};

/// A copy at the template's own local pose.
Object& instantiate(const Template& source, Object* parent = nullptr);
/// A copy at a world pose.
Object& instantiate(const Template& source, Vec3 position, Quat rotation = {}, Object* parent = nullptr);

}  // namespace umber
