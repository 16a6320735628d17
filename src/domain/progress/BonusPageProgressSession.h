#pragma once

#include "domain/progress/BaseProgressSession.h"

namespace quarrow::inline domain {

/// The progress on one bonus page, named by quest, season and page index.
class BonusPageProgressSession : public BaseProgressSession {
public:
    BonusPageProgressSession(int sagaId, int seasonId, int pageIdx)
        : _uniqueId(toUniqueId(sagaId, seasonId, pageIdx)) {}

    /// The three numbers in a row, each of at least two digits.
    static std::string toUniqueId(int sagaId, int seasonId, int pageIdx);
    static int uniqueIdToInt(std::string_view uid);
    /// These take an id with or without its leading zero.
    static int extractSagaId(std::string_view uid);
    static int extractSeasonId(std::string_view uid);
    static int extractPageIndex(std::string_view uid);

    static Ref<BonusPageProgressSession> fromObject(const Json& stored, std::string_view uid);
    /// Replaces the scores and the stars. A list holds an entry a spot of the page at the most: what lies beyond is
    /// damage, dropped with a warning.
    void updateFrom(const Json& stored);
    Json toObject() const;

    const std::string& uniqueId() const { return _uniqueId; }
    int uniqueIdInt() const { return uniqueIdToInt(_uniqueId); }

private:
    std::string_view typeName() const override { return "page"; }

    std::string _uniqueId;
};

}
