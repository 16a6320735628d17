/*
 * Holds the nine booster slots and the dialog for boosters that need a selection on the grid.
 * Buttons go in through addBooster, fillWithEmptyBooster fills the gaps, and only then may
 * updatePositions run, since it and setSlotsVisible use every slot without checking for an empty
 * one. A BOOSTER_ACTION_SELECTOR event makes openSelection swap the slots for the dialog.
 * validateSelection, reached from the dialog's button or from an event, swaps them back and
 * announces the result. _selecting holds the booster for as long as the dialog is open.
 */
#include "features/boosters/GridBoostersScreen.h"

#include "domain/player/BoosterNameCollection.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/GridScreenParams.h"
#include "features/boosters/BoosterView.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/SPButton.h"

namespace quarrow::inline features {
namespace {

constexpr double PANEL_Y = -60;
constexpr double PROMPTER_Y = 638;
constexpr double SLOT_SIZE = 68;
// Three columns of three, each from top to bottom: slots 0 to 2 on the left, 3 to 5 in the middle,
// 6 to 8 on the right. The places are within this screen, which PANEL_Y raises by 60, so slot 0 at
// 419 ends up at 359.
constexpr std::array<Point, GridBoostersScreen::SLOT_COUNT> SLOT_POSITIONS{
    {{18, 419}, {4, 482}, {18, 545}, {87, 392}, {87, 477}, {87, 560}, {155, 419}, {166, 482}, {155, 545}}};

constexpr Point DIALOG_PICTURE{93, 328};
constexpr Rect DIALOG_TITLE{9, 425, 230, 120};
constexpr int DIALOG_FONT_SIZE = 16;
constexpr Point DIALOG_BUTTON{64, 552};
constexpr double DIALOG_BUTTON_WIDTH = 80;
constexpr double FADE_SECONDS = 0.3;
constexpr double END_TRANSITION_MS = 15;

/// By the booster's value, from 1.
constexpr std::array SELECTION_TITLES{N_("Select a row to solve on the Grid then validate"),
                                      N_("Select a column to solve on the Grid then validate"),
                                      N_("Select an area to solve on the Grid then validate")};

}

GridBoostersScreen::GridBoostersScreen(const Ref<GridScreenParams>& params)
    : Screen(params), _gridMode(params->isGridMode()) {
    _packageIds = {params->packageId(), ResX::PACK_GRID_COMMONS(), ResX::PACK_FONT_COMMONS()};
}

void GridBoostersScreen::wire(Wiring& wiring) {
    Screen::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
    wiring.handle(GameEvent::BOOSTER_ACTION_SELECTOR, &GridBoostersScreen::openSelection);
    wiring.handle(GameEvent::LAUNCH_BOOSTER_ACTION_SELECTOR_OK, &GridBoostersScreen::validateSelection);
    // A pause only fades the dialog out; the selection stays open and comes back on resume.
    wiring.handle(GameEvent::GAME_PAUSE, [this] { fadeDialogTo(0); });
    wiring.handle(GameEvent::GAME_RESUME, [this] { fadeDialogTo(1); });
}

// The base is left out, so that the blurred background stays as the grid screen made it.
void GridBoostersScreen::initScreen() {
    // The prompter shares its parent with the booster buttons, which its arrow needs to stand at
    // the right place.
    _prompter = addChild(make<BoosterPrompter>());
    _prompter->setY(PROMPTER_Y);
    setY(PANEL_Y);
}

bool GridBoostersScreen::addBooster(const Ref<BoosterView>& button) {
    const int slot = BoosterNameCollection::boosterIdToGridDisplayIndex(button->sortId());
    // A booster without a slot is not added to the screen; the caller learns it from the result.
    if (slot == BoosterNameCollection::NO_SLOT) {
        return false;
    }
    _slots.at(static_cast<std::size_t>(slot)) = addChild(button);
    return true;
}

std::vector<Ref<Image>> GridBoostersScreen::fillWithEmptyBooster() {
    std::vector<Ref<Image>> pictures;
    // Going by reference lets the new picture take the slot itself. Only pictures made by this
    // call are returned, so a second call gives an empty list.
    for (Ref<DisplayObject>& slot : _slots) {
        if (!slot) {
            slot = pictures.emplace_back(addChild(toGpuImage("slot_booster_empty")));
        }
    }
    return pictures;
}

void GridBoostersScreen::updatePositions() {
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        _slots[index]->setSize(SLOT_SIZE, SLOT_SIZE);
        _slots[index]->setPosition(SLOT_POSITIONS[index]);
    }
}

void GridBoostersScreen::registerBoosters() {
    for (const Ref<DisplayObject>& slot : _slots) {
        // The cast passes over the empty-slot pictures, which are plain images.
        if (const auto button = slot.as<BoosterView>()) {
            button->registerListener();
        }
    }
}

void GridBoostersScreen::unregisterBoosters() {
    for (const Ref<DisplayObject>& slot : _slots) {
        if (const auto button = slot.as<BoosterView>()) {
            button->unregisterListener();
        }
    }
}

Ref<BoosterView> GridBoostersScreen::boosterView(int boosterId) const {
    for (const Ref<DisplayObject>& slot : _slots) {
        if (auto button = slot.as<BoosterView>(); button && button->sortId() == boosterId) {
            return button;
        }
    }
    return nullptr;
}

void GridBoostersScreen::openSelection(const Ref<BoosterView>& button) {
    // A forced activation applies a selection already validated, so it must not open the dialog
    // again; nor may a second selector replace the one in progress.
    if (button->isForceActivate() || _selecting) {
        return;
    }
    _prompter->lock = true;
    _selecting = button;
    setSlotsVisible(false);

    _dialog = addChild(make<Sprite>());
    // Value 1 takes the row title, 2 the column and 3 the area. For anything else at throws, 0
    // included, as -1 becomes a huge index.
    const char* title = SELECTION_TITLES.at(static_cast<std::size_t>(button->boBooster()->value() - 1));
    _dialog->addChild(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), DIALOG_FONT_SIZE, DIALOG_TITLE,
                                           toLowerCase(Z_(title))));
    const auto validate = _dialog->addChild(make<SPButton>(_("Validate"), DIALOG_BUTTON_WIDTH, SPButton::USE));
    validate->setPosition(DIALOG_BUTTON);
    validate->onClick = {this, &GridBoostersScreen::validateSelection};
    const auto picture = _dialog->addChild(make<Image>(button->getImgTexture()));
    picture->setPosition(DIALOG_PICTURE);
    picture->setFilter(make<GlowFilter>(Glow{.color = 0xFFFFFF, .blurX = 2, .blurY = 2, .strength = 10}));
}

void GridBoostersScreen::validateSelection() {
    // Taking the booster out first makes a second validation do nothing, whether it comes from the
    // button or the event.
    const Ref<BoosterView> button = std::exchange(_selecting, nullptr);
    if (!button) {
        return;
    }
    std::exchange(_dialog, nullptr)->removeAndDispose();
    setSlotsVisible(true);
    _prompter->lock = false;
    // Sent last, when the slots are back and the prompter is unlocked, so listeners meet the
    // screen in its normal state.
    _dispatcher->bubble(GameEvent::BOOSTER_ACTION_SELECTOR_OK, button);
}

void GridBoostersScreen::setSlotsVisible(bool visible) {
    for (const Ref<DisplayObject>& slot : _slots) {
        slot->setVisible(visible);
    }
}

void GridBoostersScreen::fadeDialogTo(double alpha) {
    if (_dialog) {
        tween(_dialog).to(prop::alpha, alpha).over(FADE_SECONDS).ease(Ease::CubicInOut);
    }
}

void GridBoostersScreen::setEndTransition(bool leaving) {
    Screen::setEndTransition(leaving);
    // Before initScreen there is no prompter to lock.
    if (_prompter) {
        _prompter->lock = leaving;
    }
}

void GridBoostersScreen::transitionStart(const Callback<>& done) {
    // Without grid transitions there is nothing to wait for, and done runs within this call.
    TutorialGate::instance().gridTransitions() ? Screen::transitionStart(done) : done();
}

void GridBoostersScreen::directTransitionStart(const Callback<>& done) {
    TutorialGate::instance().gridTransitions() ? Screen::directTransitionStart(done) : done();
}

void GridBoostersScreen::transitionEnd(const Callback<>& done) {
    if (TutorialGate::instance().gridTransitions()) {
        Screen::transitionEnd(done);
    } else {
        // Here done comes from the main loop 15 ms later, so unlike at the start the caller gets
        // control back first.
        MainLoop::instance().after(END_TRANSITION_MS, done);
    }
}

void GridBoostersScreen::directTransitionEnd(const Callback<>& done) {
    if (TutorialGate::instance().gridTransitions()) {
        Screen::directTransitionEnd(done);
    } else {
        MainLoop::instance().after(END_TRANSITION_MS, done);
    }
}

}
