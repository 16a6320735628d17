#include "features/offers/SideIcon.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "support/Scenario.h"
#include "ui/effects/map/SideItemFx.h"

#include <limits>

namespace quarrow {
namespace {

/// A side icon's pulse, whole.
constexpr int PULSE_FRAMES = 90;
/// The inside of the side card, within its outline and light rim, in the frame of the item that stands on it.
constexpr double CARD_INSIDE_LEFT = 8;
constexpr double CARD_INSIDE_RIGHT = 92;

/// The captions of the map's side icons.
constexpr const char* CAPTIONS[]{N_("Get rid of ads"), N_("Special deal on Gems!"), N_("get free boosters!"),
                                 N_("Get your starter pack!")};

/// A side icon's caption pops with its icon's pulse; at the peak it grew past the card's rim and, in Spanish, touched
/// the screen's edge.
class SideIconCaptionTest : public Scenario, public testing::WithParamInterface<const char*> {
protected:
    SideIconCaptionTest() : Scenario(inLanguage()) {}

    static DriverOptions inLanguage() {
        DriverOptions options = Driver::defaults();
        options.game.language = GetParam();
        return options;
    }
};

TEST_P(SideIconCaptionTest, EveryCaptionStaysInsideItsCardThroughTheWholePulse) {
    launchToStartScreen();
    for (const char* source : CAPTIONS) {
        const std::string caption = _(source);
        const Ref<Sprite> label = SideIcon::captionOf(caption);
        const Ref<SideItemFx> item =
            GpuStage::instance().sceneRoot()->addChild(make<SideItemFx>(make<Quad>(80, 72), label));
        item->play();
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (int frame = 0; frame < PULSE_FRAMES; ++frame) {
            game().advance(MainLoop::FRAME_MS);
            const Rect box = label->boundsIn(*item);
            left = std::min(left, box.x);
            right = std::max(right, box.right());
        }
        EXPECT_GE(left, CARD_INSIDE_LEFT) << caption;
        EXPECT_LE(right, CARD_INSIDE_RIGHT) << caption;
        item->removeFromParent();
    }
    // The pulse's sparkles lie in the map's packs, which the start screen has not loaded.
    game().takeJournal();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SideIconCaptionTest, testing::Values("en", "de", "es", "fr", "it", "nl", "pt"));

}
}
