/*
 * Gives each stored value its own rule for when it is written. The setters pass a node, a value
 * and a Written choice to write() or writeIfDifferent(), which set the node, save the store and,
 * if asked, hurry the writing; setTutoSwipe() alone goes by the node's dirty mark. The store
 * installs itself in Runtime during construction, where instance() and ready() find it. Its values
 * can be read only once ready() is true, because the state does not exist before.
 */
#include "domain/persistence/TamselDataStore.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {
namespace {

constexpr double FIRST_USE_PERIOD_SECONDS = 21'600;

}

TamselDataStore& TamselDataStore::instance() {
    return *Ref<TamselDataStore>(Runtime::find<TamselDataStore>());
}

bool TamselDataStore::ready() {
    const TamselDataStore* store = Runtime::find<TamselDataStore>();
    return store && store->initialized();
}

void TamselDataStore::construct() {
    // Installed first, so that code run by the load can already reach the store through
    // instance().
    Runtime::install<TamselDataStore>(this);
    DataStore::construct();
}

std::unique_ptr<DataState> TamselDataStore::createState() const {
    return std::make_unique<TamselDataState>();
}

// T is taken from the node alone and the value converts to it, which lets setMobileVersion() pass
// a plain string for an optional one.
template <class T>
void TamselDataStore::write(DataValue<T>& node, const std::type_identity_t<T>& value, Written when) {
    node.setValue(value);
    save();
    if (when == Written::WithinASecond) {
        // save() comes first in both cases: flush() and saveAllCachesNow() only speed up what is
        // already waiting. Without a serializer, AtOnce does no more than save().
        flush();
    } else if (when == Written::AtOnce && serializer()) {
        serializer()->saveAllCachesNow();
    }
}

// An equal value costs neither a save nor a write. The test is against the value asked for, before
// the node applies its own rule.
template <class T>
void TamselDataStore::writeIfDifferent(DataValue<T>& node, const std::type_identity_t<T>& value, Written when) {
    if (value != node.value()) {
        write(node, value, when);
    }
}

// The game acts on the end of the first use as soon as it reads it, so the end is saved then, not at a sync point that
// the rest of the run may never reach.
bool TamselDataStore::fuePeriodExpired() {
    // Both times are in seconds: installed at 1,000,000, the period is over from just after
    // 1,021,600. The answer below comes from the stored flag, so a clock set back later does not
    // reopen the period.
    if (tamselState().installDate.value() + FIRST_USE_PERIOD_SECONDS < Time::universal()) {
        writeIfDifferent(tamselState().fuePeriodExpired, true, Written::WithinASecond);
    }
    return tamselState().fuePeriodExpired.value();
}

// The gems tutorial's gift is written the moment it is given: a kill must not leave it given and the tutorial undone.
void TamselDataStore::setPpTutoState(int stage) {
    // The stage never goes back: asked for 2 while 3 is held, max() gives 3, which equals the held
    // value, and nothing is written.
    writeIfDifferent(tamselState().ppTutoState, std::max(stage, ppTutoState()), Written::AtOnce);
}

void TamselDataStore::setTutoSwipe(bool done) {
    tamselState().tutoSwipe.setValue(done);
    if (tamselState().tutoSwipe.isDirty()) {
        save();
    }
}

// Reading and writing the offer id both go through here, so each layout keeps an id of its own.
DataMaxInt& TamselDataStore::periodicOfferIdObject() const {
    return settingsContext().isMobileLayout() ? tamselState().mobilePeriodicOfferId : tamselState().periodicOfferId;
}

void TamselDataStore::incrementAdsDisplayCount() {
    // The sum is made in double, because adding 1 to an int of 2147483647 would overflow.
    write(tamselState().adsDisplayCount, toInt32(adsDisplayCount() + 1.0), Written::WithinASecond);
}

void TamselDataStore::setBonusTutoStage(int stage) {
    writeIfDifferent(tamselState().bonusTutoStage, stage, Written::WithinASecond);
}

void TamselDataStore::setLegendaryTutoCount(int count) {
    writeIfDifferent(tamselState().legendaryTutoCount, count, Written::AtNextSyncPoint);
}

void TamselDataStore::setLegendaryTutoMapOffset(int offset) {
    writeIfDifferent(tamselState().legendaryTutoMapOffset, offset, Written::AtNextSyncPoint);
}

void TamselDataStore::setTutoEnd(bool done) {
    // Saved and flushed even if the value is unchanged, unlike setTutoTrap().
    write(tamselState().tutoEnd, done, Written::WithinASecond);
}

void TamselDataStore::setTutoHeavy(bool done) {
    write(tamselState().tutoHeavy, done, Written::WithinASecond);
}

void TamselDataStore::setTutoTrap(bool done) {
    writeIfDifferent(tamselState().tutoTrap, done, Written::WithinASecond);
}

void TamselDataStore::setTutoPoison(bool done) {
    // The node is a pointer that may be null; the call then does nothing, and tutoPoison() reads
    // false.
    if (DataMaxBoolean* shown = tamselState().tutoPoison) {
        writeIfDifferent(*shown, done, Written::WithinASecond);
    }
}

void TamselDataStore::setTutoDoober(bool done) {
    writeIfDifferent(tamselState().tutoDoober, done, Written::WithinASecond);
}

void TamselDataStore::setHintCrossToolDone(bool done) {
    writeIfDifferent(tamselState().hintCrossToolDone, done, Written::WithinASecond);
}

void TamselDataStore::setIpadPpBought(int gems) {
    writeIfDifferent(tamselState().ipadPpBought, gems, Written::WithinASecond);
}

void TamselDataStore::setStarterPackAvailable(bool available) {
    writeIfDifferent(tamselState().starterPackAvailable, available, Written::WithinASecond);
}

void TamselDataStore::setPeriodicOfferId(int id) {
    writeIfDifferent(periodicOfferIdObject(), id, Written::WithinASecond);
}

void TamselDataStore::setNppDisplayCount(int count) {
    writeIfDifferent(tamselState().nppDisplayCount, count, Written::AtNextSyncPoint);
}

void TamselDataStore::setBoughtVGNoAds(bool bought) {
    writeIfDifferent(tamselState().boughtVGNoAds, bought, Written::WithinASecond);
}

void TamselDataStore::setMobileVersion(const std::string& version) {
    writeIfDifferent(tamselState().mobileVersion, version, Written::WithinASecond);
}

}
