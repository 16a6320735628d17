/*
 * Checks the finished package and the builtin assets that ship with the game, not content built on
 * the bench. Fonts are compared with the catalogue in packs.xml, sounds are decoded to frames and
 * measured, and music is read through to its end and rewound. The loudness helpers work on 44.1
 * kHz stereo frames: peaks and the plain mean are amplitudes, while loudnessOf and rmsOf give dB,
 * where 0 is a constant full level on both channels.
 */
#include "builtin/BuiltinAssets.h"
#include "pack/FontRecords.h"
#include "pack/PackTest.h"
#include "pack/text/Catalogues.h"
#include "platform/audio/Recording.h"
#include "platform/audio/Sound.h"
#include "platform/files/ImageCodec.h"
#include "platform/library/AssetLibrary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <regex>

// What holds for the game's own package, whoever drew it.
namespace quarrow {
namespace {

using ShippedContentTest = PackTest;

// The peak covers both channels, but the mean is the RMS of the left one alone. Each square is
// divided by the frame count as it is added, so no frames at all give 0 for both rather than a
// division by zero.
struct Loudness {
    explicit Loudness(std::span<const StereoFrame> frames) {
        for (const StereoFrame& frame : frames) {
            peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
            mean += frame.left * frame.left / static_cast<double>(frames.size());
        }
        mean = std::sqrt(mean);
    }

    float peak = 0;
    double mean = 0;
};

// Turns the length in milliseconds into frames at 44.1 per millisecond, so a sound of 1000 ms asks
// for about 44100 from the first frame on.
std::vector<StereoFrame> framesOf(const Ref<Sound>& sound) {
    return sound->extract(0, static_cast<std::size_t>(sound->lengthMs() * 44.1));
}

/// How loud a sound is heard, in dB: the RMS of its loudest 50 ms, both channels together.
double loudnessOf(std::span<const StereoFrame> frames) {
    constexpr std::size_t WINDOW = 44100 / 20;
    double loudest = 0;
    // Windows of 2205 frames start every 1102 frames, so a short burst that straddles the end of
    // one window lies well inside the next.
    for (std::size_t start = 0; start < frames.size(); start += WINDOW / 2) {
        double sum = 0;
        const auto window = frames.subspan(start, std::min(WINDOW, frames.size() - start));
        for (const StereoFrame& frame : window) {
            sum += (frame.left * frame.left + frame.right * frame.right) / 2;
        }
        // Divides by the full window even where fewer frames are left, as if silence followed. A
        // click of 441 frames at a constant 0.5 sums to 110.25, which gives 0.05 or -13 dB; over
        // its own length it would count as -6 dB and seem as loud as a lasting tone.
        loudest = std::max(loudest, sum / static_cast<double>(WINDOW));
    }
    return 10 * std::log10(loudest);
}

// Averages over the whole span, where loudnessOf looks for the loudest moment: right for music,
// which should keep its level throughout. Needs at least one frame.
double rmsOf(std::span<const StereoFrame> frames) {
    double sum = 0;
    for (const StereoFrame& frame : frames) {
        sum += (frame.left * frame.left + frame.right * frame.right) / 2;
    }
    return 10 * std::log10(sum / static_cast<double>(frames.size()));
}

std::map<std::string, double> effectLoudness() {
    const ByteView file = builtinAsset("assets.qlib");
    const auto library = make<AssetLibrary>(Bytes(file.begin(), file.end()));
    // The JSON list of the library begins at byte 12, and the four bytes before it hold its length
    // in little-endian order. Reading the names from there measures new sounds without a change
    // here.
    const auto length = ByteReader(file.subspan(8), std::endian::little).read<std::uint32_t>();
    const auto sounds = nlohmann::json::parse(file.subspan(12, length)).at("sounds");
    std::map<std::string, double> loudness;
    for (const auto& entry : sounds.items()) {
        loudness[entry.key()] = loudnessOf(framesOf(library->createSound(entry.key())));
    }
    return loudness;
}

TEST_F(ShippedContentTest, EveryFontOfTheCatalogueHasItsRecordAndItsCharacters) {
    const auto fonts = readStoredFonts(builtinAsset("fonts.bin"));
    const ByteView text = builtinAsset("packs.xml");
    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_buffer(text.data(), text.size()));

    std::size_t listed = 0;
    for (const auto& entry : catalogue.select_nodes("/ressources/pack/font")) {
        // Records are keyed by atlas, font and size: atlas "a" with font "b" in sizes "12,14"
        // needs a_b_12 and a_b_14 and counts as two. A font without sizes has one record, whose
        // key ends with the font's name.
        const std::string id = entry.parent().child("atlas").attribute("name").value();
        const std::string key = id + "_" + entry.node().attribute("name").value();
        const auto sizes = pack::split(entry.node().attribute("size").value(), ",");
        listed += std::max<std::size_t>(1, sizes.size());
        EXPECT_TRUE(!sizes.empty() || fonts.contains(key)) << key;
        for (const std::string& size : sizes) {
            EXPECT_TRUE(fonts.contains(fmt::format("{}_{}", key, size))) << key << size;
        }
    }
    // The loop above finds listed fonts that have no record; the equal count finds records that
    // the catalogue doesn't list.
    EXPECT_EQ(listed, fonts.size());

    for (const auto& [key, font] : fonts) {
        // A font without an 'a' is taken for one that only writes numbers, and is asked for the
        // digits alone.
        const bool forClues = !font.glyphs.contains('a');
        for (const char32_t character :
             std::u32string_view(forClues ? U"0123456789" : U"09az!?¿¡%’ àâãäçéèêëíïñóôõöùúüßœ«»„“”‚‘…–")) {
            EXPECT_TRUE(font.glyphs.contains(character)) << key << " lacks " << std::uint32_t{character};
        }
    }
}

TEST_F(ShippedContentTest, TheRowThatTheGameAddsAboveOneGlyphIsClear) {
    const Rect region =
        readStoredFonts(builtinAsset("fonts.bin")).at("font_commons_lite_bdcs_wk_20").glyphs.at('e').region;
    const Pixels atlas = decodeImage(shipped("ressources/font_commons_lite.atf"));
    for (double x = region.x; x < region.x + region.width; ++x) {
        // Looks at the alpha byte, the last of a pixel's four, in the row just above the glyph. In
        // an atlas 256 wide, a glyph at x 5 and y 10 starts with byte 4 * (9 * 256 + 5) + 3 =
        // 9239.
        EXPECT_EQ(atlas.rgba[static_cast<std::size_t>(4 * ((region.y - 1) * atlas.width + x) + 3)], 0);
    }
}

TEST_F(ShippedContentTest, LibrariesLoadAndTheirSoundsAreAudibleWithoutClipping) {
    for (const char* locale : pack::LOCALES) {
        EXPECT_NO_THROW(
            make<AssetLibrary>(shipped(fmt::format("localized_classic_images/{}/localized_assets.qlib", locale))));
    }

    const ByteView file = builtinAsset("assets.qlib");
    const auto library = make<AssetLibrary>(Bytes(file.begin(), file.end()));
    const auto length = ByteReader(file.subspan(8), std::endian::little).read<std::uint32_t>();
    const auto sounds = nlohmann::json::parse(file.subspan(12, length)).at("sounds");
    // Stops here if the list was misread or is empty, since the loop below would then pass without
    // checking a sound.
    ASSERT_TRUE(sounds.contains("Sounds.ButtonPressed"));
    for (const auto& entry : sounds.items()) {
        const auto frames = framesOf(library->createSound(entry.key()));
        EXPECT_THAT(Loudness(frames).peak, testing::AllOf(testing::Gt(0.05), testing::Lt(0.95))) << entry.key();
        // Effects stay under five seconds, which is 220500 frames.
        EXPECT_LT(frames.size(), 44100U * 5) << entry.key();
    }
}

TEST_F(ShippedContentTest, MusicIsLoudFromEndToEnd) {
    for (const std::string track : {"music_01", "music_02"}) {
        const auto frames = framesOf(Sound::fromMp3(track, shipped("ressources/music/" + track + ".mp3")));
        const Loudness whole(frames);
        EXPECT_GT(whole.mean, 0.15) << track;
        EXPECT_LT(whole.peak, 1) << track;
        // 500 frames are about 11 ms, so even a short silence left by an encoder at either end is
        // noticed. The peak is used because a mere trace of sound is enough here.
        EXPECT_GT(Loudness(std::span(frames).first(500)).peak, 0.01) << track << " starts with a gap";
        EXPECT_GT(Loudness(std::span(frames).last(500)).peak, 0.01) << track << " ends with a gap";
    }
}

// A player hears one family of sounds at one level, and a tap below a trap, a trap below a fanfare.
TEST_F(ShippedContentTest, SoundsAreLevelWithTheirFamilyAndRiseWithTheirWeight) {
    const auto loudness = effectLoudness();
    // Gives the midpoint of a family's levels after checking that they lie within 1.5 dB: -20 and
    // -19 pass and give -19.5. The pattern must match the whole name, and at least two sounds, as
    // one alone would have nothing to be level with.
    const auto spread = [&](const std::string& pattern) {
        std::vector<double> levels;
        for (const auto& [name, level] : loudness) {
            if (std::regex_match(name, std::regex(pattern))) {
                levels.push_back(level);
            }
        }
        EXPECT_GT(levels.size(), 1U) << pattern;
        const auto [low, high] = std::ranges::minmax(levels);
        EXPECT_LT(high - low, 1.5) << pattern << " from " << low << " to " << high << " dB";
        return (low + high) / 2;
    };
    const double taps = spread("Sounds\\.(Button.*|PinPressed|CardSwitch|Flag|Dig|ActiveTool|CrossTool)");
    const double lines = spread("Sounds\\.LineCompleted.");
    const double cheers = spread("Sounds\\.grid_fue_.*");
    const double stumbles = spread("Sounds\\..*\\.trap1");
    const double falls = spread("Sounds\\..*\\.trap2");
    const double stars = spread("sound\\.GridStar.Won");
    const double fanfares = spread("sound\\.(Congratz|TreasureWon)");
    // The midpoints are compared with a margin in dB, so lines must be more than 3 dB above taps,
    // and stars, being 2 dB above lines, more than 5.
    EXPECT_LT(taps + 3, lines);
    EXPECT_LT(taps + 3, stumbles);
    EXPECT_LT(stumbles + 1, falls);
    EXPECT_LT(lines + 2, stars);
    EXPECT_NEAR(stars, fanfares, 1.5);
    EXPECT_NEAR(cheers, lines, 1.5);
    // Also covers the sounds that belong to none of the families above.
    for (const auto& [name, level] : loudness) {
        EXPECT_THAT(level, testing::AllOf(testing::Gt(-30), testing::Lt(-12))) << name;
    }
}

// The game loops a track by going back to its first frame, so the last frame must lead into the first as any two
// neighbours do, and the track must be exactly as long as its bars.
TEST_F(ShippedContentTest, MusicIsLevelAndLoopsWithoutASeam) {
    std::vector<double> levels;
    for (const auto& [track, seconds] : {std::pair("music_01", 80.0), std::pair("music_02", 64.0)}) {
        const Recording recording = Recording::fromMp3(shipped("ressources/music/" + std::string(track) + ".mp3"));
        // The 80 seconds of the first track make exactly 3528000 frames; a single frame of encoder
        // padding fails this.
        ASSERT_EQ(recording.frameCount(), static_cast<std::size_t>(seconds * 44100)) << track;
        const auto reader = recording.open();
        // Leaves room for 1000 frames more than the recording claims, so that a reader which runs
        // on past the end is caught by the count below.
        std::vector<StereoFrame> frames(recording.frameCount() + 1000);
        frames.resize(reader->read(frames));
        ASSERT_EQ(frames.size(), recording.frameCount());
        std::vector<StereoFrame> again(1000);
        // Rewinds a reader that has already reached the end, as looping does. The frames must be
        // equal bit for bit, not merely close.
        reader->seek(0);
        again.resize(reader->read(again));
        ASSERT_EQ(again, std::vector(frames.begin(), frames.begin() + 1000))
            << track << " starts elsewhere the second time";

        std::vector<float> steps;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            steps.push_back(std::abs(frames[i].left - frames[i - 1].left));
        }
        std::ranges::sort(steps);
        // The jump from the last frame to the first, in the worse channel, must be smaller than
        // the largest thousandth of the steps within the track. For 3528000 frames that is the
        // sorted step 3524471, with 3527 above it, so a few sharp attacks in the music don't
        // loosen the limit.
        const float seam = std::max(std::abs(frames.front().left - frames.back().left),
                                    std::abs(frames.front().right - frames.back().right));
        EXPECT_LT(seam, steps[steps.size() * 999 / 1000]) << track << " clicks where it goes round";
        levels.push_back(rmsOf(frames));
    }
    EXPECT_NEAR(levels[0], levels[1], 1) << "the two tracks differ in loudness";
}

TEST(BuiltinAssetsTest, FindsFilesByTheirWholeName) {
    const Pixels splash = decodeImage(builtinAsset("splash.png"));
    EXPECT_EQ(std::pair(splash.width, splash.height), std::pair(1024, 768));
    // A name without its extension finds nothing, and the answer is an empty view rather than an
    // exception.
    EXPECT_TRUE(builtinAsset("splash").empty());
    EXPECT_THAT(builtinAssetNames(),
                testing::IsSupersetOf({"fonts/LondrinaSolid.ttf", "space/cursor_mark.png", "tuto.xml"}));
}

}
}
