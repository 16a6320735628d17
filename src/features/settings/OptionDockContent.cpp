/*
 * Builds the main settings page afresh for the screen it is handed. The toggles and the purchase
 * buttons are made for every screen, while the entries depend on whether the screen is an
 * IPausableGrid. refresh clears the page, builds it again and ends with onStatus, which shows one
 * toggle of each pair. Over a grid the mission's texts follow once the grid reaches the stage.
 * Their header hangs on this page's parent, not on the page, so it is attached, moved and removed
 * separately.
 */
#include "features/settings/OptionDockContent.h"

#include "domain/player/HpModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/settings/LocaleDockContent.h"
#include "features/settings/MobileSettingsView.h"
#include "features/settings/NoticePages.h"
#include "features/settings/PanelShape.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/i18n/Translate.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/Screen.h"
#include "ui/widgets/PictoButton.h"
#include "ui/widgets/SagaButton.h"

namespace quarrow::inline features {
namespace {

/// Resetting the progress is built, but not offered.
constexpr bool DISPLAY_REINIT_BTN = false;

constexpr double BUTTON_HEIGHT = 64;
constexpr Rgb DISABLED_LABEL = 0xD0C487;

constexpr double TOGGLE_GAP = 46;
constexpr double PURCHASE_BUTTON_WIDTH = 300;
constexpr double PURCHASE_BUTTON_SCALE = 0.75;
constexpr double PURCHASE_BUTTON_GAP = 5;

constexpr double MISSION_TITLE_Y = 22;
constexpr double MISSION_TITLE_HEIGHT = 44;
constexpr double MISSION_PICTURE_SCALE = 0.8;
constexpr double MISSION_TEXT_Y = 260;
constexpr Rect HEADER_TITLE{366, 12, 658, 40};
constexpr double HEADER_SUBTITLE_HEIGHT = 28;

/// A purchase of the page. The mobile edition's big word on no frame stands on the start screen's picture; the page's
/// plain parchment has nothing behind it, so the button keeps its frame and the face made for it, and reads as one.
class PurchaseButton : public SagaButton {
public:
    using SagaButton::SagaButton;

private:
    void applyMobileOverrides() override {}
};

}

bool OptionDockContent::isOn(std::string_view screenKind) const {
    // _current is a weak reference, so a screen that no longer exists gives false here, as does an
    // object that is not a Screen.
    const auto screen = _current.as<Screen>();
    return screen && screen->isKind(screenKind);
}

void OptionDockContent::refresh(const Ref<Object>& currentScreen) {
    // removeAndDisposeChildren does not reach the header, which is a child of the parent. The
    // field is emptied first, so onPause cannot attach the old header again.
    if (const auto header = std::exchange(_header, nullptr)) {
        header->removeAndDispose();
    }
    // Set before anything is built, because ingame() and isOn() read it to choose the shape and
    // the entries.
    _current = currentScreen;
    removeAndDisposeChildren();

    buildCommonControls();
    ingame() ? buildPauseEntries() : buildMenuEntries();
    onStatus();
}

void OptionDockContent::buildCommonControls() {
    // The toggles are placed by their bottom edge, which on the phone is 768 - 140 = 628.
    const double bottom = PanelShape::current(ingame()).togglesBottom;
    const auto addToggle = [this, bottom](const char* id, bool onTheLeft) {
        auto toggle = addChild(make<PictoButton>(id));
        toggle->alwaysAllowed = true;
        // The gap of 46 is split around the middle of the page: the left toggle ends 23 before it
        // and the right one starts 23 after it.
        toggle->setPosition(onTheLeft ? (PAGE_WIDTH - TOGGLE_GAP) / 2 - toggle->width() : (PAGE_WIDTH + TOGGLE_GAP) / 2,
                            bottom - toggle->height());
        return toggle;
    };
    // Both toggles of a pair take the same place, so one of them has to be hidden; onStatus sees
    // to that.
    soundButton = addToggle("button_settings_sound_ta", true);
    soundDisabledButton = addToggle("button_settings_sound_tb", true);
    musicButton = addToggle("button_settings_music_ta", false);
    musicDisabledButton = addToggle("button_settings_music_tb", false);

    fscreenButton = addChild(make<PictoButton>("settings/button_canvas_fscreen"));
    fscreenButton->alwaysAllowed = true;
    fscreenButton->setVisible(false);

    const auto addPurchase = [this](std::string text, const Ref<DisplayObject>& above) {
        const Ref<SagaButton> button = make<PurchaseButton>(std::move(text), PURCHASE_BUTTON_WIDTH);
        // Scaled before it is placed, because the next purchase button takes its position from
        // this one's bounds.
        button->setScale(PURCHASE_BUTTON_SCALE);
        button->setVisible(false);
        return addCentered(button, above->bounds().bottom() + PURCHASE_BUTTON_GAP);
    };
    noadsButton = addPurchase(_("Remove ads"), soundButton);
    restorePurchasesButton = addPurchase(_("Restore purchases"), noadsButton);
}

Ref<OptionButton> OptionDockContent::addEntry(std::string text, const char* type, int row, const Callback<>& onClick) {
    // Rows count from 0. Row 0 stands at 316, and row 2 at 316 + 2 * 64 = 444 plus two gaps.
    const double y = FIRST_ROW_Y + row * (BUTTON_HEIGHT + ROW_GAP);
    // An empty callback is what disables an entry: it keeps its row, but gets the disabled frame
    // and label colour.
    auto button = addButton(std::move(text), onClick ? type : OptionButton::DISABLED, y, onClick);
    if (!onClick) {
        button->setTextColor(DISABLED_LABEL);
    }
    return button;
}

void OptionDockContent::buildMenuEntries() {
    addCentered(toGpuImage("illustrations/mb_18_settings"), PICTURE_Y);

    // There is no social network to connect to.
    const OptionButtonLook withIcon{.leftIcon = toGpuImage("icon_fb_button")};
    addCentered(make<OptionButton>(_("connect!"), WIDE_BUTTON, OptionButton::SOCIAL, withIcon), FIRST_ROW_Y)
        ->setVisible(false);
    addButton(_("disconnect"), OptionButton::RED, FIRST_ROW_Y, {})->setVisible(false);

    const bool onStartScreen = isOn("StartScreen");
    const int resetRow = onStartScreen ? 0 : 1;
    if (DISPLAY_REINIT_BTN) {
        addEntry(_("Reinitialize"), OptionButton::GENERIC, resetRow,
                 {this, [this] { stackPage(make<ResetDockContent>()); }});
    }
    addEntry(_("main menu"), OptionButton::GENERIC, 1, {this, goToMainMenu})->setVisible(!onStartScreen);
    // On the start screen this is row 1, the place of the hidden main menu entry; elsewhere it is
    // row 2, below that entry.
    addEntry(_("language"), OptionButton::GENERIC, resetRow + 1,
             {this, [this] { stackPage(make<LocaleDockContent>()); }});
}

void OptionDockContent::buildPauseEntries() {
    // pauseMission is asked only when the grid has been added to the stage, and once for this
    // listener.
    _current.as<EventDispatcher>()->once(DisplayEvent::ADDED_TO_STAGE, this, &OptionDockContent::buildMission);
    // onPause looks for a header first, so the event changes nothing on a page without one.
    GameContext::instance().root->on(GameEvent::GAME_HIDE, this, &OptionDockContent::onPause);

    const Callback<> askToRetry{
        this, [this] {
            confirm(_("Are you sure you want to retry?\nWarning: you’ll lose a Life in the process."),
                    {this, &OptionDockContent::retry});
        }};
    const Callback<> askToQuit{
        this, [this] {
            // The warning about a Life depends on EoFUE. The retry question needs no such choice,
            // since canRetry already requires EoFUE.
            confirm(TutorialState::EoFUE()
                        ? _("Are you sure you want to quit?\nWarning: you’ll lose a Life in the process.")
                        : _("Are you sure you want to quit?"),
                    {this, &OptionDockContent::quit});
        }};
    const bool canRetry = HpModel::statics().staticHp >= 1 && TutorialState::EoFUE();
    addEntry(_("Resume"), OptionButton::GREEN, 0, {this, [] { settingsView()->setCollapsed(); }});
    // With a staticHp of 0 the entry still shows, but disabled, so the rows do not shift.
    addEntry(_("Retry"), OptionButton::GENERIC, 1, canRetry ? askToRetry : nullptr);
    addEntry(_("Quit"), OptionButton::RED, 2, TutorialGate::instance().isInCoreTuto() ? nullptr : askToQuit);
}

void OptionDockContent::buildMission() {
    // The listener was set on the screen that refresh was given then; when it fires, _current may
    // already hold a screen that is no grid, or nothing.
    if (!ingame()) {
        return;
    }
    const PauseMission mission = _current.as<IPausableGrid>()->pauseMission();
    addChild(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), 24,
                                  {metricX, MISSION_TITLE_Y, metricW, MISSION_TITLE_HEIGHT}, mission.missionTitle));
    if (mission.picture) {
        mission.picture->setScale(MISSION_PICTURE_SCALE);
        addCentered(mission.picture, MISSION_TITLE_Y + MISSION_TITLE_HEIGHT);
    }
    // Added at index 0, so the text lies behind the page's other children. Its box fills the 56
    // between 260 and the first row at 316.
    addChildAt(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::TMS_20_B_BROWN), 20,
                                    {metricX, MISSION_TEXT_Y, metricW, FIRST_ROW_Y - MISSION_TEXT_Y},
                                    mission.missionDescription),
               0);

    const Rect subtitle{HEADER_TITLE.x, HEADER_TITLE.bottom(), HEADER_TITLE.width, HEADER_SUBTITLE_HEIGHT};
    _header = make<Sprite>();
    _header->addChild(toGpuImage("settings/frame_top_bar"));
    _header->addChild(
        Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), 25, HEADER_TITLE, mission.mainTitle));
    _header->addChild(
        Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), 18, subtitle, mission.mainSubtitle));
    // The header is only there to be read, and must not take touches meant for what it covers.
    _header->setTouchable(false);
    _header->setY(MobileSettingsView::HIDDEN_X_OFFSET);
    // Attaches the header at once if the page already has a parent; otherwise it waits for a later
    // onPause.
    onPause();
}

void OptionDockContent::onStatus() {
    const LocalSettings& settings = *settingsContext().localSettings;
    soundButton->setVisible(settings.soundOn());
    soundDisabledButton->setVisible(!settings.soundOn());
    musicButton->setVisible(settings.musicOn());
    musicDisabledButton->setVisible(!settings.musicOn());
}

void OptionDockContent::onPause() {
    if (_header && parent()) {
        // unstack takes the header off its parent without disposing of it, so it may have to be
        // attached again here.
        if (!_header->parent()) {
            parent()->addChildAt(_header, 0);
        }
        // The parent's sideways position becomes the header's height: while the parent slides from
        // -366 to 0, the header comes down by the same distance, and at -183 it is halfway.
        _header->setY(parent()->x());
    }
}

void OptionDockContent::unstack() {
    if (_header) {
        _header->removeFromParent();
    }
    if (const auto above = next()) {
        above->unstack();
    }
}

void OptionDockContent::confirm(const std::string& question, const Callback<>& action) {
    make<ClassicConfirmMessageBox>(action, nullptr, make<ConfirmContentFormater>(question, _("Ok"), _("Cancel")))
        ->display();
}

void OptionDockContent::retry() {
    // Checked again, because the question may be answered after the grid has gone.
    if (ingame()) {
        _current.as<IPausableGrid>()->retryGrid();
    }
    if (parent()) {
        settingsView()->setCollapsed();
    }
}

void OptionDockContent::quit() {
    // A grid already taken off its parent is not quit a second time.
    if (ingame() && _current.as<DisplayObject>()->parent()) {
        settingsView()->setCollapsed(true);
        _current.as<IPausableGrid>()->quitGrid();
    }
}

void OptionDockContent::goToMainMenu() {
    const auto panel = settingsView().as<MobileSettingsView>();
    panel->setCollapsed(true);
    panel->setBlur(true);
    // ResetConfirmDockContent sends the same event with std::nullopt to wipe the progress; the
    // BackToMainMenu payload sets this one apart.
    GameContext::instance().root->dispatch(GameEvent::RESET_GAME, BackToMainMenu{});
}

}
