/*
 * Writes the campaign's files into the package, rebuilding only what changed. The English game
 * data is made and fully checked behind a cache, and the other languages are derived from that
 * text by swapping strings, so the grids are generated once for every locale. The treasures'
 * pictures are drawn in parallel behind the same cache. Whatever comes out passes through update,
 * which compares it with the file in place. The gettext template goes round the cache and the
 * checks, but gathers its strings with the same function as the delivery.
 */
#include "pack/campaign/CampaignPackage.h"

#include "pack/base/Cache.h"
#include "pack/base/Parallel.h"
#include "pack/campaign/CampaignChecks.h"
#include "pack/campaign/GameDataWriter.h"
#include "pack/draw/Codecs.h"
#include "pack/text/Catalogues.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <set>
#include <sstream>

namespace quarrow::pack {
namespace {

namespace fs = std::filesystem;

constexpr int TREASURE_PICTURE_SIDE = 400;

/// Everything that decides what the game data holds and whether it passes, from the content folder. The program is
/// linked anew with every change to the game; hashing these instead spares all that work when none of them changed.
constexpr std::array INGREDIENTS{"campaign", "../tools/pack/campaign", "../src/domain/puzzle", "../src/domain/gamedata",
                                 "../src/platform/noise"};

// The set sorts the paths, because a directory iterator gives them in no specified order and the
// hash must come out the same on every run. A missing folder throws.
Hash hashOfIngredients(const fs::path& content) {
    std::set<fs::path> files;
    for (const char* folder : INGREDIENTS) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path());
            }
        }
    }
    std::vector<Bytes> texts;
    std::ranges::transform(files, std::back_inserter(texts), [](const fs::path& file) { return pack::readFile(file); });
    return hashOf(bundle(texts));
}

// Throws with every finding at once, each on a line of its own behind the file's name: findings a
// and b in fr.json read "fr.json: a", then "fr.json: b".
Bytes checked(const Json& file, const std::string& name, CheckDepth depth) {
    Bytes text = file.dump();
    if (const auto broken = checkGameData(text, depth); !broken.empty()) {
        throw std::runtime_error(fmt::format("{}: {}", name, fmt::join(broken, "\n" + name + ": ")));
    }
    return text;
}

// An unchanged file is not touched, so it keeps its modification time.
void update(const fs::path& file, const Bytes& bytes) {
    if (!fs::exists(file) || pack::readFile(file) != bytes) {
        pack::writeFile(file, bytes);
    }
}

/// The texts to translate: those that the game data carries in each language, and the names of the packs, which the
/// game finds its packs by and so keeps in English, translating them where it shows them.
std::set<std::string> textsOf(Json file) {
    std::set<std::string> texts;
    forEachText(file, [&](const std::string& text) { texts.insert(text); });
    for (const Json& pack : file.value("premium_packs", Json::array())) {
        texts.insert(pack.at("name").get<std::string>());
    }
    return texts;
}

// The tasks that deliverPictures hands to inParallel share _illustrations and _cache.
class Delivery {
public:
    Delivery(fs::path content, fs::path package)
        : _content(std::move(content)),
          _package(std::move(package)),
          _artVersion(hashOf(pack::readFile(_content / "package-lock.json"))) {}

    void deliverGameData() const {
        // The art version counts too, since grids are traced from the illustrations.
        const Hash version = hashOf(hashOfIngredients(_content) + _artVersion);
        // Two parts come back: the English file at 0 and, at 1, its texts as a bundle of their
        // own. On a cache hit neither the writer nor the full check runs.
        const auto english = unbundle(_cache.get(version, [&] {
            const Json file = writeGameData(_campaign, _illustrations);
            const std::set<std::string> texts = textsOf(file);
            return bundle({checked(file, "campaign", CheckDepth::Full), bundle({texts.begin(), texts.end()})});
        }));
        const Catalogues catalogues(_content, _cache);
        for (const std::string locale : LOCALES) {
            std::map<std::string, std::string> translations;
            for (const std::string& text : unbundle(english.at(1))) {
                // A text that stays the same is left out. A locale with no entry at all thus takes
                // the English bytes as they are, without parsing or checking.
                if (std::string translation = catalogues.translate(locale, text); translation != text) {
                    translations.emplace(text, std::move(translation));
                }
            }
            // Locales must differ in their first two letters: fr_FR becomes fr.json, and a second
            // fr locale would overwrite it.
            const std::string name = locale.substr(0, 2) + ".json";
            const auto make = [&] { return translated(english.at(0), translations, name); };
            update(_package / "classicSyncData" / name,
                   translations.empty() ? english.at(0)
                                        : _cache.get(hashOf(version + Json(translations).dump()), make));
        }
    }

    void deliverPictures() const {
        std::vector<Treasure> treasures;
        for (const MapPlan& map : _campaign.maps) {
            std::ranges::copy(map.treasures, std::back_inserter(treasures));
        }
        inParallel(treasures.size(), [&](std::size_t index) {
            const std::string& name = treasures[index].illustration;
            // Treasures with the same illustration share a cached picture. The file is named after
            // the item, so item names must be distinct.
            const Hash hash = hashOf(fmt::format("treasure {} {} {}", name, TREASURE_PICTURE_SIDE, _artVersion));
            update(_package / "items/jxr" / (treasures[index].itemName() + ".jxr"), _cache.get(hash, [&] {
                return encodeJxr(_illustrations.rasterise(name, TREASURE_PICTURE_SIDE, TREASURE_PICTURE_SIDE));
            }));
        });
    }

private:
    /// Languages differ in their texts alone, so the grids need not be checked again.
    static Bytes translated(const Bytes& english, const std::map<std::string, std::string>& translations,
                            const std::string& name) {
        Json file = Json::parse(english);
        // Pack names in the map change no pack here, as forEachText does not visit the packs.
        forEachText(file, [&](std::string& text) {
            if (const auto found = translations.find(text); found != translations.end()) {
                text = found->second;
            }
        });
        return checked(file, name, CheckDepth::WithoutGrids);
    }

    fs::path _content;
    fs::path _package;
    Hash _artVersion;
    // Built from _content, which therefore has to be declared first.
    Campaign _campaign{_content};
    Illustrations _illustrations;
    Cache _cache;
};

}

void deliverCampaign(const fs::path& content, const fs::path& package) {
    const Delivery delivery(content, package);
    // Goes first, so that a failed check throws before a picture is drawn.
    delivery.deliverGameData();
    delivery.deliverPictures();
}

std::string campaignTexts(const fs::path& content) {
    std::ostringstream entries;
    // The set gives each text once, as gettext requires of a msgid.
    for (const std::string& text : textsOf(writeGameData(Campaign(content), Illustrations()))) {
        entries << "msgid " << std::quoted(text) << "\nmsgstr \"\"\n\n";
    }
    return entries.str();
}

}
