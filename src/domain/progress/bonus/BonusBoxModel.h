#pragma once

#include "domain/progress/bonus/BonusPageModel.h"
#include "lumo/utils/Random.h"

#include <algorithm>
#include <map>

namespace quarrow::inline domain {

class BoSaga;
class BoSeason;

/// The bonus pages of one quest and season. They are not saved: every draw comes from the box's own seeded generator,
/// so the order of the draws is part of the saved format.
class BonusBoxModel : public Object {
public:
    BonusBoxModel(const Ref<BoSaga>& saga, const Ref<BoSeason>& season, int maxPageGenerated);

    static std::uint32_t generateSeed(const BoSaga& saga, const BoSeason& season);
    /// The translated name, in capitals, of one of the phone layout's worlds; empty for any other.
    static std::string worldNameToLabel(std::string_view name);
    /// The same name as a sentence writes it, as in "Greece".
    static std::string worldName(std::string_view name);

    const Ref<BoSaga>& saga() const { return _saga; }
    const Ref<BoSeason>& season() const { return _season; }
    std::uint32_t randomSeed() const { return _rng.seed(); }
    int bonusBoxId() const { return static_cast<int>(randomSeed()); }
    /// A page's id in marketing events, which counts pages from 1.
    std::string uniqueId(int pageIdx) const;

    const std::vector<Ref<BonusPageModel>>& pages() const { return _pages; }
    /// Throws for an index that the box does not have.
    const Ref<BonusPageModel>& pageAt(int index) const { return _pages.at(static_cast<std::size_t>(index)); }
    /// The number of pages that the box is to hold, which only grows.
    int maxPageGenerated() const { return _maxPageGenerated; }
    int maxPages() const { return std::min(static_cast<int>(_pages.size()), _maxPageGenerated); }
    int getWorldCount(const std::string& background) const;

    // For the generation.
    Random& randomNumberGenerator() { return _rng; }
    void updateMaxPageGenerated(int value) { _maxPageGenerated = std::max(_maxPageGenerated, value); }
    void addPage(const Ref<BonusPageModel>& page);
    /// Deals the season's backgrounds in shuffled cycles, never the same twice in a row.
    std::string nextBackground();

private:
    void drawCycle(const std::string& previous);

    Ref<BoSaga> _saga;
    Ref<BoSeason> _season;
    int _maxPageGenerated;
    Random _rng;
    std::vector<Ref<BonusPageModel>> _pages;
    std::vector<std::string> _allBackgrounds;
    std::vector<std::string> _usableBackgrounds;
    std::map<std::string, int> _worldInstanceCount;
};

}
