#include "drive/Tour.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/locale/LetterCase.h"
#include "support/Scenario.h"
#include "ui/effects/map/SideItemFx.h"
#include "ui/resources/Text.h"

// What the tours count as a cut text, on texts planted on the start screen: the screen's edge, a parent's mask and
// another text cut or cover a text, and an animation may cut one that is whole at rest.

namespace quarrow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* FONT = "bdcs_wk";
constexpr int SIZE = 20;
/// The side icons' captions.
constexpr int CAPTION_SIZE = 11;
/// A side icon's pulse, whole.
constexpr int PULSE_FRAMES = 90;

class LookCutTextsTest : public Scenario {
protected:
    LookCutTextsTest() : Scenario(inGerman()) {}

    static DriverOptions inGerman() {
        DriverOptions options = Driver::defaults();
        options.game.language = "de";
        return options;
    }

    void SetUp() override {
        launchToStartScreen();
        _planted = GpuStage::instance().sceneRoot()->addChild(make<Sprite>());
    }

    void TearDown() override { _planted->removeFromParent(); }

    Ref<Sprite> plant(const std::string& text, Point at, const Ref<Sprite>& into = nullptr) {
        Ref<Sprite> label = Text::autoSizeCreate(FONT, SIZE, {0, 0, 300, 40}, text);
        label->setPosition(at);
        (into ? into : _planted)->addChild(label);
        return label;
    }

    /// The faults of the planted texts alone.
    static std::vector<std::string> faultsOf(const std::vector<std::string>& planted) {
        std::vector<std::string> faults;
        for (const std::string& fault : cutTexts(Look::take())) {
            if (std::ranges::any_of(planted, [&fault](const std::string& text) {
                    return fault.find('"' + text + '"') != std::string::npos;
                })) {
                faults.push_back(fault);
            }
        }
        return faults;
    }

    /// The faults met over a side icon's pulse, with its caption fitted into that box.
    std::vector<std::string> faultsOverAPulse(const std::string& caption, const Rect& box) {
        const Ref<Sprite> label = Text::autoSizeCreate(FONT, CAPTION_SIZE, box, caption);
        const Ref<SideItemFx> pulse = _planted->addChild(make<SideItemFx>(make<Quad>(96, 86), label));
        pulse->setPosition(0, 300);
        // The font writes in lower case.
        const std::string shown = toLowerCase(caption);
        EXPECT_THAT(faultsOf({shown}), IsEmpty()) << "at rest";
        std::vector<std::string> faults;
        pulse->play();
        for (int frame = 0; frame < PULSE_FRAMES && faults.empty(); ++frame) {
            game().advance(MainLoop::FRAME_MS);
            faults = faultsOf({shown});
        }
        pulse->removeFromParent();
        return faults;
    }

    Ref<Sprite> _planted;
};

TEST_F(LookCutTextsTest, ATextWhollyInSightIsNotCut) {
    plant("Mitten im Bild", {300, 300});
    EXPECT_THAT(faultsOf({"mitten im bild"}), IsEmpty());
}

TEST_F(LookCutTextsTest, TheScreensEdgeCutsAText) {
    plant("Am linken Rand", {-80, 300});
    EXPECT_THAT(faultsOf({"am linken rand"}), ElementsAre(HasSubstr("is cut by the screen's edge")));
}

TEST_F(LookCutTextsTest, AParentsMaskCutsAText) {
    const Ref<Sprite> window = _planted->addChild(make<Sprite>());
    window->setName("narrow_window");
    window->setPosition(300, 300);
    window->setClipRect(Rect{0, 0, 120, 40});
    plant("Hinter dem Fenster", {0, 0}, window);
    EXPECT_THAT(faultsOf({"hinter dem fenster"}), ElementsAre(HasSubstr("is cut by the mask of narrow_window")));
    // Wholly behind the mask, it is hidden rather than cut.
    window->setClipRect(Rect{400, 0, 120, 40});
    EXPECT_THAT(faultsOf({"hinter dem fenster"}), IsEmpty());
}

TEST_F(LookCutTextsTest, ALaterTextOfTheSameScreenCoversAnEarlierOne) {
    plant("Darunter", {300, 300});
    plant("Darüber", {320, 310});
    EXPECT_THAT(faultsOf({"darunter", "darüber"}), ElementsAre(HasSubstr("\"darunter\" is cut by")));
}

// The remove-ads caption took the icon's 95-unit box, and its pulse, about x 48, carried it past the screen's left
// edge: whole at rest, cut at the pop of the pulse.
TEST_F(LookCutTextsTest, ASidePulseCutTheGermanRemoveAdsCaptionOnlyInItsOldBox) {
    const std::string caption = _("Get rid of ads");
    ASSERT_EQ(caption, "Werbung loswerden");
    EXPECT_THAT(faultsOverAPulse(caption, {0, 0, 95, 50}), ElementsAre(HasSubstr("is cut by the screen's edge")));
    EXPECT_THAT(faultsOverAPulse(caption, SideItemFx::captionBox(50)), IsEmpty());
    // The pulse's sparkles lie in the map's packs, which the start screen has not loaded.
    EXPECT_THAT(game().takeJournal().warnings, Each(HasSubstr("[ side_particle ]")));
}

}
}
