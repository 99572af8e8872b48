#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace umber {

namespace ui {
class Picture;
}

/// A slot of the weapon menu, which lies two levels above it. Its first child is its picture.
/// A locked gun is offered for a video, until the match ends.
class InventeryButton : public Component {
public:
    bool IsMeele = false;  ///< It selects bare hands.
    int index = 0;         ///< The gun's id.
    ui::Sprite icon;       ///< None while it is locked.
    int level = 0;
    bool IsOnlyClick = false;  ///< A plain switch, which neither closes a menu nor changes its looks.
    Ref<Object> lockMark;      ///< Shown while it is locked; optional.

    void OnClick();

private:
    void onStart() override;

    bool isUnlocked() const { return icon || IsMeele || IsOnlyClick; }
    ui::Picture& picture() const;
    void showUnlocked();
    void unlock();
};

}  // namespace umber
