#include "drive/Player.h"
#include "drive/PlayerScene.h"

#include "domain/gamedata/BoSeason.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "features/phone/popups/SmartMbButton.h"
#include "features/progression/ClassicSeasonSelector.h"
#include "features/progression/SeasonBlock.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/locale/LetterCase.h"
#include "ui/popups/buttons/ClassicCurrencyButton.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace quarrow::inline drive {

using namespace scene;

namespace {

/// On no button of any popup or sequence; a tap there skips an animation.
constexpr Point ANYWHERE{560, 400};
constexpr double SKIP_AFTER_MS = 4000;
/// The ways on that a popup may offer, the most wanted first, as the catalogues know them.
constexpr std::array<std::string_view, 13> WAYS_ON{
    "Continue", "Play",    "Go!",           "Retry", "Ok",  "Next", "Go to bonus episode", "Go to bonus content",
    "Let's go", "Collect", "Send feedback", "Close", "Back"};

/// A text button of a popup: the tablet's framed ones, or the phone's bare labels.
struct PopupButton {
    Ref<DisplayObject> button;
    std::string label;
    bool sells = false;
};

/// Digits with a currency's sign and no word, as the store writes its prices.
bool isPrice(std::string_view label) {
    const auto has = [&](auto test) { return std::ranges::any_of(label, test); };
    return has([](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
           !has([](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }) &&
           has([](char c) { return c == '$' || static_cast<unsigned char>(c) >= 0x80; });
}

/// A price on it, or a word for paying money, such as the offer that stands in for a price.
bool sells(const Ref<DisplayObject>& button, const std::string& label) {
    const std::string caption = toUpperCase(label);
    return button.is<ClassicCurrencyButton>() || caption == shownAs("Buy") || caption == shownAs("Accept Offer") ||
           caption == shownAs("Special offer") || isPrice(label);
}

bool greyed(const ClassicMbButton& button) {
    return button.type() == Mb::T_DISABLED || button.type() == Mb::T_MINI_DISABLED;
}

/// A button that the player taps, and how the log names the tap.
struct Choice {
    Ref<DisplayObject> button;
    std::string what;
};

/// The button that reads as the catalogue's word.
std::optional<Choice> labelled(const std::vector<PopupButton>& buttons, std::string_view word) {
    const auto offered = std::ranges::find_if(
        buttons, [word](const PopupButton& button) { return toUpperCase(button.label) == shownAs(word); });
    if (offered == buttons.end()) {
        return std::nullopt;
    }
    return Choice{offered->button, std::string(word)};
}

/// The most wanted way on among the buttons, else the first of them.
std::optional<Choice> wayOn(const std::vector<PopupButton>& buttons) {
    for (const std::string_view way : WAYS_ON) {
        if (auto offered = labelled(buttons, way)) {
            return offered;
        }
    }
    if (buttons.empty()) {
        return std::nullopt;
    }
    return Choice{buttons.front().button, buttons.front().label};
}

/// How a popup that sells, or the legendary pitch, is declined by a button: none where the back key should do.
std::optional<Choice> refusal(const std::vector<PopupButton>& buttons, bool pitch, bool triedBack) {
    const auto declining = std::ranges::find_if(buttons, [](const PopupButton& button) { return !button.sells; });
    if (!pitch && declining != buttons.end()) {
        return Choice{declining->button, declining->label};
    }
    // The legendary pitch has no close button and ignores the back key: its one button is the only way on, after which
    // the player keeps to the main quest.
    const bool sells = std::ranges::any_of(buttons, &PopupButton::sells);
    if (!sells && !buttons.empty() && triedBack) {
        return Choice{buttons.front().button, buttons.front().label + ", its only way on"};
    }
    return std::nullopt;
}

/// The text buttons below a popup that can be pressed, in drawing order.
void collectButtons(const Ref<DisplayObject>& object, std::vector<PopupButton>& found) {
    if (const auto button = object.as<ClassicMbButton>()) {
        if (isShown(button) && !greyed(*button)) {
            found.push_back({button, button->label(), sells(button, button->label())});
        }
        return;
    }
    if (const auto button = object.as<SmartMbButton>()) {
        if (isShown(button) && button->frameGroup()) {
            const std::string label = button->frameGroup()->frameUp()->tf()->text();
            found.push_back({button, label, sells(button, label)});
        }
        return;
    }
    if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            collectButtons(child, found);
        }
    }
}

}

std::string Player::answerPopup() {
    const MessageBoxes shown = MessageBoxManager::instance().displayedMessageBoxes();
    if (shown.empty()) {
        return {};
    }
    const Ref<IMessageBox>& popup = shown.back();
    const std::string kind(popup->className());
    // A patient player reads a popup before answering it.
    if (!waitedOn(popup, READ_MS)) {
        return {};
    }
    note(kind);
    if (popup.is<ClassicMoreHpMessageBox>() && livesLeft() == 0) {
        _refusedForLives = true;
    }
    const Ref<BonusPageModel> page = wantedPage();
    if (const auto chooser = popup.as<ClassicSeasonSelector>(); chooser && page) {
        return chooseSeason(*chooser, *page->bbox()->season());
    }
    std::vector<PopupButton> buttons;
    collectButtons(popup, buttons);
    const bool sells = std::ranges::any_of(buttons, &PopupButton::sells);
    const bool pitch = kind.find("PitchSaga") != std::string::npos;
    const bool declines = sells || pitch;
    const auto tapOn = [&](const Choice& choice) {
        const Point at = referenceCenter(*choice.button);
        return tap(at.x, at.y, kind + ": " + choice.what);
    };
    // A confirmation asks whether to quit or retry the grid at the cost of a life: the player plays on.
    if (const auto cancel = labelled(buttons, "Cancel"); cancel && popup.is<ClassicConfirmMessageBox>()) {
        return tapOn(*cancel);
    }
    if (const auto choice = wayOn(buttons); choice && !declines) {
        return tapOn(*choice);
    }
    if (const auto close = Look::take().button("closeButton")) {
        return tap(close->bounds.center().x, close->bounds.center().y, kind + ": close");
    }
    if (declines) {
        if (const auto choice = refusal(buttons, pitch, _declinedWithBack == popup)) {
            return tapOn(*choice);
        }
        _declinedWithBack = popup;
        _driver.key({Key::Back});
        return kind + ": back";
    }
    // Only a popup that offers no way on for a while is tapped to hurry it.
    if (_waitedMs < SKIP_AFTER_MS) {
        return {};
    }
    _waitedMs = READ_MS;
    return tap(ANYWHERE.x, ANYWHERE.y, kind + ": a tap to skip");
}

std::string Player::chooseSeason(const ClassicSeasonSelector& chooser, const BoSeason& season) {
    for (const Ref<SeasonBlock>& block : chooser.blocks()) {
        if (block->blockSeason && block->blockSeason->id() == season.id()) {
            const Ref<DisplayObject> button = block->blockButton ? Ref<DisplayObject>(block->blockButton) : block;
            return tapShown(button, "the season chooser's season " + std::to_string(season.order()));
        }
    }
    return {};
}

}
