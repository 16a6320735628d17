/*
 * Checks what popups and their buttons show and how they answer taps. Content goes through a
 * formatter or straight into a message box, is shown on the stage, and is then read back as the
 * texts and fields found there. Taps go to a label's text or to a display object, and hiding needs
 * the transition time to pass before it is complete. Text wrapping is tested apart from this,
 * without a stage.
 */
#include "domain/economy/ItemPrice.h"
#include "domain/economy/SimplePrice.h"
#include "domain/store/MobileBuyableItemInfo.h"
#include "platform/core/MainLoop.h"
#include "support/GameDataFixture.h"
#include "support/PopupTest.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/popups/buttons/ClassicFeedbackCheckBox.h"
#include "ui/popups/buttons/ClassicMbButtonFrames.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/popups/system/ClassicInfoNotification.h"

namespace quarrow::tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

using PopupContentTest = PopupTest;

TEST(PopupTextTest, WrapsByPixels) {
    // One character counts as one pixel, so the limit of 7 is filled exactly by "one two". A word
    // longer than the limit keeps a line to itself and is not cut, and the double space vanishes
    // at the break.
    const auto length = [](std::string_view line) { return double(line.size()); };
    EXPECT_EQ(PopupText::wrapByPixels("one two\nthree  unbreakable a b", 7, length),
              "one two\nthree\nunbreakable\na b");
}

TEST(PopupTextTest, WrapsByCharacters) {
    struct Case {
        std::string text;
        PopupText::CharacterWrap wrap;
        std::string expected;
    };
    const std::string words = "aaaa bbbb cccc dddd eeee ffff gggg";
    // Without options nothing is wrapped, but a line break gets a space on either side. The
    // narrowest form makes lines of 14 characters here, three words each, and keeps a break that
    // the text already has, wrapping only what follows it.
    for (const auto& [text, wrap, expected] : std::vector<Case>{
             {words, {}, words},
             {"a\nb", {}, "a \n b"},
             {words, {.narrowest = true}, "aaaa bbbb cccc\ndddd eeee ffff\ngggg"},
             {"aaaa\nbbbb cccc dddd eeee ffff", {.narrowest = true}, "aaaa\nbbbb cccc dddd\neeee ffff"},
             // Five characters make too many lines, so the limit grows to nine.
             {words, {.referenceWidth = 70}, "aaaa bbbb\ncccc dddd\neeee ffff\ngggg"},
             {words, {.referenceWidth = 13}, words},
         }) {
        EXPECT_EQ(PopupText::wrapByCharacters(text, wrap), expected);
    }
}

TEST_F(PopupContentTest, ElementsAreStackedAndCentred) {
    // Runs without a picture and with one, as the stacking must hold in both cases.
    for (const Ref<DisplayObject>& picture : Sprite::Children{nullptr, make<Quad>(510, 200)}) {
        const auto popup = make<ClassicInfoMessageBox>(make<BaseContentFormater>(
            PopupContent{.title = "A title of some length.", .description = "Short.", .picture = picture}));
        popup->addButton("Ok.");
        show(popup);
        // Title and button are put in capitals and lose their final full stop, while the
        // description keeps its own.
        ASSERT_THAT(textsIn(popup), ElementsAre("A TITLE OF SOME LENGTH", "Short.", "OK"));
        double above = 0;
        for (const auto& field : fieldsIn(popup)) {
            EXPECT_NEAR(field->globalBounds().center().x, 512, 4) << field->text();
            // The exchange hands back the bottom of the field before and stores this one's, so
            // every field must begin below the last. Starting from 0, the first must lie below the
            // top of the stage.
            EXPECT_GT(field->globalBounds().y, std::exchange(above, field->globalBounds().bottom()));
        }
        tapText("OK");
        advance(TRANSITION_MS);
        EXPECT_TRUE(popup->hidden());
    }
}

TEST_F(PopupContentTest, RefittingTheFrameChangesNothing) {
    const auto popup = show(make<ClassicInfoMessageBox>(make<BaseContentFormater>(PopupContent{.title = "Title"})));
    const auto close = popup->element("closeButton").as<DisplayObject>();
    const auto content = popup->children().back();
    const auto before = std::pair(close->position(), content->bounds());
    // Showing the popup has already fitted the frame, so a second fit must be idempotent: a shift
    // here would add up with every call.
    popup->resizeFrameToContent();
    EXPECT_EQ(std::pair(close->position(), content->bounds()), before);
}

TEST_F(PopupContentTest, ANoticeOf85CharactersFitsOnOneLine) {
    const std::string notice = "Complete the first three episodes of the main quest to unlock the legendary treasures";
    const auto field = fieldsIn(show(make<ClassicInfoNotification>(notice, 3000))).at(0);
    EXPECT_EQ(field->numLines(), 1);
    // One line alone would not prove that the notice fits, as it could run off the side. The left
    // edge must be on the stage and the middle close to 512.
    EXPECT_GT(field->globalBounds().x, 0);
    EXPECT_NEAR(field->globalBounds().center().x, 512, 2);
}

TEST_F(PopupContentTest, AConfirmationRunsOneCallbackAndThenHides) {
    std::vector<std::string> calls;
    for (const std::string answer : {"YES", "NO"}) {
        // Declared ahead of the callbacks, which look at it only when tapped. They are built
        // before the popup exists, so they have to hold the variable by reference.
        Ref<ClassicConfirmMessageBox> popup;
        const auto note = [&](const std::string& name) {
            // The name is copied because the parameter is gone by the time the callback runs.
            // "late" would show that the popup was no longer displayed when its callback was
            // called.
            return Callback<>(owner(), [&, name] { calls.push_back(popup->displayed() ? name : "late"); });
        };
        popup = show(make<ClassicConfirmMessageBox>(note("yes"), note("no")));
        EXPECT_FALSE(popup->closable());
        tapText(answer);
        EXPECT_TRUE(popup->hiding());
        // Lets the popup finish hiding before the next round shows another with the same two
        // answers.
        advance(TRANSITION_MS);
    }
    EXPECT_THAT(calls, ElementsAre("yes", "no"));
    // Without a second callback there is no refusal to report, so the box may simply be closed.
    EXPECT_TRUE(make<ClassicConfirmMessageBox>(nullptr)->closable());
}

TEST_F(PopupContentTest, AnErrorOffersCloseOrFixOrQuit) {
    const auto showError = [&](ErrorOptions options) {
        auto popup = make<ClassicErrorMessageBox>();
        popup->DisplayError(BaseError("broken", std::move(options)));
        advance(TRANSITION_MS);
        return popup;
    };
    const auto mild = showError({.userMessage = "No <b>network</b>.", .showReloadButton = false});
    // The markup in the user message is not shown as text. With neither a reload button nor a fix,
    // no button label appears and closing is the way out.
    EXPECT_THAT(textsIn(mild), ElementsAre("OOPS... SOMETHING WENT WRONG", "No network."));
    EXPECT_TRUE(mild->closable());

    int fixes = 0;
    const auto fixable = showError({.showReloadButton = false, .fixErrorCallback = {owner(), [&] { ++fixes; }}});
    tapText("FIX");
    EXPECT_EQ(fixes, 1);
    // Running the fix does not hide the popup, and it still cannot be closed.
    EXPECT_TRUE(fixable->displayed() && !fixable->closable());

    EXPECT_FALSE(showError({})->closable());
    // With default options the button is the one that quits. It comes last because it gives the
    // main loop, a shared instance, its exit status.
    tapText("QUIT");
    EXPECT_TRUE(MainLoop::instance().exitStatus());
}

TEST_F(PopupContentTest, PicturePathsGetTheConfiguredExtension) {
    EXPECT_THAT(make<PictoLoaderFormater>(Picto{"gift.jpg"})->pictoPath(), EndsWith("/gift.jxr"));
    // The dot in "v1.2" belongs to a folder, so it must not be taken for the start of an
    // extension. The custom path goes in front as it is.
    EXPECT_EQ(make<PictoLoaderFormater>(Picto{.path = "v1.2/gift", .customImagePath = "x/"})->pictoPath(),
              "x/v1.2/gift.jxr");
}

TEST_F(PopupContentTest, AButtonGrowsAndThenShrinksItsLabel) {
    const std::string longLabel = "A label that is much too long";
    struct Case {
        std::string_view size;
        Mb::AutoAdjust adjust;
        int width;
        bool fits;
    };
    // Adjusting the text makes the label fit, while the background alone still leaves it too long
    // at 346. A size may also be a number, used directly as the width, and an unknown name still
    // gives a button, 206 wide.
    for (const auto& [size, adjust, width, fits] :
         {Case{Mb::S_SMALLEST, Mb::A_BG_AND_TEXT, 286, true}, Case{Mb::S_MKT_NORMAL, Mb::A_BG, 346, false},
          Case{Mb::S_LARGE, Mb::A_TEXT, 246, true}, Case{"225", Mb::A_BG_AND_TEXT, 225, true},
          Case{"unknown", Mb::A_NONE, 206, false}}) {
        const auto button = make<ClassicMbButton>(size, Mb::T_GREEN, longLabel, adjust);
        EXPECT_NEAR(button->width(), width, 0.01) << size;
        // Each state of the button has its own text field, so all of them are checked: a label
        // could fit in one and overflow in another.
        for (const auto& frame : button->frames().all()) {
            EXPECT_EQ(frame->textWidth() < frame->tf()->width(), fits) << size;
        }
    }
}

TEST_F(PopupContentTest, BothProvidersHaveEverySkin) {
    for (const Ref<IButtonDataProvider>& provider :
         std::vector<Ref<IButtonDataProvider>>{make<MobileButtonDataProvider>(), make<CanvasButtonDataProvider>()}) {
        // The provider is set on the class, not on a button, so it has to be in place before the
        // buttons are made.
        Mb::setDataProvider(provider);
        // Goes one step past each end of the range. A type outside it still makes a button, but
        // with a frame of width 0.
        for (int type = -1; type <= Mb::T_MINI_TAB + 1; ++type) {
            const auto button = make<ClassicMbButton>(Mb::S_SMALL, type, "Go");
            EXPECT_EQ(button->frames().frameDown()->totalWidth(), type >= 0 && type <= Mb::T_MINI_TAB ? 166 : 0);
        }
        EXPECT_TRUE(provider->createCloseButton());
    }
}

TEST_F(PopupContentTest, TheHelperIgnoresFadedAndDisabledButtons) {
    const auto helper = make<ClassicButtonHelper>();
    const auto button = ClassicStage::instance().addChild(make<ClassicMbButton>(Mb::S_SMALL, Mb::T_MINI_BLUE, "Go"));
    int clicks = 0;
    helper->registerButton(button, {owner(), [&] { ++clicks; }});
    // Registering the same button again must be ignored. If this callback were added the count
    // would be 101, and if it replaced the first it would be 100.
    helper->registerButton(button, {owner(), [&] { clicks += 100; }});
    tap(button);
    button->setAlpha(0.5);
    tap(button);
    // Full alpha is restored before disabling, so that the last tap is refused for being disabled
    // and not for being faded.
    button->setAlpha(1);
    button->setDisable();
    tap(button);
    EXPECT_EQ(clicks, 1);
    // Disabling changes the type as well: a mini button takes the disabled type of the mini set.
    EXPECT_EQ(button->type(), Mb::T_MINI_DISABLED);
    helper->dispose();
    EXPECT_FALSE(button->parent());
}

TEST_F(PopupContentTest, APressOnACheckMarkTogglesItOnce) {
    // The callback does the toggling. If the box also toggled itself on a press, the two would
    // cancel out and it would never appear checked.
    const ClassicFeedbackCheckBox::Pressed toggle{owner(), [](const auto& box) { box->trigger(); }};
    const auto box = ClassicStage::instance().addChild(make<ClassicFeedbackCheckBox>("Too hard", toggle));
    box->setPosition(100, 100);
    tap(box->children().back());
    EXPECT_TRUE(box->checked());
    tap(box->children().back());
    EXPECT_FALSE(box->checked());
}

TEST_F(PopupContentTest, APromotionStrikesThePriceAndAddsABanner) {
    loadSmallGameData();
    const auto buttonFor = [](int price) {
        const auto item = make<MobileBuyableItemInfo>(MobileBuyableItemInfo::Terms{});
        // The first price is the one to pay and the second the regular one. Equal prices mean no
        // promotion, while 8 against 10 shows both.
        item->setPricing(make<ItemPrice>(make<PpPrice>(price), make<PpPrice>(10)));
        return make<ClassicCurrencyButton>("Buy", item, Mb::S_XLARGEST);
    };
    const auto plain = buttonFor(10);
    EXPECT_THAT(textsIn(plain), ElementsAre("BUY", "10"));
    EXPECT_EQ(plain->size(), 345);

    const auto promoted = buttonFor(8);
    EXPECT_THAT(textsIn(promoted), IsSupersetOf({"0%", "Off", "BUY", "10", "8"}));
    EXPECT_EQ(promoted->size(), 286);
    // The promoted button is narrower, 286 against 345, but taller.
    EXPECT_GT(promoted->height(), plain->height());

    // Works without an item: the price is then the given text, in which the HTML entity is decoded
    // before display.
    const auto store = make<ClassicCurrencyButton>("Buy", nullptr, Mb::S_LARGE, Mb::A_TEXT, "1.99 &amp; up", true);
    EXPECT_THAT(textsIn(store), Contains("1.99 & up"));
}

// A long label all but touched the price beside it: it keeps from the price the margin that it keeps from the edge,
// in a larger button or a smaller font.
TEST_F(PopupContentTest, ALabelKeepsItsMarginFromThePriceBesideIt) {
    loadSmallGameData();
    const auto item = make<MobileBuyableItemInfo>(MobileBuyableItemInfo::Terms{});
    item->setPricing(make<ItemPrice>(make<PpPrice>(12), make<PpPrice>(12)));
    // The labels range from short to far too long, so both the easy case and the one that needs
    // adjusting are covered.
    for (const std::string label : {"Buy for", "Kaufen für", "Acheter pour", "Acheter pour quelques gemmes"}) {
        const auto button = make<ClassicCurrencyButton>(label, item, Mb::S_LARGE);
        const auto fields = fieldsIn(button);
        // One label and one price, as equal prices add no struck-out field. It must stop here on
        // failure, since the first and last fields are read next.
        ASSERT_EQ(fields.size(), 2U) << label;
        const Ref<TextField>& name = fields.front();
        // The field may be wider than its text, so the right end is worked out from the centre
        // plus half the text width. The scale is included because a label may have been shrunk.
        const double nameRight = name->globalBounds().center().x + name->textWidth() * name->scaleX() / 2;
        EXPECT_GE(fields.back()->globalBounds().x - nameRight, Mb::TF_H_MARGIN) << label;
    }
}

}
}
