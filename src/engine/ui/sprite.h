#pragma once

#include <string_view>

#include "engine/render/font.h"

namespace umber::ui {

/// What a picture element can show: a part of a texture, an icon of the icon font, or nothing.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    const Glyph* glyph = nullptr;
    Color tint = kWhite;

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    Sprite(TexturePtr texture) : texture(std::move(texture)) {}
    /// By a name such as "heart" or "arrow-left", painted into the font's atlas at once. An unknown name logs an error
    /// and shows nothing.
    static Sprite icon(std::string_view name, Color tint = kWhite);

    explicit operator bool() const { return texture || glyph; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.texture == b.texture && a.glyph == b.glyph; }
};

}  // namespace umber::ui
