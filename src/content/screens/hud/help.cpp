#include "content/screens/hud/hud_parts.h"

namespace umber::content {
using namespace theme;
namespace {

struct Lesson {
    const char *icon, *action, *keys;
};

constexpr Lesson kLessons[] = {
    {"arrow-all", "Move", "W A S D"},
    {"hand-pointing-right", "Look", "DRAG"},
    {"run", "Sprint", "SHIFT"},
    {"chevron-double-up", "Jump", "SPACE"},
    {"chevron-double-down", "Crouch", "C"},
    {"hand-pointing-right", "Use, get in", "E"},
    {"target", "Fire, punch", "RIGHT MOUSE / F"},
    {"crosshairs-gps", "Aim, kick", "G"},
    {"reload", "Reload", "R"},
    {"swap-horizontal", "Weapons", "Q, THEN 1-8"},
    {"hospital", "Health, shield, energy", "H J K"},
    {"map", "Map", "M"},
};

Builder hint(std::string_view iconName, std::string_view text) {
    return hudPlate("Hint", {icon(iconName, 44, kAccent), hudText(text, 38)}).padding({18, 6});
}

}  // namespace

Builder helpPanel(Builder gotIt) {
    const Builder lessons = grid(2).gap(10).fillWidth();
    for (const Lesson& lesson : kLessons)
        lessons.add(listRow("Lesson", {icon(lesson.icon, 48, kInfo), label(lesson.action, kBodyStyle), spacer(),
                                       heading(lesson.keys).textSize(40).color(kAccent)}));
    return modal("HelpPanel", "HOW TO PLAY", 1500).gap(24).with({lessons, gotIt});
}

// The hints take no touches, so the player can try each thing as he reads it.
void addTutorial(const Hud& hud) {
    const Builder done = button("btnToturail", "GOT IT", Style::Primary).key(Key::Return);
    hud.set(MainControls::Player)
        .add(layer("Tutorial"))
        .bind(hud.ui.toturailImg)
        .with({
            hint("arrow-all", "DRAG TO MOVE").centeredAt(kBottomLeft, {290, 470}),
            hint("swap-horizontal", "TAP TO CHANGE WEAPON").at(kBottom, {-177, 210}),
            // Clear of the three rows of buttons that the top right holds in the city and the hub, and left of the
            // thumb's buttons below them.
            column({hint("hand-pointing-right", "DRAG ANYWHERE TO LOOK"), sendsName(hud, done)})
                .gap(14)
                .at(kTopRight, {-kEdge - 420, -394}),
        });
}

}  // namespace umber::content
