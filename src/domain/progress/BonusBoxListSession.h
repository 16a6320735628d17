#pragma once

#include "domain/persistence/MobileCachable.h"
#include "domain/progress/BonusPageProgressSession.h"

#include <map>

namespace quarrow::inline domain {

/// The saved records of the bonus pages (bean "bonusProgressModel").
class BonusBoxListSession : public MobileCachable, public IListSession {
public:
    explicit BonusBoxListSession(const Ref<CacheSerizalizer>& serializer) : MobileCachable(serializer) {
        encoded = false;
    }

    /// By unique id.
    std::map<std::string, Ref<BonusPageProgressSession>> bonusMapProgressions;

    Ref<BonusPageProgressSession> getProgress(int sagaId, int seasonId, int pageIdx) const;
    Ref<BaseProgressSession> getBaseProgress(const std::string& id) const override;
    /// The number of pages in a row, from page 0, that have a record.
    int getProgressInstanceCount(int sagaId, int seasonId) const;

    /// The page's record, made empty if there is none.
    Ref<BonusPageProgressSession> createProgress(int sagaId, int seasonId, int pageIdx);
    void createProgressUpToIndex(int sagaId, int seasonId, int pageIdx);

    void init() override { bonusMapProgressions.clear(); }
    std::string key() const override { return "bonus_maps"; }
    /// A stored record replaces the one in memory. Records of pages that no box can hold are damage, dropped with a
    /// warning.
    void fromObject(const Json& stored) override;
    Json toObject() const override;
};

}
