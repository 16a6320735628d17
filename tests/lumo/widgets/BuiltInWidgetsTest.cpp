/*
 * Drives widgets on the shared stage by sending pointer events through the input router, letting
 * time or frames pass, and then reading back positions, values and children. The layout and tree
 * dump checks need neither input nor time, as they call helpers directly on objects that are never
 * put on the stage.
 */
#include "lumo/display/DisplayTree.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "lumo/widgets/BuiltInPopup.h"
#include "lumo/widgets/BuiltInSlider.h"
#include "lumo/widgets/BuiltInSpinner.h"
#include "lumo/widgets/DiagnosticPanel.h"
#include "lumo/widgets/Group.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Quad.h"
#include "platform/input/InputRouter.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

class BuiltInWidgetsTest : public FrameworkTest {
protected:
    void tap(Point position) {
        input.press(position);
        input.release(position);
    }

    ClassicStage& stage = ClassicStage::instance();
    InputRouter& input = InputRouter::instance();
};

TEST_F(BuiltInWidgetsTest, LaysObjectsOutInCellsRowsAndZones) {
    Sprite::Children blocks{make<Quad>(50, 40)};
    for (int i = 0; i < 5; ++i) {
        blocks.push_back(make<Quad>(40, 30));
    }
    // The largest block and the spacing give steps of 50 + 26 = 76 across and 40 + 17 = 57 down.
    // blocks[3] stands one step along and one down, plus 10 each way.
    BuiltInGraphics::group(blocks, {.hSpacing = 26, .elementsPerLine = 2, .vSpacing = 17});
    EXPECT_EQ(blocks[3]->position(), (Point{86, 67}));

    BuiltInGraphics::group(blocks, {.offset = {5, 6}, .centerElements = false});
    EXPECT_EQ(blocks[2]->position(), (Point{115, 6}));

    // The widths add up to 250, which leaves 50 of the 300 for five gaps of 10, so blocks[1]
    // starts at 100 + 50 + 10.
    BuiltInGraphics::spread(blocks, {100, 0, 300, 0});
    EXPECT_EQ(blocks[1]->x(), 160);
    EXPECT_EQ(blocks.back()->bounds().right(), 400);

    BuiltInGraphics::arrange(blocks[0], {1024, 768}, BuiltInGraphics::Align::BottomCenter);
    EXPECT_EQ(blocks[0]->position(), (Point{487, 728}));
}

TEST_F(BuiltInWidgetsTest, AHeldSpinnerRepeatsUntilItIsReleased) {
    const auto spinner = stage.addChild(make<BuiltInSpinner>(3));
    input.press({5, 5});
    advance(180);
    EXPECT_EQ(spinner->value(), 4);
    advance(150);
    input.release({5, 5});
    // Time runs on after the release to show that no repeat is still pending.
    advance(500);
    EXPECT_EQ(spinner->value(), 6);
}

TEST_F(BuiltInWidgetsTest, ASliderEasesByRowsAndShowsOnlyTheLinesInView) {
    const auto rows = make<Group>(1);
    for (int i = 0; i < 10; ++i) {
        rows->pushElement(make<Quad>(100, 40));
        rows->list().back()->setY(40 * i);
    }
    stage.addChild(make<BuiltInSlider>(rows, SliderLayout{.width = 100, .viewportRows = 4, .rowHeight = 40}));

    // Each frame covers a fifth of the distance left to the next row: 8 of 40, then 6.4 of 32. The
    // view from 14.4 to 174.4 then touches five rows.
    tap({125, 152});
    advanceFrames(2);
    EXPECT_NEAR(rows->scrollRect()->y, 14.4, 1e-9);
    EXPECT_EQ(rows->numChildren(), 5);

    // The drag ends far off the bar, so the offset has to stop at 400 - 160 = 240, and the move
    // after the release must not change it.
    input.press({125, 50});
    input.move({400, 700});
    advance(1000);
    input.release({400, 700});
    input.move({125, 0});
    advance(1000);
    EXPECT_EQ(rows->scrollRect()->y, 240);
    EXPECT_EQ(rows->childAt(0), rows->list()[6]);
}

TEST_F(BuiltInWidgetsTest, APopupClosesByItsCrossAndTheDiagnosticPanelStaysAboveIt) {
    const auto panel = make<DiagnosticPanel>();
    panel->show("Error: broken");
    const auto popup = make<BuiltInPopup>(Size{200, 100}, "Ad");
    popup->display(&stage);
    const Point cross{600, 345};

    // The panel was shown before the popup was added, so plain child order would let this tap
    // reach the cross.
    tap(cross);
    EXPECT_TRUE(popup->parent());
    panel->hide();
    tap(cross);
    EXPECT_FALSE(popup->parent());
}

TEST_F(BuiltInWidgetsTest, ADumpMarksTheChildrenOfHiddenObjects) {
    const auto root = make<Sprite>();
    const auto hidden = root->addChild(make<Sprite>());
    hidden->setName("B");
    hidden->setVisible(false);
    hidden->addChild(make<Quad>(1, 1));

    EXPECT_EQ(DisplayTree::revealTree(root), "[object Sprite],\n"
                                             "|   [object Sprite],B Visible was false, I set it to true.\n"
                                             "|   x   [object Quad],\n");
    // The dump changes what it describes: the hidden object stays visible afterwards.
    EXPECT_TRUE(hidden->visible());
    EXPECT_EQ(DisplayTree::treeInfo(hidden, 0, 1).recChildren(), 1);
}

}
}
