/*
 * Tracks lives that come back with time. No timer runs here: _moreInAt holds the second at which
 * the current period began, and update() turns the time since then into lives. Games, rewards and
 * loaded records change the count through incHpMobile, which keeps it in range and starts a period
 * when the lives stop being full. Most changes end in doSave, which also copies the count to the
 * shared statics.
 */
#include "domain/player/HpModel.h"

#include "domain/economy/MobileReward.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_HP = "hp";
constexpr const char* FIELD_MORE_IN_AT = "more_in_at";

}

HpModel::Statics& HpModel::statics() {
    return Runtime::get<Statics>();
}

// A store sale may owe lives, such as the refill that waited for the starter gems.
void HpModel::construct() {
    MobileCachable::construct();
    Cache::instance().registerModel(this);
}

int HpModel::moreInGD() const {
    return statics().MORE_IN_OVERRIDE != 0 ? statics().MORE_IN_OVERRIDE : _rules.moreInGD;
}

// With a period of 100 seconds and one life each, 250 seconds give 2 lives and move the start by
// 200, so the remaining 50 still count towards the next life.
bool HpModel::update() {
    const double periods = std::floor(elapsedSeconds() / moreInGD());
    const double gain = periods * _rules.moreInIncGD;
    const int missing = hpMaxGD() - hp();
    // Written as a negation so that a gain that is not a number is refused too.
    if (missing <= 0 || !(gain > 0)) {
        return false;
    }

    if (gain >= missing) {
        // Only the periods needed to fill up are consumed, rounded up when one period gives
        // several lives.
        _moreInAt += std::ceil(double(missing) / _rules.moreInIncGD) * moreInGD();
        setHp(hpMaxGD());
        onRegeneratedFully();
    } else {
        _moreInAt += periods * moreInGD();
        incHpMobile(toInt32(gain));
    }
    doSave();
    return true;
}

// After 250 seconds of 100-second periods, 50 remain. On an exact multiple the answer is a whole
// period, never 0.
int HpModel::nextHpIncr() {
    return toInt32(moreInGD() - std::fmod(elapsedSeconds(), moreInGD()));
}

int HpModel::nextFullHp() {
    return nextHpIncr() + std::max(0, hpMaxGD() - hp() - 1) * moreInGD();
}

double HpModel::elapsedSeconds() {
    if (TutorialState::fueControlHeavy()) {
        return 0;
    }
    if (lacksPeriod()) {
        startPeriod();
        // Without a known time no period could start, so there is nothing new to save.
        if (_moreInAt != NO_PERIOD) {
            doSave();
        }
    }
    // An unknown time counts as the start of the period itself, so no time seems to have passed.
    const double now = std::isnan(Time::universal()) ? _moreInAt : Time::universal();
    if (_moreInAt <= 0) {
        _moreInAt = now;
    } else if (_moreInAt > now) {
        // A period stored as begun in the future (the device's date was set back) begins now, so that the next life
        // is never more than one period away.
        _moreInAt = now;
        doSave();
    }
    return now - _moreInAt;
}

void HpModel::startPeriod() {
    _moreInAt = std::isnan(Time::universal()) ? NO_PERIOD : Time::universal();
}

// Takes no lives yet: it only notes the cost, and startGame lowers the count.
bool HpModel::creditGame() {
    if (hasCreditedGame() || hp() < _rules.startGameHpDecGD) {
        return false;
    }
    _currentGameProvision = _rules.startGameHpDecGD;
    return true;
}

bool HpModel::startGame() {
    if (!canStartGame()) {
        return false;
    }
    incHpMobile(-_rules.startGameHpDecGD);
    doSave();
    return true;
}

void HpModel::winHp(int lives) {
    incHpMobile(lives);
    doSave();
}

bool HpModel::doReward(const MobileReward& reward) {
    if (reward.type() != MobileReward::TYPE_HP) {
        return false;
    }
    winHp(reward.value());
    return true;
}

bool HpModel::rollback(const MobileReward& reward) {
    // Negating as a double avoids overflow for the lowest int.
    return doReward({reward.type(), toInt32(-double(reward.value()))});
}

void HpModel::incHpMobile(int change) {
    const bool wasFull = _hp.get() >= hpMaxGD();
    const bool losesNothing = change <= 0 && statics().INFINITE_HP_OVERRIDE;
    setHp(losesNothing ? hpMaxGD() : toInt32(std::clamp<double>(double(_hp.get()) + change, 0, hpMaxGD())));
    // Only leaving the full state starts a period. Losing a further life keeps the running one,
    // and with it the progress towards the next life.
    if (wasFull && _hp.get() < hpMaxGD()) {
        startPeriod();
    }
}

void HpModel::setHp(int lives) {
    _hp.set(lives);
    _hp.markChanged();
}

void HpModel::doSave() {
    save();
    statics().staticHp = hp();
}

void HpModel::preSave() {
    if (settingsContext().HP_FUE) {
        _moreInAt = NO_PERIOD;
    } else if (lacksPeriod()) {
        startPeriod();
    }
}

void HpModel::init() {
    _moreInAt = NO_PERIOD;
    setHp(hpInitGD());
}

void HpModel::fromObject(const Json& record) {
    if (const auto stored = json::number(json::field(record, FIELD_HP))) {
        // Applied as a difference, so a record that takes the lives below full starts a period.
        // The stored start must therefore be read afterwards, or that new period would replace it.
        incHpMobile(toInt32(std::clamp<double>(*stored, 0, hpMaxGD())) - _hp.get());
    }
    if (record.contains(FIELD_MORE_IN_AT)) {
        const double stored = json::number(record[FIELD_MORE_IN_AT]).value_or(0);
        _moreInAt = stored == 0 ? NO_PERIOD : stored;
    }
}

void HpModel::fromAdmin(const Json& record) {
    fromObject(record);
    // Replaces any start that the record brought, so the full wait begins now.
    startPeriod();
    doSave();
}

Json HpModel::toObject() const {
    return {{FIELD_HP, hp()}, {FIELD_MORE_IN_AT, toInt64(_moreInAt)}};
}

}
