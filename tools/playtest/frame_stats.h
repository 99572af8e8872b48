#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace umber::playtest {

/// How often the calling thread has used operator new.
std::uint64_t allocationCount();

/// What the frames have cost since the last report.
class FrameStats {
public:
    /// `processorMilliseconds` is what the main thread itself ran of it. It closes the frame, whose picture, if any,
    /// has been added; `frame` and `seconds` say when it was, for finding the longest, and `clockStood` whether the
    /// game's clock stood still through it, as under a full-screen advert or a pause.
    void addSimulation(double milliseconds, double processorMilliseconds, std::uint64_t allocations, std::int64_t frame,
                       double seconds, bool clockStood);
    /// `processorMilliseconds` is what all the process's threads spent on it, which the machine's load changes less.
    void addPicture(double milliseconds, double processorMilliseconds, long drawCalls, long triangles);
    nlohmann::json takeReport();

private:
    std::vector<double> simMs_;
    std::vector<double> drawMs_;
    double allocations_ = 0;
    std::size_t stillFrames_ = 0;
    double simCpuMs_ = 0;
    double drawCpuMs_ = 0;
    double drawCalls_ = 0;
    double triangles_ = 0;
    double pictureMs_ = 0;  ///< Of the frame under way.
    /// The frame whose simulation and picture together took longest.
    struct Worst {
        std::int64_t frame = 0;
        double seconds = 0, simMs = -1, drawMs = 0;
    } worst_;
};

}  // namespace umber::playtest
