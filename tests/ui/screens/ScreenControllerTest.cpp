/*
 * Drives whole screen changes through screens() and checks what is left on the stage, which events
 * went out and when input comes back. The small screens below differ in the packs they name and
 * the elements they expose, which decides whether they can be layered or looked up. The fixture
 * listens on the root and writes each lifecycle event into one shared list, so a test compares the
 * order of a change as a plain sequence of labels. Time moves only by advance() or inside the
 * helpers, and tests that care about one change clear the list after showing the screen it starts
 * from.
 */
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/persistence/TamselDataStore.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/display/Quad.h"
#include "support/ScreenTest.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/resources/ResX.h"
#include "ui/screens/PlanetLoadingScreen.h"
#include "ui/screens/ScreenCommon.h"

namespace quarrow::tests {
namespace {

using testing::ElementsAre;

// The vector is exposed in the constructor, while it is still empty, and filled in initScreen(). A
// lookup such as "tiles.1" therefore finds something only once the screen has been initialised.
class FirstScreen : public ScreenCommon {
public:
    struct Params : Object {};

    explicit FirstScreen(const Ref<Params>& params) : ScreenCommon(params) {
        _packageIds = {"font_commons_lite", "tuto_lite"};
        expose("tiles", _tiles);
    }

    void initScreen() override {
        ScreenCommon::initScreen();
        setupClassicContainer();
        _tiles = {addChild(toGpuImage("frame_info_l")), addChild(make<Quad>(100, 100))};
    }

private:
    std::vector<Ref<DisplayObject>> _tiles;
};

// The sprite is exposed but not added as a child. Member initialisers run before the constructor
// body, so the button already exists when expose() is called.
struct MapSelectorScreen : ScreenCommon {
    MapSelectorScreen() { expose("button", button); }

    Ref<Sprite> button = make<Sprite>();
};

struct BarScreen : Screen {
    BarScreen() { _packageIds = {"font_commons_lite"}; }
};

// Its pack is not among those of FirstScreen, while the one BarScreen names is. That is the whole
// difference between a pair that may be layered and one that may not.
struct StrangerScreen : Screen {
    StrangerScreen() { _packageIds = {"gallery"}; }
};

class ScreenControllerTest : public ScreenTest {
protected:
    ScreenControllerTest() {
        startContext();
        record(GameEvent::LEAVE_SCREEN, "leave");
        record(GameEvent::BLUR_RESET, "reset");
        record(GameEvent::ENTER_SCREEN, "enter");
        record(GameEvent::DISPLAY_SCREEN, "display");
    }

    // The label is captured as a bare pointer, so it must outlive the listener, as the string
    // literals passed above do.
    template <class Payload>
    void record(const EventType<Payload>& type, const char* label) {
        root().on(type, owner(), [this, label] { events.emplace_back(label); });
    }

    std::vector<std::string> events;
};

// By the running total, the old screen is half faded at 250 ms and the swap is over by 650.
// "display" has come by 1100 with the lock still on, and at 1350 the lock is off. The end of the
// transition is thus earlier than the return of input.
TEST_F(ScreenControllerTest, FadesOutSwapsAndFadesInBehindALock) {
    const auto old = showScreens<MapSelectorScreen>();
    events.clear();

    screens().setScreens<FirstScreen, BarScreen>();
    advance(250);
    EXPECT_TRUE(screens().isInTransition());
    EXPECT_NEAR(old->alpha(), 0.5, 0.05);
    EXPECT_FALSE(old->touchable());
    EXPECT_THAT(events, ElementsAre("leave"));

    advance(400);
    EXPECT_TRUE(old->disposed());
    EXPECT_FALSE(screens().isInTransition());
    EXPECT_THAT(events, ElementsAre("leave", "reset", "enter", "reset"));

    advance(450);
    EXPECT_EQ(events.back(), "display");
    EXPECT_TRUE(screens().hasLockedScreen());
    advance(250);
    EXPECT_FALSE(screens().hasLockedScreen());
    EXPECT_TRUE(screens().isScreenOfTypeName("views.screen::BarScreen"));
    EXPECT_EQ(root().numChildren(), 2);
}

// The pauses put the second request at different stages of the first: at once, halfway through the
// fade out, near the swap, and after it. A single "display" in each round shows that the overtaken
// set is never announced as displayed.
TEST_F(ScreenControllerTest, TheSetAskedForLastWinsWheneverItIsAskedFor) {
    for (const double pause : {0, 250, 520, 800}) {
        showScreens<BarScreen>();
        events.clear();
        screens().setScreens<FirstScreen>();
        advance(pause);
        const auto last = showScreens<MapSelectorScreen>();

        ASSERT_TRUE(last) << pause;
        EXPECT_THAT(root().children(), ElementsAre(last));
        // FirstScreen has a classic container of its own; only the popup root may remain here, or
        // the overtaken screen would have left its container behind.
        EXPECT_THAT(classicRoot().children(), ElementsAre(MainContext::instance().mbRoot));
        EXPECT_EQ(last->alpha(), 1);
        EXPECT_EQ(std::ranges::count(events, "display"), 1);
    }
}

TEST_F(ScreenControllerTest, AChangeMayBeAskedForWhileScreensAreEntering) {
    // The listener has to be a one-time one: the change it asks for enters a screen too, and a
    // lasting listener would then ask again.
    root().once(GameEvent::ENTER_SCREEN, owner(), [] { screens().setScreens<MapSelectorScreen>(); });
    showScreens<FirstScreen, BarScreen>();
    // The first four labels belong to the pair and the last four to the selector, whose change
    // starts only after the pair has finished entering.
    EXPECT_THAT(events, ElementsAre("leave", "reset", "enter", "reset", "leave", "reset", "enter", "display"));
    EXPECT_TRUE(screens().isScreenOfType<MapSelectorScreen>());
    EXPECT_FALSE(screens().isInTransition());
}

TEST_F(ScreenControllerTest, ALayeredScreenMustShareItsPacks) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument. The refusal comes before "leave", so a rejected set does not disturb what
    // is on show.
    EXPECT_THROW((screens().setScreens<FirstScreen, StrangerScreen>()), Error);
    EXPECT_THAT(events, ElementsAre());
}

// Reloading builds the same set again: the first screen is a different object, yet it carries the
// params handed over at the first showing, and the layered screen comes back with it.
TEST_F(ScreenControllerTest, ReloadsNewInstancesFromTheSameParams) {
    const auto params = make<FirstScreen::Params>();
    const auto old = showScreens<FirstScreen, BarScreen>(params);
    screens().reloadScreens();
    advance(SCREEN_CHANGE_MS);
    EXPECT_NE(screens().getScreenOfType<FirstScreen>(), old);
    EXPECT_EQ(screens().getScreenOfType<FirstScreen>()->baseParams(), params);
    EXPECT_TRUE(screens().isScreenOfType<BarScreen>());
}

// Two locks overlap, one open-ended and one of 100 ms. Releasing the first twice must count once,
// or the second release would take the timed lock off early. In the second half a lock runs out at
// 100 ms while the screen is still fading out, and its end must not make a leaving screen
// touchable again.
TEST_F(ScreenControllerTest, InputComesBackWithTheLastLockUnlessTheScreenIsLeaving) {
    const auto screen = showScreens<FirstScreen>();
    const auto held = screen->getLock();
    screen->getLock(100);
    held->release();
    held->release();
    EXPECT_FALSE(screen->touchable() || screen->classicContainer->mouseChildren());
    advance(150);
    EXPECT_TRUE(screen->touchable() && screen->classicContainer->mouseChildren());

    screen->getLock(100);
    screens().setScreens<BarScreen>();
    advance(150);
    EXPECT_FALSE(screen->touchable());
}

// The popup shown last is hidden first, and the screen has to stay locked for the other one.
// Checking 1500 ms after each hide() leaves room for a popup that goes away gradually.
TEST_F(ScreenControllerTest, PopupsLockTheScreensUntilTheLastHasGone) {
    const auto serializer = make<MobileWsSerializer>();
    const auto dataStore = make<TamselDataStore>(serializer);
    const auto screen = showScreens<FirstScreen>();
    const auto first = make<ClassicConfirmMessageBox>(nullptr);
    const auto second = make<ClassicConfirmMessageBox>(nullptr);
    first->display(0);
    second->display(2);
    advance(1500);
    second->hide();
    advance(1500);
    EXPECT_TRUE(screen->isLocked());
    first->hide();
    advance(1500);
    EXPECT_FALSE(screen->isLocked());
}

TEST_F(ScreenControllerTest, AnOverlayGoesBelowThePopupsWhateverLiesAboveThem) {
    // The button is added before the screen and so lies above the popup root. The container must
    // be inserted just below that root; appended at the end, it would cover the popups.
    const auto closeButton = classicRoot().addChild(make<Sprite>());
    const auto screen = showScreens<FirstScreen>();
    EXPECT_THAT(classicRoot().children(),
                ElementsAre(screen->classicContainer, MainContext::instance().mbRoot, closeButton));
}

TEST_F(ScreenControllerTest, FindsElementsByPath) {
    const auto screen = showScreens<FirstScreen>();
    EXPECT_EQ(screens().getScreenElementById<FirstScreen>("tiles.1"), screen->childAt(1));
    // Indices count from 0, so two tiles end at "tiles.1". An index past the end gives null, as
    // does a path asked of a screen type that is not on show.
    EXPECT_FALSE(screens().getScreenElementById<FirstScreen>("tiles.2"));
    EXPECT_FALSE(screens().getScreenElementById<BarScreen>("tiles.1"));

    const auto selector = showScreens<MapSelectorScreen>();
    // The lookup by string goes by a name that differs from the C++ type: "MapMenuScreen" finds
    // the MapSelectorScreen.
    EXPECT_EQ(screens().getScreenElementById("MapMenuScreen", "button"), selector->button);
}

// The second argument tells pictures apart: under the same "a" even a picture of twice the size
// changes nothing. A side of 128 gives a blurred width of 32, a quarter, so 64 and 66 come to 16
// and 16.5, near enough to keep the texture. Only the 128 under a new tag replaces it, and the old
// texture is then disposed.
TEST_F(ScreenControllerTest, TheBlurredBackgroundIsReusedWhileItsSizeFits) {
    const auto screen = showScreens<FirstScreen>();
    const auto picture = [](int side) { return make<Image>(Texture::empty(side, side)); };
    screen->refreshBlurredBg(picture(64), "a");
    const Ref<Texture> blurred = Screen::blurredBgTex();
    screen->refreshBlurredBg(picture(128), "a");
    screen->refreshBlurredBg(picture(66), "b");
    EXPECT_EQ(Screen::blurredBgTex(), blurred);

    screen->refreshBlurredBg(picture(128), "c");
    EXPECT_TRUE(blurred->disposed());
    EXPECT_EQ(Screen::blurredBgTex()->width(), 32);
}

// No screen is changed here, so the list holds the callbacks alone. playEnd() does not call back
// at once: "ended" appears only after time has passed, and "started" is not repeated by the loop.
TEST_F(ScreenControllerTest, TheLoadingOverlayCallsBackOnceAfterEachSection) {
    const auto overlay = make<PlanetLoadingScreen>(&classicRoot());
    overlay->onStartCompleteCallback = {owner(), [&] { events.emplace_back("started"); }};
    overlay->onEndCompleteCallback = {owner(), [&] { events.emplace_back("ended"); }};
    overlay->playStart();
    advance(3000);
    EXPECT_EQ(overlay->loadingMc()->currentLabel(), "loop");
    overlay->playEnd();
    EXPECT_THAT(events, ElementsAre("started"));
    advance(1000);
    EXPECT_THAT(events, ElementsAre("started", "ended"));
}

}
}
