#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "drive/PanelEdges.h"
#include "drive/Readability.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/inject/Context.h"
#include "platform/text/TextField.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/resources/Text.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <algorithm>

// What the tours count as a text that runs off the panel it is written on, on panels planted over the start screen,
// and what the closed settings panel leaves to be judged on the map.

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* FONT = "bdcs_wk";
constexpr int SIZE = 20;
/// The text's box: its letters are centred in it.
constexpr Rect BOX{0, 0, 200, 40};
constexpr Rgb BOARD = 0x6B4A2E;
constexpr Rgb SCENERY = 0x9FC7E0;

class LookPanelEdgesTest : public Scenario {
protected:
    void plantPanel(const std::vector<Rect>& pieces) {
        const auto panel = _planted->addChild(make<Sprite>());
        for (const Rect& piece : pieces) {
            panel->addChild(make<Quad>(piece.width, piece.height, BOARD))->setPosition(piece.x, piece.y);
        }
    }

    void plantText(const std::string& text, Point at) {
        _planted->addChild(Text::autoSizeCreate(FONT, SIZE, BOX, text))->setPosition(at);
    }

    /// The faults that name one of the planted texts.
    static std::vector<std::string> planted(const std::vector<std::string>& faults, std::string_view text) {
        std::vector<std::string> mine;
        std::ranges::copy_if(faults, std::back_inserter(mine),
                             [text](const std::string& fault) { return fault.find(text) != std::string::npos; });
        return mine;
    }

    Ref<Sprite> _planted;
};

class LookPanelEdgesOnTheStartScreen : public LookPanelEdgesTest {
protected:
    void SetUp() override {
        launchToStartScreen();
        _planted = GpuStage::instance().sceneRoot()->addChild(make<Sprite>());
        _planted->addChild(make<Quad>(1024, 768, SCENERY));
    }

    void TearDown() override { _planted->removeFromParent(); }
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
        plantText("Auf der Tafel", at);
        const std::vector<std::string> faults = planted(textsOffTheirPanels(Look::take()), "\"auf der tafel\"");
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
    const auto context = Runtime::find<Context>();
    const auto progress = context->bean<ProgressController>("progressController");
    presetStepsWon(*progress, 5);
    finishFirstUse();
    const auto gameModel = context->bean<GameModel>("gameModel");
    gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
    context->bean<GameController>("gameController")
        ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
    ASSERT_TRUE(game().advanceUntil([] { return ScreenController::current()->isScreenOfType<MapScreen>(); }));
    game().advance(4000);
    std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    game().advance(1000);
    ASSERT_TRUE(settingsView() && !settingsView()->isExpended());

    // On the map, which is drawn before the panel, along the left edge, where the panel's pages wait.
    _planted = ScreenController::current()->getScreenOfType<MapScreen>()->addChild(make<Sprite>());
    _planted->addChild(make<Quad>(70, 50, 0xFFFFFF))->setPosition(0, 400);
    const auto field = _planted->addChild(make<TextField>(TextFormat{.size = SIZE, .color = 0xFFFFFF}, "Blass"));
    field->setPosition(4, 405);
    field->setSize(64, 40);
    EXPECT_THAT(planted(faintTexts(Look::take()), "\"Blass\""), ElementsAre(HasSubstr("is faint")));
    _planted->removeFromParent();
}

}
}
