/*
 * Holds the bonus pages of one quest and season and deals out their backgrounds in a repeatable
 * order. The generator is seeded from the two ids, and the constructor already draws from it to
 * shuffle the first cycle. Page generation shares that generator through randomNumberGenerator, so
 * a draw that is added, dropped or moved changes everything drawn after it.
 */
#include "domain/progress/bonus/BonusBoxModel.h"

#include "domain/gamedata/GridPackage.h"
#include "domain/gamedata/StaticData.h"
#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/Shuffle.h"
#include "platform/locale/LetterCase.h"

#include <fmt/format.h>
#include <set>

namespace quarrow::inline domain {
namespace {

constexpr int SAGA_SEED_SHIFT = 10;

struct WorldLabel {
    std::string_view name;
    const char* label;
};

// N_ only marks the names for translation. worldName translates them when asked, so the table can
// be constant and still follow the current language.
constexpr std::array<WorldLabel, 11> PHONE_WORLDS{{
    {"renaissance", N_("Renaissance")},
    {"space", N_("Outer Space")},
    {"prehistory", N_("Prehistory")},
    {"viking", N_("Scandinavia")},
    {"tales", N_("Tales & Legends")},
    {"egypt", N_("Egypt")},
    {"atlantisnext", N_("Underwater Worlds")},
    {"amazonia", N_("South America")},
    {"japan", N_("Japan")},
    {"greece", N_("Greece")},
    {"pirates", N_("Pirates")},
}};

std::vector<std::string> backgroundsOf(const BoSaga& saga, const BoSeason& season) {
    // The set drops repeated packs and sorts the rest, so the shuffle starts from the same order
    // however the maps are listed.
    std::set<std::string> packs;
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(saga.id(), season.id())) {
        packs.insert(mapPackageToGridPackage(map->pack()));
    }
    return {packs.begin(), packs.end()};
}

}

BonusBoxModel::BonusBoxModel(const Ref<BoSaga>& saga, const Ref<BoSeason>& season, int maxPageGenerated)
    : _saga(saga),
      _season(season),
      _maxPageGenerated(maxPageGenerated),
      _rng(generateSeed(*saga, *season)),
      _allBackgrounds(backgroundsOf(*saga, *season)) {
    drawCycle({});
}

std::uint32_t BonusBoxModel::generateSeed(const BoSaga& saga, const BoSeason& season) {
    // Quest 2 and season 5 give 2 * 1024 + 5 = 2053. Seeds stay distinct as long as season ids are
    // below 1024, which matters because the seed is also the box's id.
    return (static_cast<std::uint32_t>(saga.id()) << SAGA_SEED_SHIFT) + static_cast<std::uint32_t>(season.id());
}

std::string BonusBoxModel::worldNameToLabel(std::string_view name) {
    return toUpperCase(worldName(name));
}

std::string BonusBoxModel::worldName(std::string_view name) {
    const auto world = std::ranges::find(PHONE_WORLDS, name, &WorldLabel::name);
    return world == PHONE_WORLDS.end() ? "" : _(world->label);
}

std::string BonusBoxModel::uniqueId(int pageIdx) const {
    // Quest 1, season 3 and page index 0 give "010301". Each part keeps two digits, so page index
    // 100 gives the same id as index 0.
    return fmt::format("{:02}{:02}{:02}", _saga->id() % 100, _season->id() % 100, (pageIdx + 1) % 100);
}

int BonusBoxModel::getWorldCount(const std::string& background) const {
    const auto found = _worldInstanceCount.find(background);
    return found == _worldInstanceCount.end() ? 0 : found->second;
}

void BonusBoxModel::addPage(const Ref<BonusPageModel>& page) {
    if (std::ranges::count(_pages, page) > 0) {
        throw Error("Cannot add a page twice!");
    }
    _pages.push_back(page);
}

std::string BonusBoxModel::nextBackground() {
    std::string background;
    if (!_usableBackgrounds.empty()) {
        background = _usableBackgrounds.front();
        _usableBackgrounds.erase(_usableBackgrounds.begin());
    }
    // The next cycle is drawn as soon as the last background is taken, not on the next call.
    // Delaying it would move the shuffle behind other draws from the shared generator and change
    // the pages.
    if (_usableBackgrounds.empty()) {
        drawCycle(background);
    }
    ++_worldInstanceCount[background];
    return background;
}

void BonusBoxModel::drawCycle(const std::string& previous) {
    _usableBackgrounds = _allBackgrounds;
    Shuffle::shuffle(_usableBackgrounds, _rng);
    // Keeps a new cycle from opening with the background that closed the last one: after A, a
    // shuffle of A, C, B becomes C, A, B. The swap uses no draw. A season with a single background
    // has to repeat it.
    if (_usableBackgrounds.size() >= 2 && _usableBackgrounds[0] == previous) {
        std::swap(_usableBackgrounds[0], _usableBackgrounds[1]);
    }
}

}
