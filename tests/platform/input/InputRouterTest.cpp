/*
 * Drives the input router with presses, moves, releases and keys, and checks which display objects
 * hear of them and in what order. The classic layer lies over the GPU scene, so a point in the
 * panel can reach either. Listeners append to one shared log, and take() empties it between steps.
 * What happens before a recorder is attached leaves no trace, and several tests attach it late for
 * that reason.
 */
#include "platform/input/InputRouter.h"

#include "platform/input/Cursors.h"
#include "platform/input/SimpleButton.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

using namespace MouseEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The tiles start at x 0, 200 and 300 and are 100 wide, so x 50, 250 and 350 each fall in the
// middle of one.
constexpr Point IN_PANEL{50, 50};
constexpr Point ON_LEFT{250, 50};
constexpr Point ON_RIGHT{350, 50};

/// A classic panel over a GPU tile, and two more tiles beside them; each is 100 by 100.
class InputRouterTest : public DisplayTest {
protected:
    InputRouterTest() {
        panel->addChild(make<Quad>(100, 100));
        // "under" lies exactly beneath the panel, so a touch that the panel lets through shows up
        // on a named tile.
        for (const auto& [name, x] : {std::pair{"under", 0.0}, {"left", 200.0}, {"right", 300.0}}) {
            place<Quad>(*board, {x, 0}, 100, 100)->setName(name);
        }
    }

    void recordMouse(const Ref<DisplayObject>& object) {
        for (const auto& type : {MOUSE_MOVE, MOUSE_DOWN, MOUSE_UP, CLICK, RELEASE_OUTSIDE, MOUSE_OVER, MOUSE_OUT,
                                 ROLL_OVER, ROLL_OUT, TOUCH_BEGIN, TOUCH_MOVE, TOUCH_END}) {
            object->on(type, owner(), [this](Event& event) { seen.emplace_back(event.type().name()); });
        }
    }

    /// Notes each event as "target: phase phase…" for the touches over the board.
    void recordTouches() {
        // The line starts with the event's target, then gives one phase for each touch still over
        // the board. A touch that has gone away therefore leaves a bare "left:".
        board->on(TouchEvent::TOUCH, owner(), [this](const TouchData& data, Event& event) {
            static constexpr std::array PHASES{" hover", " began", " moved", " stationary", " ended"};
            std::string line = event.targetAs<DisplayObject>()->name() + ":";
            for (const Touch& touch : data.touchesOver(board)) {
                line += PHASES.at(static_cast<std::size_t>(touch.phase));
            }
            seen.push_back(line);
        });
    }

    void tap(Point position) {
        input.press(position);
        input.release(position);
    }
    std::vector<std::string> take() { return std::exchange(seen, {}); }

    InputRouter& input = InputRouter::instance();
    Ref<Sprite> panel = classic().addChild(make<Sprite>());
    Ref<Sprite> board = scene().addChild(make<Sprite>());
    std::vector<std::string> seen;
};

TEST_F(InputRouterTest, OnePointerGivesTouchAndMouseEvents) {
    recordMouse(panel);
    tap(IN_PANEL);
    EXPECT_THAT(take(), ElementsAre("rollOver", "mouseOver", "mouseMove", "touchBegin", "mouseDown", "touchEnd",
                                    "mouseUp", "click"));
    input.press(IN_PANEL);
    // Drops the events of the press, which the first tap has covered.
    take();
    input.move({60, 60});
    input.release(ON_LEFT);
    // Let go outside the panel, the pointer brings releaseOutside in place of mouseUp and click.
    EXPECT_THAT(take(), ElementsAre("touchMove", "mouseMove", "mouseOut", "rollOut", "releaseOutside"));

    // A second finger gives touch events but no mouse events. The last release is of the first
    // finger, which is already up, and adds nothing.
    input.press(IN_PANEL, 1);
    input.release(IN_PANEL, 1);
    input.release(IN_PANEL);
    EXPECT_THAT(take(), ElementsAre("touchBegin", "touchEnd"));
}

TEST_F(InputRouterTest, MovingOntoAChildIsNoRollOutAndDetachingIsNoOut) {
    // The child covers the panel's corner, so (5, 5) hits the child while the pointer is still
    // within the panel. The out and over events reach the panel, but no roll events do.
    place<Sprite>(*panel, {0, 0})->addChild(make<Quad>(10, 10));
    input.move(IN_PANEL);
    recordMouse(panel);
    input.move({5, 5});
    EXPECT_THAT(take(), ElementsAre("mouseOut", "mouseOver", "mouseMove"));
    panel->removeFromParent();
    input.move(ON_LEFT);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(InputRouterTest, TheSceneGetsWhatTheClassicLayerDoesNotTake) {
    recordTouches();
    tap(IN_PANEL);
    EXPECT_THAT(take(), ElementsAre("under: hover", "under: began", "under: ended"));

    // A click listener is enough for the panel to take the tap, where the bare panel let it
    // through.
    panel->on(CLICK, owner(), [] {});
    tap(IN_PANEL);
    EXPECT_THAT(take(), IsEmpty());

    panel->removeAllListeners();
    panel->on(TOUCH_BEGIN, owner(), [](Event& event) { event.stopPropagation(); });
    tap(IN_PANEL);
    // Stopping the touch's begin comes after the scene has seen the hover, so the hover is
    // withdrawn with an empty line and no "began" follows.
    EXPECT_THAT(take(), ElementsAre("under: hover", "under:"));
}

TEST_F(InputRouterTest, ASwallowedReleaseLeavesNoFingerBehind) {
    panel->on(MOUSE_UP, owner(), [](Event& event) { event.stopImmediatePropagation(); });
    input.press(ON_LEFT);
    recordTouches();
    input.release(IN_PANEL);
    input.press(ON_RIGHT, 1);
    // The first finger goes without an "ended", and the second is then listed alone. A finger left
    // behind would show as "stationary" beside "began".
    EXPECT_THAT(take(), ElementsAre("left:", "right: began"));
}

TEST_F(InputRouterTest, TouchesKeepTheirTargetAndListAllFingers) {
    input.press(ON_LEFT);
    recordTouches();
    input.move(ON_RIGHT);
    input.press(ON_RIGHT, 1);
    input.release(ON_RIGHT);
    input.move(ON_LEFT);
    input.release(ON_LEFT, 1);
    // A touch reports to the tile it began on: the first finger says "left" over the right tile,
    // and the second ends on "right" over the left one. Moving the lifted first finger adds no
    // line while the second is down.
    EXPECT_THAT(take(),
                ElementsAre("left: moved", "right: stationary began", "left: ended stationary", "right: ended"));
}

TEST_F(InputRouterTest, TouchesCanBeClearedFromInsideAListener) {
    board->on(TouchEvent::TOUCH, owner(), [this](const TouchData& data) {
        if (data.touchOver(board, TouchPhase::Began)) {
            // Clearing happens while the event is being delivered. The recorder still gets that
            // event with its "began", but the move and release afterwards bring nothing.
            input.clearTouches();
        }
    });
    recordTouches();
    input.press(ON_LEFT);
    input.move(ON_RIGHT);
    input.release(ON_RIGHT);
    EXPECT_THAT(take(), ElementsAre("left: hover", "left: began"));
}

TEST_F(InputRouterTest, ARightDragArrivesAsHoverInSceneUnits) {
    // The viewport starts at x 100 and draws a scene unit as two pixels. Pixel (720, 100) is thus
    // (720 - 100) / 2 = 310 across and 50 down, which is (10, 50) within the right tile at 300.
    scene().setViewport({100, 0, 2048, 1536});
    Point local;
    const auto right = board->childByName("right");
    right->once(TouchEvent::TOUCH, owner(),
                [&](const TouchData& data) { local = data.touches.at(0).locationIn(right); });
    classic().on(RIGHT_MOUSE_DOWN, owner(), [this] { seen.emplace_back("down"); });
    recordTouches();
    input.rightPress({600, 100});
    input.move({720, 100});
    input.leave();
    EXPECT_THAT(take(), ElementsAre("left: hover", "down", "left: hover", "right: hover", "right:"));
    EXPECT_EQ(local, (Point{10, 50}));
}

TEST_F(InputRouterTest, KeysGoToTheFocusAndThenToBothStages) {
    const auto note = [this](const char* text) { return [this, text] { seen.emplace_back(text); }; };
    panel->on(KeyEvent::KEY_DOWN, owner(), note("panel"));
    panel->on(FocusEvent::FOCUS_OUT, owner(), note("out"));
    classic().on(KeyEvent::KEY_DOWN, owner(), [this](const KeyData& key, Event& event) {
        seen.emplace_back("classic");
        if (key.key == Key::Back) {
            event.preventDefault();
            // Keeps the key from the scene, so the second key press logs "classic" alone, and
            // preventDefault makes keyDown return false.
            event.stopImmediatePropagation();
        }
    });
    scene().on(KeyEvent::KEY_DOWN, owner(), note("scene"));

    input.setFocus(panel);
    tap(IN_PANEL);
    EXPECT_TRUE(input.keyDown(KeyData::typing('a')));
    // Tapping away from the panel takes its focus, so it logs "out" and misses the next key.
    tap(ON_LEFT);
    EXPECT_FALSE(input.keyDown({Key::Back}));
    EXPECT_THAT(take(), ElementsAre("panel", "classic", "scene", "out", "classic"));
}

TEST_F(InputRouterTest, ASimpleButtonSwapsItsStatesUnderTheHandCursor) {
    const auto up = make<Quad>(5, 5);
    const auto down = make<Quad>(5, 5);
    // The last quad is the area that reacts: ON_LEFT is (50, 50) within the button, far outside
    // the 5 by 5 states but inside this one.
    const auto button = place<SimpleButton>(classic(), {200, 0}, up, up, down, make<Quad>(100, 100));
    button->on(CLICK, owner(), [this] { seen.emplace_back("click"); });
    input.press(ON_LEFT);
    EXPECT_THAT(button->children(), ElementsAre(down));
    EXPECT_TRUE(Cursors::instance().overButton());
    input.release(ON_LEFT);
    input.move(IN_PANEL);
    EXPECT_THAT(button->children(), ElementsAre(up));
    EXPECT_FALSE(Cursors::instance().overButton());
    EXPECT_THAT(take(), ElementsAre("click"));
}

}
}
