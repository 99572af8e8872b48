#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_kit.h"

namespace umber::ui {

class Builder;
using Children = std::initializer_list<Builder>;

/// A handle on a widget that is being put together; each setting returns the handle, so a screen reads like its layout.
///
///     auto panel = hud.add(box(look).at(kTopRight, {-30, -30}));
///     panel.add(row({icon("heart", 48), label("100", style).bind(ui.health)}));
///     ui.healthPanel = panel;
///
/// A new widget sleeps until it is added to another. The handle turns into a Ref to the widget's object or to any
/// component in it, so it can be assigned to a component's field.
class Builder {
public:
    /// For an object that has an element; one is added if it has none.
    Builder(Object& object);

    Object& object() const { return *object_; }
    Element& element() const { return object_->require<Element>(); }
    /// The component of that type on the widget's main part, on its own object or, failing those, the first below it.
    template <class T>
    T& get() const {
        if (T* match = main_->get<T>()) return *match;
        if (T* match = object_->getInChildren<T>(Search::WithInactive)) return *match;
        throwMissingComponent(*object_, typeid(T));
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Object>) {
            return object_;
        } else {
            return std::same_as<T, Element> ? object_->require<T>() : get<T>();
        }
    }
    /// A part by name, at any depth.
    Builder find(std::string_view name) const;

    /// These put children in the widget's body. All but `with` return what they added.
    Builder add(Builder child) const;
    Builder row(Children children = {}) const;
    Builder column(Children children = {}) const;
    Builder grid(int columns, Children children = {}) const;
    Builder with(Children children) const;
    /// Lays a child over the widget itself, outside its layout: a badge, a lock, a highlight.
    Builder overlay(Builder child) const;
    /// For widgets made of several objects: where later children go, and which part bind() and get() look at first.
    Builder body(Builder part) const;
    Builder mainPart(Builder part) const;

    Builder named(std::string name) const;
    Builder hidden(bool hide = true) const;
    /// Stores the widget in a Ref, or at the end of a list of them.
    template <class T>
    Builder bind(Ref<T>& field) const {
        field = *this;
        return *this;
    }
    template <class T>
    Builder bind(std::vector<Ref<T>>& list) const {
        return bind(list.emplace_back());
    }
    /// Adds a component to the widget's object.
    template <class T, class... Args>
    T& attach(Args&&... args) const {
        return object_->add<T>(std::forward<Args>(args)...);
    }

    /// Puts that place of the widget at the same place of its parent, moved by `offset`, whatever the parent's layout.
    Builder at(Vec2 place, Vec2 offset = {}) const;
    /// Like at(), but it is the widget's centre that goes there.
    Builder centeredAt(Vec2 place, Vec2 offset = {}) const;
    Builder size(float width, float height) const;
    Builder size(float side) const { return size(side, side); }
    Builder width(float width) const;
    Builder height(float height) const;
    Builder hug(float leastWidth = 0, float leastHeight = 0) const;
    Builder fillWidth() const;
    Builder fillHeight() const;
    Builder fill() const { return fillWidth().fillHeight(); }
    /// Fills the whole screen, beyond the safe area: for backdrops.
    Builder fullScreen() const;
    Builder margin(Insets margin) const;
    /// Degrees, anticlockwise.
    Builder turned(float angle) const;

    /// These set how the body lays out its children.
    Builder asRow(float gap = kGap) const;
    Builder asColumn(float gap = kGap) const;
    Builder asGrid(int columns, float gap = kGap) const;
    Builder gap(float gap) const;
    Builder padding(Insets padding) const;
    Builder gravity(Vec2 place) const;

    Builder color(Color color) const;
    Builder shape(const Shape& shape) const;
    Builder fit(Picture::Fit fit) const;
    /// Has the picture's texture painted a piece a frame, and faded in when ready; see `Picture::paintsInSteps`.
    Builder paintsInSteps() const;
    Builder textSize(float size) const;
    Builder align(Align align, Align vertical = Align::Center) const;
    /// Gives the widget a Group.
    Builder opacity(float opacity = 1) const;
    Builder clipped(float radius = 0) const;
    Builder blocksTouches(bool blocks = true) const;
    /// Gives the widget an Entrance.
    Builder popsIn(float startScale = 0.86f) const;

    /// Each takes an owner and a lambda, or an owner, a method and its arguments. A widget that is no button becomes
    /// one.
    template <class T, class F, class... Bound>
    Builder onClick(T& owner, F function, Bound... bound) const {
        button().boundClick.subscribe(owner, std::move(function), std::move(bound)...);
        return *this;
    }
    template <class T, class F, class... Bound>
    Builder onPress(T& owner, F function, Bound... bound) const {
        button().pressed.subscribe(owner, std::move(function), std::move(bound)...);
        return *this;
    }
    template <class T, class F, class... Bound>
    Builder onRelease(T& owner, F function, Bound... bound) const {
        button().released.subscribe(owner, std::move(function), std::move(bound)...);
        return *this;
    }
    /// For a slider. A method may take the value or nothing.
    template <class T, class F>
    Builder onChange(T& owner, F function) const {
        if constexpr (std::is_member_function_pointer_v<F> && std::invocable<F, T&>) {
            get<Slider>().changed.subscribe(owner, [&owner, function](float) { (owner.*function)(); });
        } else {
            get<Slider>().changed.subscribe(owner, std::move(function));
        }
        return *this;
    }
    /// A click shows or hides another widget.
    Builder shows(Builder other) const;
    Builder hides(Builder other) const;
    /// Keeps a named input button down while it is held.
    Builder holds(std::string name) const;
    /// Dragging from it turns the view.
    Builder looks() const;
    Builder key(Key key) const;
    /// Escape presses the topmost way back that is not covered.
    Builder wayBack() const { return key(Key::Escape); }
    /// An empty clip makes it silent, for a button whose handler plays a sound of its own.
    Builder sound(AudioClipPtr clip) const;

    static constexpr float kGap = 24;

private:
    Button& button() const;
    /// Hands the body's layout to `edit` and gives the element the result.
    template <class F>
    void changeLayout(F edit) const {
        Element& body = body_->require<Element>();
        Layout layout = body.layout();
        edit(layout);
        body.setLayout(layout);
    }

    Object* object_;
    Object* body_;
    Object* main_;
};

/// A new root with a screen canvas, or with a `parent` a new child of it.
Builder canvas(std::string name, int order = 0, Object* parent = nullptr);
/// A canvas in the world that faces the camera, such as a name plate.
Builder worldCanvas(Object& parent, std::string name, Vec3 localPosition, float metresPerUnit = 0.005f);

/// An element that shows nothing and has no size.
Builder node(std::string name);
/// One that fills its parent, for children that are shown and hidden together.
Builder layer(std::string name, Children children = {});
/// These hug their children.
Builder row(Children children = {});
Builder column(Children children = {});
Builder grid(int columns, Children children = {});
/// Takes up what room is left in a row or column.
Builder spacer();

/// It blocks touches.
Builder box(const Shape& shape);
Builder picture(Sprite sprite = {});
Builder icon(std::string_view name, float size, Color color = kWhite);
/// Hugs its text; with a width it wraps.
Builder label(std::string_view text, const TextStyle& style = {});
/// Fills its parent. Its body is a column, or a row, as long as the children need.
Builder scrollView(std::string name, ScrollView::Direction direction = ScrollView::Direction::Vertical);
Builder lookArea();

}  // namespace umber::ui
