/*
 * Connects the booster bar's buttons to the boosters' effects and to the player's stock. onUse()
 * applies a booster and takes it from the stock at once, unless it needs aiming. An aimed booster
 * waits in _aimed, which blocks further use and buying, until onValidate() solves the chosen cells
 * and takes it then. attach() must run before any of this, and detach() ends it.
 */
#include "features/phone/SmartBoosterUse.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "features/phone/SmartGridScreen.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/RandomSource.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline features {

void SmartBoosterUse::attach(const Ref<SmartGridScreen>& screen) {
    // Clears the former listeners first, so attaching again does not make one tap count twice.
    detach();
    _screen = screen;
    const Ref<SmartBoostersView>& bar = screen->boostersView();
    for (const Ref<SmartGridBooster>& slot : bar->allBoosters()) {
        if (const auto booster = slot->boBooster().as<BoBooster>()) {
            _events.on(slot->useButton(), ButtonEvent::TRIGGERED, this, [this, booster] { onUse(booster); });
            _events.on(slot->buyButton(), ButtonEvent::TRIGGERED, this, [this, booster] { onBuy(booster); });
        }
    }
    _events.on(bar, SmartBoostersView::EVENT_BOOSTER_VALIDATE, this, &SmartBoosterUse::onValidate);
}

void SmartBoosterUse::detach() {
    _events.clear();
    // An aim under way is forgotten without cost, because its booster has not left the stock yet.
    _aimed = nullptr;
    _screen = nullptr;
}

void SmartBoosterUse::onUse(const Ref<BoBooster>& booster) {
    BoostersInventory& inventory = *_play->gameModel->boostersInventory();
    if (!_play->gameController->isPlaying() || _aimed || inventory.getBoostersCount(booster->id()) <= 0) {
        return;
    }
    // True means the effect has taken place and must be paid for. False covers a refused refill
    // and an aim that has only begun.
    if (apply(booster)) {
        inventory.removeBooster(booster->id());
        inventory.save();
        refreshSlots();
    }
}

void SmartBoosterUse::onBuy(const Ref<BoBooster>& booster) {
    if (_play->gameController->isPlaying() && !_aimed) {
        ClassicBuyBoosterMessageBox::showOverGrid(booster, _play->gameModel.get(), _play->dispatcher.get());
    }
}

bool SmartBoosterUse::apply(const Ref<BoBooster>& booster) {
    const Ref<SmartGridScreen> screen = _screen;
    SessionModel& session = *_play->sessionModel;
    switch (booster->category()) {
    case BoBooster::CATEGORY_SOLVER:
        screen->boostersView()->forceUntoggled();
        solveRandomCells(booster->value());
        return true;
    case BoBooster::CATEGORY_REFILL:
        // A refill at full health is refused with a message, and the booster is kept.
        if (session.dps() == session.current()->maxDps()) {
            screen->boostersView()->displayBoosterMessage(_("Already at full Health!"), true);
            return false;
        }
        screen->boostersView()->forceUntoggled();
        session.setDps(session.current()->maxDps());
        screen->playRefillParticles();
        return true;
    case BoBooster::CATEGORY_SHIELD:
        screen->boostersView()->forceUntoggled();
        _play->dispatcher->bubble(GameEvent::SHIELD_DPS_EVENT, booster->value());
        // Shields add up: 2 left and a booster worth 3 make 5.
        session.setShield(session.shield() + booster->value());
        return true;
    case BoBooster::CATEGORY_SELECTOR:
        screen->boostersView()->forceUntoggled();
        _aimed = booster;
        _play->board().setBoosterSelectorMode(booster->value(), screen->gridView()->gamePosDiff());
        _play->touchMode->highlightSelectionMode();
        screen->boostersView()->displayValidateButton();
        // Spent once the aim is validated.
        return false;
    default:
        return false;
    }
}

void SmartBoosterUse::solveRandomCells(int count) {
    std::vector<Ref<Bloc>> unsolved;
    for (const Ref<Bloc>& bloc : _play->board().blocs()) {
        // A cell counts when the solution has it plain and the board does not yet, so a booster
        // never picks a cell that should stay empty.
        if (_play->session().refGrid().isPlain(bloc->column(), bloc->row()) && bloc->state() != Grid::PLAIN) {
            unsolved.push_back(bloc);
        }
    }
    RandomSource::instance().shuffle(unsolved);
    // Cutting a shuffled list gives a random choice without repeats. A count of 5 with 3 cells
    // left solves 3, and a negative count becomes 0 before the cast, which would otherwise make it
    // huge.
    unsolved.resize(std::min(unsolved.size(), std::size_t(std::max(0, count))));
    for (const Ref<Bloc>& bloc : unsolved) {
        _digging->solveCell(bloc->column(), bloc->row());
    }
    SoundManager::instance().PlaySound("Dig");
}

void SmartBoosterUse::onValidate() {
    // Emptied at once, so a second validation does nothing and the buttons work again on every
    // path below.
    const Ref<BoBooster> booster = std::exchange(_aimed, nullptr);
    if (!booster || !_play->gridView) {
        return;
    }
    std::vector<Ref<Bloc>> targets;
    // The chosen cells are collected before the selection is reset and the selector closed.
    for (const Ref<Bloc>& bloc : _play->touchMode->getBoosterActionSelectedBlocks()) {
        if (_play->session().refGrid().isPlain(bloc->column(), bloc->row()) && bloc->state() != Grid::PLAIN) {
            targets.push_back(bloc);
        }
    }
    _play->touchMode->resetHighlightSelectionMode();
    _play->board().closeBoosterSelectorMode();
    _play->board().unsetBoosterSelectorMode();
    // Nothing to solve under the frame: the aim ends, but the booster stays in the stock.
    if (targets.empty()) {
        SoundManager::instance().PlaySound("BoosterNoEffect");
        return;
    }
    BoostersInventory& inventory = *_play->gameModel->boostersInventory();
    // Paid and saved before the cells are solved, so the stock is already right whatever solving
    // them sets off.
    inventory.removeBooster(booster->id());
    inventory.save();
    refreshSlots();
    for (const Ref<Bloc>& bloc : targets) {
        _digging->solveCell(bloc->column(), bloc->row());
    }
}

void SmartBoosterUse::refreshSlots() {
    const Ref<SmartGridScreen> screen = _screen;
    if (!screen) {
        return;
    }
    const BoostersInventory& inventory = *_play->gameModel->boostersInventory();
    for (const Ref<SmartGridBooster>& slot : screen->boostersView()->allBoosters()) {
        // Locked boosters are passed over, so their slots keep what they show.
        if (slot->boBooster() && inventory.isBoosterUnlocked(slot->boBooster()->id())) {
            slot->setAvailableAmount(inventory.getBoostersCount(slot->boBooster()->id()));
        }
    }
}

}
