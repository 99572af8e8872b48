/*
 * Plays a controller's layers on an object, one pass per frame. Advancing the layers fills a flat
 * list of this frame's clips, and posing, channels, events and root motion all read from it.
 * Distant figures are posed on fewer frames, but their states, events and movement still run on
 * each one. Callbacks may reset the animator in the middle of a pass, so an emptied clip list is
 * the signal to stop raising events. The mixer is bound lazily, on the first pass after a change
 * of controller or avatar.
 */
#include "engine/animation/animator.h"

#include <utility>

namespace umber {
namespace {

/// A figure skips one more frame between poses for each this many metres from the camera.
constexpr float kMetresPerSkippedFrame = 30;
// Caps the interval at one pose in four frames, reached at 90 metres.
constexpr int kMostSkippedFrames = 3;
/// Room for the widest blends to fade into one another without growing the list in play.
constexpr std::size_t kUsualClipCount = 24;

/// A figure with an animator of its own, such as a passenger, is not ours.
Avatar* findOwnAvatar(const Object& object) {
    // The starting object is taken even when inactive; only children are tested for that. The
    // search goes depth first and leaves out whole branches that are hidden or have their own
    // Animator.
    if (Avatar* avatar = object.get<Avatar>()) return avatar;
    for (const Object* child : object.children()) {
        if (!child->isActive() || child->get<Animator>()) continue;
        if (Avatar* avatar = findOwnAvatar(*child)) return avatar;
    }
    return nullptr;
}

void callEnabled(Object& object, void (Component::*pass)()) {
    object.notify([pass](Component& component) {
        if (component.isEnabled()) (component.*pass)();
    });
}

/// A disabled component does not hear that its object is hidden, so a frozen animator leaves this to listen for it.
class ResetWhenHidden final : public Component {
public:
    ResetWhenHidden() : Component(priority::kEngine) {}

private:
    void onDisable() override {
        // Setting the same controller again is a full reset: parameters, layers and clips start
        // over. It is passed by value, so the copy exists before the member is overwritten.
        if (auto* animator = get<Animator>()) animator->setController(animator->controller());
    }
};

}  // namespace

Animator::Animator(Controller controller) {
    clips_.reserve(kUsualClipCount);
    setController(std::move(controller));
}

void Animator::setController(Controller controller) {
    controller_ = std::move(controller);
    // Binding waits for the next animate(), so several changes in a row cost a single bind.
    bound_ = false;
    reset();
}

Avatar* Animator::avatar() {
    if (!avatar_) avatar_ = findOwnAvatar(object());
    return avatar_.get();
}

void Animator::setAvatar(Ref<Avatar> avatar) {
    avatar_ = avatar;
    bound_ = false;
}

float Animator::getFloat(AnimationName name) const {
    const auto found = std::ranges::find(parameters_, name, &AnimatorController::Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::setFloat(AnimationName name, float value) {
    const auto found = std::ranges::find(parameters_, name, &AnimatorController::Parameter::name);
    // Unknown names go to the end, which keeps the indices compiled into the controller valid for
    // the parameters in front.
    if (found == parameters_.end()) return parameters_.push_back({name, value});
    found->value = value;
}

void Animator::setFloat(AnimationName name, float value, float dampTime, float deltaTime) {
    // The exponential makes the result independent of frame rate: with a constant target, two
    // steps of 0.1 s close the same gap as one of 0.2 s. When deltaTime equals dampTime, 1 - 1/e
    // or about 0.63 of it is closed. A dampTime of zero or less sets the value at once.
    setFloat(name, dampTime > 0 ? lerp(getFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

AnimatorStateInfo Animator::state(int layer) const {
    if (!hasLayer(layer)) return {};
    return {layers_[layer].state().label, layers_[layer].normalizedTime(), layers_[layer].isFading()};
}

void Animator::setLayerWeight(int layer, float weight) {
    if (hasLayer(layer)) layers_[layer].weight = clamp01(weight);
}

void Animator::play(AnimationName state, int layer, float normalizedTime) {
    if (hasLayer(layer)) layers_[layer].enter(state, 0, normalizedTime);
}

void Animator::crossFade(AnimationName state, float seconds, int layer) {
    if (hasLayer(layer)) layers_[layer].enter(state, seconds, 0);
}

void Animator::restart(int layer) {
    if (hasLayer(layer)) layers_[layer].restart();
}

Vec3 Animator::takeRootMotion() {
    rootMotionTaken_ = true;
    return rootMotion_;
}

void Animator::setIkWeights(IkGoal goal, float position, float rotation) {
    goals_[int(goal)].positionWeight = position;
    goals_[int(goal)].rotationWeight = rotation;
}

void Animator::reach(IkGoal goal, const Object* target, float weight) {
    if (target) goals_[int(goal)] = {target->pose(), weight, weight};
}

void Animator::onDisable() {
    Playback::onDisable();
    // Hidden objects reset here. If only the animator was disabled, its state is kept and a
    // listener is added once, to reset it should the object be hidden later.
    if (!object().isActiveInScene()) return reset();
    if (!get<ResetWhenHidden>()) object().add<ResetWhenHidden>();
}

void Animator::reset() {
    parameters_.clear();
    layers_.clear();
    // Also ends a raiseEvents() in progress, which checks for an empty list before each call.
    clips_.clear();
    fresh_ = true;
    if (!controller_) return;
    parameters_ = controller_->parameters;
    for (const auto& layer : controller_->layers) layers_.emplace_back(layer);
}

void Animator::animate(float deltaTime, float viewerDistance) {
    // Game code runs from here on, and may swap the controller or hide the object; either empties clips_.
    const Controller playing = controller_;
    if (!playing) return;
    if (!bound_) mixer_.bind(*playing, object(), avatar());
    bound_ = true;

    // The layers must move on first, since each later step reads clips_ and layerStarts_. Channels
    // are driven even when no pose is due, because they may write parameters that transitions test
    // in the next advance.
    advance(deltaTime);
    const bool posing = isPoseDue(viewerDistance);
    if (posing) pose();
    if (!playing->channels.empty()) driveChannels();
    raiseEvents();
    moveRoot();
    if (posing && avatar_) solveIk();
}

void Animator::advance(float deltaTime) {
    clips_.clear();
    // Holds one more entry than there are layers: three clips in the first and two in the second
    // give 0, 3, 5, so clipsOf(1) spans 3 to 5.
    layerStarts_.assign(1, 0);
    for (StateMachine& layer : layers_) {
        layer.advance(deltaTime, parameters_, clips_);
        layerStarts_.push_back(clips_.size());
    }
    Vec3 moved;
    // Only the first layer carries the object; clips on other layers add no root motion.
    for (const ActiveClip& active : clipsOf(0))
        moved += active.bound->clip->rootMotion(active.from, active.to) * active.weight;
    const Object& figure = avatar_ ? avatar_->object() : object();
    rootMotion_ = object().toWorldDirection(moved * figure.worldScale());
}

std::span<const ActiveClip> Animator::clipsOf(std::size_t layer) const {
    if (layer + 1 >= layerStarts_.size()) return {};
    return {clips_.data() + layerStarts_[layer], clips_.data() + layerStarts_[layer + 1]};
}

bool Animator::isPoseDue(float viewerDistance) {
    // The exchange comes first so that fresh_ is used up on each call. A fresh animator, or one
    // without an avatar, is always due.
    if (std::exchange(fresh_, false) || !avatar_) return true;
    // At 50 metres this is 1 + int(1.67) = 2, at 200 metres 1 + 3 = 4. The minimum is taken before
    // the cast, so a huge distance cannot overflow the int.
    const int interval = 1 + int(std::min(viewerDistance / kMetresPerSkippedFrame, float(kMostSkippedFrames)));
    // The serial shifts each object's turn, which spreads the poses of a crowd over the frames.
    return (time::frameCount() + object().serial()) % interval == 0;
}

void Animator::pose() {
    mixer_.begin();
    for (std::size_t i = 0; i < layers_.size(); ++i) mixer_.mixLayer(layers_[i].layer(), layers_[i].weight, clipsOf(i));
    mixer_.write();
}

void Animator::driveChannels() {
    mixer_.beginChannels();
    for (std::size_t i = 0; i < layers_.size(); ++i) mixer_.mixChannels(layers_[i].weight, clipsOf(i));
    mixer_.writeChannels(parameters_);
}

void Animator::raiseEvents() {
    // The inner loop steps over layers without clips: with starts 0, 2, 2, 5, clip 2 belongs to
    // layer 2. It ends because the last start equals the clip count.
    for (std::size_t i = 0, layer = 0; i < clips_.size(); ++i) {
        while (i >= layerStarts_[layer + 1]) ++layer;
        // Copied, because an event may clear clips_ while this entry is still in use.
        const ActiveClip active = clips_[i];
        if (!active.raisesEvents || layers_[layer].weight <= 0) continue;
        const AnimationClip& clip = *active.bound->clip;
        for (const auto& event : clip.events) {
            int due = clip.timesDue(event, active.from, active.to, active.justBegun);
            for (; due > 0 && !clips_.empty(); --due) guarded(*this, [&] { event.call(object()); });
        }
    }
}

void Animator::moveRoot() {
    // Components are called first, so one that calls takeRootMotion() now already prevents the
    // move below.
    callEnabled(object(), &Component::onAnimatorMove);
    if (applyRootMotion && !rootMotionTaken_ && rootMotion_ != Vec3(0)) object().moveBy(rootMotion_);
}

void Animator::solveIk() {
    // Cleared before the callbacks, so goals and look-at values set outside onAnimatorIk are
    // dropped.
    goals_ = {};
    lookAtPosition_.reset();
    lookAtWeight_ = 0;
    callEnabled(object(), &Component::onAnimatorIk);
    // Tested again, since a callback may have taken the avatar away.
    if (!avatar_) return;
    if (lookAtPosition_ && lookAtWeight_ > 0) avatar_->lookAt(*lookAtPosition_, lookAtWeight_);
    for (const IkGoal which : kIkGoals) {
        const Goal& goal = goals_[int(which)];
        if (!goal.pose || (goal.positionWeight <= 0 && goal.rotationWeight <= 0)) continue;
        avatar_->reach(which, *goal.pose, goal.positionWeight, goal.rotationWeight);
    }
}

}  // namespace umber
