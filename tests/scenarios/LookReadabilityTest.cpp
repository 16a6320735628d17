#include "drive/Readability.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "support/PlantedLook.h"

// What the tours count as a text hidden by a lesson, a hand that points at nothing and a text too faint on its
// background, on what is planted over the start screen.

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LookReadabilityTest : public PlantedLook {
protected:
    void SetUp() override { plantOverTheStartScreen(); }
};

// A lesson whose figure stood over a grid's clues, or over a page's title, hid what it asked the player to read.
TEST_F(LookReadabilityTest, ALessonsPictureOverAnotherOwnersTextCoversIt) {
    plantText("Unter dem Bild", {300, 300});
    plantText("Neben dem Bild", {300, 500});
    const Ref<DialogItem> lesson = _planted->addChild(make<DialogItem>("", Rect{0, 0, 200, 100}));
    plantQuad({280, 280, 200, 80}, 0x336699, lesson);
    EXPECT_THAT(planted(coveredTexts(Look::take()), {"\"unter dem bild\"", "\"neben dem bild\""}),
                ElementsAre(HasSubstr("\"unter dem bild\" is covered by the lesson")));
    // The lesson's own texts lie on its own pictures.
    const Ref<Sprite> own = plantText("Im Dialog", {300, 300});
    lesson->addChild(own);
    EXPECT_THAT(planted(coveredTexts(Look::take()), {"\"im dialog\""}), IsEmpty());
}

// The hand mimed a tap under the title bar while the button to tap stood lower down.
TEST_F(LookReadabilityTest, AHandThatPointsBesideEveryButtonIsStray) {
    const Ref<GpuCursor> hand = _planted->addChild(make<GpuCursor>());
    hand->setVisible(true);
    hand->setPosition(190, 60);
    EXPECT_THAT(planted(strayHands(Look::take()), {"(190, 60)"}),
                ElementsAre("the hand at (190, 60) points at no button"));
    const Ref<Quad> button = plantQuad({150, 30, 100, 60}, 0xCC6600);
    button->setButtonMode(true);
    EXPECT_THAT(planted(strayHands(Look::take()), {"(190, 60)"}), IsEmpty());
    // A hand whose picture would pass the frame's bottom edge is lifted onto it, over the button below its point.
    button->setPosition(150, 768 - 40);
    hand->setPosition(190, 768 - 60);
    ASSERT_GE(referenceBounds(*hand).bottom(), 768 - 2);
    EXPECT_THAT(planted(strayHands(Look::take()), {"(190, 708)"}), IsEmpty());
    // A hand still fading in points at nothing yet.
    button->removeFromParent();
    hand->setPosition(190, 60);
    hand->setAlpha(0.2);
    EXPECT_THAT(planted(strayHands(Look::take()), {"(190, 60)"}), IsEmpty());
}

// The second line of the phone's pause title was white on pale clouds, without the outline of the first.
TEST_F(LookReadabilityTest, LettersOfTheBrightnessOfTheirBackgroundAreFaint) {
    plantQuad({280, 280, 360, 200}, 0xF4F6F8);
    plantField("Weiss auf Weiss", {300, 300});
    plantQuad({280, 480, 360, 100}, 0x203040);
    plantField("Weiss auf Dunkel", {300, 500});
    EXPECT_THAT(planted(faintTexts(Look::take()), {"\"Weiss auf Weiss\"", "\"Weiss auf Dunkel\""}),
                ElementsAre(HasSubstr("\"Weiss auf Weiss\" is faint on its background")));
}

// The tours photographed screens on their way, white under a wipe or dark under a fade, and judged nothing there.
TEST_F(LookReadabilityTest, AFrameOfOneColourOrAlmostBlackIsBlank) {
    EXPECT_EQ(blankness(), std::nullopt);
    const Rect stage{0, 0, 1024, 768};
    const Ref<Quad> cover = plantQuad(stage, 0xFFFFFF);
    EXPECT_EQ(blankness(), "is all of one colour");
    cover->setColor(0x101010);
    plantQuad({100, 100, 400, 400}, 0x303030);
    EXPECT_EQ(blankness(), "is black");
    cover->setColor(0x606060);
    EXPECT_EQ(blankness(), std::nullopt);
}

}
}
