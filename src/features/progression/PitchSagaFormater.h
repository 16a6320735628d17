#pragma once

#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

/// The words with which a player is steered to the legendary quest, or back from it.
class PitchSagaFormater final : public PictoLoaderFormater {
public:
    enum Type : int {
        URGENT_EARLY_PITCH,
        EARLY_PITCH,
        PERIODIC_PITCHING,
        PERIODIC_INSIST,
        DONT_FORGET_LEGENDARY_1,
        DONT_FORGET_LEGENDARY_2,
        MAIN_QUEST_FINISHED_1,
        MAIN_QUEST_FINISHED_2,
        LEGACY,
        GIVE_KEYS,
        BAD_PLAYER_START_LEGENDARY,
        AVG_PLAYER_FORGOT_MAIN,
    };

    /// A number that is not a Type reads as the first, without a log id.
    explicit PitchSagaFormater(int type);

    int type() const { return _type; }
    /// It sends the player back to the main quest.
    bool isRescue() const;
    std::string buttonLabel() const;
    /// Empty for none.
    std::string_view logId() const;

private:
    int _type;
};

}
