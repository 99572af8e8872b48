#pragma once

#include "engine/scene/template.h"
#include "engine/ui/builder.h"

namespace umber {
class MessageBox;
}

namespace umber::content {

/// Hidden until it is shown; its buttons are "btnYes" and "btnNo". Add it after whatever it should cover.
MessageBox& addMessageBox(ui::Builder parent, std::string name);
/// The in-game ad countdown and the offer that it brings up. Rewards are announced in `message`.
void addAdBreak(ui::Builder hud, MessageBox& message);
/// For AdsManager::ShowPopUp.
Template promptTemplate();

}  // namespace umber::content
