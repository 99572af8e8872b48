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

/// Shows the device's short notices. A notice answers the tap that raised it, so the next touch, which takes the
/// player on to something else, puts it away, as does a change of scene.
class ToastView : public Component {
public:
    Ref<Object> plate;
    Ref<ui::Label> text;
    float duration = 2;  ///< Real seconds.

private:
    void onWake() override;
    void onFrame() override;
    Routine present(std::string notice);
    void dismiss();

    bool showing_ = false;
    bool armed_ = false;            ///< Past the frame in which it came, whose touches are the ones that raised it.
    const Scene* scene_ = nullptr;  ///< Only compared: the active scene when it came.
};

}  // namespace umber
