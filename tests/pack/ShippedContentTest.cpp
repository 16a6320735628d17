#include "builtin/BuiltinAssets.h"
#include "pack/FontRecords.h"
#include "pack/PackTest.h"
#include "pack/text/Catalogues.h"
#include "platform/audio/Sound.h"
#include "platform/files/ImageCodec.h"
#include "platform/library/AssetLibrary.h"

#include <pugixml.hpp>

// What holds for the game's own package, whoever drew it.
namespace quarrow {
namespace {

using ShippedContentTest = PackTest;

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

std::vector<StereoFrame> framesOf(const Ref<Sound>& sound) {
    return sound->extract(0, static_cast<std::size_t>(sound->lengthMs() * 44.1));
}

TEST_F(ShippedContentTest, EveryFontOfTheCatalogueHasItsRecordAndItsCharacters) {
    const auto fonts = readStoredFonts(builtinAsset("fonts.bin"));
    const ByteView text = builtinAsset("packs.xml");
    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_buffer(text.data(), text.size()));

    std::size_t listed = 0;
    for (const auto& entry : catalogue.select_nodes("/ressources/pack/font")) {
        const std::string id = entry.parent().child("atlas").attribute("name").value();
        const std::string key = id + "_" + entry.node().attribute("name").value();
        const auto sizes = pack::split(entry.node().attribute("size").value(), ",");
        listed += std::max<std::size_t>(1, sizes.size());
        EXPECT_TRUE(!sizes.empty() || fonts.contains(key)) << key;
        for (const std::string& size : sizes)
            EXPECT_TRUE(fonts.contains(key + "_" + size)) << key << size;
    }
    EXPECT_EQ(listed, fonts.size());

    for (const auto& [key, font] : fonts) {
        const bool forClues = !font.glyphs.contains('a');
        for (const char32_t character :
             std::u32string_view(forClues ? U"0123456789" : U"09az!?¿¡%’ àâãäçéèêëíïñóôõöùúüßœ«»„“”‚‘…–"))
            EXPECT_TRUE(font.glyphs.contains(character)) << key << " lacks " << std::uint32_t{character};
    }
}

TEST_F(ShippedContentTest, TheRowThatTheGameAddsAboveOneGlyphIsClear) {
    const Rect region =
        readStoredFonts(builtinAsset("fonts.bin")).at("font_commons_lite_bdcs_wk_20").glyphs.at('e').region;
    const Pixels atlas = decodeImage(shipped("ressources/font_commons_lite.atf"));
    for (double x = region.x; x < region.x + region.width; ++x)
        EXPECT_EQ(atlas.rgba[static_cast<std::size_t>(4 * ((region.y - 1) * atlas.width + x) + 3)], 0);
}

TEST_F(ShippedContentTest, LibrariesLoadAndTheirSoundsAreAudibleWithoutClipping) {
    for (const char* locale : pack::LOCALES)
        EXPECT_NO_THROW(
            make<AssetLibrary>(shipped(fmt::format("localized_classic_images/{}/localized_assets.qlib", locale))));

    const ByteView file = builtinAsset("assets.qlib");
    const auto library = make<AssetLibrary>(Bytes(file.begin(), file.end()));
    const auto length = ByteReader(file.subspan(8), std::endian::little).read<std::uint32_t>();
    const auto sounds = nlohmann::json::parse(file.subspan(12, length)).at("sounds");
    ASSERT_TRUE(sounds.contains("Sounds.ButtonPressed"));
    for (const auto& entry : sounds.items()) {
        const auto frames = framesOf(library->createSound(entry.key()));
        EXPECT_THAT(Loudness(frames).peak, testing::AllOf(testing::Gt(0.05), testing::Lt(0.95))) << entry.key();
        EXPECT_LT(frames.size(), 44100U * 5) << entry.key();
    }
}

TEST_F(ShippedContentTest, MusicIsLoudFromEndToEnd) {
    for (const std::string track : {"music_01", "music_02"}) {
        const auto frames = framesOf(Sound::fromMp3(track, shipped("ressources/music/" + track + ".mp3")));
        const Loudness whole(frames);
        EXPECT_GT(whole.mean, 0.15) << track;
        EXPECT_LT(whole.peak, 1) << track;
        EXPECT_GT(Loudness(std::span(frames).first(500)).peak, 0.01) << track << " starts with a gap";
        EXPECT_GT(Loudness(std::span(frames).last(500)).peak, 0.01) << track << " ends with a gap";
    }
}

TEST(BuiltinAssetsTest, FindsFilesByTheirWholeName) {
    const Pixels splash = decodeImage(builtinAsset("splash.png"));
    EXPECT_EQ(std::pair(splash.width, splash.height), std::pair(1024, 768));
    EXPECT_TRUE(builtinAsset("splash").empty());
    EXPECT_THAT(builtinAssetNames(),
                testing::IsSupersetOf({"fonts/LondrinaSolid.ttf", "space/cursor_mark.png", "tuto.xml"}));
}

}
}
