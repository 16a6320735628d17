/*
 * Offers destinations in a drop-down and takes the player to the chosen one. construct() makes the
 * widget and three buttons, then onInjected() fills the list, which needs both the widget and the
 * injected services. A disabled button stands in the group until onPageSelected() stores the
 * choice and swaps in a coloured one, whose press runs gotoContent(). Each entry is filed under
 * one id in the widget and in `_idToPage`, which is how a picked row finds its destination.
 */
#include "features/progression/ClassicNewBonusPageAvailableMessageBox.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "features/play/GameController.h"
#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/events/CommonEvents.h"
#include "platform/inject/Wiring.h"
#include "platform/library/Clip.h"
#include "ui/widgets/dropdown/DropDownWidget.h"

namespace quarrow::inline features {
namespace {

constexpr int MAX_ROWS = 4;

}

// Since a button press is set not to close the box, gotoContent() hides it itself.
NewPageAvailableFormater::NewPageAvailableFormater()
    : PictoLoaderFormater(QuestStyle::picto("mb_68_new_page"),
                          {.title = _("New bonus episodes available"),
                           .description = _("New bonus episodes are available! For direct access to an Episode, please "
                                            "select it from the menu below."),
                           .closeOnButtonTrigger = false}) {}

ClassicNewBonusPageAvailableMessageBox::ClassicNewBonusPageAvailableMessageBox(std::optional<Pages> pages,
                                                                               const Ref<BaseContentFormater>& formater)
    : ClassicInfoMessageBox(formater), _allPages(std::move(pages)) {
    _priority = MessageBoxSequencer::MP_BONUS_NEW_PAGE;
}

void ClassicNewBonusPageAvailableMessageBox::construct() {
    ClassicInfoMessageBox::construct();
    // Registers a button without placing it, so all three can exist while the group shows one.
    const auto goButton = [this](int type, const Callback<>& action) {
        auto button = make<ClassicMbButton>(Mb::S_XLARGEST, type, buttonLabel());
        registerButton(button, action);
        return button;
    };
    const Callback<> go{this, &ClassicNewBonusPageAvailableMessageBox::gotoContent};
    // Has an empty action: nothing can be opened before a choice is made.
    _disButton = goButton(Mb::T_DISABLED, {});
    _mainButton = goButton(Mb::T_GREEN, go);
    _legButton = goButton(Mb::T_PURPLE, go);
    _dropdownWidget = make<DropDownWidget>(DropDownSkins::of(*Classes::getClip("DropDownWidgetWideSkin")),
                                           dropdownLabel(), MAX_ROWS, "DropDownRowWideSkin");
    _dropdownWidget->on(CommonEvent::COMPLETE, this, &ClassicNewBonusPageAvailableMessageBox::onPageSelected);
}

void ClassicNewBonusPageAvailableMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_gameController, "gameController");
    wiring.postConstruct(&ClassicNewBonusPageAvailableMessageBox::onInjected);
}

// Entries already present mean that the list was filled before; filling it again would double the
// rows and add another display listener.
void ClassicNewBonusPageAvailableMessageBox::onInjected() {
    if (!_idToPage.empty()) {
        return;
    }
    fillDropdownContent();
    // A sole page is picked for the player, but only on display: onPageSelected() changes the
    // button group and copies the position of the disabled button, so both must be in place.
    // `_allPages` may still be unset here if an override of fillDropdownContent() does not use it.
    once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED, this, [this] {
        if (_allPages && _allPages->size() == 1) {
            _dropdownWidget->setCurrentElement(0);
            onPageSelected();
        }
    });
}

std::string ClassicNewBonusPageAvailableMessageBox::buttonLabel() const {
    return _("Go to bonus episode");
}

std::string ClassicNewBonusPageAvailableMessageBox::dropdownLabel() const {
    return _("Select your bonus episode here...");
}

// Pages passed to the constructor are taken as they are, even an empty list; the progress data is
// asked only when none were passed.
void ClassicNewBonusPageAvailableMessageBox::fillDropdownContent() {
    if (!_allPages) {
        _allPages = _progressController->bonusbox().getNewlyAvailablePages(*_bonusContentFactory);
    }
    for (const Ref<BonusPageModel>& page : *_allPages) {
        // Page indexes start at zero, so index 0 is shown as number 1.
        addEntry(page, Z_("%1 quest season\u00A0%2 - bonus episode\u00A0#%3", page->bbox()->saga()->displayName(),
                          page->bbox()->season()->order(), page->pageIdx() + 1));
    }
    // With nothing to offer, the popup withdraws at once.
    if (_allPages->empty()) {
        hide();
    }
}

// The same id must go to the map and to the widget, because onPageSelected() looks the selected
// row up with at(), which throws on an unknown key.
void ClassicNewBonusPageAvailableMessageBox::addEntry(const Ref<BonusPageModel>& page, std::string text) {
    _idToPage[page->pageUniqueId()] = {.page = page};
    _dropdownWidget->addElement(page->pageUniqueId(), std::move(text));
}

// Map ids share the key space of page ids, so an equal key would replace the earlier destination.
void ClassicNewBonusPageAvailableMessageBox::addEntry(const Ref<BoMap>& map, std::string text) {
    const std::string id = std::to_string(map->id());
    _idToPage[id] = {.map = map};
    _dropdownWidget->addElement(id, std::move(text));
}

void ClassicNewBonusPageAvailableMessageBox::onPreBuildButtons() {
    _topToBottomElements.push_back(_dropdownWidget);
    _buttonsGroup->addChild(_disButton);
}

void ClassicNewBonusPageAvailableMessageBox::onBuildMb() {
    ClassicInfoMessageBox::onBuildMb();
    // The open list covers the button.
    _dropdownWidget->parent()->addChild(_dropdownWidget);
}

// May run many times. Going from a main entry to a legendary one removes the green button and puts
// the purple one in the same spot, as the disabled button keeps its position after it has left the
// group.
void ClassicNewBonusPageAvailableMessageBox::onPageSelected() {
    _selected = _idToPage.at(_dropdownWidget->selectedElement());
    const int sagaId = _selected.page ? _selected.page->bbox()->saga()->id() : _selected.map->sagaId();
    _buttonsGroup->removeChildren();
    _buttonsGroup->addChild(sagaId == BoSaga::MAIN_SAGA_ID ? _mainButton : _legButton)
        ->setPosition(_disButton->position());
}

// Reached from the two coloured buttons, which enter the group only after a selection, so one half
// of `_selected` is set.
void ClassicNewBonusPageAvailableMessageBox::gotoContent() {
    if (_selected.page) {
        gotoPage(*_selected.page);
    } else {
        _gameController->goToSaga(_selected.map->sagaId(), _selected.map->seasonId());
    }
    hide();
}

void ClassicNewBonusPageAvailableMessageBox::gotoPage(const BonusPageModel& page) {
    _gameController->goToPage(page.bbox()->saga(), page.bbox()->season(), page.pageIdx());
}

}
