#pragma once

#include "domain/progress/BaseProgressSession.h"

namespace quarrow::inline domain {

/// The progress on one map. A map is unlocked by having such a record.
class MapProgressSession : public BaseProgressSession {
public:
    static constexpr int GATE_UNLOCKERS_REQUIRED = 3;
    /// The key that the game itself gives, which opens a gate alone.
    static constexpr const char* GAME_KEY = "1";

    /// `steps` is the number of steps on the map.
    static Ref<MapProgressSession> fromObject(const Json& stored, std::string debugMapId, int steps);
    /// Keeps the better of the two values at each index. A list holds an entry a step of the map at the most, and the
    /// gate's keys three: what lies beyond is damage, dropped with a warning.
    void updateFrom(const Json& stored, int steps);
    Json toObject() const;

    /// By step: the furthest grid that was started, and the starts from the step's intro screen.
    const SparseList& gridIndexes() const { return _gridIndexes; }
    const SparseList& stepTries() const { return _stepTries; }
    bool hasTriedIndex(int index) const override { return _stepTries.has(index); }
    void addGridIndex(int stepIndex, int gIndex) { _gridIndexes.set(stepIndex, gIndex); }
    void incrementStepTries(int index);

    // The keys of the map's gate: the ids of the players who gave them.
    std::vector<std::string> gateUnlockers() const { return _gateUnlockers.value_or(Keys{}); }
    int gateUnlockersCount() const { return _gateUnlockers ? static_cast<int>(_gateUnlockers->size()) : 0; }
    /// The count before the last change.
    int gateUnlockersIntermediateCount() const { return _intermediateCount.value_or(gateUnlockersCount()); }
    bool hasAllKeys() const override { return gateUnlockersCount() == GATE_UNLOCKERS_REQUIRED; }
    bool isNewGateUnlocked() const { return _isNewGateUnlocked; }
    void addKey(const std::string& id);
    /// False when the gate had all its keys already.
    bool fillGateUnlockersWithId(const std::string& id);
    void resetNewGateUnlocked() { _isNewGateUnlocked = false; }

private:
    using Keys = std::vector<std::string>;

    std::string_view typeName() const override { return "map"; }
    Json dump() const override;
    /// The field when it is a list, else null.
    Json checkedList(const Json& stored, std::string_view field, std::string_view what) const;
    void mergeKeys(const Json& storedKeys);

    SparseList _gridIndexes;
    SparseList _stepTries;
    std::optional<Keys> _gateUnlockers;
    std::optional<int> _intermediateCount;
    bool _isNewGateUnlocked = false;
};

using IRMapProgressSession = const MapProgressSession;

}
