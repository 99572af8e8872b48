/*
 * Opens web pages and store pages through the device, and shows a toast when there is no address
 * or it cannot be opened.
 */
#include "game/services/links.h"

#include "backends/deployment.h"
#include "engine/device/device.h"
#include "engine/net/web.h"

namespace umber::links {

void open(const std::string& url) {
    if (url.empty())
        device::toast("This link is not available in this edition");
    else if (!device::openUrl(url))
        device::toast("The link could not be opened");
}

void openStorePage(const std::string& packageName) {
    std::string store = deployment().storeUrl;
    // Keeps the join below from doubling the slash. An empty store address stays empty, so that
    // open() shows its notice.
    if (store.ends_with('/')) store.pop_back();
    open(store.empty() ? "" : store + "/store/apps/details?id=" + web::encode(packageName));
}

void openOwnStorePage() {
    openStorePage(deployment().applicationId);
}

}  // namespace umber::links
