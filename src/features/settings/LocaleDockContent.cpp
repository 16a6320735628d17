/*
 * Lists the languages as check box buttons and applies the checked one on Ok. Picking only moves
 * the check mark; the stored language changes in submit(), through LanguageChange. That calls
 * refresh() when the translations arrive, so the list is rebuilt in the new language, and
 * restoreStatus() when the game data is there too. A rebuild checks the stored language again, so
 * a pick that was not submitted is lost.
 */
#include "features/settings/LocaleDockContent.h"

#include "features/settings/LanguageChange.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/ClassicStage.h"
#include "ui/screens/ISettingsView.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

// The labels are only marked for translation here; refresh() translates them each time it builds
// the buttons.
constexpr std::pair<const char*, const char*> LANGUAGES[]{
    {"en", N_("English")},   {"fr", N_("Français")}, {"de", N_("Deutsch")},   {"es", N_("español")},
    {"pt", N_("português")}, {"it", N_("Italiano")}, {"nl", N_("Nederlands")}};

constexpr double COLUMNS_X[]{10, 192};
constexpr double FIRST_ROW_Y = 78;
constexpr double ROW_OVERLAP = 2;
constexpr double HIGHEST_OK_Y = 550;
constexpr double LIST_TO_OK = 10;

std::string storedLanguage() {
    return settingsContext().localSettings->locale();
}

}

void LocaleDockContent::construct() {
    refresh();
    // The stage is listened to only while the content is on it, so a resize does not rebuild a
    // list that nobody sees.
    on(DisplayEvent::ADDED_TO_STAGE, this,
       [this] { ClassicStage::instance().on(DisplayEvent::RESIZE, this, &LocaleDockContent::refresh); });
    on(DisplayEvent::REMOVED_FROM_STAGE, this, [this] { ClassicStage::instance().offAll(this); });
}

void LocaleDockContent::refresh() {
    removeAndDisposeChildren();
    _buttons.clear();
    for (const auto& [key, label] : LANGUAGES) {
        const auto button = addChild(make<ComboButton>(_(label)));
        // The count of buttons so far is the index of this one, so it is added to the list last.
        // The fourth has index 3, which is row 1 and the right column; at a height of 60 it sits
        // at 192, 136.
        const std::size_t row = _buttons.size() / 2;
        button->setPosition(COLUMNS_X[_buttons.size() % 2], FIRST_ROW_Y + row * (button->height() - ROW_OVERLAP));
        button->key = key;
        button->onClick = {this, &LocaleDockContent::select};
        button->setSelected(key == storedLanguage());
        _buttons.push_back(button);
    }
    // Ok sits at 550 or lower, never higher. If the last button ends at 312, 322 loses to 550; if
    // it ends at 600, Ok moves to 610.
    const double okY = std::max(HIGHEST_OK_Y, std::trunc(_buttons.back()->bounds().bottom() + LIST_TO_OK));
    addButton(_("Ok"), OptionButton::GENERIC, okY, {this, &LocaleDockContent::submit}, NARROW_BUTTON);
}

void LocaleDockContent::select(const Ref<ComboButton>& chosen) {
    for (const Ref<ComboButton>& button : _buttons) {
        // Sets every button from the comparison, so the second call of a tap, on the release,
        // changes nothing.
        button->setSelected(button == chosen);
    }
}

void LocaleDockContent::submit() {
    if (_loading) {
        return;
    }
    const auto checked = std::ranges::find_if(_buttons, [](const auto& button) { return button->isSelected(); });
    // Without a choice, or with the language already stored, there is nothing to load and the
    // content just closes.
    if (checked == _buttons.end() || (*checked)->key == storedLanguage()) {
        unstack();
        return;
    }
    // Set before the change starts, so that another tap on Ok can't start a second one.
    _loading = true;
    make<LanguageChange>((*checked)->key, Callback<>{this, &LocaleDockContent::refresh},
                         Callback<>{this, &LocaleDockContent::restoreStatus});
}

void LocaleDockContent::restoreStatus() {
    // The panel is fetched first, because unstacking may take this content away from its parent.
    const auto panel = parent().as<ISettingsView>();
    unstack();
    // The stored language is read again here, as it is the old one if the change had to go back.
    GameContext::instance().root->dispatch(GameEvent::REFRESH_VIEW, storedLanguage());
    if (panel) {
        panel->setExpended();
    }
}

}
