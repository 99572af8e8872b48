#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace umber {
namespace {

TEST(TextLayout, ReadsUtf8AndSurvivesDamage) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aü€😀", U"aü€😀"}, {"a\xc3", U"a\ufffd"}, {"\xe2\x82z", U"\ufffdz"}, {"\x80\xff", U"\ufffd\ufffd"}};
    for (auto [text, expected] : cases) {
        std::u32string read;
        while (!text.empty()) read += takeCharacter(text);
        EXPECT_EQ(read, expected);
    }
}

TEST(TextLayout, BreaksAtBlanksAndLineFeeds) {
    TextLayout layout;
    layout.set("aaa aaa", Font::Body, Align::Start);
    const float twoWords = layout.size().x;
    const struct {
        const char* text;
        int lines;
        bool fits;
    } cases[] = {{"", 1, true},       {"aaa aaa  ", 1, true},       {"aaa aaa aaa aaa aaa", 3, true},
                 {"a\n\na", 3, true}, {"aaaaaaaaaaaa a", 2, false}, {"aaa aaa ! aaa", 3, true}};
    for (const auto& [text, lines, fits] : cases) {
        layout.set(text, Font::Body, Align::Center, twoWords + 0.01f);
        EXPECT_EQ(layout.lineCount(), lines) << text;
        EXPECT_EQ(layout.size().x < twoWords + 0.01f, fits) << text;
    }
}

}  // namespace
}  // namespace umber
