#include "domain/progress/ProgressController.h"
#include "drive/PanelEdges.h"
#include "drive/Readability.h"
#include "features/map/MapScreen.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/MapArrival.h"
#include "support/PlantedLook.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

// What the tours count as a text that runs off the panel it is written on, on panels planted over the start screen,
// and what the closed settings panel leaves to be judged on the map.

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The text's box: its letters are centred in it.
constexpr Rect BOX{0, 0, 200, 40};
constexpr Rgb BOARD = 0x6B4A2E;
constexpr Rgb SCENERY = 0x9FC7E0;

class LookPanelEdgesTest : public PlantedLook {
protected:
    void plantPanel(const std::vector<Rect>& pieces) {
        const auto panel = _planted->addChild(make<Sprite>());
        for (const Rect& piece : pieces) {
            plantQuad(piece, BOARD, panel);
        }
    }
};

class LookPanelEdgesOnTheStartScreen : public LookPanelEdgesTest {
protected:
    void SetUp() override {
        plantOverTheStartScreen();
        plantQuad({0, 0, 1024, 768}, SCENERY);
    }
};

// The booster panel's aiming text, laid out by the booster screen over the grid screen's panel, ran onto that panel's
// rim: the letters stayed within the picture's box, on its outermost pixels.
TEST_F(LookPanelEdgesOnTheStartScreen, ATextWhoseLettersReachItsPanelsOuterEdgeRunsOffIt) {
    struct Case {
        const char* what;
        /// The text's box, whose middle lies on the panel.
        Point at;
        bool off;
    };
    // A panel in four pieces, from 200 to 600, and one frame of four pieces around a hole, from 200 to 600 too.
    const std::vector<Rect> inPieces{
        {200, 300, 100, 60}, {300, 300, 100, 60}, {400, 300, 100, 60}, {500, 300, 100, 60}};
    const std::vector<Rect> aroundAHole{
        {200, 500, 400, 20}, {200, 580, 400, 20}, {200, 520, 150, 60}, {450, 520, 150, 60}};
    plantPanel(inPieces);
    plantPanel(aroundAHole);
    // A band that darkens what lies behind a lesson's text, as the phone's lessons have, from 650 to 750.
    const auto band = _planted->addChild(make<Sprite>())->addChild(make<Quad>(100, 60, BOARD));
    band->setPosition(650, 400);
    band->setAlpha(0.7);
    for (const auto& [what, at, off] : {
             Case{"across the joins of its pieces", {300, 310}, false},
             Case{"reaching its right edge", {428, 310}, true},
             Case{"past its left edge", {140, 310}, true},
             Case{"out of a frame's side onto what it holds", {230, 530}, false},
             Case{"past a band that is no panel", {600, 410}, false},
         }) {
        plantText("Auf der Tafel", at, BOX);
        const std::vector<std::string> faults = planted(textsOffTheirPanels(Look::take()), {"\"auf der tafel\""});
        if (off) {
            EXPECT_THAT(faults, ElementsAre(HasSubstr("runs past the edge of the picture"))) << what;
        } else {
            EXPECT_THAT(faults, IsEmpty()) << what;
        }
        _planted->removeChildAt(_planted->numChildren() - 1);
    }
}

// The grid's texts and those along the map's left edge were taken for texts under the closed settings panel, whose
// pages wait beside the frame, so that no faint or covered text was found there.
TEST_F(LookPanelEdgesTest, TheClosedSettingsPanelLeavesTheTextsBelowItToBeRead) {
    launchToStartScreen();
    presetStepsWon(*bean<ProgressController>("progressController"), 5);
    finishFirstUse();
    ASSERT_NO_FATAL_FAILURE(goToMainQuestMap(game()));
    hideShownPopups(game());
    ASSERT_TRUE(settingsView() && !settingsView()->isExpended());

    // On the map, which is drawn before the panel, along the left edge, where the panel's pages wait.
    _planted = ScreenController::current()->getScreenOfType<MapScreen>()->addChild(make<Sprite>());
    plantQuad({0, 400, 70, 50}, 0xFFFFFF);
    plantField("Blass", {4, 405}, 64);
    EXPECT_THAT(planted(faintTexts(Look::take()), {"\"Blass\""}), ElementsAre(HasSubstr("is faint")));
}

}
}
