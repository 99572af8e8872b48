/*
 * Sizes and places the elements of a tree in two passes, the first for x and the second for y. In
 * each pass a parent places the children that flow in its layout, anchors the others, and goes
 * down into each child once that child's own length is settled. Lengths that depend on content are
 * measured from below when first asked for, and kept on the element under the number of the pass.
 */
#include <atomic>

#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/graphics.h"

namespace umber::ui {

/// Lays a tree out along one axis. All widths are settled before any height, since wrapped text needs its width.
class Arranger {
public:
    // A new number for each arranger makes what earlier passes measured count as stale, the other
    // axis included, without visiting the elements to reset them.
    explicit Arranger(int axis) : axis_(axis), pass_(nextPass()) {}

    /// Gathers the elements, other than canvases, with a child that takes the whole screen.
    std::vector<Ref<Element>>* bleedingInside = nullptr;

    void arrangeChildren(Element& parent) const {
        const Stretch whole = stretchOf(parent.localRect());
        // Padding narrows the room only for children that flow; anchored ones are placed against
        // the whole rectangle.
        const Stretch inner = stretchOf(parent.layout_.padding.inside(parent.localRect()));
        if (stacks(parent.layout_)) {
            stack(parent, inner);
        } else if (parent.layout_.kind != Layout::Free) {
            tabulate(parent, inner);
        }
        for (Object* object : parent.object().children()) {
            Element* child = shownElement(*object);
            if (!child) continue;
            if (!flowsIn(parent, *child)) anchor(*child, child->bleeds_ ? screenAround(parent) : whole);
            // Only the horizontal pass records the parent, or both passes would add it. A parent
            // is added once for each such child.
            if (child->bleeds_ && !parent.isCanvas() && bleedingInside && axis_ == 0)
                bleedingInside->emplace_back(&parent);
            arrangeChildren(*child);
        }
    }

private:
    struct Stretch {
        float start, length;
    };

    struct Totals {
        int count = 0, fillers = 0;
        float sum = 0, largest = 0;
        float fillerSum = 0;
        float textSum = 0;  ///< The part of the sum that can give way.
    };

    static bool flowsIn(const Element& parent, const Element& child) {
        return parent.layout_.kind != Layout::Free && !child.floats_ && !child.bleeds_;
    }

    template <class F>
    static void forEachFlowing(const Element& parent, F visit) {
        for (Object* object : parent.object().children()) {
            if (Element* child = shownElement(*object); child && flowsIn(parent, *child)) visit(*child);
        }
    }

    Stretch stretchOf(const Rect& rect) const { return {rect.min[axis_], rect.size()[axis_]}; }
    bool stacks(const Layout& layout) const { return layout.kind == (axis_ == 0 ? Layout::Row : Layout::Column); }
    bool fills(const Element& element) const { return element.sizing_[axis_] == Sizing::Fill; }
    float marginOf(const Element& element) const { return element.margin_.total()[axis_]; }

    /// A label that hugs its text wraps or shrinks sooner than stick out of a row or column.
    bool givesWay(const Element& element) const {
        return axis_ == 0 && element.sizing_[0] == Sizing::Hug && element.get<Label>();
    }

    Stretch screenAround(const Element& parent) const {
        const Canvas* canvas = parent.object().getInParents<Canvas>();
        const Rect screen = canvas ? canvas->screenRect() : parent.localRect();
        // The start is in the parent's own coordinates, like every other stretch its children are
        // placed in.
        return {Element::screenCornerAround(parent)[axis_], screen.size()[axis_]};
    }

    int trackCount(const Layout& layout, int children) const {
        if (layout.kind != Layout::Grid) return 1;
        // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. An empty grid
        // still counts as 1 row, so that the gaps, one fewer than the rows, never turn negative.
        return axis_ == 0 ? layout.columns : std::max((children + layout.columns - 1) / layout.columns, 1);
    }

    // Lengths here include the children's margins but not the gaps between them.
    Totals totalsOf(const Element& parent) const {
        Totals totals;
        forEachFlowing(parent, [&](Element& child) {
            const float length = needed(child) + marginOf(child);
            ++totals.count;
            totals.sum += length;
            totals.largest = std::max(totals.largest, length);
            totals.fillers += fills(child);
            if (fills(child)) totals.fillerSum += length;
            if (givesWay(child)) totals.textSum += length;
        });
        return totals;
    }

    float neededByChildren(const Element& parent) const {
        const Layout& layout = parent.layout_;
        const Totals totals = totalsOf(parent);
        const int tracks = stacks(layout) ? std::max(totals.count, 1) : trackCount(layout, totals.count);
        // Children of 100 and 50 in a row with a gap of 10 and 20 of padding need 150 + 10 + 20 =
        // 180. In a grid each track is as long as the largest child, so 3 columns with a largest
        // child of 50 need 150 + 20 before padding.
        return (stacks(layout) ? totals.sum : totals.largest * tracks) + layout.gap * (tracks - 1) +
               layout.padding.total()[axis_];
    }

    float needed(Element& element) const {
        // Placing a parent asks for its children's lengths more than once, and so does measuring
        // its ancestors. Without the kept value each level would measure the whole subtree again.
        if (element.measuredIn_ != pass_) {
            element.measured_ = measure(element);
            element.measuredIn_ = pass_;
        }
        return element.measured_;
    }

    /// Within one pass this depends only on what is already settled: the element's own sizes and, for the heights,
    /// the widths.
    float measure(Element& element) const {
        const float least = element.size_[axis_];
        if (element.sizing_[axis_] == Sizing::Fixed) return least;
        if (element.layout_.kind != Layout::Free) return std::max(least, neededByChildren(element));
        // A label that fills takes its length from the room, so its text makes no claim of its
        // own.
        Label* label = fills(element) ? nullptr : element.get<Label>();
        if (!label) return least;
        return std::max(least, axis_ == 0 ? label->naturalWidth() : label->heightAt(element.size().x));
    }

    // Start is the low edge, while the origin lies at the pivot: a child of size 80 with pivot 0.5
    // and start 10 gets its origin at 50.
    void place(Element& child, float start, float length) const {
        child.resolved_[axis_] = length;
        child.setOrigin(axis_, start + child.size()[axis_] * child.pivot_[axis_]);
    }

    void anchor(Element& child, Stretch room) const {
        const float length = room.length - marginOf(child);
        child.resolved_[axis_] = fills(child) ? length : needed(child);
        // For a child that fills, going by the pivot puts its low edge exactly at the margin. Any
        // other child has its origin put at its anchor's share of the room left inside the
        // margins.
        child.setOrigin(axis_, room.start + child.margin_.low[axis_] +
                                   length * (fills(child) ? child.pivot_ : child.anchor_)[axis_]);
    }

    /// Rows run from the left and columns from the top.
    void stack(Element& parent, Stretch room) const {
        const Totals totals = totalsOf(parent);
        const float spare = room.length - totals.sum - parent.layout_.gap * (totals.count - 1);
        // Only hugging labels give way, all by the same factor. In a room of 300 with a gap of 10,
        // a fixed child of 100 and a label of 250 leave a spare of -60, so the label is scaled by
        // 1 - 60 / 250 = 0.76 to 190, and 100 + 10 + 190 fits.
        const float squeeze = spare < 0 && totals.textSum > 0 ? std::max(1 + spare / totals.textSum, 0.f) : 1;
        // Children that fill leave nothing over. Otherwise this is the spare room plus what the
        // labels gave up, and it stays negative where that was not enough: a spare of -80 with 50
        // of text leaves -30, an overflow that gravity then shares between the two ends.
        const float unused = totals.fillers > 0 ? 0 : spare + totals.textSum * (1 - squeeze);
        const float gravity = parent.layout_.gravity[axis_];
        // A column is walked from the top down while y grows upwards, so gravity 1, the top, has
        // to mean that nothing is passed first.
        float passed = unused * (axis_ == 0 ? gravity : 1 - gravity);
        forEachFlowing(parent, [&](Element& child) {
            float length = needed(child) + marginOf(child);
            // The fillers' own needs are in the sum already, so they are added back and the total
            // is split evenly, whatever each one needs. With 300 of room, a fixed 100 and fillers
            // needing 20 and 40, each filler gets (140 + 60) / 2 = 100.
            if (fills(child)) length = std::max(spare + totals.fillerSum, 0.f) / totals.fillers;
            if (givesWay(child)) length *= squeeze;
            place(child, startAfter(room, passed, length) + child.margin_.low[axis_], length - marginOf(child));
            passed += length + parent.layout_.gap;
        });
    }

    /// Across a row or a column there is one track; a grid has several either way.
    void tabulate(Element& parent, Stretch room) const {
        const Layout& layout = parent.layout_;
        int count = 0, index = 0;
        forEachFlowing(parent, [&](Element&) { ++count; });
        const int tracks = trackCount(layout, count);
        // Adding one gap to the room gives every track a gap of its own: 320 of room with a gap of
        // 10 makes 3 tracks of 330 / 3 - 10 = 100.
        const float cell = (room.length + layout.gap) / tracks - layout.gap;
        forEachFlowing(parent, [&](Element& child) {
            // In 3 columns the child with index 4 lies in column 1 and row 1. Across a row or a
            // column the remainder by 1 track is 0 for every child.
            const int track = (axis_ == 0 ? index : index / layout.columns) % tracks;
            ++index;
            const float available = cell - marginOf(child);
            float length = fills(child) ? available : needed(child);
            // Just a hugging label is cut to its cell; another child that needs more keeps its
            // length and sticks out, to the sides that gravity decides.
            if (givesWay(child)) length = std::min(length, available);
            const float start = startAfter(room, track * (cell + layout.gap), cell) + child.margin_.low[axis_];
            place(child, start + (available - length) * layout.gravity[axis_], length);
        });
    }

    // Turns a distance passed from the left or the top into the low edge of a piece of that
    // length.
    float startAfter(Stretch room, float passed, float length) const {
        return room.start + (axis_ == 0 ? passed : room.length - passed - length);
    }

    /// Never 0, which no element has been measured in.
    static std::uint32_t nextPass() {
        static std::atomic<std::uint32_t> passes{0};
        std::uint32_t pass = ++passes;
        // When the counter wraps round to 0, the next number is taken instead.
        return pass ? pass : ++passes;
    }

    int axis_;
    std::uint32_t pass_;
};

void Element::layOut() {
    arrange();
}

void Element::arrange(std::vector<Ref<Element>>* bleedingInside) {
    // Each axis runs over the whole tree before the other starts; wrapped labels read their
    // settled width in the second round.
    for (int axis : {0, 1}) {
        Arranger arranger(axis);
        arranger.bleedingInside = bleedingInside;
        arranger.arrangeChildren(*this);
    }
}

Vec2 Element::screenCornerAround(const Element& parent) {
    const Canvas* canvas = parent.object().getInParents<Canvas>();
    Vec2 corner = canvas ? canvas->screenRect().min : parent.localRect().min;
    // Each step up takes off one local position, which carries the corner from the canvas into the
    // parent's coordinates. With a screen corner at (-500, -300), a parent at (100, 0) in a panel
    // at (50, 20) sees it at (-650, -320). Only positions are taken off, no scale or rotation.
    for (const Object* at = &parent.object(); canvas && at != &canvas->object(); at = at->parent())
        corner -= Vec2(at->localPosition());
    return corner;
}

}  // namespace umber::ui
