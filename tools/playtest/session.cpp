#include "session.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "backends/analytics/analytics.h"
#include "engine/device/wall_clock.h"
#include "engine/net/web_system.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "words.h"

namespace umber::playtest {
namespace {

template <class F>
double millisecondsOf(F&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// What all the threads of the process have run, the rasteriser's among them.
double processorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

/// What this thread has run: on a busy machine it leaves out the time that others had the core.
double threadMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

/// Reads more memory than the largest last-level cache holds, as the rasteriser's work does between two frames.
[[gnu::noinline]] void spoilCaches() {
    static std::vector<std::uint64_t> buffer((64 << 20) / sizeof(std::uint64_t), 1);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 8) sum += buffer[i];
    buffer[sum % buffer.size()] += 1;
}

std::filesystem::path clockFile() {
    return files::dataFolder() / "playtest-clock";
}

/// The same instant on every fresh install, so that runs repeat; a restart goes on from where the last run ended.
DateTime startingTime() {
    if (const auto saved = files::read(clockFile())) return {Ticks(std::atoll(saved->c_str()))};
    return *DateTime::from({2025, 3, 3, 10, 0, 0});
}

void save(const Image& picture, const std::string& path) {
    if (!picture.savePng(path)) fail("{} cannot be written", path);
}

}  // namespace

Session::Session(const EngineOptions& options) : seed(options.seed), engine(options) {
    wall_clock::set(startingTime());
    AnalyticsFile::collected.subscribe(*this, [this](const std::string& name) { events.push_back(name); });
    World::current().componentWoke.subscribe(*this, [this](const Component& woken) { woken_.insert(typeid(woken)); });
}

Session::~Session() {
    files::write(clockFile(), std::to_string(wall_clock::utcNow().sinceYearOne.count()));
}

void Session::runFrame() {
    adViewer.act(fingers);
    // Frames run far faster than real time, so a script's patience would end before any server had answered.
    if (WebSystem::current().isBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));

    std::uint64_t allocations = 0;
    double processor = 0;
    const auto measured = [&](auto half) {
        const std::uint64_t before = allocationCount();
        const double processorBefore = threadMilliseconds();
        const double milliseconds = millisecondsOf(half);
        processor += threadMilliseconds() - processorBefore;
        allocations += allocationCount() - before;
        return milliseconds;
    };
    double simulation = 0;
    if (coldCaches && !drawsEveryFrame) {
        simulateCold(simulation, processor, allocations);
    } else {
        simulation = measured([this] { engine.update(kFrame); });
        if (drawsEveryFrame) draw();
        if (drawsEveryFrame && filmEvery > 0 && time::frameCount() % filmEvery == 0) film();
        simulation += measured([this] { engine.endFrame(); });
    }
    stats.addSimulation(simulation, processor, allocations, time::frameCount(), time::now(), time::delta() == 0);
    failOnErrors();
}

void Session::film() {
    // The frame has just been drawn: it is read back as it is, not drawn again.
    save(graphics().lastPicture(), fmt::format("{}/{:04}.png", filmFolder, filmed++));
}

void Session::saveScreenshot(const std::string& path) {
    save(graphics().screenshot(), path);
}

/// A function of its own, so that a profiler can be told to count only inside it, where the caches are spoilt too
/// (a simulator may not look at memory outside): `valgrind --tool=callgrind --cache-sim=yes
/// --toggle-collect='*simulateCold*'`, and what is left once spoilCaches is taken away is the simulation's.
[[gnu::noinline]] void Session::simulateCold(double& simulation, double& processor, std::uint64_t& allocations) {
    spoilCaches();
    const std::uint64_t before = allocationCount();
    const double processorBefore = threadMilliseconds();
    simulation = millisecondsOf([this] {
        engine.update(kFrame);
        engine.endFrame();
    });
    processor += threadMilliseconds() - processorBefore;
    allocations += allocationCount() - before;
}

void Session::draw() {
    if (std::exchange(preparesPictures, false)) graphics().prepare(std::chrono::steady_clock::time_point::max());
    const double processorBefore = processorMilliseconds();
    const double milliseconds = millisecondsOf([] {
        graphics().draw();
        graphics().finish();
    });
    stats.addPicture(milliseconds, processorMilliseconds() - processorBefore, graphics().counts().drawCalls,
                     graphics().counts().triangles);
}

void Session::runFor(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Session::runUntil(const std::function<bool()>& holds, double seconds) {
    for (auto frames = std::llround(seconds / kFrame); !holds(); --frames) {
        if (frames <= 0) return false;
        runFrame();
    }
    return true;
}

void Session::hear(log::Level level, std::string_view text) {
    const std::lock_guard lock(logMutex_);
    if (!logged_.contains(text)) logged_.emplace(text);
    if (level == log::Level::Error) errors_.emplace_back(text);
}

void Session::failOnErrors() {
    const std::lock_guard lock(logMutex_);
    while (errorsChecked_ < errors_.size()) {
        const std::string& error = errors_[errorsChecked_++];
        if (std::ranges::none_of(allowed_, [&](const std::string& text) { return error.find(text) != error.npos; }))
            fail("the game logged an error: {}", error);
    }
}

bool Session::hasLogged(std::string_view text) const {
    const std::lock_guard lock(logMutex_);
    return std::ranges::any_of(logged_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> Session::errors() const {
    const std::lock_guard lock(logMutex_);
    return errors_;
}

}  // namespace umber::playtest
