/*
 * Builds widget trees through small copyable handles. Functions such as node and row make widgets
 * under a hidden nursery root, where they stay asleep until add moves them to their real parent. A
 * handle points at three objects: the widget itself, the body that takes children and layout, and
 * the main part that get searches first. Settings change the objects behind the handle and return
 * a copy so that calls chain, while body and mainPart change only the handle they return.
 */
#include "engine/ui/builder.h"

#include <stdexcept>

namespace umber::ui {
namespace {

/// A hidden root that new widgets wait under, so that none wakes before it is wired and placed.
Ref<Object> nursery;

template <class T>
T& ensure(Object& object) {
    T* existing = object.get<T>();
    return existing ? *existing : object.add<T>();
}

}  // namespace

// A handle made from an object uses it as body and main part too. Redirections live only in a
// handle and its copies, so converting a widget back from its Object loses them.
Builder::Builder(Object& object) : object_(&object), body_(&object), main_(&object) {
    ensure<Element>(object);
}

// The button sits on the widget's own object, not on its main part. The first setting that needs
// one adds it and later ones find it again.
Button& Builder::button() const {
    return ensure<Button>(*object_);
}

Builder Builder::find(std::string_view name) const {
    if (Object* part = object_->findDescendant(name)) return *part;
    throw std::out_of_range(object_->describe() + " has no part \"" + std::string(name) + '"');
}

Builder Builder::add(Builder child) const {
    child.object_->setLayerOfTree(body_->layer());
    child.object_->setParent(body_, Keep::LocalPose);
    // Destroys the nursery once its last waiting widget has been placed. node makes a new one when
    // the Ref tests false.
    if (nursery && nursery->childCount() == 0) destroyNow(*nursery);
    return child;
}

Builder Builder::row(Children children) const {
    return add(ui::row(children));
}
Builder Builder::column(Children children) const {
    return add(ui::column(children));
}
Builder Builder::grid(int columns, Children children) const {
    return add(ui::grid(columns, children));
}

// Only the returned handle is redirected; the one it was called on still adds to the old body.
Builder Builder::body(Builder part) const {
    Builder result = *this;
    result.body_ = part.body_;
    return result;
}

Builder Builder::mainPart(Builder part) const {
    Builder result = *this;
    result.main_ = part.main_;
    return result;
}

Builder Builder::with(Children children) const {
    for (const Builder& child : children) add(child);
    return *this;
}

Builder Builder::overlay(Builder child) const {
    child.element().setFloats(true);
    // A fresh handle has the widget itself as its body, so the child bypasses a redirected one.
    // Over a scroll view it therefore does not go into the scrolling content.
    Builder(*object_).add(child);
    return *this;
}

Builder Builder::named(std::string name) const {
    object_->setName(std::move(name));
    return *this;
}

Builder Builder::hidden(bool hide) const {
    object_->setActive(!hide);
    return *this;
}

Builder Builder::at(Vec2 place, Vec2 offset) const {
    // The pivot must be set last, because centeredAt sets it to the centre. With kTopRight and
    // {-30, -30}, the widget's top right corner lands at the parent's, moved by -30 on both axes.
    centeredAt(place, offset).element().setPivot(place);
    return *this;
}

Builder Builder::centeredAt(Vec2 place, Vec2 offset) const {
    element().setAnchor(place);
    element().setPivot(kCenter);
    element().setFloats(true);
    element().setAnchoredPosition(offset);
    return *this;
}

Builder Builder::size(float width, float height) const {
    element().setSize({width, height});
    return *this;
}

Builder Builder::width(float width) const {
    element().setExtent(0, Sizing::Fixed, width);
    return *this;
}

Builder Builder::height(float height) const {
    element().setExtent(1, Sizing::Fixed, height);
    return *this;
}

Builder Builder::hug(float leastWidth, float leastHeight) const {
    element().setExtent(0, Sizing::Hug, leastWidth);
    element().setExtent(1, Sizing::Hug, leastHeight);
    return *this;
}

Builder Builder::fillWidth() const {
    element().setExtent(0, Sizing::Fill);
    return *this;
}

Builder Builder::fillHeight() const {
    element().setExtent(1, Sizing::Fill);
    return *this;
}

Builder Builder::fullScreen() const {
    fill().element().setBleeds(true);
    return *this;
}

Builder Builder::margin(Insets margin) const {
    element().setMargin(margin);
    return *this;
}

Builder Builder::turned(float angle) const {
    object_->setLocalRotation(euler(0, 0, angle));
    return *this;
}

Builder Builder::asRow(float gap) const {
    // changeLayout edits a copy of the body's current layout, so padding and gravity set earlier
    // survive. The gap does not: gap(8).asRow() ends with the default 24, while asRow().gap(8)
    // ends with 8.
    changeLayout([&](Layout& layout) {
        layout.kind = Layout::Row;
        layout.gap = gap;
    });
    return *this;
}

Builder Builder::asColumn(float gap) const {
    changeLayout([&](Layout& layout) {
        layout.kind = Layout::Column;
        layout.gap = gap;
    });
    return *this;
}

Builder Builder::asGrid(int columns, float gap) const {
    changeLayout([&](Layout& layout) {
        layout.kind = Layout::Grid;
        // A count of 0 or less becomes one column.
        layout.columns = std::max(columns, 1);
        layout.gap = gap;
    });
    return *this;
}

Builder Builder::gap(float gap) const {
    changeLayout([&](Layout& layout) { layout.gap = gap; });
    return *this;
}

Builder Builder::padding(Insets padding) const {
    changeLayout([&](Layout& layout) { layout.padding = padding; });
    return *this;
}

Builder Builder::gravity(Vec2 place) const {
    changeLayout([&](Layout& layout) { layout.gravity = place; });
    return *this;
}

Builder Builder::color(Color color) const {
    get<Graphic>().color = color;
    return *this;
}

Builder Builder::shape(const Shape& shape) const {
    // Adds a Picture if the main part has none, whereas color and fit go through get, which throws
    // when nothing matches.
    ensure<Picture>(*main_).shape = shape;
    return *this;
}

Builder Builder::fit(Picture::Fit fit) const {
    get<Picture>().fit = fit;
    return *this;
}

Builder Builder::paintsInSteps() const {
    get<Picture>().paintsInSteps = true;
    return *this;
}

Builder Builder::textSize(float size) const {
    get<Label>().setTextSize(size);
    return *this;
}

Builder Builder::align(Align align, Align vertical) const {
    get<Label>().setAlign(align);
    get<Label>().verticalAlign = vertical;
    return *this;
}

Builder Builder::opacity(float opacity) const {
    ensure<Group>(*object_).opacity = opacity;
    return *this;
}

Builder Builder::clipped(float radius) const {
    element().clips = true;
    element().clipRadius = radius;
    return *this;
}

Builder Builder::blocksTouches(bool blocks) const {
    object_->require<Graphic>().blocksTouches = blocks;
    return *this;
}

Builder Builder::popsIn(float startScale) const {
    attach<Entrance>(startScale);
    return *this;
}

Builder Builder::holds(std::string name) const {
    button().holds = std::move(name);
    return *this;
}

Builder Builder::looks() const {
    button().looks = true;
    return *this;
}

Builder Builder::key(Key key) const {
    button().keys.push_back(key);
    return *this;
}

Builder Builder::sound(AudioClipPtr clip) const {
    button().sound = std::move(clip);
    return *this;
}

Builder Builder::shows(Builder other) const {
    return onClick(other.object(), &Object::show);
}
Builder Builder::hides(Builder other) const {
    return onClick(other.object(), &Object::hide);
}

Builder canvas(std::string name, int order, Object* parent) {
    Object& object = parent ? parent->addChild(std::move(name)) : Object::create(std::move(name));
    // The canvas has to be added before the object turns into a Builder, whose constructor adds a
    // plain Element to an object without one.
    object.add<Canvas>(order);
    return object;
}

Builder worldCanvas(Object& parent, std::string name, Vec3 localPosition, float metresPerUnit) {
    Object& object = parent.addChild(std::move(name), localPosition);
    // At the default 0.005, 200 units span 1 metre under an unscaled parent.
    object.setLocalScale(Vec3(metresPerUnit));
    object.add<Canvas>(0, Canvas::Space::World).facesCamera = true;
    return object;
}

Builder node(std::string name) {
    // Made on first use and again after add has destroyed an emptied one. It is hidden before
    // anything goes in, so components attached to a new widget do not wake yet.
    if (!nursery) {
        nursery = Object::create("Unplaced widgets");
        nursery->hide();
    }
    return nursery->addChild(std::move(name));
}

Builder layer(std::string name, Children children) {
    return node(std::move(name)).fill().with(children);
}
Builder row(Children children) {
    return node("Row").hug().asRow().with(children);
}
Builder column(Children children) {
    return node("Column").hug().asColumn().with(children);
}
Builder grid(int columns, Children children) {
    return node("Grid").hug().asGrid(columns).with(children);
}
Builder spacer() {
    return node("Spacer").fill();
}
Builder box(const Shape& shape) {
    // shape comes first because it adds the Picture that blocksTouches then needs.
    return node("Box").shape(shape).blocksTouches();
}

Builder picture(Sprite sprite) {
    const Builder widget = node("Picture").size(100);
    widget.attach<Picture>().sprite = std::move(sprite);
    return widget;
}

Builder icon(std::string_view name, float size, Color color) {
    return picture(Sprite::icon(name)).named("Icon").size(size).color(color);
}

Builder label(std::string_view text, const TextStyle& style) {
    const Builder widget = node("Label").hug();
    Label& shown = widget.attach<Label>();
    shown.setStyle(style);
    shown.setText(text);
    return widget;
}

Builder scrollView(std::string name, ScrollView::Direction direction) {
    const Builder view = node(std::move(name)).fill().clipped();
    // The content fills the view across the scrolling direction and hugs its children along it, so
    // a vertical view's column grows taller as children are added.
    const Builder content =
        view.add(direction == ScrollView::Direction::Vertical ? column().fillWidth() : row().fillHeight());
    ScrollView& scrolling = view.attach<ScrollView>();
    scrolling.direction = direction;
    // at() makes the content float, which takes it out of the view's own layout and starts it at
    // the top left corner.
    scrolling.content = content.named("Content").at(kTopLeft);
    // Later children and layout settings go to the content, while size and clipping still act on
    // the view.
    return view.body(content);
}

Builder lookArea() {
    const Builder area = node("LookArea").fullScreen();
    area.attach<LookArea>();
    return area;
}

}  // namespace umber::ui
