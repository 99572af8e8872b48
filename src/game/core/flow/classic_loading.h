#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/operation.h"
#include "engine/ui/graphics.h"

namespace umber {

/// The classic flow's loading overlay. It replaces every scene with one, and then destroys its own object.
class Loading : public Component {
public:
    Ref<ui::Label> LoadingPercentage;
    Ref<ui::Picture> LoadingFiller;

    void LoadScene(const std::string& name);

private:
    void onStart() override;
    void onFrame() override;

    std::optional<Operation> asynchOperation;
    bool ShowAds = false;
};

}  // namespace umber
