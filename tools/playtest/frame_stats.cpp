/*
 * Gathers what the frames cost in time, allocations and drawing, and turns it into a JSON report.
 * Within a frame addPicture comes first and leaves its time in pictureMs_; addSimulation then
 * takes that time and closes the frame, so that the longest frame is judged by both together.
 * takeReport averages over the frames or the pictures gathered, adds the memory in use at that
 * moment, and starts afresh.
 */
#include "frame_stats.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <utility>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/launch.h"
#include "engine/memory/small_heap.h"

namespace umber::playtest {
namespace {

double mean(double total, std::size_t count) {
    // Rounds to three decimals and gives 0 for no samples. Callers pass a count of 1 just to
    // round.
    return count ? std::round(total / count * 1000) / 1000 : 0;
}

nlohmann::json summary(std::vector<double>& samples) {
    std::ranges::sort(samples);
    // Nearest rank, which needs the samples sorted: of 150, a share of 0.99 is 148.5, rounded up
    // to the 149th, at index 148. A share of 1 gives the last and largest.
    const auto quantile = [&](double share) {
        return samples.empty() ? 0 : mean(samples[std::size_t(std::ceil(share * samples.size())) - 1], 1);
    };
    return {{"mean", mean(std::reduce(samples.begin(), samples.end()), samples.size())},
            {"p99", quantile(0.99)},
            {"max", quantile(1)}};
}

/// What the program holds of the small blocks' heap, the C library's main heap and blocks mapped on their own; the
/// rest of the resident memory is code, stacks, other threads' heaps and free space that the heaps have not given back.
double heapMb() {
    const struct mallinfo2 info = mallinfo2();
    return std::round(double(info.uordblks + info.hblkhd + small_heap::bytesInUse()) / (1 << 20));
}

double residentMb() {
    // The resident pages are the second number in the file, so the second read overwrites the
    // first.
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return std::round(pages * sysconf(_SC_PAGESIZE) / (1 << 20));
}

}  // namespace

std::uint64_t allocationCount() {
    return blocksAskedForOnThisThread();
}

void FrameStats::addSimulation(double milliseconds, double processorMilliseconds, std::uint64_t allocations,
                               std::int64_t frame, double seconds, bool clockStood) {
    simMs_.push_back(milliseconds);
    stillFrames_ += clockStood;
    simCpuMs_ += processorMilliseconds;
    allocations_ += allocations;
    // Zeroed as it is taken, so that a frame without a picture does not count the previous one
    // again.
    const double picture = std::exchange(pictureMs_, 0.0);
    // The starting simMs of -1 lets the first frame in whatever it cost. On a tie the earlier
    // frame stays.
    if (worst_.simMs < 0 || milliseconds + picture > worst_.simMs + worst_.drawMs)
        worst_ = {frame, seconds, milliseconds, picture};
}

void FrameStats::addPicture(double milliseconds, double processorMilliseconds, long drawCalls, long triangles) {
    drawMs_.push_back(milliseconds);
    pictureMs_ = milliseconds;
    drawCpuMs_ += processorMilliseconds;
    drawCalls_ += drawCalls;
    triangles_ += triangles;
}

nlohmann::json FrameStats::takeReport() {
    nlohmann::json report{{"frames", simMs_.size()},
                          {"stillFrames", stillFrames_},
                          {"simMs", summary(simMs_)},
                          {"simCpuMs", mean(simCpuMs_, simMs_.size())},
                          {"drawMs", summary(drawMs_)},
                          {"drawCpuMs", mean(drawCpuMs_, drawMs_.size())},
                          {"allocsPerFrame", mean(allocations_, simMs_.size())},
                          {"drawCalls", mean(drawCalls_, drawMs_.size())},
                          {"triangles", mean(triangles_, drawMs_.size())},
                          {"rssMb", residentMb()},
                          {"heapMb", heapMb()},
                          {"worst",
                           {{"frame", worst_.frame},
                            {"time", mean(worst_.seconds, 1)},
                            {"simMs", mean(std::max(worst_.simMs, 0.0), 1)},
                            {"drawMs", mean(worst_.drawMs, 1)}}}};
    *this = {};
    return report;
}

}  // namespace umber::playtest
