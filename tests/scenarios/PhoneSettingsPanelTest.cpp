#include "drive/Look.h"
#include "drive/Player.h"
#include "features/settings/LocaleDockContent.h"
#include "features/settings/MobileDockContent.h"
#include "features/settings/MobileSettingsView.h"
#include "lumo/i18n/Translate.h"
#include "platform/locale/LetterCase.h"
#include "support/PhoneScenario.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"

#include <algorithm>

namespace quarrow {
namespace {

constexpr int LEVELS_WITHOUT_A_LESSON = 7;
/// Under the lowest entry of a page, when the purchase buttons are hidden.
constexpr double MOST_ROOM_BELOW = 48;
/// The least height of the pause page's labels, on buttons 64 high: the font's largest face is 20.
constexpr double LEAST_LABEL_HEIGHT = 20;

Ref<MobileSettingsView> panel() {
    return settingsView().as<MobileSettingsView>();
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The settings panel of the phone, at both of its heights: it rises from the bottom edge, as wide as the stage.
class PhoneSettingsPanelTest : public PhoneScenario, public testing::WithParamInterface<int> {
protected:
    PhoneSettingsPanelTest() : PhoneScenario(GetParam()) {}

    /// The glass, in the reference frame: the panel's first child.
    static Rect body() { return referenceBounds(*panel()->children().front()); }

    Rect stageBox() const { return {0, 0, 640, double(GetParam())}; }

    /// Every button and text that the pages of the open panel show lies on its body, and the body on the stage. With no
    /// purchase buttons to show, the body ends a little below the lowest of them.
    void expectEverythingOnTheBody() {
        const Rect glass = body();
        EXPECT_TRUE(within(glass, stageBox()))
            << glass.x << " " << glass.y << " " << glass.width << " " << glass.height;
        int seen = 0;
        double lowest = 0;
        for (const Ref<DisplayObject>& child : panel()->children()) {
            if (!child.is<MobileDockContent>() || child->alpha() == 0) {
                continue;
            }
            for (const Ref<DisplayObject>& entry : child.as<Sprite>()->children()) {
                if (isShown(entry)) {
                    ++seen;
                    const Rect box = referenceBounds(*entry);
                    lowest = std::max(lowest, box.bottom());
                    EXPECT_TRUE(within(box, glass))
                        << entry->name() << " at " << box.x << " " << box.y << " " << box.width << " " << box.height;
                }
            }
        }
        EXPECT_GE(seen, 4);
        EXPECT_LE(glass.bottom() - lowest, MOST_ROOM_BELOW) << "lowest entry ends at " << lowest;
    }
};

// The tablet's panel, 366 wide and 768 high, covered the left half of the pause screen's texts, and at 1136 its body
// ended above its sound and music buttons.
TEST_P(PhoneSettingsPanelTest, OverAGridItRisesBelowThePauseTextsWithAllItsButtonsOnIt) {
    openGrid(LEVELS_WITHOUT_A_LESSON);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    ASSERT_TRUE(panel()->isExpended());
    expectEverythingOnTheBody();

    const Look look = Look::take();
    int labels = 0;
    for (const Ref<DisplayObject>& entry : panel()->getCurrent()->children()) {
        if (const auto button = entry.as<OptionButton>(); button && isShown(button)) {
            ++labels;
            EXPECT_GE(referenceBounds(*button->label()).height, LEAST_LABEL_HEIGHT);
        }
    }
    EXPECT_EQ(labels, 3);

    const Rect glass = body();
    EXPECT_EQ(glass.width, 640);
    EXPECT_EQ(glass.bottom(), GetParam());
    const auto tab = look.button("button_settings_panel_back");
    ASSERT_TRUE(tab);
    const Ref<Sprite>& pause = shown<SmartGridScreen>()->pauseLayer();
    ASSERT_EQ(pause->children().size(), 3U);
    for (const Ref<DisplayObject>& text : pause->children()) {
        const Rect box = referenceBounds(*text);
        EXPECT_TRUE(text->visible() && pause->visible() && pause->stage());
        EXPECT_TRUE(within(box, stageBox()));
        EXPECT_FALSE(box.intersects(glass)) << box.y << " " << box.bottom() << " against " << glass.y;
        EXPECT_FALSE(box.intersects(tab->bounds)) << box.y << " " << box.bottom() << " against " << tab->bounds.y;
    }
}

TEST_P(PhoneSettingsPanelTest, OnTheSelectorItsPagesStandOnItsBody) {
    launchToSelector();
    tapButton("button_settings_panel");
    ASSERT_TRUE(panel()->isExpended());
    {
        SCOPED_TRACE("main page");
        expectEverythingOnTheBody();
    }
    tapButton("language");
    ASSERT_TRUE(panel()->getCurrent().is<LocaleDockContent>());
    {
        SCOPED_TRACE("languages");
        expectEverythingOnTheBody();
    }
    tapButton("ok");
    tapButton("button_settings_panel_back");
    EXPECT_TRUE(panel()->isRetracted());
    EXPECT_GE(body().y, GetParam());
}

// The panel took the window's new scale only once the window had settled, half a second after the screens: after a
// window made small and wide again, the closed panel stood in the middle of the screen meanwhile, and a tap on its
// LANGUAGE opened a language page that nothing closed any more.
TEST_P(PhoneSettingsPanelTest, ItKeepsItsPlaceAndItsPagesThroughAResize) {
    constexpr double SOONER_THAN_SETTLED_MS = 50;
    launchToSelector();
    const Rect closed = body();
    game().resize(484, 499);
    game().advance(SETTLE_MS);
    game().resize(640, GetParam());
    game().advance(SOONER_THAN_SETTLED_MS);
    EXPECT_EQ(body(), closed);
    EXPECT_FALSE(Look::take().button("language"));

    tapButton("button_settings_panel");
    ASSERT_TRUE(panel()->isExpended());
    expectEverythingOnTheBody();
    tapButton("language");
    ASSERT_TRUE(panel()->getCurrent().is<LocaleDockContent>());
    tapButton("ok");
    EXPECT_FALSE(panel()->getCurrent().is<LocaleDockContent>());
    tapButton("button_settings_panel_back");
    EXPECT_TRUE(panel()->isRetracted());
    EXPECT_EQ(body(), closed);
}

INSTANTIATE_TEST_SUITE_P(BothHeights, PhoneSettingsPanelTest, testing::Values(960, 1136));

class PhonePausedInPortugueseTest : public PhoneScenario {
protected:
    PhonePausedInPortugueseTest() : PhoneScenario(960, "pt") {}
};

// The driven player looked for an English "resume", and stayed on a grid paused in any other language.
TEST_F(PhonePausedInPortugueseTest, TheDrivenPlayerResumesTheGrid) {
    launchToSelector();
    Player player(game());
    ASSERT_EQ(player.play(1), 1);
    ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
    game().advance(SETTLE_MS);
    ASSERT_TRUE(tapLevel(1));
    game().advance(SETTLE_MS);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    ASSERT_TRUE(panel()->isExpended());
    EXPECT_EQ(player.play(1), 1);
}

using PhoneQuitConfirmationTest = PhoneScenario;

// The confirmation has no close button, but its Cancel does nothing more than close it, so the back key closes it too.
TEST_F(PhoneQuitConfirmationTest, TheBackKeyClosesItAsItsCancelDoesAndThePausePageStays) {
    openGrid(LEVELS_WITHOUT_A_LESSON);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    tapButton("quit");
    ASSERT_TRUE(popup<ClassicConfirmMessageBox>());
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    EXPECT_FALSE(popup<ClassicConfirmMessageBox>());
    EXPECT_TRUE(panel()->isExpended());
    EXPECT_TRUE(shown<SmartGridScreen>());
    EXPECT_TRUE(Look::take().button("resume"));
}

using PhoneLanguagePageTest = PhoneScenario;

// The driven player waited for ever on the language page, which only the page's OK closes.
TEST_F(PhoneLanguagePageTest, TheDrivenPlayerClosesTheLanguagePage) {
    launchToSelector();
    tapButton("button_settings_panel");
    tapButton("language");
    ASSERT_TRUE(panel()->getCurrent().is<LocaleDockContent>());
    Player player(game());
    EXPECT_EQ(player.play(1), 1);
    EXPECT_THAT(player.lastMoves(), testing::Contains("the button that closes the settings page"));
}

// Once it had closed the language page, the driven player left the panel open and tapped the next level under it for
// ever.
TEST_F(PhoneLanguagePageTest, TheDrivenPlayerClosesThePanelOverTheNextLevel) {
    launchToSelector();
    Player player(game());
    ASSERT_EQ(player.play(LEVELS_WITHOUT_A_LESSON), LEVELS_WITHOUT_A_LESSON);
    player.reach(Player::Place::Home);
    tapButton("button_settings_panel");
    tapButton("language");
    ASSERT_TRUE(panel()->isExpended());
    const Rect next = referenceBounds(*selector().levelButtons().at(LEVELS_WITHOUT_A_LESSON));
    ASSERT_TRUE(referenceBounds(*panel()->children().front()).contains(next.center()));
    EXPECT_EQ(player.play(1), 1);
    EXPECT_TRUE(panel()->isRetracted());
}

// Choosing another language on the language page left the selector's title and the panel in the old language until
// another page or level showed.
TEST_F(PhoneLanguagePageTest, AnotherLanguageChosenOnTheSelectorShowsAtOnce) {
    launchToSelector();
    const auto titleText = [] {
        const Rect title = referenceBounds(*selector().title());
        const Look look = Look::take();
        const auto found = std::ranges::find_if(
            look.texts, [&title](const Look::Element& text) { return title.contains(text.bounds.center()); });
        return found == look.texts.end() ? std::string() : found->text;
    };
    const std::string before = titleText();
    tapButton("button_settings_panel");
    tapButton("language");
    tapText("español");
    const auto ok = Look::take().button("ok");
    ASSERT_TRUE(ok);
    game().tap(ok->bounds.center());
    game().advance(1000);

    const std::string spanish = toUpperCase("1. " + Z_("%1\u00A0#%2", BonusBoxModel::worldNameToLabel("greece"), 1));
    EXPECT_EQ(before, "1. GREECE\u00A0#1");
    EXPECT_EQ(titleText(), spanish);
    // The panel stays open over the rebuilt screen, in Spanish too.
    ASSERT_NE(_("language"), "language");
    EXPECT_TRUE(Look::take().button(_("language")));
}

}
}
