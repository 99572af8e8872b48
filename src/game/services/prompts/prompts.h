#pragma once

#include "engine/scene/component.h"

namespace umber {

namespace ui {
class Label;
}

/// The first run's gate: the policy panel until it is accepted, and from then on straight past it.
class PrivacyPolicy : public Component {
public:
    Ref<Object> ppPanel;
    Ref<Object> switchScene;  ///< Moves on once it is shown; the accept button shows it too.
    std::string ppLink;

    void PrivacyPolicyAccepted();
    void PP();

private:
    void onWake() override;
};

/// The no-internet panel, which keeps the menu nearly frozen until a probe succeeds.
class InternetDialog : public Component {
public:
    static constexpr float kFrozenScale = 0.01f;

    void OnTryAgain();

private:
    void onDisable() override { time::setScale(1); }
};

/// Shows the device's short notices.
class ToastView : public Component {
public:
    Ref<Object> plate;
    Ref<ui::Label> text;
    float duration = 2.5f;  ///< Real seconds.

private:
    void onWake() override;
    Routine present(std::string notice);
};

}  // namespace umber
