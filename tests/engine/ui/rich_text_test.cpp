/*
 * Checks that escaped text survives parsing and stripping exactly as typed, even when it looks
 * like markup, while unescaped tags still style and vanish.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using engine::RichText;

namespace {

TEST(RichTextTest, EscapedTextShowsItsTagsAsTypedInsideColourSpans) {
  for (const char* typed : {"<b>Ann", "<color=#FF0000>x</color>", "a<b", "<lt>", "<", "Ann>"}) {
    SCOPED_TRACE(typed);
    const std::string line = "Hi <color=#3366FF>" + RichText::escape(typed) + "</color>!";
    auto runs = RichText::parse(line);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, typed);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(RichText::strip(line), std::string("Hi ") + typed + "!");
    // The 4 are the three characters of "Hi " and the "!".
    EXPECT_EQ(RichText::codepoints(RichText::strip(line)), RichText::codepoints(typed) + 4);
  }
}

TEST(RichTextTest, UnescapedTagsStillStyle) {
  EXPECT_EQ(RichText::strip("<b>Ann</b>"), "Ann");
  // The "<" that comes out of <lt> is not read again as the start of a tag.
  EXPECT_EQ(RichText::strip("<lt>b>Ann"), "<b>Ann");
}

}  // namespace
