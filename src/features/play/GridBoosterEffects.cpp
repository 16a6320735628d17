/*
 * Turns booster events into changes on the grid and effects on the screen. A solving booster picks
 * cells that the solution fills and the player has not, and sends a particle to each; a cell is
 * solved only when its particle lands, through the digging object. A selector booster needs two
 * passes: the first opens the aiming mode, and the OK event forces a second one that launches the
 * particles. Freeze, refill and shield boosters only get their display effect here.
 */
#include "features/play/GridBoosterEffects.h"

#include "features/board/heart/ClassicHeartAnimator.h"
#include "features/board/hud/TimeUpContainer.h"
#include "features/boosters/BoosterView.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/core/RandomSource.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/boosters/BoosterViewFx.h"
#include "ui/resources/ResX.h"

#include <ranges>

namespace quarrow::inline features {
namespace {

/// A particle starts this far below the middle of its button.
constexpr double PARTICLE_DROP = 6;

struct Arrow {
    Key key;
    int dx;
    int dy;
};
// Screen directions, with dy growing downwards: Up is (0, -1) and Down is (0, 1).
constexpr std::array<Arrow, 4> ARROWS{{{Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, -1}, {Key::Down, 0, 1}}};

}

void GridBoosterEffects::wire(Wiring& wiring) {
    wiring.handle(GameEvent::BOOSTER_ACTION_SOLVE, &GridBoosterEffects::onBoosterActionSolve);
    wiring.handle(GameEvent::BOOSTER_ACTION_SELECTOR, &GridBoosterEffects::onBoosterActionSelector);
    wiring.handle(GameEvent::BOOSTER_ACTION_SELECTOR_OK, &GridBoosterEffects::onBoosterActionSelectorOk);
    wiring.handle(GameEvent::BOOSTER_CLICKED_EVENT, &GridBoosterEffects::onBoosterClicked);
    wiring.handle(GameEvent::BOOSTER_ANIMATE_EVENT, &GridBoosterEffects::boosterAnimate);
    wiring.handle(GameEvent::SHIELD_DPS_EVENT, &GridBoosterEffects::onShieldDps);
    wiring.handle(GameEvent::GAME_FROZEN_EVENT, [this](const GameFrozen& freeze) {
        if (_play->view && _play->hud().timeupContainer()) {
            _play->hud().timeupContainer()->freeze(freeze.delay, freeze.isBooster);
        }
    });
    wiring.handle(GameEvent::GAME_UNFROZEN_EVENT, [this] {
        if (_play->view && _play->hud().timeupContainer()) {
            _play->hud().timeupContainer()->unfreeze();
        }
    });
}

// Takes the list by value, so the caller's own list stays whole, and keeps the order of what
// remains. A crossed-out cell stays in, because a cross on a cell that the solution fills still
// leaves that cell to solve.
GridBoosterEffects::Blocs GridBoosterEffects::unsolvedAmong(Blocs blocs) const {
    const DataSession& session = _play->session();
    std::erase_if(blocs, [&](const Ref<Bloc>& bloc) {
        // The null test must come first, as the rest of the condition reads the cell's position.
        if (!bloc || !session.refGrid().isPlain(bloc->column(), bloc->row())) {
            return true;
        }
        // The grid's code can hold more than the basic state, such as a prefill mark, so it is
        // reduced before it is compared.
        const CellCode state = Grid::basicStateFromState(session.currentGrid().getState(bloc->column(), bloc->row()));
        return state != Grid::UNKNOWN && state != Grid::FLAG;
    });
    return blocs;
}

void GridBoosterEffects::onBoosterActionSolve(const Ref<BoosterView>& button) {
    Blocs candidates = unsolvedAmong(_play->board().blocs());
    // Shuffling first makes the cells taken below a random draw. With a value of 5 and only 3
    // candidates, three particles fly.
    RandomSource::instance().shuffle(candidates);
    for (const Ref<Bloc>& bloc : candidates | std::views::take(button->boBooster()->value())) {
        createSolveParticle(*button, bloc);
    }
    // The particles have only just left, so this pass greys lines that were complete before the
    // launch. Each landing checks its own row and column in solveCell.
    _digging->checkAllStates();
}

void GridBoosterEffects::onBoosterActionSelector(const Ref<BoosterView>& button) {
    Board& board = _play->board();
    // The forced pass comes after the player has validated the aim: it launches at the selected
    // cells and ends the mode, without opening the selector again.
    if (button->isForceActivate()) {
        for (const Ref<Bloc>& bloc : getSelectorATargets()) {
            createSolveParticle(*button, bloc);
        }
        board.unsetBoosterSelectorMode();
        return;
    }
    board.setBoosterSelectorMode(button->boBooster()->value(), _play->view->gamePosDiff());
    _play->hud().changeSelectionButtonsVisibility(false);
    _play->touchMode->highlightSelectionMode();
}

void GridBoosterEffects::onBoosterActionSelectorOk(const Ref<BoosterView>& button) {
    _play->hud().changeSelectionButtonsVisibility(true);
    // With nothing to solve under the reticle, the button is not forced, so no particle leaves and
    // the player gets a message and a sound instead.
    if (getSelectorATargets().empty()) {
        _play->board().unsetBoosterSelectorMode();
        button->displayText(_("No square to solve!"));
        SoundManager::instance().PlaySound("BoosterNoEffect");
    } else {
        button->forceActivate();
    }
    _play->touchMode->resetHighlightSelectionMode();
    _play->board().closeBoosterSelectorMode();
    _digging->checkAllStates();
}

// The launcher drops the forced pass once the grid is lost. The selector must not outlast it, or a continue would find
// every touch still taken for aiming.
void GridBoosterEffects::onBoosterClicked(const Ref<BoosterView>& button) {
    if (_play->view && button->isForceActivate() && !_play->gameController->isPlaying()) {
        _play->board().unsetBoosterSelectorMode();
    }
}

void GridBoosterEffects::onKey(Key key) {
    // A negative mode means that no selector is open; zero already counts as an open one.
    if (_play->board().getCurrentActionSelectorMode() < 0) {
        return;
    }
    if (const auto arrow = std::ranges::find(ARROWS, key, &Arrow::key); arrow != ARROWS.end()) {
        _play->touchMode->moveActionSelectorReticle(arrow->dx, arrow->dy);
    } else if (key == Key::Enter) {
        // Enter only asks for the validation. The work is done in onBoosterActionSelectorOk, which
        // needs the button that the later event carries.
        _play->dispatcher->bubble(GameEvent::LAUNCH_BOOSTER_ACTION_SELECTOR_OK);
    }
}

void GridBoosterEffects::createSolveParticle(const BoosterView& button, const Ref<Bloc>& bloc) {
    GridScreen& screen = _play->screen();
    const Ref<Image> particle = screen.addChild(toGpuImage("anim_booster_" + std::to_string(button.sortId())));
    // Positions refer to the particle's top left corner, so half its size is taken off both
    // centres. A button centred on (100, 200) and a 20 by 20 particle give a start of (90, 196),
    // drop included.
    const Point half{particle->width() / 2, particle->height() / 2};
    const Point source = button.boundsIn(screen).center() - half;
    const Point start{std::trunc(source.x), std::trunc(source.y + PARTICLE_DROP)};
    const Point end = bloc->boundsIn(screen).center() - half;
    particle->setPosition(start);
    particle->setTouchable(false);

    const auto land = [this, particle, bloc, session = _play->sessionModel->current()] {
        // Removed before the test below, so the particle leaves the screen even when its grid is
        // no longer the current one.
        particle->removeAndDispose();
        // A retry may have replaced the grid during the flight.
        if (_play->view && _play->sessionModel->current() == session) {
            _digging->solveCell(bloc->column(), bloc->row());
        }
    };
    // The control point lies halfway across, at the height of the target. From (90, 196) to (290,
    // 46) it is (190, 46), so the path bends and reaches the cell level.
    tween(particle)
        .curveTo({std::trunc((start.x + end.x) / 2), end.y}, end)
        .over(PARTICULE_LIFETIME)
        .ease(Ease::QuadIn)
        .onComplete({this, land});
}

void GridBoosterEffects::boosterAnimate(const Ref<BoosterView>& button) {
    if (!_play->view || !_play->view->parent()) {
        return;
    }
    const GameGUI& hud = _play->hud();
    // Called only inside a matching branch, so a booster of another category, or a shield without
    // a heart on display, creates no effect.
    const auto effect = [&] { return make<BoosterViewFx>(button, button->amountBg()->width()); };
    const BoBooster& booster = *button->boBooster();
    if (booster.category() == BoBooster::CATEGORY_FREEZE) {
        effect()->displayFreezeTimeIncreaseFx(hud.chrono(), booster.value());
    } else if (booster.category() == BoBooster::CATEGORY_REFILL) {
        effect()->displayRefillFx(_play->session().currentGrid().size5());
    } else if (booster.category() == BoBooster::CATEGORY_SHIELD && hud.heartAnimator()) {
        effect()->displayShieldFx(hud.heartAnimator()->effectTarget());
    }
}

void GridBoosterEffects::onShieldDps(int delta) {
    if (_play->view && _play->hud().heartAnimator()) {
        _play->hud().heartAnimator()->displayShieldDelta(_play->sessionModel->shield(), delta);
    }
}

}
