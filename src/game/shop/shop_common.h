#pragma once

#include <string_view>

namespace umber {

class Object;
class MessageBox;
struct Item;

namespace shop {

void clickSound();
void buySound();
/// The menu's dialog, or the HUD's in a match; null when neither is there.
MessageBox* dialog();
/// The catalogue's own record, which a discount changes for the rest of the run.
Item* catalogueItem(int group, int index);
/// Whether the menu is up.
bool inMenu();
void rewardEvent(std::string_view tag);
/// Adds rounds to the run's count; in the menu they are stored at once too, as a match stores its own.
void addAmmo(int rounds);
/// Shows or hides, doing nothing for an empty handle.
void setShown(Object* object, bool shown);

}  // namespace shop
}  // namespace umber

#include "engine/scene/component.h"

namespace umber {
namespace ui {
class Label;
}
/// Keeps a label on the wallet.
class CashLabel : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};
}  // namespace umber
