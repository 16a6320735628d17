/*
 * Builds the buttons of a booster panel when the panel appears, then answers grid and booster
 * events for as long as it is shown. viewAdded() fills _view, _buttons, _slots and _rules, and
 * viewRemoved() empties them together, so the handlers that use the panel test _view or _rules
 * first. A clicked button goes through launch(), which either offers a purchase or calls apply(),
 * followed by consume() if one was used up. Touch starts switched off and comes on through
 * resume(); a pause or the end of the game switches it off again. What to suggest to the player is
 * left to PromptRules.
 */
#include "features/boosters/GridBoostersScreenMediator.h"

#include "domain/analytics/LogEvent.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/boosters/BoosterView.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/play/GameController.h"
#include "features/shop/lives/ClassicBuyBoosterMessageBox.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/boosters/BoosterViewFx.h"

namespace quarrow::inline features {
namespace {

constexpr double FADE_SECONDS = 0.3;
/// The fewest cells in a line for its solver to be of use.
constexpr int SHORTEST_LINE = 2;

}

void GridBoostersScreenMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameModel, "gameModel");
    wiring.onViewAdded(&GridBoostersScreenMediator::viewAdded);
    wiring.onViewRemoved(&GridBoostersScreenMediator::viewRemoved);
    wiring.onViewRemoved<ClassicReadyGoMessageBox>({this, [this] { resume(true); }});
    wiring.handle(GameEvent::BOOSTER_INVENTORY_CHANGED, &GridBoostersScreenMediator::onInventoryChanged);
    wiring.handle(GameEvent::BOOSTER_CLICKED_EVENT, &GridBoostersScreenMediator::launch);
    wiring.handle(GameEvent::GAME_PAUSE, &GridBoostersScreenMediator::onPause);
    wiring.handle(GameEvent::GAME_RESUME, [this] { resume(true); });
    // With no banner the buttons take touches at once and the alpha of the slots is left as it is.
    wiring.handle(GameEvent::GAME_STARTED_EVENT, [this] { resume(TutorialGate::instance().gridBanner()); });
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &GridBoostersScreenMediator::onGameEnded);
    wirePrompter(wiring);
}

void GridBoostersScreenMediator::wirePrompter(Wiring& wiring) {
    wiring.handle(GameEvent::DPS_EVENT, [this](int change) {
        if (_rules) {
            _rules->onHealthChanged(*_sessionModel->current(), change);
        }
    });
    wiring.handle(GameEvent::HURRY_UP, [this] {
        if (_rules) {
            _rules->onHurryUp();
        }
    });
    wiring.handle(GameEvent::INACTIVITY, [this](const Inactivity& inactivity) {
        if (_rules && inactivity.boosterPrompt) {
            _rules->onInactivity(*_sessionModel);
        }
    });
    wiring.handle(GameEvent::GAME_FROZEN_EVENT, [this] {
        if (_view) {
            _view->prompter()->hide();
        }
    });
    wiring.handle(GameEvent::GAME_UNFROZEN_EVENT, [this] {
        if (_view) {
            _view->prompter()->close({_view->prompter(), &BoosterPrompter::show});
        }
    });
    wiring.handle(GameEvent::BOOSTER_ACTION_SELECTOR, [this](const Ref<BoosterView>& button) {
        if (_view && !button->isForceActivate()) {
            _view->prompter()->hide();
        }
    });
    wiring.handle(GameEvent::BOOSTER_ACTION_SELECTOR_OK, [this] {
        if (_view) {
            _view->prompter()->show();
        }
    });
}

// Makes a button for each unlocked inventory booster, then has the panel fill the slots left over.
// The order matters: the free slots are known once the buttons are in, and updatePositions() needs
// all slots filled.
void GridBoostersScreenMediator::viewAdded(const Ref<GridBoostersScreen>& panel) {
    _view = panel;
    _buttons.clear();
    const BoostersInventory& inventory = *_gameModel->boostersInventory();
    for (const Ref<BaseItemInfo>& item :
         StaticData::instance().itemInfos().getItemsByType(ItemInfoTypes::INVENTORY_ITEM)) {
        if (!inventory.isBoosterUnlocked(item->id())) {
            continue;
        }
        const auto button = make<BoosterView>(item.as<BoBooster>(), inventory.getBoostersCount(item->id()));
        // This has to come before _rules is made below, because PromptRules looks at disabled() in
        // its constructor and not later.
        if (!isUsable(*button->boBooster())) {
            button->disable();
        }
        // A booster without a slot stays out of _buttons, so it gets no amount updates and is
        // never prompted.
        if (panel->addBooster(button)) {
            _buttons.push_back(button);
        }
    }

    _slots.assign(_buttons.begin(), _buttons.end());
    std::ranges::copy(panel->fillWithEmptyBooster(), std::back_inserter(_slots));
    for (const Ref<DisplayObject>& slot : _slots) {
        slot->setAlpha(TutorialGate::instance().gridTransitions() ? 0 : 1);
    }
    panel->updatePositions();
    _rules.emplace(panel->prompter(), _buttons);
    panel->unregisterBoosters();
}

void GridBoostersScreenMediator::viewRemoved(const Ref<GridBoostersScreen>& panel) {
    // When a new panel is added before the old one is removed, the late removal must not wipe the
    // state of the new one.
    if (panel == _view) {
        _view = nullptr;
        _buttons.clear();
        _slots.clear();
        _rules.reset();
    }
}

// A line selector needs a line of at least two cells. On a grid of 5 columns and 1 row the
// horizontal selector stays usable, while the vertical one would cover a single cell and is
// refused.
bool GridBoostersScreenMediator::isUsable(const BoBooster& booster) const {
    const DataSession& grid = *_sessionModel->current();
    return !grid.boGrid()->isBoosterDisabled(booster.id()) &&
           !(booster.value() == BoBooster::ACTION_SELECTOR_HORIZONTAL && grid.columns() < SHORTEST_LINE) &&
           !(booster.value() == BoBooster::ACTION_SELECTOR_VERTICAL && grid.rows() < SHORTEST_LINE);
}

void GridBoostersScreenMediator::onInventoryChanged(int boosterId) {
    for (const Ref<BoosterView>& button : _buttons) {
        if (button->sortId() == boosterId) {
            button->setAmount(_gameModel->boostersInventory()->getBoostersCount(boosterId));
        }
    }
}

// The inactivity timer restarts on any click, even with no panel, and the prompt closes even when
// the game is not being played. Only after that does the click count as a use.
void GridBoostersScreenMediator::launch(const Ref<BoosterView>& button) {
    _sessionModel->gameplayTimeController()->resetInactivity();
    if (!_view) {
        return;
    }
    _view->prompter()->close();
    if (!_gameController->isPlaying()) {
        return;
    }
    // A forced button skips the stock check, so it works with a count of zero.
    if (_gameModel->boostersInventory()->getBoostersCount(button->sortId()) <= 0 && !button->isForceActivate()) {
        offerPurchase(button->boBooster());
    } else if (apply(button)) {
        consume(*button);
    }
}

// The result decides whether launch() calls consume(), so a branch that has no effect on the game
// must return false.
bool GridBoostersScreenMediator::apply(const Ref<BoosterView>& button) {
    const int value = button->boBooster()->value();
    switch (button->boBooster()->category()) {
    case BoBooster::CATEGORY_SOLVER:
        _dispatcher->bubble(GameEvent::BOOSTER_ACTION_SOLVE, button);
        return true;
    case BoBooster::CATEGORY_SONAR:
        _dispatcher->bubble(GameEvent::BOOSTER_ACTION_SONAR, value);
        return true;
    case BoBooster::CATEGORY_FREEZE:
        // The sound is chosen before addFreezeTime(), since afterwards the time just added would
        // make a first freeze look like a repeated one.
        SoundManager::instance().PlaySound(_sessionModel->remainingFreezeTime() > 0 ? "BoosterReFreeze"
                                                                                    : "BoosterFreeze");
        _sessionModel->addFreezeTime(value, true);
        return true;
    case BoBooster::CATEGORY_REFILL:
        return refillHealth(button);
    case BoBooster::CATEGORY_SHIELD:
        _dispatcher->bubble(GameEvent::SHIELD_DPS_EVENT, value);
        // Shields add up: with 3 left, a booster of value 2 gives 5. The event goes out before
        // this line, while the session still holds the old shield.
        _sessionModel->setShield(_sessionModel->shield() + value);
        return true;
    case BoBooster::CATEGORY_SELECTOR:
        // The range test relies on the selector constants being consecutive, with HORIZONTAL the
        // lowest and BLOC the highest.
        if (value >= BoBooster::ACTION_SELECTOR_HORIZONTAL && value <= BoBooster::ACTION_SELECTOR_BLOC) {
            _dispatcher->bubble(GameEvent::BOOSTER_ACTION_SELECTOR, button);
        }
        // A forced selector is free; any other counts as used here, when it is launched.
        return !button->isForceActivate();
    default:
        // The exception leaves launch() before consume(), so the inventory is not touched.
        throw std::runtime_error("unsupported booster category");
    }
}

// At full health the kit is kept and the button shows an effect instead. Below that, one kit fills
// the whole bar however little is missing: 40 of 100 and 99 of 100 both become 100.
bool GridBoostersScreenMediator::refillHealth(const Ref<BoosterView>& button) {
    const int most = _sessionModel->current()->maxDps();
    if (_sessionModel->dps() == most) {
        make<BoosterViewFx>(button, button->amountBg()->width())->displayFullHealth();
        return false;
    }
    _sessionModel->setDps(most);
    return true;
}

// The amount shown on the button is not changed here; onInventoryChanged() does that when the
// inventory reports a change.
void GridBoostersScreenMediator::consume(const BoosterView& button) {
    const int id = button.sortId();
    _gameModel->boostersInventory()->removeBooster(id);
    _dispatcher->bubble(LogEvent::END_GRID_USE_BOOSTER, id);
    _dispatcher->bubble(LogEvent::LOG_BOOSTER_USE,
                        {.boosterId = id,
                         .isForced = TutorialGate::instance().currentGridTutoBoosterId() != TutorialGate::NO_BOOSTER,
                         .duringPrompt = button.prompterDuringContext,
                         .fromPrompt = button.prompterFromContext});
}

void GridBoostersScreenMediator::offerPurchase(const Ref<BoBooster>& booster) {
    if (!TutorialState::EoFUE() || !TutorialState::ppTutoDone()) {
        return;
    }
    ClassicBuyBoosterMessageBox::showOverGrid(booster, _gameModel.get(), _dispatcher.get());
}

void GridBoostersScreenMediator::onPause() {
    if (!_view) {
        return;
    }
    for (const Ref<DisplayObject>& slot : _slots) {
        // A fade-in still running would end by registering the buttons, which would make them
        // touchable during the pause.
        killTweensOf(slot);
        tween(slot).to(prop::alpha, 0).over(FADE_SECONDS).ease(Ease::CubicInOut);
    }
    _view->prompter()->hide();
    _view->unregisterBoosters();
}

// With fades, touch comes back when a slot finishes its fade, not when play resumes. Each fade
// starts from alpha 0, so a slot that is already visible blinks out first.
void GridBoostersScreenMediator::resume(bool withFades) {
    if (!_view) {
        return;
    }
    if (withFades) {
        for (const Ref<DisplayObject>& slot : _slots) {
            killTweensOf(slot);
            tween(slot)
                .fromTo(prop::alpha, 0, 1)
                .over(FADE_SECONDS)
                .ease(Ease::CubicInOut)
                .onComplete({_view, &GridBoostersScreen::registerBoosters});
        }
    } else {
        _view->registerBoosters();
    }
    // The prompter does not wait for the fades.
    _view->prompter()->show();
}

void GridBoostersScreenMediator::onGameEnded() {
    if (_view) {
        // Nothing can be done with a booster once the grid is over: no other prompt comes until play resumes.
        _view->prompter()->hide();
        // Unlike a pause, this does not fade the slots: they stay visible but take no touches.
        _view->unregisterBoosters();
    }
}

}
