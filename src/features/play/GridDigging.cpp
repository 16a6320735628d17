/*
 * Applies a dig to both records of a cell, the Bloc on the board and the state code in the
 * session's grid, and follows up its consequences. A fill may reveal a pick-up, and when it
 * completes a row or column it leads to the combo sound and the check for a win. A trap lowers the
 * health in the session model, whose binding brings the new value back to showDps, where zero
 * means a loss. Cells solved by a booster or in bulk count no action and spring no trap.
 */
#include "features/play/GridDigging.h"

#include "domain/analytics/LogEvent.h"
#include "domain/player/GameModel.h"
#include "domain/player/PlayerInfo.h"
#include "domain/tuning/TuningController.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/Bloc.h"
#include "features/board/heart/ClassicHeartAnimator.h"
#include "features/board/input/WorldToClassicAsset.h"
#include "features/board/pickups/DooberDp.h"
#include "features/board/pickups/DooberTime.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/Time.h"
#include "platform/core/MainLoop.h"
#include "platform/core/RandomSource.h"
#include "platform/inject/Wiring.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/pickups/DooberFx.h"
#include "ui/effects/traps/TrapScreenFx.h"

namespace quarrow::inline features {
namespace {

// The random part of a trap's damage, as a share of the base hit in either direction.
constexpr double DAMAGE_SPREAD = 0.05;
// The number on display may pass the maximum health by up to this share.
constexpr double SHOWN_DAMAGE_SPREAD = 0.2;
/// On the tutorial map a trap takes at most this part of the health.
constexpr double TUTORIAL_DAMAGE_DIVISOR = 5;
constexpr int TUTORIAL_STEPS = 15;
constexpr double HARMLESS_TRAP_MS = 2500;
constexpr double HARMLESS_TRAP_VOLUME = 0.25;
constexpr int LEAST_LESSON_PICK_UP = 10;
/// Lines completed within this time of each other share one sound.
constexpr int SAME_FRAME_MS = 16;

}

void GridDigging::wire(Wiring& wiring) {
    wiring.handle(GameEvent::DIGG, &GridDigging::onDigg);
    wiring.handle(GameEvent::INSTANT_ACTION_ALL_SOLVE, &GridDigging::solveAll);
    // takeDamage does not call showDps itself; the new health gets there through this binding.
    wiring.bind(wiring.bean<SessionModel>("sessionModel").dpsBinding(), &GridDigging::showDps);
    wiring.handle(GameEvent::MAX_DPS_EVENT, [this] {
        if (_play->gridView && _play->gridView->heartAnimator()) {
            _play->gridView->heartAnimator()->displayMaxHp();
        }
    });
}

void GridDigging::play(Ref<Sound>& kept, std::string_view name) {
    // Made on first use, as the sound library comes after the play loop.
    if (!kept) {
        kept = SoundManager::GetSound(name);
    }
    SoundManager::instance().PlaySound(kept);
}

void GridDigging::onDigg(const Ref<Bloc>& bloc) {
    Grid& grid = _play->session().currentGrid();
    const int column = bloc->column();
    const int row = bloc->row();
    // Prefilled cells are turned away first, so a touch on one neither counts as an action nor
    // restarts the inactivity clock.
    if (Grid::prefillStateFromState(grid.getState(column, row)) != 0) {
        return;
    }
    _play->dispatcher->bubble(LogEvent::END_GRID_INC_ACTION);
    _play->clocks().resetInactivity();

    const bool filling = _play->gameModel->currentPlayerInfo()->currentMode() == ToolMode::Selection;
    // Either tool clears a cross and does no more in that dig, so filling a crossed-out cell takes
    // two digs.
    if (bloc->state() == Grid::FLAG) {
        bloc->setState(Grid::UNKNOWN);
    } else if (bloc->state() == Grid::UNKNOWN) {
        filling ? fill(bloc) : bloc->setState(Grid::FLAG);
    }
    if (!filling) {
        play(_flagSound, "Flag");
    }
    _play->board().sortBlocs();

    // The grid has to receive the new state before checkStateChange, which asks the session
    // whether the lines are complete.
    grid.setState(column, row, bloc->state());
    if (filling && bloc->state() == Grid::PLAIN) {
        checkStateChange(column, row);
    } else if (bloc->isTrap()) {
        stopCombo();
    }
}

void GridDigging::fill(const Ref<Bloc>& bloc) {
    if (!_play->session().refGrid().isPlain(bloc->column(), bloc->row())) {
        springTrap(bloc);
        return;
    }
    // Runs while the cell still counts as open, which the test for the last cell in checkDoober
    // relies on.
    checkDoober(*bloc);
    bloc->setState(Grid::PLAIN);
    play(_digSound, "Dig");
}

void GridDigging::springTrap(const Ref<Bloc>& bloc) {
    const int hit = drawDamage();
    const bool mistakes = TutorialGate::instance().mistakes();
    // Read before takeDamage changes the model, so the sound follows the shield as it stood when
    // the trap was sprung.
    const bool absorbed = mistakes && _play->sessionModel->shield() > 0;
    bloc->setState(Grid::ERROR);
    if (mistakes) {
        takeDamage(*bloc, hit);
    } else {
        // Where mistakes cost nothing, the error is shown for 2.5 seconds and the cell opens
        // again. The cell may have been disposed of by then, hence the test.
        MainLoop::instance().after(HARMLESS_TRAP_MS, {bloc, [&cell = *bloc] {
                                                          if (!cell.disposed()) {
                                                              cell.setState(Grid::UNKNOWN);
                                                          }
                                                      }});
    }
    const Ref<Sound> sound = absorbed ? SoundManager::GetSound("BoosterShieldTrap")
                                      : WorldToClassicAsset(_play->gridScreen().worldId()).getTrapSoundClass(false);
    if (sound) {
        SoundManager::instance().PlaySound(sound, {.volume = mistakes ? 1 : HARMLESS_TRAP_VOLUME});
    }
}

int GridDigging::drawDamage() const {
    const SessionModel& session = *_play->sessionModel;
    const int dpHit = session.tuningController()->dpHit();
    // Centres the random draw on zero. With a base hit of 100 and a draw of 0.8, the addition is
    // 100 * 0.05 * 2 * 0.3 = 3, so the hit is 103.
    const int hit = dpHit + toInt32(dpHit * DAMAGE_SPREAD * 2 * (randomUnit() - 0.5));
    // The limit follows the current health and shrinks with it. At 50 points a trap takes at most
    // 10; at 3 points the limit of 0.6 is raised to 1, so a trap still costs something.
    const double gentle = session.dps() / TUTORIAL_DAMAGE_DIVISOR;
    if (TutorialGate::instance().isTutorialMap() && hit > gentle && session.currentStepIndex() < TUTORIAL_STEPS) {
        return toInt32(std::max(gentle, 1.0));
    }
    return hit;
}

void GridDigging::takeDamage(const Bloc& bloc, int hit) {
    SessionModel& session = *_play->sessionModel;
    const bool shielded = session.shield() > 0;
    const int before = session.dps();
    session.setDps(before - hit);
    // The model may take off less than the hit, so the real loss is measured. Once the health is
    // at 0 the whole hit is used instead: a hit of 100 on 30 points counts as 100. With a maximum
    // of 50, the next line then shows a number between 50 and 60.
    const double damage = session.dps() != 0 ? before - session.dps() : hit;
    const int shown = toInt32(std::min(damage, _play->session().maxDps() * (1 + SHOWN_DAMAGE_SPREAD * randomUnit())));
    make<TrapScreenFx>(bloc.content(), -shown, _play->gridScreen().heartAnimator()->effectTarget(), shielded);
}

int GridDigging::healthPickUpAt(const Bloc& bloc) const {
    const TutorialGate& tutorial = TutorialGate::instance();
    const DataSession& session = _play->session();
    const int value = tutorial.allowsDoober() ? session.getBonusDpValue(bloc.column(), bloc.row()) : 0;
    // When the tutorial needs a pick-up and the cell holds none, one is made up: an average of 7
    // gives 10, an average of 25 gives 25. Otherwise 0 means no pick-up.
    return value == 0 && tutorial.needsDoober() ? std::max(LEAST_LESSON_PICK_UP, toInt32(session.getAvgDP())) : value;
}

void GridDigging::checkDoober(const Bloc& bloc) {
    const DataSession& session = _play->session();
    // Callers come here before they write the cell to the grid, so a count of 1 means that this
    // very cell is the last one, and it reveals nothing.
    if (!TutorialGate::instance().mistakes() || session.nbPlainLeft() == 1) {
        return;
    }
    Board& board = _play->board();
    BaseGridScreen& screen = _play->gridScreen();
    const int sizeClass = session.currentGrid().size5();
    // Health goes first: a cell with both kinds of bonus gives only the health.
    if (const int health = healthPickUpAt(bloc); health != 0) {
        const int kind = health > session.getAvgDP() ? 2 : 1;
        const auto pickUp = board.addChild(make<DooberDp>(bloc.column(), bloc.row(), health, bloc.boundsIn(board),
                                                          sizeClass, kind, screen.heartAnimator()->effectTarget(),
                                                          screen.effectsContainer(), _play->dispatcher));
        pickUp->dooberFx()->dooberAppears();
        play(_dpAppearsSound, "DpAppears");
    } else if (const int seconds = session.getBonusTimeValue(bloc.column(), bloc.row()); seconds != 0) {
        // The target is shared by the time pick-ups, so it is set before the new one is made.
        // Without a clock on display it keeps its last value.
        if (const std::optional<Point> clock = screen.clockCenter()) {
            DooberTime::target() = *clock;
        }
        board.addChild(
            make<DooberTime>(bloc.column(), bloc.row(), seconds, bloc.boundsIn(board), sizeClass, _play->dispatcher));
    }
}

// Does not consult the solution, so callers must pass a cell that the solution fills, as
// unsolvedAmong ensures for boosters.
void GridDigging::solveCell(int column, int row) {
    _play->board().getBloc(column, row)->setState(Grid::PLAIN);
    _play->board().sortBlocs();
    _play->session().currentGrid().setState(column, row, Grid::PLAIN);
    checkStateChange(column, row);
}

// Tests the row and the column separately, so one cell can yield 0, 1 or 2. Lines that were
// already greyed count too.
int GridDigging::disableCompleteLines(int column, int row, bool animate) {
    int lines = 0;
    if (_play->session().isHCluesComplete(row)) {
        _play->board().disableHClues(row, animate);
        ++lines;
    }
    if (_play->session().isVCluesComplete(column)) {
        _play->board().disableVClues(column, animate);
        ++lines;
    }
    return lines;
}

void GridDigging::checkStateChange(int column, int row) {
    if (const int lines = disableCompleteLines(column, row, true); lines > 0) {
        playCombo(lines);
        // Only a fill that completes a line can finish the grid, so other fills skip this check.
        _play->gameController->checkWin();
    }
}

void GridDigging::solveAll(const InstantSolve& solve) {
    if (!_play->gridView) {
        return;
    }
    DataSession& session = _play->session();
    Grid& grid = session.currentGrid();
    // The cells are collected before any is changed, so that they can be shuffled and then visited
    // in that order.
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < session.rows(); ++row) {
        for (int column = 0; column < session.columns(); ++column) {
            const CellCode state = Grid::basicStateFromState(grid.getState(column, row));
            if (session.refGrid().isPlain(column, row) && (state == Grid::UNKNOWN || state == Grid::FLAG)) {
                cells.emplace_back(column, row);
            }
        }
    }
    RandomSource::instance().shuffle(cells);
    for (const auto& [column, row] : cells) {
        const Ref<Bloc> bloc = _play->board().getBloc(column, row);
        checkDoober(*bloc);
        bloc->setState(Grid::PLAIN);
        grid.setState(column, row, Grid::PLAIN);
    }
    _play->board().sortBlocs();
    // A second pass, once the whole grid is written. It calls disableCompleteLines directly, so no
    // combo sound plays.
    for (const auto& [column, row] : cells) {
        disableCompleteLines(column, row, true);
    }
    if (!solve.noCheck) {
        _play->gameController->checkWin();
    }
}

void GridDigging::checkAllStates() {
    const int columns = _play->session().columns();
    const int rows = _play->session().rows();
    // Walks the diagonal, then along the last row or column, so that each line is reached without
    // visiting every cell. With 10 columns and 5 rows it goes from (0, 0) to (4, 4), then from (5,
    // 4) to (9, 4).
    for (int line = 0; line < std::max(columns, rows); ++line) {
        disableCompleteLines(std::min(line, columns - 1), std::min(line, rows - 1), false);
    }
}

void GridDigging::playCombo(int lines) {
    const std::int64_t now = Time::relative();
    // The time is stored even when the sound is skipped below, so the next completion is measured
    // from this one.
    const std::optional<std::int64_t> previous = std::exchange(_lastCompletion, now);
    if (previous && now - *previous < SAME_FRAME_MS) {
        return;
    }
    const bool inCombo = previous && now - *previous < COMBO_COOLDOWN_DURATION;
    // The first completion plays sound 1 whatever its number of lines. Two lines completed a
    // second later move the index from 0 to 2, which is LineCompleted3; the index stops at 7, the
    // last sound.
    _comboCounter = inCombo ? std::min(int(COMPLETE_SOUNDS.size()) - 1, _comboCounter + lines) : 0;
    SoundManager::instance().PlaySound(COMPLETE_SOUNDS.at(static_cast<std::size_t>(_comboCounter)));
}

void GridDigging::stopCombo() {
    _comboCounter = 0;
    // Without a previous time, the next completion starts again at the first sound.
    _lastCompletion.reset();
}

void GridDigging::showDps(int value) {
    if (!_play->gridView) {
        return;
    }
    _play->gridView->updateDpsValue(value);
    if (value == 0) {
        _play->gameController->lose(LoseType::Health);
    }
}

}
