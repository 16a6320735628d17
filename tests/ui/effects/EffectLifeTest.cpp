/*
 * Plays each effect of a table on an otherwise empty screen and checks that it ends on time, calls
 * back as often as it should and leaves nothing behind. Each row holds the expected figures and a
 * function that starts the effect from a Set, which carries the current screen and a counting
 * callback. One test follows an effect to its end; the other replaces the screen before, during
 * and after it and compares the number of live objects. The start function runs anew for each
 * round, so it must not rely on anything from an earlier one.
 */
#include "platform/core/Heap.h"
#include "ui/effects/EffectTest.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/boosters/AnimFreeze.h"
#include "ui/effects/boosters/BoosterViewFx.h"
#include "ui/effects/boosters/BumpAndTint.h"
#include "ui/effects/boosters/FreezeFx.h"
#include "ui/effects/endstep/CongratzFx.h"
#include "ui/effects/endstep/EndStepStar.h"
#include "ui/effects/endstep/EndStepTreasureFx.h"
#include "ui/effects/endstep/TreasureSpark.h"
#include "ui/effects/heart/HeartShine.h"
#include "ui/effects/heart/HpAddFx.h"
#include "ui/effects/heart/HpLossFx.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"
#include "ui/effects/helpers/TextZoomEffectHelper.h"
#include "ui/effects/map/AppearFx.h"
#include "ui/effects/map/AvatarFade.h"
#include "ui/effects/map/FillStarFx.h"
#include "ui/effects/map/SideItemFx.h"
#include "ui/effects/map/StepSparkFx.h"
#include "ui/effects/map/TreasureFx.h"
#include "ui/effects/map/Vortex.h"
#include "ui/effects/pickups/DooberAppearFx.h"
#include "ui/effects/pickups/DooberFx.h"
#include "ui/effects/pickups/HighlightFx.h"
#include "ui/effects/pickups/TextUpFx.h"
#include "ui/effects/traps/DustFx.h"
#include "ui/effects/traps/TrapScreenFx.h"
#include "ui/effects/traps/ZoomInOut.h"
#include "ui/resources/Text.h"

namespace quarrow::inline tests {
namespace {

constexpr Point MIDDLE{512, 384};
constexpr Point HEART{420, 200};

/// What an effect is given to play with.
struct Set {
    Ref<Sprite> screen;
    Callback<> done;

    template <class T, class... Args>
    Ref<T> add(Args&&... args) const {
        // The position is set after construction, so it replaces one that the constructor may have
        // chosen. Effects that place themselves are added to the screen directly instead.
        auto object = screen->addChild(make<T>(std::forward<Args>(args)...));
        object->setPosition(MIDDLE);
        return object;
    }

    /// Stands for a cell, a button or a clock.
    Ref<Quad> square(Point offset = {-30, -30}) const {
        // The quad has a sprite of its own as parent. Whatever an effect puts beside the quad
        // lands in that sprite, so the screen still counts one child for the square. With the
        // default offset the 60 by 60 quad is centred on MIDDLE, from (482, 354) to (542, 414).
        auto quad = screen->addChild(make<Sprite>())->addChild(make<Quad>(60, 60, 0xC8842E));
        quad->setPosition(MIDDLE + offset);
        return quad;
    }

    // Brings a square of its own onto the screen, which is why the booster effects below expect at
    // least one child to stay.
    Ref<BoosterViewFx> booster() const { return make<BoosterViewFx>(square({-170, 130}), 0); }
    // Added without a sprite around it, so the text itself counts as a child of the screen, and a
    // row can expect 0 once it is gone.
    Ref<Sprite> text() const { return screen->addChild(FxParts::valueText("+5", 0xFFFFFF, MIDDLE)); }
};

struct Show {
    const char* name;
    /// The frame with which it calls back for the last time, or by which it is over.
    int frames;
    // The total over all the places that were given the callback. With 0, timing is checked only
    // through the children that are left.
    int calls;
    /// The children of the screen that outlast it.
    int stays;
    // A plain function pointer, so the lambdas capture nothing. The table can be built before any
    // test runs, and images and texts are made only once the fixture exists.
    void (*start)(const Set&);
};

const Show EFFECTS[]{
    {"Shake", 6, 1, 1,
     [](const Set& set) {
         // The handle is dropped at once, and the callback is still expected: the effect must not
         // depend on its caller to keep it.
         make<GpuShakeEffectHelper>(set.square(), Point{5, 0}, 2, 2, set.done);
     }},
    {"TextZoom", 66, 1, 0,
     [](const Set& set) {
         make<TextZoomEffectHelper>(set.screen, set.text(), TextZoomOptions{.onComplete = set.done});
     }},
    {"HeartIdle", 50, 0, 1,
     [](const Set& set) {
         // A loop has no end of its own, so its frame count only says how long it is watched, and
         // the loop is the one child that stays.
         const auto loop = set.add<TimelineSprite>(100);
         loop->addChild(make<HeartGlow>(1, -41, -47, -0.05));
         loop->addChild(make<HeartShine>(1, 0, 0));
     }},
    {"HeartGain", 35, 1, 1,
     [](const Set& set) {
         const auto gain = set.add<TimelineSprite>(53, TimelineOptions{.once = true, .sync = true});
         gain->addChild(make<HpAddFx>(4, -66, 40));
         gain->addChild(make<HpAddFx>(0, 66, 40))->setScaleX(-1);
         // The callback comes at frame 35 of a timeline of 53, so the row's figure is the time of
         // the callback and not the end of the timeline.
         gain->addFrameScript(35, set.done);
     }},
    {"HeartLoss", 44, 0, 1,
     [](const Set& set) {
         const auto loss = set.add<TimelineSprite>(44);
         loss->addChild(make<HpLossFx>(0, -20, 40, -1.7, 31));
         loss->addChild(make<HpLossFx>(5, 20, 40, -1.45, 25));
     }},
    {"FullHealth", 96, 0, 1, [](const Set& set) { set.booster()->displayFullHealth(); }},
    {"Shield", 12, 0, 1,
     [](const Set& set) {
         set.booster()->displayShieldFx(HEART + Point{200, 100});
     }},
    {"Refill", 41, 0, 1, [](const Set& set) { set.booster()->displayRefillFx(15); }},
    {"FrozenTime", 100, 0, 2,
     [](const Set& set) {
         // Two children stay: the booster's square and this second one, which stands for the
         // clock.
         set.booster()->displayFreezeTimeIncreaseFx(set.square({-170, -180}), 30);
     }},
    {"FreezeBurst", 36, 0, 0, [](const Set& set) { set.add<FreezeFx>(); }},
    {"Frost", 29, 0, 1, [](const Set& set) { make<AnimFreeze>(set.square(), 0, 0)->play(); }},
    {"BumpAndTint", 60, 0, 1,
     [](const Set& set) {
         const auto icon = set.add<TimelineSprite>(1, TimelineOptions{.autorun = false});
         icon->addChild(FxParts::centeredImage("ShieldFx"));
         make<BumpAndTint>(icon)->bumpWithTint(true);
     }},
    {"Mark", 18, 1, 1, [](const Set& set) { make<MarkFx>(set.square(), set.done); }},
    {"TutoTrap", 90, 2, 1, [](const Set& set) { make<TutoTrapFx>(set.square(), set.done); }},
    {"Trap", 51, 0, 1, [](const Set& set) { make<TrapScreenFx>(set.square(), -12, HEART, false); }},
    {"ShieldedTrap", 81, 0, 1, [](const Set& set) { make<TrapScreenFx>(set.square(), 0, HEART, true, true, true); }},
    {"Dust", 39, 0, 0, [](const Set& set) { set.add<DustFx>(); }},
    {"PickUpAppears", 30, 2, 1, [](const Set& set) { make<DooberAppearFx>(set.square(), set.done, set.done); }},
    {"PickUpSparkles", 79, 0, 1, [](const Set& set) { make<DooberFx>(set.screen, set.square())->dooberAppears(); }},
    {"PickUpTaken", 51, 0, 1,
     [](const Set& set) { make<DooberFx>(set.screen, set.square())->dooberDpConsumed(15, HEART); }},
    {"TextUp", 64, 2, 1,
     [](const Set& set) {
         // The callback is handed over twice, once directly and once in the options, and the row's
         // 2 calls are the sum.
         make<TextUpFx>(set.text(), set.done, TextUpOptions{40, 5, 0.5, set.done, HEART});
     }},
    {"Vortex", 30, 1, 1,
     [](const Set& set) {
         const auto vortex = set.add<Vortex>();
         // Set before the closure starts, so that its end cannot be missed.
         vortex->onComplete = set.done;
         vortex->closure();
     }},
    {"AvatarFade", 100, 0, 1,
     [](const Set& set) {
         const auto fade = set.add<AvatarFade>(FxParts::image("PinAvatarMask"));
         // Both the fade and the quad are added to the screen, yet one child is expected to stay,
         // so attaching has to take the quad off the screen.
         fade->attach(set.add<Quad>(48, 60, 0xC8842E));
         fade->fadeIn();
     }},
    {"FillStar", 60, 1, 1,
     [](const Set& set) {
         const auto fill =
             set.screen->addChild(make<FillStarFx>(10, 440, 312, FxParts::image("icon_end_stars_empty"),
                                                   FxParts::image("icon_end_stars_full"), FxParts::image("highlight")));
         fill->addFrameScript(fill->totalFrames, {fill, &FillStarFx::remove});
         fill->onComplete = set.done;
     }},
    {"StepSpark", 35, 0, 0, [](const Set& set) { set.add<StepSparkFx>(); }},
    {"SideItem", 90, 0, 1,
     [](const Set& set) {
         set.add<SideItemFx>(FxParts::image("ShieldFx"),
                             Text::autoSizeCreate("bdcs_wk", 11, {0, 0, 95, 50}, "Special\nOffer"))
             ->play();
     }},
    {"MapTreasure", 121, 1, 0, [](const Set& set) { set.add<TreasureFx>(set.done); }},
    {"Appear", 60, 0, 0, [](const Set& set) { set.add<AppearFx>(); }},
    {"Star", 47, 1, 1,
     [](const Set& set) {
         const auto star = set.add<EndStepStar>(0);
         star->addFrameScript(47, set.done);
         star->play();
     }},
    {"Congratulation", 96, 1, 0,
     [](const Set& set) {
         const auto burst = set.add<CongratzFx>();
         burst->addFrameScript(97, set.done);
         burst->play();
     }},
    {"WonTreasure", 159, 1, 0, [](const Set& set) { set.add<EndStepTreasureFx>(set.done)->play(); }},
    {"TreasureSpark", 110, 0, 1, [](const Set& set) { set.add<TreasureSpark>()->play(); }},
};

/// Clock-driven effects run a little fast, and a chain of tweens loses part of a frame at each link.
constexpr int SLACK_FRAMES = 4;

class EffectLifeTest : public EffectTest, public testing::WithParamInterface<Show> {
protected:
    // Reads the screen at each call, so that after objectsAfterLeaving the effect starts on the
    // new one.
    void start() { GetParam().start({screen, counter()}); }

    /// The live objects once the screen has been replaced and all has come to rest.
    std::size_t objectsAfterLeaving() {
        screen->removeAndDispose();
        // The new screen makes the counts comparable, as each is taken with one empty screen in
        // place, and gives the next start somewhere to play.
        screen = root().addChild(make<Sprite>());
        advance(3000);
        return Runtime::heap().size();
    }
};

TEST_P(EffectLifeTest, EndsOnTimeAndTidiesUp) {
    const Show& effect = GetParam();
    // Taken before the start, to catch effects that add to the root, outside the screen, and do
    // not clear up there.
    const int onRoot = root().numChildren();
    start();

    // The last call has to fall within 4 frames of the figure on either side. For the Vortex, at
    // 30 frames, it must not have come by frame 26 and must have come by frame 34. Where 2 calls
    // are expected, the first may come at any time before that.
    advanceFrames(effect.frames - SLACK_FRAMES);
    EXPECT_TRUE(effect.calls == 0 || calls < effect.calls);
    advanceFrames(2 * SLACK_FRAMES);
    EXPECT_EQ(calls, effect.calls);
    EXPECT_EQ(screen->numChildren(), effect.stays);
    EXPECT_EQ(root().numChildren(), onRoot);

    // A later stretch shows that nothing calls back once more after the end.
    advance(3000);
    EXPECT_EQ(calls, effect.calls);
}

TEST_P(EffectLifeTest, LeavesNoObjectBehindWheneverItsScreenLeaves) {
    // This first round is not judged. It lets objects that are made once and then kept enter the
    // baseline, where they would otherwise look like leaks.
    start(); // Whatever is made on first use.
    const std::size_t before = objectsAfterLeaving();
    // Leaves before the first frame, halfway and after the end: for the Vortex, after 0, 15 and 34
    // frames.
    for (const int frames : {0, GetParam().frames / 2, GetParam().frames + SLACK_FRAMES}) {
        start();
        advanceFrames(frames);
        EXPECT_EQ(objectsAfterLeaving(), before) << "after " << frames << " frames";
    }
}

// The row's name becomes the end of the test's name, so names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, EffectLifeTest, testing::ValuesIn(EFFECTS),
                         [](const auto& info) { return std::string(info.param.name); });

}
}
