/*
 * Measures the sample data of each take of each sound and fails on clipping, wrong loudness, an
 * off-centre wave or a click. One test walks the Sound values up to Count and hands each take with
 * its recipe to expectClean, which judges the ends of a loop differently from those of a sound
 * that plays once. Another checks that the footstep takes are not copies of each other.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "content/sounds/recipes.h"
#include "engine/audio/audio_clip.h"

namespace umber::content {
namespace {

using Samples = AudioClip::Samples;

/// The largest step between neighbours in the 10 ms at either end, the join itself left out.
float largestStepNearJoin(const Samples& samples) {
    float largest = 0;
    // A hundredth of the sample rate is 10 ms of samples. The reverse iterators walk the tail
    // inwards, so the first step read there is between the last two samples.
    for (size_t i = 1; i < AudioClip::kSampleRate / 100; ++i) {
        largest = std::max(
            {largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    return largest;
}

void expectClean(const AudioClip& clip, const SoundRecipe& recipe) {
    SCOPED_TRACE(clip.name());
    const Samples& samples = clip.samples();
    ASSERT_NEAR(samples.size(), clip.length() * AudioClip::kSampleRate, 1);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; })) << "clips";
    EXPECT_NEAR(loudness(samples), recipe.level, 1.5f);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.01) << "is off centre";
    if (recipe.loops) {
        // The step from the last sample back to the first may be a tenth larger than the steps
        // around it: neighbours 0.02 apart allow a join of 0.022.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStepNearJoin(samples) * 1.1f) << "clicks";
    } else {
        EXPECT_LT(std::abs(samples.front()), 0.1f) << "starts with a click";
        EXPECT_LT(std::abs(samples.back()), 0.001f) << "ends with a click";
    }
}

TEST(Sounds, EveryTakeIsCleanAndAtItsLevel) {
    for (int i = 0; i < int(Sound::Count); ++i) {
        for (const AudioClipPtr& clip : soundTakes(Sound(i))) expectClean(*clip, recipeOf(Sound(i)));
    }
}

TEST(Sounds, TakesDiffer) {
    const auto& steps = soundTakes(Sound::Footstep);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_NE(steps[0]->samples(), steps[1]->samples());
}

}  // namespace
}  // namespace umber::content
