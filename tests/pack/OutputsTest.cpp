/*
 * Builds small sources and loads the results with the platform's own classes, so that the writer
 * and the reader of each format are tested together. Pictures, fonts and symbols are placed on a
 * scene and judged by the pixels of a screenshot, and sounds by their decoded samples. Since a
 * screenshot shows whatever is on the stage at that moment, the order of placing, clearing and
 * capturing matters.
 */
#include "pack/FontRecords.h"
#include "pack/PackTest.h"
#include "platform/audio/Sound.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/files/ImageCodec.h"
#include "platform/library/AssetLibrary.h"
#include "platform/library/Clip.h"
#include "platform/locale/Catalogue.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "support/Screenshot.h"

// Each kind of output, loaded and drawn by the platform.
namespace quarrow {
namespace {

using testing::HasSubstr;

std::string textOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

class OutputsTest : public PackTest {
protected:
    static Ref<Texture> textureOf(const Bytes& file) { return Texture::fromPixels(decodeImage(file)); }
};

TEST_F(OutputsTest, TrimmedTexturesKeepTheirPlaceAndStretchedOnesTheirEdges) {
    // A texture listed under "p inside" goes into both packs, so one drawing is tested in the
    // packaged atlas and in the built-in one.
    source("a", R"(<pack name="inside" builtin="yes"/><pack name="p inside">
        <texture name="dot" size="40x30"><rect x="10" y="5" width="8" height="6" fill="#F80"/></texture></pack>)");
    source("b", R"(<pack name="p inside">
        <texture name="Dot" size="2x2"><rect width="2" height="2" fill="#00F" opacity="0.5"/></texture></pack>)");
    build();

    for (const auto& [picture, list] : {std::pair(packaged("ressources/p.atf"), packaged("ressources/p.xml")),
                                        std::pair(builtin("inside.png"), builtin("inside.xml"))}) {
        const auto atlas = make<TextureAtlas>(textureOf(picture), textOf(list));
        // The 8 x 6 rectangle is stored with a pixel of margin on each side, hence 10 x 8. The
        // frame offset is the place of that margin, negated: 10 - 1 = 9 and 5 - 1 = 4.
        EXPECT_THAT(textOf(list), HasSubstr(R"(width="10" height="8" frameX="-9" frameY="-4" frameWidth="40")"));
        scene().removeChildren();
        place<Image>(scene(), {100, 100}, atlas->find("dot"));
        // Taken before the second image is placed, as the drawn area covers both.
        EXPECT_EQ(Screenshot().drawnArea(), (Rect{110, 105, 8, 6}));

        // Its name differs from "dot" in case alone, so the lookup must tell the two apart. At
        // twenty times its size it covers 200 to 239, and the corners must keep the full
        // half-strength blue instead of fading into the margin.
        place<Image>(scene(), {200, 200}, atlas->find("Dot"))->setScale(20);
        const Screenshot shot;
        EXPECT_THAT(shot.at(112, 107), IsColor(0xFF8800));
        EXPECT_THAT(shot.at(200, 200), IsColor(0x000080));
        EXPECT_THAT(shot.at(239, 239), IsColor(0x000080));
    }
    EXPECT_THAT(textOf(builtin("packs.xml")), testing::Not(HasSubstr("inside")));
}

TEST_F(OutputsTest, GlyphsLieInTheirPacksAtlas) {
    // The large red texture shares the atlas, so a glyph region that is read wrongly could show
    // red instead of green.
    source("a", R"(<face name="caps" font="cartoon" fill="#0F0"/><face name="plain_20" font="text" unsized="yes"/>
        <pack name="p"><texture name="big" size="600x600"><rect width="600" height="600" fill="#F00"/></texture>
                       <font name="caps" size="14 40"/><font name="plain_20" size="20"/></pack>)");
    build();
    EXPECT_THAT(textOf(builtin("packs.xml")), testing::AllOf(HasSubstr(R"(<font name="caps" size="14,40"/>)"),
                                                             HasSubstr(R"(<font name="plain_20"/>)")));

    const auto fonts = readStoredFonts(builtin("fonts.bin"));
    // A stored font is named by pack, face and size, but an unsized face gets no size added: the
    // 20 here belongs to the face's own name.
    EXPECT_EQ(fonts.at("p_plain_20").face, "plain_20");
    const StoredFont& stored = fonts.at("p_caps_40");
    // The cartoon face draws small letters as capitals, so "e" and "E" take up the same area.
    EXPECT_EQ(stored.glyphs.at('e').region.size(), stored.glyphs.at('E').region.size());

    const auto atlas = textureOf(packaged("ressources/p.atf"));
    const auto font = make<BitmapFont>(stored.face, stored.size, stored.lineHeight);
    // The font is rebuilt from the stored records and the packaged atlas, which shows that the
    // regions in one file match the pixels in the other.
    for (const auto& [code, glyph] : stored.glyphs) {
        font->addChar(code, {atlas->region(glyph.region), glyph.offset.x, glyph.offset.y, double(glyph.advance)});
    }
    place<BitmapText>(scene(), {}, font, "i", BitmapTextStyle{.box = {100, 100}});

    const Screenshot shot;
    const Rect ink = shot.drawnArea();
    EXPECT_THAT(shot.at(50, 50), IsColor(0x00FF00));
    EXPECT_NEAR(ink.y + ink.height / 2, 50, 1.5) << "capitals sit in the middle of the line";
    EXPECT_NEAR(ink.height, 28, 3);
}

TEST_F(OutputsTest, LoosePicturesAreLosslessJpegXr) {
    // The picture is one pixel larger than 32 x 16, so the pixels checked at column 32 and row 16
    // lie in the blocks that JPEG XR has to pad.
    source("a", R"(<picture file="classic/a.jxr" size="33x17"><rect width="10" height="17" fill="#123456"/>
                     <rect x="20" width="13" height="17" fill="#F00" opacity="0.5"/></picture>)");
    build();
    place<Image>(classic(), {}, textureOf(packaged("classic/a.jxr")));
    const Screenshot shot;
    // Compared exactly, since a lossless file must give back the very colour that was drawn.
    EXPECT_EQ(shot.at(9, 16), 0x123456U);
    EXPECT_EQ(shot.at(15, 8), 0U);
    EXPECT_THAT(shot.at(32, 0), IsColor(0x800000));
    // A separate decoder has to accept the file too, not just the platform's own.
    EXPECT_NO_THROW(bench.run({"JxrDecApp", "-i", "package/classic/a.jxr", "-o", "a.tif", "-a", "2"}));
}

TEST_F(OutputsTest, SymbolsHaveTheirChildrenFramesAndKeys) {
    source("a", R"(<library>
        <picture name="red" size="10x10"><rect width="10" height="10" fill="#F00"/></picture>
        <symbol name="S" length="11" labels="end:11">
          <image size="20x20" origin="center" y="50"><rect x="-10" y="-10" width="20" height="20" fill="#0F0"/>
            <key frame="1" x="10"/><key frame="11" x="110"/></image>
          <clip name="late" frames="11" x="200"><image picture="red" width="40" height="40"/></clip>
        </symbol></library>)");
    build();
    const auto clip = classic().addChild(make<AssetLibrary>(builtin("assets.qlib"))->createClip("S"));
    // Frame 6 lies halfway between the keys at frames 1 and 11, so x is 60, and the centred 20 x
    // 20 image starts at 50. The red clip exists on frame 11 alone, or it would widen the drawn
    // area.
    clip->gotoAndStop(6);
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{50, 40, 20, 20}));
    clip->gotoAndStop("end");
    EXPECT_THAT(Screenshot().at(235, 35), IsColor(0xFF0000));
}

TEST_F(OutputsTest, EachLanguageGetsItsWordsOrElseEnglish) {
    translate("fr_FR", "Go", "C’est parti");
    translate("de_DE", "-%1%", "-%1\u00a0%");
    source("a", R"(<library name="localized"><symbol name="S"><text name="_label" tr="Go"/>
          <with off="40"><text name="_off" tr="-%1%" arg="{off / 2}"/></with></symbol>
        <picture name="word" size="200x40" origin="center"><label tr="Go" size="24"/></picture></library>)");
    build();
    const auto wordsIn = [&](const std::string& locale) {
        const auto library =
            make<AssetLibrary>(packaged("localized_classic_images/" + locale + "/localized_assets.qlib"));
        const std::string prefix = locale.substr(0, 2) + ".";
        // The clip is created but not added to the stage, so the measured width is that of the
        // picture's drawn label alone.
        classic().removeChildren();
        classic().addChild(library->createImage(prefix + "word"));
        const auto clip = library->createClip(prefix + "S");
        return std::tuple(clip->child<TextField>("_label")->text(), Screenshot().drawnArea().width,
                          clip->child<TextField>("_off")->text());
    };
    const auto english = wordsIn("en_US"), french = wordsIn("fr_FR"), german = wordsIn("de_DE");
    EXPECT_EQ(std::get<0>(english), "Go");
    EXPECT_EQ(std::get<0>(french), "C’est parti");
    // The words inside the picture are pixels, so their width stands in for reading them: the
    // longer French text shows that the label was drawn in translation.
    EXPECT_GT(std::get<1>(french), 3 * std::get<1>(english));
    EXPECT_EQ(std::get<2>(english), "-20%") << "the argument stands in for %1, worked out";
    EXPECT_EQ(std::get<2>(german), "-20\u00a0%");
    // No Dutch text was given, so the words and even the drawn width must equal the English ones.
    EXPECT_EQ(wordsIn("nl_NL"), english);
    EXPECT_EQ(Catalogue::parse(packaged("locales/fr_FR/LC_MESSAGES/classic.mo")).translate("Go"), "C’est parti");
}

// A quiet pluck and a tone come out equally loud, and the tone's peaks are rounded off below its ceiling.
TEST_F(OutputsTest, SoundsComeToTheirLoudnessUnderTheirCeiling) {
    source("a", R"(<library>
        <sound name="Pluck" loudness="-14"><synth>0.3 sine 440 fade 0 0.3 0.29 gain -30</synth></sound>
        <sound name="Tone" loudness="-14" level="-12"><synth>0.3 sine 440</synth></sound>
    </library>)");
    build();
    const auto library = make<AssetLibrary>(builtin("assets.qlib"));
    // A level of -12 dB is an amplitude of about 0.251. A clean sine with that peak reaches just
    // -15 dB, so the tone can come to -14 only with its peaks flattened. The pluck starts 30 dB
    // down and has to be raised.
    for (const auto& [name, ceiling] : {std::pair("Pluck", 1.0F), std::pair("Tone", 0.26F)}) {
        const auto sound = library->createSound(name);
        const auto frames = sound->extract(0, 100'000);
        double loudest = 0;
        float peak = 0;
        // Windows of 2205 frames last 50 ms at 44,100 frames a second and overlap by half. The
        // loudest one counts, so the pluck's fading end does not pull its figure down.
        for (std::size_t start = 0; start + 2205 <= frames.size(); start += 1102) {
            double sum = 0;
            for (const StereoFrame& frame : std::span(frames).subspan(start, 2205)) {
                sum += (frame.left * frame.left + frame.right * frame.right) / 2;
            }
            loudest = std::max(loudest, sum / 2205);
        }
        for (const StereoFrame& frame : frames) {
            peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
        }
        // The sum holds squared samples, hence a factor of 10 and not 20.
        EXPECT_NEAR(10 * std::log10(loudest), -14, 1) << name;
        EXPECT_LT(peak, ceiling) << name;
    }
}

TEST_F(OutputsTest, ALoopIsExactlyItsLengthAndRingsOnIntoItsStart) {
    // The tone starts at 0.8 s and lasts 0.4 s, so its last 0.2 s passes the end of the one-second
    // loop and must be mixed into the first 8820 frames.
    source("a", R"(<sound file="loop.mp3" loop="1" level="-6"><synth at="0.8">0.4 sine 440</synth></sound>)");
    build();
    const auto frames = Sound::fromMp3("loop", packaged("loop.mp3"))->extract(0, 100'000);
    // MP3 works in blocks of 1152 samples, which do not divide 44,100, so the padding has to be
    // cut off exactly or the loop would have a gap.
    ASSERT_EQ(frames.size(), 44100U);
    const auto peakFrom = [&](std::size_t first) {
        return std::ranges::max(std::span(frames).subspan(first, 1000), {}, &StereoFrame::left).left;
    };
    // A level of -6 dB is an amplitude of about 0.5, expected both in the wrapped tail and near
    // the end, with silence between them.
    EXPECT_NEAR(peakFrom(2000), 0.5, 0.03);
    EXPECT_NEAR(peakFrom(20000), 0, 0.01);
    EXPECT_NEAR(peakFrom(43000), 0.5, 0.03);
}

}
}
