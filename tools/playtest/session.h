#pragma once

#include <map>
#include <mutex>
#include <set>
#include <typeindex>

#include "ad_viewer.h"
#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/scene/callback.h"
#include "fingers.h"
#include "frame_stats.h"

namespace umber::playtest {

/// The running game and what a script has learnt about it.
class Session : public Referable {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit Session(const EngineOptions& options);
    ~Session() override;

    /// Fails if the frame logs an error that the script has not allowed.
    void runFrame();
    void runFor(double seconds);
    /// Tests before the first frame too. False when the time ran out.
    bool runUntil(const std::function<bool()>& holds, double seconds);
    void failOnErrors();
    void film();
    /// Draws the screen and saves it as a PNG; the script fails if it cannot be written.
    static void saveScreenshot(const std::string& path);

    void allow(std::string text) { allowed_.push_back(std::move(text)); }
    bool hasLogged(std::string_view text) const;
    std::vector<std::string> errors() const;
    const std::set<std::type_index>& wokenTypes() const { return woken_; }

    const std::uint64_t seed;
    bool drawsEveryFrame = false;
    /// Set when drawing starts: the next picture is first got ready as the game does behind a loading screen.
    bool preparesPictures = false;
    /// Has each undrawn frame start with the processor's caches as a drawing leaves them, so that the cost of a drawn
    /// frame's simulation can be measured, and counted by a cache simulator, without drawing.
    bool coldCaches = false;
    /// While set, every drawn frame whose number is a multiple of `filmEvery` is saved in this folder, numbered in
    /// order, for a strip of what a stretch of play looked like.
    std::string filmFolder;
    int filmEvery = 0;
    int filmed = 0;
    Fingers fingers;
    FrameStats stats;
    AdViewer adViewer;
    std::vector<std::string> events;  ///< The analytics events so far.
    std::map<std::string, double, std::less<>> notes;  ///< Numbers that `note` has kept, for later comparisons.

private:
    void hear(log::Level level, std::string_view text);
    void draw();
    void simulateCold(double& simulation, double& processor, std::uint64_t& allocations);

    mutable std::mutex logMutex_;
    std::set<std::string, std::less<>> logged_;
    std::vector<std::string> errors_;
    std::size_t errorsChecked_ = 0;
    std::vector<std::string> allowed_;
    std::set<std::type_index> woken_;
    log::Listener listener_{[this](log::Level level, std::string_view text) { hear(level, text); }};

public:
    Engine engine;
};

}  // namespace umber::playtest
