/*
 * Checks the widgets that keep a selection or follow the clock: slot selectors, drop-downs,
 * tooltips, countdowns and labels. Most tests build a widget, tap it or move the virtual time, and
 * read the result back through textsIn(), which gives the texts now found in it. The two helpers
 * fill a selector or a drop-down with as many entries as a case needs. Rendering is looked at only
 * for the big wording, whose final size is measured on a screenshot.
 */
#include "lumo/loader/Classes.h"
#include "lumo/time/Time.h"
#include "platform/core/Clock.h"
#include "platform/events/CommonEvents.h"
#include "platform/tween/AnimationClock.h"
#include "support/ScreenTest.h"
#include "support/Screenshot.h"
#include "ui/widgets/BigWording.h"
#include "ui/widgets/CountDownView.h"
#include "ui/widgets/LoadingTextThrober.h"
#include "ui/widgets/Tooltip.h"
#include "ui/widgets/counters/BankCreditsCounter.h"
#include "ui/widgets/dropdown/DropDownWidget.h"
#include "ui/widgets/slots/SlotSelectorView.h"

namespace quarrow::tests {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class WidgetTest : public ScreenTest {
protected:
    // The elements are null because the tests using it look only at indices and groups.
    static Ref<SlotSelector> selectorOf(int slots, int groupSize) {
        auto selector = make<SlotSelector>(groupSize);
        for (int index = 0; index < slots; ++index) {
            selector->addElement(nullptr);
        }
        return selector;
    }

    /// Its field is 46 high and its rows 40.
    static Ref<DropDownWidget> dropDownOf(const std::vector<std::string>& labels) {
        const auto skins = DropDownSkins::of(*Classes::getClip("DropDownWidgetWideSkin"));
        auto widget = place<DropDownWidget>(classicRoot(), {0, 0}, skins, "Pick", 4, "DropDownRowWideSkin");
        for (const std::string& label : labels) {
            // Ids and labels differ on purpose, so a test can tell which of the two a selection
            // returns: label "C" has the id "idC".
            widget->addElement("id" + label, label);
        }
        return widget;
    }
};

// Of 13 slots in groups of 6, the last index is 12. Starting with nothing chosen, a step back
// lands on 0, and -5 is clamped to 0 and not reported. From 2 a group forward gives 8, the next
// would give 14 and stops at 12, one more item changes nothing, and a group back gives 6.
TEST_F(WidgetTest, ASlotSelectorClampsAndReportsOnlyChanges) {
    const auto selector = selectorOf(13, 6);
    std::vector<int> seen;
    selector->on(SlotSelector::SLOT_CHANGED, owner(), [&] { seen.push_back(selector->currentIndex()); });
    EXPECT_EQ(selector->currentGroupIndex(), -1);
    selector->gotoPreviousItem();
    selector->selectElement(-5);
    selector->selectElement(2);
    selector->gotoNextGroup();
    selector->gotoNextGroup();
    selector->gotoNextItem();
    selector->gotoPreviousGroup();
    EXPECT_THAT(seen, ElementsAre(0, 2, 8, 12, 6));
    EXPECT_EQ(selector->previousIndex(), 12);
    EXPECT_EQ(selector->positionOf(12), 6);
}

TEST_F(WidgetTest, ASlotRowShowsOneGroupPaddedWithDots) {
    // Makes two inherited members public for the checks below and takes over the constructors
    // unchanged.
    struct View : SlotSelectorView {
        using SlotSelectorView::_groupRightArrow;
        using SlotSelectorView::_slotGroupViews;
        using SlotSelectorView::SlotSelectorView;
    };
    usePacks({"font_commons_lite"});
    const auto selector = selectorOf(8, 6);
    selector->selectElement(0);
    // Counted before the view exists, to be compared after it has been disposed: a view that left
    // an animation running would raise the number.
    const std::size_t animations = AnimationClock::classic().size();
    const auto view = place<View>(root(), {0, 0}, selector, Rect{100, 200, 438, 40},
                                  SlotUIParams{.slotBtnSymName = "button_plus",
                                               .slotSelectedBtnSymName = "button_plus_disabled_normal",
                                               .slotRightArrowSymName = "button_plus",
                                               .groupNavRightArrowSymName = "button_plus",
                                               .useFixedHSpacing = true,
                                               .fixedHSpacing = 14.9});
    // A slot 28 wide with a gap of 14.9 would step by 42.9; the fraction is dropped, so slots sit
    // on whole positions.
    EXPECT_EQ(view->getSlotViewAt(1)->x() - view->getSlotViewAt(0)->x(), 42);
    // Slots are numbered from 1 on screen, so index 4 shows "5", and it is the only text in the
    // view.
    tap(view->getSlotViewAt(4));
    EXPECT_THAT(textsIn(view), ElementsAre("5"));

    // A group forward from 4 would be 10, which is clamped to 7, the last of 8 slots. That group
    // has only 6 and 7, yet the row keeps six places by padding. The view of slot 0 still exists
    // but is off the stage, and the arrow disappears on the last group.
    tap(view->_groupRightArrow);
    EXPECT_EQ(selector->currentIndex(), 7);
    EXPECT_THAT(view->_slotGroupViews, SizeIs(6));
    EXPECT_FALSE(view->getSlotViewAt(0)->parent());
    EXPECT_FALSE(view->_groupRightArrow->visible());

    view->removeAndDispose();
    advance(100);
    EXPECT_EQ(AnimationClock::classic().size(), animations);
}

TEST_F(WidgetTest, ADropDownTakesTheRowThatIsTapped) {
    const auto widget = dropDownOf({"A", "B", "C", "D", "E"});
    int choices = 0;
    widget->on(CommonEvent::COMPLETE, owner(), [&] { ++choices; });
    // Five elements end at index 4, so 5 is out of range and leaves the selection alone. It raises
    // no COMPLETE either, as the single choice counted at the end shows.
    widget->setCurrentElement(5);
    EXPECT_EQ(widget->selectedElement(), "");

    tap(Point{50, 20});
    // An open list shows the field's own text and five rows.
    EXPECT_THAT(textsIn(widget), SizeIs(6));
    // Rows start below the 46 high field, so 46 + 2.5 * 40 = 146 is the middle of the third row,
    // C. Choosing closes the list and leaves only the field's text.
    tap(Point{400, 46 + 2.5 * 40});
    EXPECT_EQ(widget->selectedElement(), "idC");
    EXPECT_THAT(textsIn(widget), ElementsAre("C"));
    EXPECT_EQ(choices, 1);
}

// Taps both the middle and the right end of the field. Had the list opened, a row would have added
// a second text.
TEST_F(WidgetTest, ADropDownWhoseOnlyElementIsChosenStaysShut) {
    const auto widget = dropDownOf({"A"});
    widget->setCurrentElement(0);
    tap(Point{50, 20});
    tap(Point{436, 20});
    EXPECT_THAT(textsIn(widget), ElementsAre("A"));
}

// The second display() at 3000 ms starts the five seconds afresh: at 7900 the tooltip is still up
// and at 8100 it is gone, where counting from the first showing would have ended at 5000. Hiding
// also clears the id, and a tap hides it without waiting.
TEST_F(WidgetTest, ATooltipHidesFiveSecondsAfterItsLastShowing) {
    const auto tooltip = make<Tooltip>();
    tooltip->updateText("one\ntwo\nthree");
    EXPECT_EQ(tooltip->childAt(0)->height(), 64);
    tooltip->display(&classicRoot());
    advance(3000);
    tooltip->id = 1;
    tooltip->display(&classicRoot());
    advance(4900);
    EXPECT_TRUE(tooltip->parent());
    advance(200);
    EXPECT_FALSE(tooltip->parent() || tooltip->id.has_value());

    tooltip->display(&classicRoot());
    tap(tooltip);
    EXPECT_FALSE(tooltip->parent());
}

TEST_F(WidgetTest, TimedTextsFollowTheClock) {
    // Makes new quads at each call, as both countdowns need pieces of their own.
    const auto piece = [] { return make<Quad>(10, 40); };
    const auto countDown = place<CountDownView>(classicRoot(), {0, 0}, Time::universal() + 3600, make<TextField>(),
                                                piece(), piece(), piece());
    EXPECT_THAT(textsIn(countDown), ElementsAre("01 H 00 S "));
    const auto late = place<CountDownView>(classicRoot(), {0, 0}, Time::universal() + 1, make<TextField>(), piece(),
                                           piece(), piece());
    const auto throbber = make<LoadingTextThrober>();
    // Brings the clock to 3300 ms since its start however much the set-up has used, so the
    // throbber is read at a known time. By then the countdown of one second has run out.
    advance(3300 - Clock::instance().elapsedMs());
    EXPECT_THAT(textsIn(late), ElementsAre("Too late..."));
    EXPECT_THAT(textsIn(throbber), ElementsAre("PLEASE WAIT."));
}

TEST_F(WidgetTest, TheCreditLineKeepsItsGemBehindTheText) {
    const auto text = make<TextField>();
    const auto gem = make<Quad>(30, 30);
    const auto counter = make<BankCreditsCounter>(text, gem);
    counter->setValue(1234);
    EXPECT_EQ(text->text(), "Current credit 1234");
    // The total is the drawn text, a gap of 5 and the gem's 30, so the gem follows the text as the
    // value gets longer or shorter.
    EXPECT_DOUBLE_EQ(counter->width(), text->textWidth() + 5 + 30);
}

TEST_F(WidgetTest, BigWordsAreCentredAndShrunkToTheStage) {
    place<BigWording>(classicRoot(), {512, 384}, "Congratulations on this very long word!");
    // Measured on drawn pixels rather than on the object's stated bounds, hence the tolerances.
    const Rect drawn = Screenshot().drawnArea();
    EXPECT_NEAR(drawn.center().x, 512, 4);
    EXPECT_NEAR(drawn.width, 910, 25);
}

}
}
