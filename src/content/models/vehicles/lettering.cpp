#include <map>

#include "content/models/vehicles/fittings.h"

namespace umber::content {
namespace {

/// Each letter is a few runs of strokes through the points of a keypad, 7 at the top left and 3 at the bottom right.
const std::map<char, std::vector<std::string_view>> kLetters{
    {'A', {"1793", "46"}}, {'C', {"9713"}},     {'E', {"9713", "45"}}, {'I', {"82", "79", "13"}},
    {'L', {"713"}},        {'O', {"17931"}},    {'P', {"17964"}},      {'R', {"17964", "53"}},
    {'S', {"974631"}},     {'T', {"79", "82"}}, {'X', {"73", "91"}},
};
/// As shares of the height.
constexpr float kHalfWidth = 0.22f, kHalfHeight = 0.4f, kHalfStroke = 0.1f, kAdvance = 0.8f;

/// Seen from +Z, a word runs towards -X.
Vec3 keypadPoint(char key) {
    const int index = key - '1';
    return {(1 - index % 3) * kHalfWidth, (index / 3 - 1) * kHalfHeight, 0};
}

void addStroke(MeshBuilder& builder, Vec3 from, Vec3 to) {
    const Vec3 along = normalized(to - from) * kHalfStroke, across = cross(kForward, along);
    builder.quad(from - along - across, to + along - across, to + along + across, from - along + across);
}

}  // namespace

void addLettering(MeshBuilder& builder, std::string_view text, float height) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto place = builder.at(kRight * ((text.size() - 1) / 2.f - i) * kAdvance * height, {}, Vec3(height));
        for (const std::string_view run : kLetters.at(text[i]))
            for (std::size_t k = 1; k < run.size(); ++k)
                addStroke(builder, keypadPoint(run[k - 1]), keypadPoint(run[k]));
    }
}

}  // namespace umber::content
