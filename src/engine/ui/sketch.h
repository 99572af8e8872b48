#pragma once

#include "engine/ui/graphics.h"

/// Drawing that lasts for one frame and needs no object, for marks that follow things in the world. It lies over the
/// world and under every overlay canvas. Places are in pixels; sizes are in canvas units.
namespace umber::ui::sketch {

void picture(const Sprite& sprite, Vec2 center, Vec2 size, Color color = kWhite);
/// `pivot` is the place in the block of text that lies at `pixel`.
void text(std::string_view text, Vec2 pixel, const TextStyle& style = {}, Vec2 pivot = kCenter);

/// For the UI system.
void clear();
void draw(DrawList& list);

}  // namespace umber::ui::sketch
