#pragma once

#include "engine/audio/audio_clip_ptr.h"
#include "engine/scene/component.h"

namespace umber {

class Animator;
class AudioSource;
class CharacterInfo;
class Collider;

/// The player's punches and kicks. Those who are struck take the damage themselves, while GlobalConstant::isAttack
/// is set.
class FightController : public Component {
public:
    std::vector<AudioClipPtr> punchSound, kickSound;
    Ref<Collider> KickCollider;                    ///< The shown model's own takes its place, if it has one.
    std::vector<Ref<Collider>> fists;              ///< On for the length of a punch.
    std::vector<int> kickAnimStateSequence{0, 1};  ///< The kicks to choose from.
    bool isPress = false;                          ///< A blow is under way.

private:
    void onStart() override;
    void onStep() override;
    void onDestroy() override;

    void punch();
    void kick(const CharacterInfo& model);
    void faceCamera();
    void setBlow(std::string_view flag, bool underWay);
    void PunchSoundPlay();
    void PunchStop();
    void kickSoundPlay();
    void KickStop();

    Ref<Animator> animator;
    Ref<AudioSource> source;
    Ref<Object> TPSCamera;
    int animstate = 0;  ///< The kick that was chosen last.
};

}  // namespace umber
