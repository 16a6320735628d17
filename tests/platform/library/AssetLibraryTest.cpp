/*
 * Builds a small library file in memory, creates pictures, clips and sounds from it by name, and
 * checks them by size, length and drawn pixels. Damaged descriptions must be refused while the
 * library is being constructed, with a message that names the faulty entry. The sample's
 * description holds byte spans into the data behind it, so the two have to be built in step.
 */
#include "platform/library/AssetLibrary.h"

#include "platform/audio/Sound.h"
#include "platform/files/ImageCodec.h"
#include "support/DisplayTest.h"
#include "support/SilentMp3.h"
#include "support/TestLibrary.h"

#include <fmt/format.h>

namespace quarrow {
namespace {

using AssetLibraryTest = DisplayTest;

/// Its page is blue but for "panel": 24 by 24 pixels of red around a green middle of 8 by 8.
Bytes sampleFile() {
    const auto page = make<Bitmap>(64, 32, true, 0xFF0000FF);
    page->fillRect({32, 4, 24, 24}, 0xFFFF0000);
    page->fillRect({40, 12, 8, 8}, 0xFF00FF00);
    Bytes data = encodeAtf(page->pixels());
    const Bytes sound = silentMp3(10);
    // Spans are offset and length. The sound's offset is the size of the page alone, so the
    // description has to be formatted before the sound is appended.
    const std::string description = fmt::format(R"({{
        "pages": [[0, {0}]],
        "sounds": {{"Sounds.Click": [{0}, {1}]}},
        "pictures": {{"panel": {{"page": 0, "rect": [32, 4, 24, 24], "scale": 2, "grid": [4, 4, 4, 4]}}}},
        "symbols": {{"Notice": {{"children": [{{"picture": "panel", "x": 10, "y": 20, "width": 100, "height": 60}}]}}}}
    }})",
                                                data.size(), sound.size());
    data.insert(data.end(), sound.begin(), sound.end());
    return libraryFile(description, data);
}

TEST_F(AssetLibraryTest, CreatesEachKindByName) {
    const auto library = make<AssetLibrary>(sampleFile());
    EXPECT_TRUE(library->create("Notice").is<Clip>());
    // 24 pixels at scale 2 make 12 units.
    EXPECT_EQ(library->create("panel").as<Image>()->bounds(), (Rect{0, 0, 12, 12}));
    EXPECT_NEAR(library->create("Sounds.Click").as<Sound>()->lengthMs(), 10 * MP3_BLOCK_MS, MP3_BLOCK_MS);
    // An unknown name gives an empty reference rather than an exception, and so does asking for a
    // clip by a picture's name.
    EXPECT_FALSE(library->create("Nothing"));
    EXPECT_FALSE(library->createClip("panel"));
}

TEST_F(AssetLibraryTest, ASymbolDrawsItsPictureAsANineSlice) {
    classic().addChild(make<AssetLibrary>(sampleFile())->createClip("Notice"));
    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{10, 20, 100, 60}));
    EXPECT_THAT(shot.at(12, 50), IsColor(0xFF0000));
    // This point is 15 units into the notice. Sliced, the red border keeps its 4 units; merely
    // stretched, it would reach 100 / 3, about 33, and the point would be red.
    EXPECT_THAT(shot.at(25, 50), IsColor(0x00FF00));
}

TEST_F(AssetLibraryTest, APictureOutlivesItsLibrary) {
    // The library is a temporary that this test lets go of at the end of the statement, before
    // anything is drawn.
    classic().addChild(make<AssetLibrary>(sampleFile())->createImage("panel"));
    advanceFrames(1);
    EXPECT_THAT(Screenshot().at(6, 6), IsColor(0x00FF00));
}

TEST_F(AssetLibraryTest, RefusesDamagedFilesAndSaysWhere) {
    // Each case is paired with a part of the message it must cause. The data behind each
    // description is 8 bytes long, so the span [0, 8] fits and fails only as a texture. Label
    // "end" on frame 2 fails because a symbol that gives no "frames" has just one.
    const std::pair<const char*, const char*> cases[] = {
        {"[", "not a JSON object"},
        {R"({"sounds": {"Boom": [2, -1]}})", "Boom: a span lies outside"},
        {R"({"pages": [[0, 8]]})", "not a texture"},
        {R"({"pictures": {"p": {"page": 0, "rect": [0, 0, 1, 1]}}})", "p: no such page"},
        {R"({"symbols": {"A": {"children": [{"picture": "p"}]}}})", "A: no picture p"},
        {R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
         "A contains itself"},
        {R"({"symbols": {"A": {"labels": {"end": 2}}}})", "A: no frame 2"},
        {R"({"symbols": {"A": {"frames": 1e300}}})", "A: no frames"},
        {R"({"sounds": {"Boom": [0, 2.5]}})", "Boom: a span lies outside"},
        {R"({"symbols": {"A": {"children": [{"text": {}, "mask": "m"}]}}})", "A: no mask m"},
        {R"({"symbols": {"A": {"children": [{"text": {"size": "big"}}]}}})", "A: "},
    };
    for (const auto& [description, complaint] : cases) {
        const Bytes file = libraryFile(description, asBytes("12345678"));
        EXPECT_THAT([&] { make<AssetLibrary>(file); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(complaint)));
    }
    Bytes cut = sampleFile();
    cut.resize(20);
    EXPECT_THROW(make<AssetLibrary>(cut), FormatError);
}

}
}
