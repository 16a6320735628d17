/*
 * Checks the tree of display objects: who is told when children come and go, how positions and
 * bounds combine, and which object lies under a point. Two stages are in play, the scene and the
 * classic one, and an object moves between them like any other child. Listeners run inside the
 * call that changes the tree, so several cases alter the tree from within a listener. Objects that
 * nobody holds are destroyed only when the queue settles.
 */
#include "platform/display/Shape.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DisplayTreeTest : public DisplayTest {
protected:
    /// A sprite whose tree events are written down, as "name event".
    Ref<Sprite> watched(const std::string& name) {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        for (const auto& type : {DisplayEvent::ADDED, DisplayEvent::REMOVED, DisplayEvent::ADDED_TO_STAGE,
                                 DisplayEvent::REMOVED_FROM_STAGE}) {
            sprite->on(type, owner(), [=, this] { _events.push_back(name + " " + std::string(type.name())); });
        }
        return sprite;
    }

    // Empties the list as well, so each expectation covers only the steps since the last.
    std::vector<std::string> takeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

// Compares with a tolerance, since turning leaves small rounding errors in the edges.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_F(DisplayTreeTest, AddingAndRemovingTellTheSubtreeInsideTheCall) {
    const auto outer = watched("outer");
    const auto inner = outer->addChild(watched("inner"));
    // Only inner was added: the event rises from it to its parent, which is why outer notes it as
    // well.
    EXPECT_THAT(takeEvents(), ElementsAre("inner added", "outer added"));

    scene().addChild(outer);
    // The stage event goes the other way, down to each descendant, while inner hears no second
    // "added" because its own parent did not change.
    EXPECT_THAT(takeEvents(), ElementsAre("outer added", "outer addedToStage", "inner addedToStage"));
    EXPECT_EQ(inner->stage(), &scene());

    classic().addChild(outer);
    // A move to another stage is a full removal, told to the end, before the adding begins.
    EXPECT_THAT(takeEvents(), ElementsAre("outer removed", "outer removedFromStage", "inner removedFromStage",
                                          "outer added", "outer addedToStage", "inner addedToStage"));
    EXPECT_EQ(scene().numChildren(), 0);
}

TEST_F(DisplayTreeTest, AddingAChildAgainOnlyRaisesIt) {
    const auto first = scene().addChild(watched("first"));
    scene().addChild(make<Sprite>());
    takeEvents();

    // Already a child, it moves from index 0 to the top. It hears "added" but nothing about the
    // stage, which it never left.
    scene().addChild(first);
    EXPECT_THAT(takeEvents(), ElementsAre("first added"));
    EXPECT_EQ(scene().childIndex(first), 1);
    EXPECT_EQ(scene().numChildren(), 2);
}

TEST_F(DisplayTreeTest, ChildrenAddedOrRemovedByAStageListenerAreToldOnceOrNotAtAll) {
    const auto outer = watched("outer");
    const auto dropped = outer->addChild(watched("dropped"));
    // Changes the children while outer's arrival is still being told: one leaves before its turn
    // and another joins.
    outer->on(DisplayEvent::ADDED_TO_STAGE, owner(), [&] {
        dropped->removeFromParent();
        outer->addChild(watched("late"));
    });
    std::vector<std::string> announced;
    scene().objectAdded.connect({owner(), [&](DisplayObject& object) { announced.push_back(object.name()); }});

    scene().addChild(outer);
    // "dropped" was gone before it was announced, and "late" is announced once, not a second time
    // when the telling goes on.
    EXPECT_THAT(announced, ElementsAre("outer", "late"));
    // What was never told that it reached the stage is not told that it left.
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains(testing::StartsWith("dropped removedFrom"))));
}

TEST_F(DisplayTreeTest, AnObjectMayRemoveAndDisposeOfItselfFromItsOwnListeners) {
    for (const auto& type :
         {DisplayEvent::ADDED, DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED, DisplayEvent::REMOVED_FROM_STAGE}) {
        SCOPED_TRACE(type.name());
        // Held only weakly, so the test itself does not keep the sprite alive. It lasts until
        // settle().
        const Weak<Sprite> sprite = make<Sprite>();
        sprite->addChild(make<Quad>(1, 1));
        // The listener also holds it weakly: a strong reference would be a cycle, and the sprite
        // would never be destroyed.
        sprite->on(type, sprite, [sprite] { sprite->removeAndDispose(); });
        // Goes up with each arrival and down with each departure, so zero at the end means that
        // the two were told equally often.
        int onStage = 0;
        scene().objectAdded.connect({sprite, [&] { ++onStage; }});
        scene().objectRemoved.connect({sprite, [&] { --onStage; }});

        scene().addChild(sprite);
        // Sets off the two removal events. In the rounds for the adding events the sprite is
        // already gone, and the call must do no harm.
        sprite->removeFromParent();
        // Disposing reaches the children, which can still be looked up afterwards.
        EXPECT_TRUE(sprite->childAt(0)->disposed());
        EXPECT_EQ(scene().numChildren(), 0);
        EXPECT_EQ(onStage, 0);
        settle();
        EXPECT_FALSE(sprite);
    }
}

TEST_F(DisplayTreeTest, RefusesCyclesAndBadIndexes) {
    const auto outer = make<Sprite>();
    const auto inner = outer->addChild(make<Sprite>());
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    // With one child, a new one may go to index 0 or 1, so 2 is the first that is refused.
    EXPECT_THROW(outer->addChildAt(make<Sprite>(), 2), std::out_of_range);
    EXPECT_THROW(outer->childAt(-1), std::out_of_range);
    EXPECT_THROW(outer->addChild(Ref<Sprite>()), EmptyPointerError);
}

TEST_F(DisplayTreeTest, ChildrenPutFirstKeepTheOthersInTheirOrderAfterThem) {
    const auto parent = make<Sprite>();
    std::vector<Ref<DisplayObject>> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        children.push_back(parent->addChild(make<Sprite>()));
        children.back()->setName(name);
    }
    const auto names = [&] {
        std::string order;
        for (const auto& child : parent->children()) {
            order += child->name();
        }
        return order;
    };
    // Names d, a and e. The others, b and c, follow in the order they had, which gives "daebc".
    const std::vector<Ref<DisplayObject>> first{children[3], children[0], children[4]};
    parent->putChildrenFirst(first);
    EXPECT_EQ(names(), "daebc");

    const std::vector<Ref<DisplayObject>> twice{children[1], children[1]};
    EXPECT_THROW(parent->putChildrenFirst(twice), std::invalid_argument);
    const std::vector<Ref<DisplayObject>> stranger{make<Sprite>()};
    EXPECT_THROW(parent->putChildrenFirst(stranger), std::invalid_argument);
    // Neither the repeated child nor the stranger changed anything: a refused call leaves the
    // order whole.
    EXPECT_EQ(names(), "daebc");
}

TEST_F(DisplayTreeTest, AChildOutlivesItsDestroyedParent) {
    // The parent is held by nobody after this line, while the child has a reference of its own.
    const auto child = make<Sprite>()->addChild(make<Quad>(1, 1));
    settle();
    // The child's link to its parent empties itself and does not dangle.
    EXPECT_FALSE(child->parent());
}

TEST_F(DisplayTreeTest, SceneFramesNeedTheRunningGpuStageAndClassicFramesNothing) {
    const auto sprite = make<Sprite>();
    int classicFrames = 0;
    int sceneFrames = 0;
    sprite->on(DisplayEvent::ENTER_FRAME, owner(), [&] { ++classicFrames; });
    sprite->on(DisplayEvent::GPU_FRAME, owner(), [&] { ++sceneFrames; });

    // The phases last 1, 2, 4 and 8 frames, so a total shows which of them counted. Classic frames
    // reach the sprite even off the stage, 1 + 2 + 4 = 7. Scene frames come only in the 2 while it
    // is on a running scene, and a disposed sprite gets none.
    advanceFrames(1);
    scene().addChild(sprite);
    advanceFrames(2);
    scene().stop();
    advanceFrames(4);
    scene().start();
    sprite->dispose();
    advanceFrames(8);
    EXPECT_EQ(classicFrames, 7);
    EXPECT_EQ(sceneFrames, 2);
}

TEST_F(DisplayTreeTest, LaunchCreatesTheContextAndThenTheRootInALaterTask) {
    // Starts as true, so the check below also fails if the event never comes.
    bool hadRootAtContext = true;
    scene().on(DisplayEvent::CONTEXT_CREATED, owner(), [&] { hadRootAtContext = bool(scene().sceneRoot()); });
    scene().launch({0, 0, 32, 32}, [this] { return watched("root"); });
    // launch() only queues the work: neither context nor root exists when it returns.
    EXPECT_FALSE(scene().hasContext());
    EXPECT_THAT(takeEvents(), IsEmpty());

    settle();
    EXPECT_FALSE(hadRootAtContext);
    EXPECT_THAT(takeEvents(), ElementsAre("root added", "root addedToStage"));
    // The overlay belongs to the classic stage, not to the scene that was launched.
    EXPECT_EQ(scene().overlay()->stage(), &classic());
}

TEST_F(DisplayTreeTest, BoundsCountInvisibleChildrenButNotEmptyOnes) {
    const auto box = place<Sprite>(scene(), {100, 50});
    box->setScale(2);
    place<Quad>(*box, {10, 10}, 20, 10);
    place<Quad>(*box, {40, 30}, 10, 10)->setVisible(false);
    // Far to the left but empty, so it must not stretch the bounds.
    place<Sprite>(*box, {-500, 0});

    // Joins 10 to 30 by 10 to 20 with 40 to 50 by 30 to 40, counting the hidden quad.
    EXPECT_EQ(box->localBounds(), (Rect{10, 10, 40, 30}));
    // In the parent the box's scale and place come in: 100 + 2 * 10 = 120, 50 + 2 * 10 = 70, and a
    // doubled size.
    EXPECT_EQ(box->bounds(), (Rect{120, 70, 80, 60}));
    EXPECT_EQ(box->boundsIn(*place<Sprite>(scene(), {20, 70})), (Rect{100, 0, 80, 60}));

    // The clip leaves 10 to 20 both ways of the content, which doubles to 20 by 20.
    box->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(box->bounds(), (Rect{120, 70, 20, 20}));
    // A scroll rectangle also shifts the content, bringing its corner (10, 10) to the box's own
    // position. Its 5 by 5 doubles to 10 by 10.
    box->setScrollRect(Rect{10, 10, 5, 5});
    EXPECT_EQ(box->bounds(), (Rect{100, 50, 10, 10}));
    EXPECT_EQ(box->localToGlobal({10, 10}), (Point{100, 50}));
}

TEST_F(DisplayTreeTest, SizesScaleAndNegativeOnesMirror) {
    const auto quad = make<Quad>(20, 10);
    quad->setSize(0, 5);
    // The scale follows from the unscaled width, -60 / 20 = -3. Working from the current width
    // would divide by the zero that setSize() has just set.
    quad->setWidth(-60);
    EXPECT_EQ(quad->scaleX(), -3);
    EXPECT_EQ(quad->bounds(), (Rect{-60, 0, 60, 5}));

    const auto empty = make<Sprite>();
    empty->setWidth(10);
    // Nothing of zero width can be stretched to 10, so the scale stays as it was.
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTreeTest, TurnsAboutThePivotAndKeepsValuesInRange) {
    const auto quad = place<Quad>(scene(), {100, 100}, 20, 10);
    quad->centerPivot();
    // An angle is brought into the half turn either side of zero, so 270 reads back as -90.
    quad->setRotation(Angle::fromDegrees(270));
    EXPECT_NEAR(quad->rotation().degrees(), -90, 1e-9);
    // The pivot, the quad's middle, stays at (100, 100), and the turned quad is 10 wide and 20
    // high around it.
    expectNear(quad->bounds(), {95, 90, 10, 20});
    EXPECT_NEAR(quad->globalToLocal({95, 110}).length(), 0, 1e-9);

    // Too large an alpha is cut to 1, while a value that is not a number is ignored and the old
    // one kept.
    quad->setAlpha(7);
    quad->setAlpha(NAN);
    quad->setX(NAN);
    EXPECT_EQ(quad->alpha(), 1);
    EXPECT_EQ(quad->x(), 100);
}

TEST_F(DisplayTreeTest, AnyMatrixCanBeSetAndReadBack) {
    const auto quad = make<Quad>(1, 1);
    // These include mirrored, turned and skewed matrices, which do not all split into a plain
    // scale and rotation.
    for (const Matrix& matrix : {Matrix{-2, 0, 0, 3, 5, 6}, Matrix{2, 0, 0, -3, 0, 0}, Matrix{0, 2, -2, 0, 1, 1},
                                 Matrix{1, 0.5, 2, 3, -4, 0}, Matrix{-1, 2, 3, 1, 0, 7}}) {
        // The pivot must not shift the result: after setMatrix() the quad maps points exactly as
        // the matrix does.
        quad->setPivot(3, 3);
        quad->setMatrix(matrix);
        // Three points not on one line are enough to fix such a mapping completely.
        for (const Point probe : {Point{0, 0}, Point{1, 0}, Point{0, 1}}) {
            EXPECT_NEAR(quad->localToGlobal(probe).distanceTo(matrix.apply(probe)), 0, 1e-9);
        }
    }
    quad->setMatrix(Matrix::scaling(-2, 3));
    // The mirroring is read back on the axis where it was set, not as a half turn with the other
    // axis mirrored.
    EXPECT_EQ(quad->scaleX(), -2);
}

TEST_F(DisplayTreeTest, TouchesHitTheTopmostObjectWhateverItsAlpha) {
    const auto below = place<Quad>(scene(), {0, 0}, 50, 50);
    const auto holder = place<Sprite>(scene(), {10, 10});
    const auto above = place<Quad>(*holder, {0, 0}, 10, 10);
    // The point lies in both quads, since the holder puts the upper one at 10 to 20. The true
    // makes the search respect setTouchable().
    const auto touched = [] { return scene().hitTest({15, 15}, true); };

    above->setAlpha(0);
    EXPECT_EQ(touched(), above);
    // Switching off the holder takes its children out of the search too, except for the search
    // below, which does not ask.
    holder->setTouchable(false);
    EXPECT_EQ(touched(), below);
    EXPECT_EQ(scene().hitTest({15, 15}, false), above);
    holder->setTouchable(true);
    // The clip ends at 12 on the scene, so the point now misses what is cut away.
    holder->setClipRect(Rect{0, 0, 2, 2});
    EXPECT_EQ(touched(), below);
    below->setVisible(false);
    // When nothing else is hit, the stage itself answers, but only within its bounds.
    EXPECT_EQ(touched(), &scene());
    EXPECT_FALSE(scene().hitTest({-1, 15}, true));
}

TEST_F(DisplayTreeTest, PointerSwitchesAndHitAreasChooseTheClassicTarget) {
    const auto panel = place<Sprite>(classic(), {0, 0});
    place<Quad>(*panel, {0, 0}, 100, 100);
    const auto button = place<Sprite>(*panel, {10, 10});
    place<Quad>(*button, {0, 0}, 10, 10);
    // The height stays at 15, where the button spans 10 to 20 across and the panel 0 to 100.
    const auto target = [](double x) { return classic().pointerTargetAt({x, 15}); };

    EXPECT_EQ(target(15), button);
    EXPECT_EQ(target(50), panel);
    EXPECT_FALSE(target(150));

    // The children still count as part of the panel's area, but the panel takes their place as
    // target.
    panel->setMouseChildren(false);
    EXPECT_EQ(target(15), panel);
    panel->setMouseEnabled(false);
    EXPECT_FALSE(target(15));
    // A panel that is switched off itself still lets its children be hit, though its own area at
    // 50 no longer answers.
    panel->setMouseChildren(true);
    EXPECT_EQ(target(15), button);
    EXPECT_FALSE(target(50));

    // On the stage the zone spans 40 to 60. It need not be visible to serve, and it replaces the
    // button's own area, so 15 misses.
    const auto zone = place<Quad>(*button, {30, 0}, 20, 20);
    zone->setVisible(false);
    button->setHitArea(zone);
    EXPECT_EQ(target(50), button);
    EXPECT_FALSE(target(15));
}

TEST_F(DisplayTreeTest, ShapesAndMasksAreHitWhereTheyAreDrawn) {
    const auto shade = place<Shape>(classic(), {100, 0});
    // The ellipse inside the rectangle cuts a hole in the fill. The fill has no alpha, yet it can
    // be hit.
    shade->graphics().beginFill(0, 0).drawRect({0, 0, 100, 100}).drawEllipse({20, 20, 60, 60}).endFill();
    shade->graphics().lineStyle(6).moveTo(0, 120).lineTo(100, 120);
    // The line is 6 thick, so the bounds reach 3 beyond it on each side.
    EXPECT_EQ(shade->localBounds(), Rect::fromEdges(-3, 0, 103, 123));

    EXPECT_TRUE(shade->hitTestPoint({150, 50}));
    // Without the flag only the bounds are tested. With it the drawn shape counts, and this point
    // falls into the hole.
    EXPECT_FALSE(shade->hitTestPoint({150, 50}, true));
    // Local (22, 22) is in the corner of the ellipse's box but outside its curve, so it is filled.
    EXPECT_TRUE(shade->hitTestPoint({122, 22}, true));
    EXPECT_TRUE(shade->hitTestPoint({150, 122}, true));
    // Lies between the rectangle, which ends at 100, and the line, whose upper edge is at 117.
    EXPECT_FALSE(shade->hitTestPoint({150, 110}, true));

    const auto masked = place<Quad>(classic(), {50, 0}, 500, 500);
    // The quad can now be hit only where the shade is drawn, and the shade is no target itself:
    // its hole lets the point through to nothing.
    masked->setMask(shade);
    EXPECT_EQ(classic().hitTest({122, 22}, true), masked);
    EXPECT_FALSE(classic().hitTest({150, 50}, true));
}

}
}
