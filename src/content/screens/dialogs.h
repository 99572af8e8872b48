#pragma once

#include "engine/scene/template.h"
#include "engine/ui/builder.h"

namespace umber {
class MessageBox;
}

namespace umber::content {

/// Hidden until it is shown; its buttons are "btnYes" and "btnNo". Add it after whatever it should cover.
MessageBox& addMessageBox(ui::Builder parent, std::string name);
/// The offer of an ad break, in `hud`, and the countdown that brings it up, on `countdown`, which should be active only
/// during play. Rewards are announced in `message`.
void addAdBreak(ui::Builder hud, MessageBox& message, ui::Builder countdown);
/// For AdsManager::ShowPopUp.
Template promptTemplate();

}  // namespace umber::content
