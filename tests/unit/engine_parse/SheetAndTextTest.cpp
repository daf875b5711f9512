// Reading sprite-sheet property lists, and cleaning up text bytes.
#include <gtest/gtest.h>

#include "engine/SheetDescription.h"
#include "engine/Utf8.h"

using namespace eng;

namespace {

// Feeds property-list text to parseSheetDescription and raw bytes to sanitizeUtf8 and
// utf8Boundaries, then compares the results field by field. The helper wraps a fragment of frame
// entries in a complete sheet that names ui.png as its texture, so the frame tests spell out only
// the entries they are about. The fragment is pasted in unescaped and must itself be well-formed
// key and value pairs. Documents that are broken as a whole are written out in full instead,
// because the helper would repair their outer structure.
std::string plist(const std::string& frames, int format = 2) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>ui.png</string></dict></dict></plist>";
}

TEST(SheetDescriptionTest, FramesOfEachFormat) {
    SheetDescription sheet;
    // Format 2 writes a rectangle as text, {{x,y},{width,height}}. The negative offset is legal
    // here, whereas a negative rectangle origin makes the parser drop the frame in the next test.
    ASSERT_TRUE(parseSheetDescription(plist("<key>a.png</key><dict><key>frame</key><string>{{2,4},{20,10}}</string>"
                                            "<key>offset</key><string>{3,-2}</string><key>rotated</key><true/>"
                                            "<key>sourceColorRect</key><string>{{8,7},{20,10}}</string>"
                                            "<key>sourceSize</key><string>{30,20}</string></dict>"),
                                      sheet));
    EXPECT_EQ(sheet.textureFileName, "ui.png");
    ASSERT_EQ(sheet.frames.size(), 1u);
    // The reference points into sheet.frames, so it must not be read after the next parse, which
    // refills that vector.
    const FrameDescription& a = sheet.frames[0];
    EXPECT_EQ(a.name, "a.png");
    EXPECT_EQ(a.rect, Rect(2, 4, 20, 10));
    EXPECT_TRUE(a.rotated);
    EXPECT_EQ(a.offset, Vec2(3, -2));
    EXPECT_EQ(a.sourceSize, Size(30, 20));
    EXPECT_EQ(a.sourceColorRect, Rect(8, 7, 20, 10));

    ASSERT_TRUE(
        parseSheetDescription(plist("<key>b</key><dict><key>textureRect</key><string>{{1,1},{5,6}}</string>"
                                    "<key>spriteOffset</key><string>{0.5,0}</string><key>textureRotated</key><false/>"
                                    "<key>spriteSourceSize</key><string>{7,8}</string></dict>",
                                    3),
                              sheet));
    // The same sheet is parsed into again, and a count of 1 rather than 2 shows that the earlier
    // frame is replaced, not added to.
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].rect, Rect(1, 1, 5, 6));
    EXPECT_EQ(sheet.frames[0].sourceSize, Size(7, 8));
    EXPECT_EQ(sheet.frames[0].offset, Vec2(0.5f, 0));

    ASSERT_TRUE(
        parseSheetDescription(plist("<key>c</key><dict><key>x</key><integer>3</integer><key>y</key><integer>4</integer>"
                                    "<key>width</key><integer>5</integer><key>height</key><integer>6</integer></dict>",
                                    0),
                              sheet));
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].rect, Rect(3, 4, 5, 6));
    // This frame has no source size of its own, so the size of its rectangle, 5 by 6, stands in.
    EXPECT_EQ(sheet.frames[0].sourceSize, Size(5, 6));
}

TEST(SheetDescriptionTest, MalformedFramesAreSkippedAndBrokenSheetsRefused) {
    // Each entry has one defect: a missing height, a letter for a number, a negative origin, a
    // height too large, a number for the rectangle text, a string for the dictionary, and an empty
    // name.
    const char* badFrames[] = {
        "<key>a</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>",
        "<key>b</key><dict><key>frame</key><string>{{1,2},{3,x}}</string></dict>",
        "<key>c</key><dict><key>frame</key><string>{{-1,2},{3,4}}</string></dict>",
        "<key>d</key><dict><key>frame</key><string>{{1,2},{3,1e30}}</string></dict>",
        "<key>e</key><dict><key>frame</key><integer>5</integer></dict>",
        "<key>f</key><string>not a dictionary</string>",
        "<key></key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>",
    };
    for (const char* frame : badFrames) {
        SCOPED_TRACE(frame);
        SheetDescription sheet;
        // The good frame comes after the bad one, so the parser has to carry on past the defect
        // and still report success.
        ASSERT_TRUE(parseSheetDescription(
            plist(std::string(frame) + "<key>ok</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>"),
            sheet));
        ASSERT_EQ(sheet.frames.size(), 1u);
        EXPECT_EQ(sheet.frames[0].name, "ok");
    }
    // In order: empty text, text that is no XML, a document cut short, one without frames, and one
    // whose frames are a string.
    const char* broken[] = {"", "not xml", "<plist><dict><key>frames</key>", "<plist><dict></dict></plist>",
                            "<plist><dict><key>frames</key><string>x</string></dict></plist>"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        SheetDescription sheet;
        std::string error;
        EXPECT_FALSE(parseSheetDescription(text, sheet, &error));
        EXPECT_FALSE(error.empty());
    }
    SheetDescription sheet;
    // The error argument may be left out, as here. Formats 0, 2 and 3 are accepted above.
    EXPECT_FALSE(parseSheetDescription(plist("", 9), sheet));
}

TEST(Utf8Test, MalformedSequencesBecomeReplacementMarks) {
    const std::string mark = "\xEF\xBF\xBD";
    // Each byte that cannot be decoded gets its own mark, so ED A0 80 becomes three marks, not
    // one. A zero byte ends the text: the five bytes of ab\0cd give ab, and the explicit length is
    // needed to get them into the string at all. The literal after \xFF is split because the b
    // would otherwise be read as another hex digit.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"a\xFF"
         "b",
         "a" + mark + "b"},
        {"\xC3", mark},                                   // cut short
        {"\xC0\xAF", mark + mark},                        // overlong
        {"\xED\xA0\x80", mark + mark + mark},             // surrogate
        {"\xF4\x90\x80\x80", mark + mark + mark + mark},  // above U+10FFFF
        {"\x80x", mark + "x"},
        {std::string("ab\0cd", 5), "ab"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.first));
        EXPECT_EQ(sanitizeUtf8(c.first), c.second);
    }
    // The offsets are the character starts plus the end of the text: a at 0, the two-byte
    // character at 1, z at 3, and the length 4.
    EXPECT_EQ(utf8Boundaries("a\xC3\xA9z"), (std::vector<size_t>{0, 1, 3, 4}));
}

}  // namespace
