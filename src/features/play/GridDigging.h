#pragma once

#include "features/play/GridPlay.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "platform/audio/Sound.h"

namespace quarrow::inline features {

/// The rules of a dig: fills, crosses and traps, the pick-ups that a fill reveals, completed lines, and the health.
class GridDigging final : public Object {
public:
    static constexpr int COMBO_COOLDOWN_DURATION = 1500;
    static constexpr std::array COMPLETE_SOUNDS{"LineCompleted1", "LineCompleted2", "LineCompleted3", "LineCompleted4",
                                                "LineCompleted5", "LineCompleted6", "LineCompleted7", "LineCompleted8"};

    explicit GridDigging(const Ref<GridPlay>& play) : _play(play) {}

    void wire(Wiring& wiring) override;

    /// Fills a cell for the player: no pick-up, and no action counted.
    void solveCell(int column, int row);
    /// Greys the clues of every complete line, at once and silently.
    void checkAllStates();
    /// The developer's instant solve: digs, in a random order, every cell that the solution fills and that is still
    /// open or crossed out, picking up what lies under it.
    void solveAll(const InstantSolve& solve);

private:
    void onDigg(const Ref<Bloc>& bloc);
    void fill(const Ref<Bloc>& bloc);
    void springTrap(const Ref<Bloc>& bloc);
    int drawDamage() const;
    void takeDamage(const Bloc& bloc, int hit);
    void checkDoober(const Bloc& bloc);
    int healthPickUpAt(const Bloc& bloc) const;
    /// The number of complete lines through the cell.
    int disableCompleteLines(int column, int row, bool animate);
    void checkStateChange(int column, int row);
    void playCombo(int lines);
    void stopCombo();
    void showDps(int value);
    /// One of the sounds that are made once and played again and again.
    void play(Ref<Sound>& kept, std::string_view name);

    Ref<GridPlay> _play;
    Ref<Sound> _digSound;
    Ref<Sound> _flagSound;
    Ref<Sound> _dpAppearsSound;
    int _comboCounter = 0;
    /// When a line was last completed.
    std::optional<std::int64_t> _lastCompletion;
};

}
