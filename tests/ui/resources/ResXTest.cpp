/*
 * Loads packs of pictures and fonts through the shared resource manager and checks when requests
 * complete, which packs are evicted and what happens when files or the graphics context go
 * missing. Most tests make packs current with usePacks() or issue a request that notes its label
 * on completion, then let the workers finish with settle(). The order of the labels therefore
 * shows which requests completed and when. The last tests use the loaded fonts to check which face
 * a text takes, and that each world has its cursors and sounds.
 */
#include "ui/resources/ResX.h"

#include "platform/core/LaunchOptions.h"
#include "platform/display/Display.h"
#include "platform/display/GpuStage.h"
#include "platform/display/TextureStore.h"
#include "support/ScreenTest.h"
#include "support/Screenshot.h"
#include "support/SmallPackage.h"
#include "ui/effects/GpuCapture.h"
#include "ui/resources/AutoWorldAssets.h"
#include "ui/resources/BitmapFontSerializer.h"
#include "ui/resources/Text.h"

#include <fstream>

namespace quarrow::tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

// As many packs as there are slots: with all of them current, one more finds no room. Their order
// matters too, since it decides which is the oldest when a slot is needed.
const PackIds EIGHT_PACKS{"egypt_grid_smart", "greece_grid_smart", "japan_grid_smart", "viking_grid_smart",
                          "tales_grid_smart", "space_grid_smart",  "_editor_grid",     "pirates_grid_smart"};

class ResXTest : public ScreenTest {
protected:
    static ResX& resources() { return ResX::instance(); }
    // Gives an empty reference when the face is not registered, which the tests use as their
    // check.
    static Ref<BitmapFont> font(std::string_view face) { return BitmapFontRegistry::instance().find(face); }

    void request(const PackIds& packIds, const std::string& label) {
        // The label is copied into the callback, which may run long after this call has returned.
        resources().loadPacks(packIds, {}, {owner(), [this, label] { completed.push_back(label); }});
    }

    // Labels in the order of completion. A request that was silenced leaves none.
    std::vector<std::string> completed;
};

TEST(PackCatalogueTest, IndexesPacksAndTheirFonts) {
    // The first pack names two atlases that share its fonts, and its sizes are separated by a
    // comma and by a blank.
    const PackCatalogue catalogue(R"(<ressources>
        <pack><atlas name="a, b"/><font name="f" size="14,20 24"/><font name="g"/></pack>
        <pack><atlas name="odd"/><sound/></pack></ressources>)");
    // One key for each size, and a key without a number for the font that lists none.
    EXPECT_THAT(catalogue.fontKeys("b"), ElementsAre("b_f_14", "b_f_20", "b_f_24", "b_g"));
    // The unknown tag is no obstacle to reading the catalogue; the error comes when the fonts of
    // that pack are asked for.
    EXPECT_THAT([&] { catalogue.fontKeys("odd"); }, ThrowsMessage<Error>("atlas tag:sound not recognised"));
    // Cut at the first map part: cutting at the last would leave "egypt_map_5".
    EXPECT_EQ(mapPackageToGridPackage("egypt_map_5_map_7"), "egypt_grid");
    EXPECT_EQ(mapPackageToGridPackage("egypt_grid"), "egypt_grid");
}

TEST_F(ResXTest, FontRecordsSurviveARoundTripButForTheCorrectedGlyph) {
    // The size below is 20 for both faces, so the correction must go by the face's name.
    for (const auto& [face, raise] : {std::pair{"bdcs_wk_14", 0}, {"bdcs_wk_20", 1}}) {
        BitmapFontSerializer record{.face = face, .size = 20, .lineHeight = 22, .leading = -1};
        record.chars = {{.id = 'e', .x = 300, .y = 9, .xadvance = 11, .xoffset = -2, .yoffset = 3, .height = 15}};
        ByteWriter output;
        record.toByteArray(output);
        ByteReader input(output.bytes());

        // Changed after writing, so the bytes still hold the old glyph and reading has to correct
        // it. For the second face y goes from 9 to 8 and the height from 15 to 16: the top moves
        // up by one row and the bottom stays at 24.
        record.chars[0].y -= raise;
        record.chars[0].yoffset -= raise;
        record.chars[0].height += raise;
        EXPECT_EQ(BitmapFontSerializer::fromByteArray(input).toXML(), record.toXML());
    }
}

TEST_F(ResXTest, CompletesOnceTheFontsAreRegisteredAndAtOnceWhenNothingIsMissing) {
    // Looks for the font inside the callback, to show that it is registered before the request
    // completes and not just after.
    resources().loadPacks({"font_commons_lite"}, {},
                          {owner(), [&] { completed.emplace_back(font("bdcs_wk_20") ? "with fonts" : "without"); }});
    EXPECT_THAT(completed, SizeIs(0));
    settle();
    // No settle() follows: the pack is there already, so the callback runs within the call. Naming
    // a pack twice does no harm.
    request({"font_commons_lite", "font_commons_lite"}, "loaded");
    EXPECT_THAT(completed, ElementsAre("with fonts", "loaded"));
}

TEST_F(ResXTest, DecodesABuiltInPackOnTheWorkersUnlessItIsWantedAtOnce) {
    usePacks({"font_commons_lite"});
    // One of the two packs is loaded already, but the request waits for the other.
    request({"tuto_lite", "font_commons_lite"}, "built in");
    EXPECT_THAT(completed, SizeIs(0));
    settle();
    EXPECT_THAT(completed, ElementsAre("built in"));
    EXPECT_THAT(resources().currentPackIds(), ElementsAre("font_commons_lite", "tuto_lite"));

    // Wanted at once while its picture is being decoded: it is there at once, and the waiting request completes.
    usePacks(EIGHT_PACKS);
    // The eight packs have pushed tuto_lite out. Using all but the first leaves that one free to
    // be evicted, so the preload below finds a slot.
    usePacks(PackIds(EIGHT_PACKS.begin() + 1, EIGHT_PACKS.end()));
    ASSERT_TRUE(resources().needLoading({"tuto_lite"}));
    resources().preloadPacks({"tuto_lite"}, {}, {owner(), [&] { completed.emplace_back("preloaded"); }});
    resources().lazyLoadEmbeddedPackSync("tuto_lite");
    EXPECT_FALSE(resources().needLoading({"tuto_lite"}));
    // The request in the background is not completed from inside the immediate load; it follows in
    // settle().
    EXPECT_THAT(completed, ElementsAre("built in"));
    settle();
    EXPECT_THAT(completed, ElementsAre("built in", "preloaded"));
    // The worker's result, arriving after the immediate load, must not undo it.
    EXPECT_FALSE(resources().needLoading({"tuto_lite"}));
}

TEST_F(ResXTest, ANewerRequestSilencesAnOlderOneEvenWhenItNeedsNoFile) {
    request({"_editor_grid"}, "old");
    // Needs no file and could complete at once, yet the older request, whose files are still on
    // their way, must stay silent afterwards.
    request({}, "new");
    settle();
    EXPECT_THAT(completed, ElementsAre("new"));
}

TEST_F(ResXTest, ACompletionMayAskForMore) {
    // The new request is made from inside the callback of the old one, so the old one must be
    // finished with its own state by then.
    resources().loadPacks({"_editor_grid"}, {}, {owner(), [&] { request({"egypt_grid_smart"}, "second"); }});
    settle();
    EXPECT_THAT(completed, ElementsAre("second"));
}

TEST_F(ResXTest, ARequestWaitsWhileTheSceneIsStopped) {
    // With the stage stopped even a request that needs nothing is held back.
    GpuStage::instance().stop();
    request({}, "deferred");
    EXPECT_THAT(completed, SizeIs(0));
    GpuStage::instance().start();
    resources().resumeLoadings();
    // The second call must find nothing left to complete, or the label would appear twice.
    resources().resumeLoadings();
    EXPECT_THAT(completed, ElementsAre("deferred"));
}

TEST_F(ResXTest, EvictsTheLeastRecentlyUsedPackWithItsFonts) {
    usePacks(EIGHT_PACKS);
    // All the packs are current, so none may be evicted to make room.
    EXPECT_THAT([] { resources().preloadPack("gallery"); }, ThrowsMessage<Error>(HasSubstr("No free slot left")));

    PackIds others = EIGHT_PACKS;
    // Using the other seven again makes this pack the one that was used longest ago.
    std::erase(others, "_editor_grid");
    usePacks(others);
    // The font belongs to _editor_grid and stays registered as long as that pack is loaded, even
    // though it is no longer current.
    EXPECT_TRUE(font("tms_disabled_17"));
    usePacks({"font_commons_lite"});
    EXPECT_TRUE(resources().needLoading({"_editor_grid"}));
    // One slot was needed, so one pack went and the other seven are untouched.
    EXPECT_FALSE(resources().needLoading(others));
    EXPECT_FALSE(font("tms_disabled_17"));
}

TEST_F(ResXTest, ThePicturesOfTheScreensThatARequestReplacesStayWholeUntilTheyHaveLeft) {
    usePacks(EIGHT_PACKS);
    // Holding a reference keeps the object itself alive, so that it can still be asked whether it
    // was disposed.
    const Ref<Texture> shown = resources().manager().atlas("egypt_grid_smart")->texture();
    usePacks({"gallery"});
    // Its slot is already given away, while the picture lives on for the screen that still shows
    // it.
    EXPECT_TRUE(resources().needLoading({"egypt_grid_smart"}));
    EXPECT_FALSE(shown->disposed());
    // Tells the manager that the replaced screens have left; this is what disposes of their
    // pictures.
    resources().releaseShownPacks();
    EXPECT_TRUE(shown->disposed());

    // A pack that no screen on display shows goes first, the oldest of them.
    usePacks({"egypt_grid_smart"});
    EXPECT_FALSE(resources().needLoading({"gallery"}));
    // Second in the list of eight, and so the oldest one once the first had gone.
    EXPECT_TRUE(resources().needLoading({"greece_grid_smart"}));
}

TEST_F(ResXTest, RefusesWhatItCannotLoad) {
    // An unknown pack throws from the request itself, before anything is loaded.
    EXPECT_THAT([&] { request({"nowhere"}, ""); }, ThrowsMessage<Error>(HasSubstr("invalid pack id")));
    // Not settled on purpose: packs that are still loading hold their slots as firmly as loaded
    // ones.
    request(EIGHT_PACKS, "all pending");
    EXPECT_THAT([] { resources().preloadPack("gallery"); }, ThrowsMessage<Error>(HasSubstr("No free slot left")));
}

TEST_F(ResXTest, GivesUpOnAnEmptyListAfterThreeTries) {
    const SmallPackage package;
    std::filesystem::create_directory(package.path() / "ressources");
    // The texture is a good one, so that the empty list is the only thing wrong.
    std::filesystem::copy(builtPackageDir() / "ressources/_editor_grid.atf", package.path() / "ressources");
    // Opening and closing the stream leaves an empty file.
    std::ofstream(package.path() / "ressources/_editor_grid.xml").close();
    // Must be set before the request, which reads its files from here.
    LaunchOptions::current().packageDir = package.path();

    request({"_editor_grid"}, "never");
    settle();
    EXPECT_THAT(completed, SizeIs(0));
    ASSERT_THAT(shownErrors(), SizeIs(1));
    EXPECT_THAT(shownErrors()[0].ErrorLog(), HasSubstr("_editor_grid.xml"));
    // Three tries are the first one and two repeats, and it is the repeats that are logged.
    EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("retrying xml")).Times(2));
}

TEST_F(ResXTest, ReadsTheTextureAgainWhenItGoesMissingBeforeItsList) {
    request({"_editor_grid"}, "loaded");
    TextureStore& store = resources().manager();
    // Goes on by single milliseconds to stop in the gap between the texture's arrival and that of
    // its list. The limit ends the loop if the texture does not come.
    for (int ms = 0; ms < 5000 && !store.hasOwnTexture("_editor_grid"); ++ms) {
        advance(1);
    }
    // Takes the texture out of the store. Had the list been there already, the atlas would own it
    // and there would be nothing to take.
    ASSERT_TRUE(store.takeTexture("_editor_grid")) << "The list came with its texture";
    settle();
    EXPECT_THAT(completed, ElementsAre("loaded"));
    EXPECT_TRUE(store.atlas("_editor_grid"));
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("atlas atf was removed, reloading atlas:_editor_grid pending:_editor_grid")));
}

TEST_F(ResXTest, APackThatIsNoLongerCurrentStillServesButWithAWarning) {
    usePacks({"font_commons_lite"});
    // Nothing is current any more, but the pack is still loaded.
    usePacks({});
    // Not mandatory, so the texture is served without a word.
    EXPECT_TRUE(resources().getTexture("frame_info_l", {.localized = true, .mandatory = false}));
    EXPECT_THAT(takeProblems(), SizeIs(0));
    // The same texture with the default options is served as well, but the problem is logged.
    EXPECT_TRUE(resources().getTexture("frame_info_l"));
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("could not be found in atlases: [ frame_info_l ]")));
}

TEST_F(ResXTest, ALostContextLeavesThePictureAndARunningRequestAlone) {
    // Shifted by 40, so that a picture which is drawn again at the wrong offset would show in the
    // comparison.
    GpuStage::instance().setViewport({40, 0, 984, 768});
    usePacks({"font_commons_lite"});
    const auto icon = root().addChild(toGpuImage("icon_hp_grid_normal"));
    // Made from what the stage has drawn and not from a pack, so after the loss it cannot simply
    // be read from a file again.
    place<Image>(root(), {200, 200}, blurGpuContent(icon, {.blurX = 2, .blurY = 2}));
    const Screenshot before;
    // Makes sure that both pictures are drawn; two empty areas would be equal too.
    ASSERT_GT(before.drawnArea().width, 150);

    request({"font_commons_lite", "_editor_grid"}, "loaded");
    // Lost while the request is running, so that both are tested together: what is on display and
    // what is still to come.
    Display::instance().loseContext();
    settle();
    EXPECT_THAT(completed, ElementsAre("loaded"));
    EXPECT_EQ(Screenshot().drawnArea(), before.drawnArea());
}

TEST_F(ResXTest, TextsTakeTheSmallestFaceThatIsLargeEnough) {
    usePacks({"font_commons_lite"});
    const Rect box{10, 20, 300, 60};
    // A font's faces differ by size and the next one up is taken: 15 has no face of its own here
    // and gets the one of 20.
    for (const auto& [base, size, face] : std::vector<std::tuple<std::string, int, std::string>>{
             {"lite_bdcs_wlb", 10, "lite_bdcs_wlb_low_10"},
             {"lite_bdcs_wlb", 15, "lite_bdcs_wlb_20"},
             {"bdcs_wk", 9, "bdcs_wk_14"},
         }) {
        const auto text = Text::autoSizeCreate(base, size, box, "Play").as<BitmapText>();
        EXPECT_EQ(text->font()->name(), face);
        // The face is larger than what was asked for, and the text is scaled down to the asked
        // size.
        EXPECT_EQ(text->fittedSize(), size);
        // The text comes back in lower case.
        EXPECT_EQ(text->text(), "play");
    }
    // create() keeps to the size of its face even in a rect that is only 5 high.
    EXPECT_EQ(Text::create("tms_normal_big_white_34", {0, 0, 300, 5}, "Play").as<BitmapText>()->fittedSize(), 34);

    // No face serves 36, so the result is an object with nothing in it and a logged problem, not
    // an error.
    EXPECT_EQ(Text::autoSizeCreate("lite_bdcs_wlb", 36, box, "Play")->numChildren(), 0);
    settle();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Font not found [ lite_bdcs_wlb ]")));
}

// The phone's selector brings plain title faces of 45 and 52 that stay registered while its pack is loaded; the packs
// of the screen on show have the outlined face of 50.
TEST_F(ResXTest, ATextTakesTheFaceThatTheCurrentPacksGiveItsFontBeforeOneThatAnEarlierScreenLeft) {
    usePacks({"episode_selector_smart", "font_commons_smart"});
    const Rect box{0, 0, 600, 50};
    // Both title faces are large enough for 42, and 45 is the smaller.
    EXPECT_EQ(Text::autoSizeCreate("londrina_big_white", 42, box, "Level").as<BitmapText>()->font()->name(),
              "londrina_big_white_45");
    usePacks({"font_commons_smart", "grid_commons_smart"});
    ASSERT_TRUE(font("londrina_big_white_45")) << "the selector's pack is still loaded";
    const auto text = Text::autoSizeCreate("londrina_big_white", 42, box, "Level").as<BitmapText>();
    // The face of 45 is nearer to 42 and still registered, but it is not from a current pack.
    EXPECT_EQ(text->font()->name(), "londrina_big_white_50");
    EXPECT_EQ(text->fittedSize(), 42);
    // With no current face large enough, any registered one serves.
    EXPECT_EQ(Text::autoSizeCreate("londrina_big_white", 51, box, "Level").as<BitmapText>()->font()->name(),
              "londrina_big_white_52");
}

// A "tms_" text keeps to a box one line high unless it is asked to fit the rect's height, as a badge's count is.
TEST_F(ResXTest, ATextAskedToFitItsHeightStaysInsideARectLowerThanALine) {
    usePacks({"grid_commons_smart"});
    const Rect badge{100, 200, 28, 28};
    const auto fitted = Text::autoSizeCreate("tms_normal_big_white", 48, badge, "2", {.fitHeight = true});
    // In the same coordinates as the badge, so the edges can be compared directly.
    const Rect drawn = fitted->bounds();
    EXPECT_GE(drawn.y, badge.y);
    EXPECT_LE(drawn.bottom(), badge.bottom());
    EXPECT_GE(drawn.x, badge.x);
    EXPECT_LE(drawn.right(), badge.right());
    // The same text without the option runs out below the badge, which shows that the option is
    // what keeps it in.
    const auto lineHigh = Text::autoSizeCreate("tms_normal_big_white", 48, badge, "2");
    EXPECT_GT(lineHigh->bounds().bottom(), badge.bottom());
    EXPECT_GT(lineHigh.as<BitmapText>()->fittedSize(), fitted.as<BitmapText>()->fittedSize());
}

TEST_F(ResXTest, EveryWorldHasItsCursorsAndTrapSounds) {
    for (const char* world : {"greece", "egypt", "prehistory", "japan", "viking", "renaissance", "atlantisnext",
                              "tales", "amazonia", "pirates", "space"}) {
        const AutoWorldAssets assets(world);
        // There are two cursors and two sounds for each world, chosen by this flag.
        for (const bool which : {true, false}) {
            EXPECT_GT(assets.getCursorClass(which).width, 0) << world;
            EXPECT_TRUE(assets.getTrapSoundClass(which)) << world;
        }
    }
    // A world that does not exist is noticed when its cursor is asked for, and not when the object
    // is made.
    EXPECT_THROW(AutoWorldAssets("moon").getCursorClass(true), Error);
    // A missing sound gives an empty result instead of an error.
    EXPECT_FALSE(AutoWorldAssets("moon").getTrapSoundClass(true));
}

}
}
