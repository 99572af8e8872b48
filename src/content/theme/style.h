#pragma once

#include "engine/ui/graphics.h"

/// The one look of every screen. Lengths are canvas units.
namespace umber::content::theme {

inline constexpr Color kAccent = Color::hex(0xffc21f);  ///< The main action and the selection, and nothing else.
inline constexpr Color kGood = Color::hex(0x52d669);
inline constexpr Color kBad = Color::hex(0xff5148);
inline constexpr Color kInfo = Color::hex(0x47b6ff);
inline constexpr Color kRare = Color::hex(0xb377ff);
inline constexpr Color kText = Color::hex(0xffffff);
inline constexpr Color kMuted = Color::hex(0xa9b8d4);
inline constexpr Color kNight = Color::hex(0x0b1120);
inline constexpr Color kDusk = Color::hex(0x1c2947);
inline constexpr Color kSteel = Color::hex(0x34476f);

/// Even on a 4:3 screen these are 7 % and 11 % of its height.
inline constexpr float kTouchSize = 104;
inline constexpr float kActionSize = 160;
inline constexpr float kEdge = 40;  ///< From the edge of the safe area to whatever stands there.
inline constexpr float kRadius = 20;

/// Canvas orders.
inline constexpr int kHudOrder = 0;
inline constexpr int kMenuOrder = 10;
inline constexpr int kDialogOrder = 20;
inline constexpr int kLoadingOrder = 30;

inline constexpr TextEffect kDropShadow{.shadowColor = kNight.withAlpha(0.55f)};
/// For text over the world, which may be any colour.
inline constexpr TextEffect kOutlined{0.045f, kNight.withAlpha(0.9f), kNight.withAlpha(0.45f)};

inline constexpr ui::TextStyle kTitleStyle{Font::Display, 84, kText, kDropShadow};
inline constexpr ui::TextStyle kHeadingStyle{Font::Display, 52, kText};
inline constexpr ui::TextStyle kBodyStyle{Font::Body, 38, Color::hex(0xe3eaf7)};
inline constexpr ui::TextStyle kCaptionStyle{Font::Body, 29, kMuted};
inline constexpr ui::TextStyle kHudStyle{Font::Display, 52, kText, kOutlined};

inline constexpr Shape kPanelShape{.fill = Color::hex(0x223255, 0.95f),
                                   .fadeTo = Color::hex(0x131c33, 0.95f),
                                   .radius = 28,
                                   .border = 2,
                                   .borderColor = kWhite.withAlpha(0.13f),
                                   .shadow = 34};
inline constexpr Shape kCardShape{.fill = Color::hex(0x3d5587),
                                  .fadeTo = Color::hex(0x202e50),
                                  .radius = kRadius,
                                  .border = 2,
                                  .borderColor = kWhite.withAlpha(0.14f),
                                  .shadow = 16};
inline constexpr Shape kRowShape{.fill = kWhite.withAlpha(0.065f), .radius = 16};
/// Sunk into a panel: tracks, wells and chips.
inline constexpr Shape kWellShape{
    .fill = kNight.withAlpha(0.66f), .radius = kFullyRound, .border = 2, .borderColor = kWhite.withAlpha(0.12f)};
/// Behind read-outs that lie over the world.
inline constexpr Shape kHudShape{.fill = kNight.withAlpha(0.55f), .radius = 16};

/// A surface in that colour, lit from above.
inline Shape glossy(Color color, float radius = kFullyRound) {
    return {.fill = lerp(color, kWhite, 0.22f), .fadeTo = color.shaded(0.86f), .radius = radius};
}

}  // namespace umber::content::theme
