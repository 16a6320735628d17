#pragma once

#include "lumo/context/events/GridEvents.h"

namespace quarrow::inline domain {
class LogModel;
class SessionModel;
}

/// What the grid that has just ended says about the player's skill. The tuning of the next grids reads it.
namespace quarrow::inline features::SkillSamples {

/// After a win: the reference time over the time taken.
void updateVelocity(const SessionModel& session);
/// Before the score is added: the cells solved and the mistakes made, on a first and unaided attempt at the step.
void updateAccuracy(const SessionModel& session, LogModel& logs, LoseType endCode);

/// The grid belongs to the first map of the game.
bool isOnFirstMap(const SessionModel& session);

}
