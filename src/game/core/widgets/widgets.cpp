/*
 * Small interface helpers that work over several frames: tweens, dragging, a screen fade, a
 * progress bar and a typewriter. The fade, the bar and the typewriter run as routines that wait
 * between steps, while the dragger stores touch positions and applies them in onFrame.
 */
#include "game/core/widgets/widgets.h"

#include "engine/math/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace umber {

void TweenUI::onEnable() {
    const Tween how{.duration = CompleteTime,
                    .ease = TweenType,
                    .delay = WaitTime,
                    .pingPong = pingPong && ActionType != Type::Rotation};
    // The start value is set before each tween, so a second showing does not begin where the last
    // one ended.
    switch (ActionType) {
        case Type::Position:
            require<ui::Element>().setAnchoredPosition(StartPoint);
            return ui::tweenAnchoredPosition(require<ui::Element>(), EndPoint, how);
        case Type::Scale: object().setLocalScale(StartPoint); return tweenLocalScale(object(), EndPoint, how);
        case Type::Rotation:
            object().setLocalRotation(euler(StartPoint));
            return tweenLocalEuler(object(), StartPoint, EndPoint, how);
    }
}

void UIElementDragger::onPress(const ui::Touch& touch) {
    lastMousePosition = currentPosition = touch.position;
    IsPointerEnter = true;
}

// A quick flick moves and lifts the finger in one frame.
void UIElementDragger::onRelease(const ui::Touch&) {
    onFrame();
    IsPointerEnter = false;
}

void UIElementDragger::onFrame() {
    if (!IsPointerEnter) return;
    Ref<ui::Canvas>(object().getInParents<ui::Canvas>())->isOverlay() ? followExactly() : followWithLag();
}

void UIElementDragger::followExactly() {
    // The exchange makes this the travel since the last frame: from (100, 100) to (110, 100) gives
    // (10, 0). Both corners must stay on screen, or the whole step is dropped.
    const Vec2 move = currentPosition - std::exchange(lastMousePosition, currentPosition);
    const Rect screen{{}, screen::size()};
    const Rect area = element().pixelRect();
    if (move != Vec2(0) && screen.contains(area.min + move) && screen.contains(area.max + move))
        object().moveBy({move, 0});
}

void UIElementDragger::followWithLag() {
    constexpr float kSideMargin = 30;
    // Covers a share of the remaining distance, a third per frame at 60 frames a second. The clamp
    // below then limits the centre, to 930 by 540 either way on a 1920 by 1080 screen.
    object().setPosition(lerp(position(), Vec3(currentPosition, 0), 20 * time::delta()));
    const Vec2 reach = Vec2(screen::size() / 2) - Vec2(kSideMargin, 0);
    object().setLocalPosition({glm::clamp(Vec2(object().localPosition()), -reach, reach), 0});
}

Ref<ScreenFader> ScreenFader::Instance() {
    // Hidden faders count, since Fade shows the object itself before starting the routine.
    if (!_instance) _instance = findFirst<ScreenFader>(Search::WithInactive);
    return _instance;
}

void ScreenFader::Fade(float fadeDelay) {
    object().show();
    startRoutine(fade(fadeDelay));
}

Routine ScreenFader::fade(float fadeDelay) {
    co_await sweep(0, 1);
    co_await seconds(fadeDelay / 2);
    Switch();
    co_await seconds(fadeDelay / 2);
    co_await sweep(1, -1);
}

Routine ScreenFader::sweep(float from, float direction) {
    for (float alpha = from; alpha >= 0 && alpha <= 1; alpha += direction * time::delta() / fadeSpeed) {
        require<ui::Picture>().color = fadeColor.withAlpha(alpha);
        co_await nextFrame();
    }
    // The loop can step past its end, so the exact final alpha is set here: 1 after covering, 0
    // after clearing.
    require<ui::Picture>().color = fadeColor.withAlpha(1 - from);
}

void ProgressUI::Show(float min, float max, const char* heading) {
    title->setText(heading);
    Show(min, max, true);
}

void ProgressUI::Show(float min, float max, bool animate) {
    // 30 of 120 gives 0.25; a zero max gives an empty bar instead of a division by zero.
    const float share = max != 0 ? min / max : 0;
    if (!animate) return showShare(share, "");
    // An earlier animation still running would write to the same bar.
    stopRoutines();
    startRoutine(grow(share));
}

Routine ProgressUI::grow(float share) {
    for (float t = 0; t < 1;) {
        // Time advances before drawing, so the last pass has t at 1 or more and shows the full
        // share.
        t += time::delta();
        showShare(share * clamp01(t), "%");
        co_await endOfFrame();
    }
}

void ProgressUI::showShare(float share, const char* suffix) {
    filler->setFill(share);
    count->setText(numberText(filler->fill() * 100, 2) + suffix);
}

Routine TypeWriter::PlayText(std::string story) {
    // The line keeps the width and the place of the whole text and fills from its left, so that the letters shown
    // stay where they are as the rest appear, rather than a centred line sliding over as it grows.
    auto& label = require<ui::Label>();
    if (auto* element = get<ui::Element>(); element && element->sizing(0) == ui::Sizing::Hug) {
        element->setExtent(0, ui::Sizing::Hug, label.naturalWidth());
        label.setAlign(Align::Start);
    }
    for (std::size_t shown = 1; shown <= story.size(); ++shown) {
        // UTF-8 continuation bytes start with the bits 10. For a two-byte letter, the cut after
        // its first byte is skipped and both bytes appear together.
        const bool insideCharacter = shown < story.size() && (story[shown] & 0xc0) == 0x80;
        if (insideCharacter) continue;
        label.setText(std::string_view(story).substr(0, shown));
        co_await seconds(speed);
    }
}

}  // namespace umber
