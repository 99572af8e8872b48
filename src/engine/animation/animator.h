#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/avatar.h"
#include "engine/animation/pose_mixer.h"

namespace umber {

/// What a layer is playing. During a cross-fade it is the state being left.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;  ///< 1 at the end of the motion, and counting on from there.
    bool fading = false;

    bool is(std::string_view state) const { return name == state; }
};

/// Plays a controller on its object and the nodes below it.
///
/// Each frame it moves its layers on, poses the nodes, raises the clips' events, and then calls onAnimatorMove and
/// onAnimatorIk on the enabled components of its object. Hiding the object resets states and parameters;
/// disabling the animator only freezes it.
class Animator final : public Playback {
public:
    /// Moves the object by the clips' root motion, unless a component takes that over with takeRootMotion.
    bool applyRootMotion = false;

    explicit Animator(Controller controller = nullptr);

    const Controller& controller() const { return controller_; }
    /// Starts afresh, with the new controller's initial parameters.
    void setController(Controller controller);
    /// Until one is set, the first that is shown on or below the object and has no other animator.
    Avatar* avatar();
    /// The states play on, on the new figure's bones.
    void setAvatar(Ref<Avatar> avatar);

    /// A parameter that the controller does not use is remembered all the same, and one never set reads as 0.
    float getFloat(AnimationName name) const;
    int getInt(AnimationName name) const { return int(getFloat(name)); }
    bool getBool(AnimationName name) const { return getFloat(name) != 0; }
    void setFloat(AnimationName name, float value);
    /// Closes about two thirds of the gap to `value` in `dampTime` seconds.
    void setFloat(AnimationName name, float value, float dampTime, float deltaTime);
    void setInt(AnimationName name, int value) { setFloat(name, float(value)); }
    void setBool(AnimationName name, bool value) { setFloat(name, value); }
    /// Stays set until a transition consumes it.
    void setTrigger(AnimationName name) { setBool(name, true); }

    /// A layer that the controller lacks plays nothing, has no weight and ignores requests.
    AnimatorStateInfo state(int layer = 0) const;
    float layerWeight(int layer) const { return hasLayer(layer) ? layers_[layer].weight : 0; }
    void setLayerWeight(int layer, float weight);
    /// These show in state() at once.
    void play(AnimationName state, int layer = 0, float normalizedTime = 0);
    void crossFade(AnimationName state, float seconds, int layer = 0);
    void restart(int layer = 0);
    /// Moves on by `deltaTime` and poses the nodes now, for a figure that is about to have its picture taken.
    void evaluate(float deltaTime) { animate(deltaTime, 0); }

    /// For onAnimatorMove: how far this frame's clips carry the object, in the world. From the first call on, moving
    /// the object is the caller's business.
    Vec3 takeRootMotion();

    /// For onAnimatorIk. Goals and weights last for one pass, and a goal that has only weights does nothing.
    /// A hand's goal is its grip (+Z the way a held barrel points, +Y the thumb); a foot's is the middle of its sole.
    void setIkGoal(IkGoal goal, const Pose& pose) { goals_[int(goal)].pose = pose; }
    void setIkWeight(IkGoal goal, float weight) { setIkWeights(goal, weight, weight); }
    void setIkWeights(IkGoal goal, float position, float rotation);
    /// Goal and weight at once. A null `target` does nothing.
    void reach(IkGoal goal, const Object* target, float weight = 1);
    void setLookAtPosition(Vec3 point) { lookAtPosition_ = point; }
    void setLookAtWeight(float weight) { lookAtWeight_ = weight; }

private:
    struct Goal {
        std::optional<Pose> pose;
        float positionWeight = 0, rotationWeight = 0;
    };

    void onDisable() override;
    void animate(float deltaTime, float viewerDistance) override;

    bool hasLayer(int layer) const { return layer >= 0 && layer < int(layers_.size()); }
    void reset();
    void advance(float deltaTime);
    std::span<const ActiveClip> clipsOf(std::size_t layer) const;
    bool isPoseDue(float viewerDistance);
    void pose();
    void driveChannels();
    void raiseEvents();
    void moveRoot();
    void solveIk();

    Controller controller_;
    Ref<Avatar> avatar_;
    std::vector<AnimatorController::Parameter> parameters_;  ///< The controller's come first, in its order.
    std::vector<StateMachine> layers_;
    std::vector<ActiveClip> clips_;         ///< Of this frame, layer after layer.
    std::vector<std::size_t> layerStarts_;  ///< Into clips_, with its size at the end.
    PoseMixer mixer_;
    bool bound_ = false;
    bool fresh_ = true;  ///< Not posed since it was reset or bound.

    Vec3 rootMotion_;
    bool rootMotionTaken_ = false;
    std::array<Goal, kIkGoals.size()> goals_;
    std::optional<Vec3> lookAtPosition_;
    float lookAtWeight_ = 0;
};

}  // namespace umber
