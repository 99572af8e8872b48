#pragma once

namespace umber::content {

/// The services that last for the whole run.
void addServices();
/// Those services, and the privacy gate that leads on to the menu.
void buildBoot();

}  // namespace umber::content
