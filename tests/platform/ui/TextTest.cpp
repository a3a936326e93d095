/*
 * Checks the path from UTF-8 bytes to drawn glyphs: decoding, glyph lookup, measuring, wrapping,
 * alignment and the atlas that holds the bitmaps. Expected sizes are worked out from the font's
 * own units instead of being copied from a run, so the tests need the DejaVu fonts at the paths
 * below. The last tests cover an atlas that runs full, fonts that cannot be loaded and the Text
 * component in a scene.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Log.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Utf8.h"
#include "tests/platform/ui/UiHarness.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

const std::filesystem::path kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Ten visible characters and one space; the wrapping and alignment tests below count on both
// facts.
const std::string kHello = "Привет, мир";

// From DejaVu Sans's own tables (2048 units per em): the eleven advance widths of "Привет, мир"
// add up to 13309 units, and ascent 1901 with descent -483 make a line of 2384 units.
constexpr float kHelloAt20 = 13309.0f * 20.0f / 2048.0f;
// The two come to about 129.97 pixels of width and 23.28 of line height.
constexpr float kLineAt20 = 2384.0f * 20.0f / 2048.0f;

// Each test gets a fresh fixture, so glyphs made by one never show up in another's atlas. The log
// must stay declared before the fonts, because they take it while being constructed.
class Texts : public ::testing::Test {
protected:
    Log log;
    FontLibrary fonts{{kRegular, kBold}, log};
};

TEST_F(Texts, FindAGlyphForEveryLatinAndCyrillicLetter) {
    const Font* font = fonts.font(false);
    ASSERT_NE(font, nullptr);
    for (char32_t cp : decodeUtf8(kHello + "Hello, world ЁёЙйЖж")) {
        EXPECT_NE(font->glyphIndex(cp), 0) << "U+" << std::hex << static_cast<int>(cp);
    }
    // Index 0 is the TrueType glyph for missing characters, so it stands for "not found" here and
    // in the loop above.
    EXPECT_EQ(font->glyphIndex(U'中'), 0) << "no Chinese in this font";
}

TEST_F(Texts, MeasureACyrillicStringWithTheFontsMetrics) {
    const Vec2 size = fonts.measure(kHello, 20.0f, false);
    // Kerning may move a pair by a pixel or so; nothing else may differ.
    EXPECT_NEAR(size.x, kHelloAt20, 1.5f);
    // Kerning moves letters only sideways, so the height is held to a much tighter tolerance than
    // the width.
    EXPECT_NEAR(size.y, kLineAt20, 1e-3f);
    const Vec2 twice = fonts.measure(kHello, 40.0f, false);
    EXPECT_NEAR(twice.x, 2.0f * size.x, 1.0f);
    EXPECT_GT(fonts.measure(kHello, 20.0f, true).x, size.x) << "bold letters are wider";
    // Cutting the string before the space must not change the total, apart from kerning across the
    // cut.
    EXPECT_NEAR(fonts.measure("Привет,", 20.0f, false).x + fonts.measure(" мир", 20.0f, false).x,
                size.x, 1.5f);
}

TEST_F(Texts, WrapAtSpacesAndInsideWordsTooLongForTheBox) {
    struct Case {
        std::string text;
        float width;
        int lines;
    };
    // At 20 pixels the greeting is about 130 wide: it fits in 200 but breaks at its space in 100.
    // The single long word has no space, so it has to be split between letters. In the last case
    // the empty line between two line breaks counts too, giving 4.
    const std::vector<Case> cases = {
        {kHello, 0.0f, 1},
        {kHello, 200.0f, 1},
        {kHello, 100.0f, 2},
        {"один два три", 60.0f, 3},
        {"Достопримечательность", 60.0f, 5},
        {"a\nb\n\nc", 0.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.width));
        TextStyle style;
        style.pixelSize = 20.0f;
        // A width of 0 stands for no wrapping at all, not for a box without room.
        style.wrap = c.width > 0.0f;
        const LaidOutText laid =
            layOutText(*fonts.font(false), c.text, style, {c.width, 100.0f}, nullptr, 0);
        EXPECT_EQ(laid.lines, c.lines);
        // Height depends on the number of lines alone, empty ones included: 4 lines make 93.125.
        EXPECT_NEAR(laid.size.y, kLineAt20 * c.lines, 1e-3f);
        if (c.width > 0.0f) {
            EXPECT_LE(laid.size.x, c.width + 0.01f);
        }
    }
    // The wrapped width is that of the widest line. It equals the first word with its comma, so
    // the space at the break adds nothing.
    const Vec2 wrapped = fonts.measure(kHello, 20.0f, false, 100.0f);
    EXPECT_NEAR(wrapped.x, fonts.measure("Привет,", 20.0f, false).x, 0.01f)
        << "the longer line is the first";
}

TEST_F(Texts, DecodeUtf8AndReplaceBrokenSequences) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // A broken sequence yields one replacement character however many bytes it spans: the four
    // bytes F4 90 80 80 would encode 0x110000, one past the limit, and give a single U+FFFD. The
    // last case has the same length but is valid.
    const std::vector<Case> cases = {
        {"Мир", U"Мир"},
        {"a\xD0", U"a\uFFFD"},           // cut short
        {"\x80z", U"\uFFFDz"},           // stray continuation
        {"\xC0\xAF", U"\uFFFD"},         // overlong slash
        {"\xED\xA0\x80!", U"\uFFFD!"},   // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
    }
}

TEST_F(Texts, AlignTheirLinesInTheBox) {
    struct Case {
        TextAlignment alignment;
        float left, bottom; // where the glyphs' bounds should start, roughly
    };
    const Vec2 box{300.0f, 100.0f};
    const float w = kHelloAt20;
    // The box's y axis points up, so a top line starts at 100 - 23.28 = 76.72 and a centred one at
    // 38.36, with its left edge at about 85.
    const std::vector<Case> cases = {
        {TextAlignment::TopLeft, 0.0f, 100.0f - kLineAt20},
        {TextAlignment::Center, (300.0f - w) / 2.0f, (100.0f - kLineAt20) / 2.0f},
        {TextAlignment::BottomRight, 300.0f - w, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.alignment)));
        TextStyle style;
        style.pixelSize = 20.0f;
        style.alignment = c.alignment;
        const LaidOutText laid = fonts.layOut(kHello, style, box, false);
        ASSERT_EQ(laid.quads.size(), 10u) << "one per letter and the comma; the space has none";
        float minX = 1e9f;
        float minY = 1e9f;
        for (const GlyphQuad& q : laid.quads) {
            minX = std::min(minX, q.min.x);
            minY = std::min(minY, q.min.y);
        }
        // Side bearings and the descender keep the ink about the line's box, give or take the
        // pixel a bitmap's edge is rounded to.
        EXPECT_NEAR(minX, c.left, 3.0f);
        // The descent is 483 * 20 / 2048, about 4.7 pixels, so even letters standing on the
        // baseline begin less than 6 above the line's bottom.
        EXPECT_GE(minY, c.bottom - 1.0f);
        EXPECT_LT(minY, c.bottom + 6.0f);
    }
}

TEST_F(Texts, PutTheirGlyphsIntoTheAtlasAsCoverage) {
    TextStyle style;
    style.pixelSize = 32.0f;
    const LaidOutText laid = fonts.layOut("Ж", style, {100.0f, 100.0f}, false);
    ASSERT_EQ(laid.quads.size(), 1u);
    const Image& atlas = *fonts.atlas().texture().image();
    const GlyphQuad& q = laid.quads[0];
    int covered = 0;
    // Texture coordinates become pixel columns and rows. The upper edge has the smaller v,
    // matching image rows that run downwards, so y0 comes from the upper right corner.
    const int x0 = static_cast<int>(q.uvLowerLeft.x * atlas.width);
    const int x1 = static_cast<int>(q.uvUpperRight.x * atlas.width);
    const int y0 = static_cast<int>(q.uvUpperRight.y * atlas.height);
    const int y1 = static_cast<int>(q.uvLowerLeft.y * atlas.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            covered += atlas.at(x, y)[3] > 128 ? 1 : 0;
            // Colour stays at full white even where nothing is inked; the shape is in the alpha
            // alone.
            EXPECT_EQ(atlas.at(x, y)[0], 255);
        }
    }
    EXPECT_GT(covered, (x1 - x0) * (y1 - y0) / 5) << "a Ж inks a good part of its box";
    // Laying out the same letter three more times at the same size must reuse the glyph already in
    // the atlas.
    const std::size_t glyphs = fonts.atlas().glyphCount();
    fonts.layOut("ЖЖЖ", style, {100.0f, 100.0f}, false);
    EXPECT_EQ(fonts.atlas().glyphCount(), glyphs) << "glyphs are made once";
}

TEST(GlyphAtlases, StartOverWhenFullAndSayTheyDid) {
    Log log;
    FontLibrary fonts({kRegular, kBold}, log);
    GlyphAtlas small(64);
    const Font& font = *fonts.font(false);
    const std::uint64_t before = small.generation();
    // The range holds 64 letters, far more than this small atlas has room for at 24 pixels, so it
    // has to start over on the way.
    for (char32_t cp = U'А'; cp <= U'я'; ++cp) {
        // The reference is used only until the next call, which may start the atlas over and drop
        // earlier glyphs.
        const AtlasGlyph& g = small.glyph(font, 0, font.glyphIndex(cp), 24);
        EXPECT_LE(g.uvUpperRight.x, 1.0f);
        EXPECT_GE(g.uvLowerLeft.y, g.uvUpperRight.y);
    }
    EXPECT_GT(small.generation(), before);
    // A count below 64 shows that the restart really dropped glyphs.
    EXPECT_LT(small.glyphCount(), 64u);
}

TEST(FontLibraries, ReportFontsThatCannotBeReadAndDrawNothing) {
    const std::filesystem::path notAFont =
        std::filesystem::temp_directory_path() / "ah_not_a_font.ttf";
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // FontLibrary opens it.
    std::ofstream(notAFont) << "this is plain text, not a font";
    struct Case {
        std::filesystem::path path;
        std::string says;
    };
    const std::string prefix = "interface font not loaded, texts will not be drawn: ";
    for (const Case& c :
         {Case{"/no/such/font.ttf",
               prefix + "cannot open font file /no/such/font.ttf: No such file or directory"},
          Case{"/tmp", prefix + "cannot open font file /tmp: is a folder"},
          Case{notAFont, prefix + notAFont.string() + " is not a TrueType font"}}) {
        Log log;
        log.setEcho(false);
        FontLibrary fonts({c.path, c.path}, log);
        // Without a font, measuring and layout must still work and give a zero size and no quads,
        // so callers need no check of their own.
        EXPECT_EQ(fonts.font(false), nullptr);
        EXPECT_TRUE(log.contains(c.says));
        EXPECT_EQ(fonts.measure(kHello, 20.0f, false), Vec2(0.0f));
        EXPECT_TRUE(fonts.layOut(kHello, {}, {100.0f, 100.0f}, false).quads.empty());
    }
    std::filesystem::remove(notAFont);
}

TEST(TextWidgets, MeasureThemselvesAtTheirFontSize) {
    UiHarness ui;
    ui.load(canvasScene(
        widget("Label", {0, 0, 100, 50},
               R"({ "type": "Text", "text": "Привет, мир", "fontSize": 20, "wrap": true })")));
    const Text& label = *ui.object("Canvas/Label").getComponent<Text>();
    // The scene does not set this, so it is the default: a label does not catch touches.
    EXPECT_FALSE(label.raycastTarget());
    const Vec2 size = label.preferredSize();
    // The text is about 130 wide against a rectangle of 100, hence two lines, 46.56 high.
    EXPECT_NEAR(size.y, 2.0f * kLineAt20, 1e-3f) << "wrapped at the 100 units of its rectangle";
}

} // namespace
} // namespace ah::test
