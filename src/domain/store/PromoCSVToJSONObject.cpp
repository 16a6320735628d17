/*
 * Turns the text of a sales calendar into a JSON object of promotions, keyed by consecutive ids.
 * The constructor does all the work: it splits the text, and each sale line goes through
 * readSale(), localize() and addSale(), which share one Sale. The order matters, as localize()
 * replaces the texts read from the line before addSale() copies them. Gem multipliers are matched
 * to offers by rank, so OFFER_KEYS and the result of gemOfferIds() must run in the same order.
 */
#include "domain/store/PromoCSVToJSONObject.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/PromoData.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/locale/Calendar.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// Marks a number that was missing or unreadable. It is unequal even to itself, so it has to be
// tested with std::isnan.
constexpr double ABSENT = std::numeric_limits<double>::quiet_NaN();
constexpr double MS_PER_SECOND = 1000;
constexpr std::size_t HEADER_LINES = 2;
// The position of a key here is the offer's rank, used as the index into the multipliers.
constexpr std::array<std::string_view, 5> OFFER_KEYS{"offer_0", "offer_1", "offer_2", "offer_3", "offer_4"};

struct SaleTexts {
    std::string_view title;
    std::string_view description;
};

/// By the calendar's "loc_idx".
constexpr std::array<SaleTexts, 12> SALE_TEXTS{{
    {N_("Puzzle Day Sale!"), N_("Celebrate Puzzle Day with reduced prices and stock up on Gems!")},
    {N_("Valentine's Day sale!"), N_("Celebrate love with reduced prices on Gems!")},
    {N_("Spring sale!"), N_("Celebrate spring with reduced prices on Gems!")},
    {N_("Easter sale!"), N_("Celebrate Easter with reduced prices on Gems!")},
    {N_("Mother's Day sale!"), N_("Celebrate Mother's Day with reduced prices on Gems!")},
    {N_("Father's Day sale!"), N_("Celebrate Father's Day with reduced prices on Gems!")},
    {N_("Bastille Day Sale!"), N_("Revolutionary deals on Gems for Bastille Day!")},
    {N_("Summer Sale!"), N_("Summer is here, and our deals on Gems are burning hot!")},
    {N_("International Peace Day Sale!"), N_("Bring some peace to your game with special deals on Gems!")},
    {N_("Halloween Sale!"), N_("Celebrate Halloween with reduced prices on Gems!")},
    {N_("Black Friday super sale!"), N_("It's the craziest sale of the year: Gems are discounted, so stock up!")},
    {N_("Christmas sale!"), N_("Our Christmas gift to you: reduced prices on Gems!")},
}};

/// One line of the calendar.
struct Sale {
    std::string image;
    double startDate = ABSENT;
    double expirationDate = ABSENT;
    /// For the gem offers from the smallest up.
    std::array<double, OFFER_KEYS.size()> multipliers{ABSENT, ABSENT, ABSENT, ABSENT, ABSENT};
    // Outside the table, so that a calendar without this column keeps the texts written in its
    // lines.
    int textIndex = -1;
    std::string title;
    std::string description;
};

/// The offers that share a multiplier.
struct OfferGroup {
    double multiplier;
    std::vector<int> offerIds;
};

double numberIn(std::string_view cell) {
    // A blank cell counts as 0, while text that is no number gives ABSENT.
    return trimmed(cell).empty() ? 0 : parseNumber(cell).value_or(ABSENT);
}

std::string unquoted(std::string_view text) {
    text.remove_prefix(text.starts_with('"') ? 1 : 0);
    // Tests the already shortened text, so a lone quotation mark is removed once and not twice.
    text.remove_suffix(text.ends_with('"') ? 1 : 0);
    return std::string(text);
}

void readCell(Sale& sale, std::string_view key, const std::string& cell) {
    // The column under the "x" key carries no data of the sale.
    if (key == "x") {
        return;
    }
    if (const auto offer = std::ranges::find(OFFER_KEYS, key); offer != OFFER_KEYS.end()) {
        sale.multipliers.at(offer - OFFER_KEYS.begin()) = numberIn(cell);
    } else if (key == "image") {
        sale.image = cell;
    } else if (key == "start_date") {
        sale.startDate = numberIn(cell);
    } else if (key == "expiration_date") {
        sale.expirationDate = numberIn(cell);
    } else if (key == "loc_idx") {
        sale.textIndex = toInt32(numberIn(cell));
    } else if (key == "title") {
        sale.title = cell;
    } else if (key == "name") {
        sale.description = cell;
    } else {
        // An unknown column is reported and skipped; the rest of the line is still read.
        warning("csv parser unknown field: " + std::string(key));
    }
}

Sale readSale(const std::vector<std::string>& keys, std::string_view line) {
    Sale sale;
    const auto cells = split(line, PromoCSVToJSONObject::CSV_SEPARATOR);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column < keys.size()) {
            readCell(sale, keys[column], cells[column]);
        } else {
            // The split knows nothing of quotation marks, so a comma in the last column's text
            // makes extra cells. They are joined to the description again: "Stock up, now!"
            // arrives as two cells and ends as one. This works only while the description is the
            // last column.
            sale.description.append(PromoCSVToJSONObject::CSV_SEPARATOR).append(cells[column]);
        }
    }
    // Done after the joining, because the closing quotation mark may come with the last extra
    // cell.
    sale.title = unquoted(sale.title);
    sale.description = unquoted(sale.description);
    return sale;
}

void warnAboutUnknownTexts(const Sale& sale) {
    // Compares with the untranslated titles, so it has to see the text as the calendar gave it.
    if (std::ranges::count(SALE_TEXTS, sale.title, &SaleTexts::title) == 0) {
        warning("Mobile promo title no localized: " + sale.title);
    }
    if (std::ranges::count(SALE_TEXTS, sale.description, &SaleTexts::description) == 0) {
        warning("Mobile promo description no localized: " + sale.description);
    }
}

void localize(Sale& sale) {
    const std::string locale = TamselConfig::instance().lang();
    // Must come before the texts are replaced below, or the calendar's own words could no longer
    // be checked.
    if (TamselConfig::instance().isCheatEnabled() && locale == "en_US") {
        warnAboutUnknownTexts(sale);
    }
    // An index outside the table leaves the title and description of the line in place.
    if (sale.textIndex >= 0 && sale.textIndex < std::ssize(SALE_TEXTS)) {
        sale.title = _(SALE_TEXTS[sale.textIndex].title);
        sale.description = _(SALE_TEXTS[sale.textIndex].description);
    }
    // The calendar counts in seconds, the date functions take milliseconds.
    const double end = sale.expirationDate * MS_PER_SECOND;
    // Appended after the replacement above, which would otherwise wipe it out.
    sale.description += " " + Z_("Offer ends %1 at %2 UTC!", formatMediumDate(end, locale, TimeZone::Utc),
                                 formatShortTime(end, locale, TimeZone::Utc));
}

/// A multiplier without an offer is dropped.
std::vector<OfferGroup> groupOffers(const Sale& sale, const std::vector<int>& offerIds) {
    std::vector<OfferGroup> groups;
    // Stops at the shorter of the two lists, so fewer than five offers are no problem.
    for (std::size_t rank = 0; rank < std::min(sale.multipliers.size(), offerIds.size()); ++rank) {
        const double multiplier = sale.multipliers[rank];
        // A factor of 1 would change nothing, so it needs no promotion.
        if (std::isnan(multiplier) || multiplier == 1) {
            continue;
        }
        // Multipliers 1.5, 1.5, 1, 2, 2 for offers 11 to 15 give two groups: 1.5 with 11 and 12,
        // and 2 with 14 and 15.
        const auto found = std::ranges::find(groups, multiplier, &OfferGroup::multiplier);
        (found != groups.end() ? *found : groups.emplace_back(multiplier)).offerIds.push_back(offerIds[rank]);
    }
    return groups;
}

void addPromotion(Json& promotions, const Sale& sale, Json display, Json content) {
    // Promotions are only added, so the current size is the next free id, starting at 0.
    const std::size_t id = promotions.size();
    Json promotion;
    promotion[PromoData::FIELD_ID] = id;
    promotion[PromoData::FIELD_START_DATE] = sale.startDate;
    promotion[PromoData::FIELD_EXPIRATION_DATE] = sale.expirationDate;
    promotion[PromoData::FIELD_DISPLAY_CONTENT] = std::move(display);
    promotion[PromoData::FIELD_PARAMS_CONTENT] = std::move(content);
    // The id is new, so the search through all the others is spared.
    promotions.get_ref<Json::object_t&>().emplace_back(std::to_string(id), std::move(promotion));
}

void addSale(Json& promotions, const Sale& sale, const std::vector<int>& offerIds) {
    using Display = PromoDisplayData;
    using Content = PromoContentData;
    // The popup comes first and changes no price; the promotions after it change prices and show
    // nothing. A first sale with two groups thus takes ids 0, 1 and 2, all with the same dates.
    addPromotion(promotions, sale,
                 {{Display::FIELD_TYPE, Display::TYPE_MB},
                  {Display::FIELD_TITLE, sale.title},
                  {Display::FIELD_DESC, sale.description},
                  {Display::FIELD_PATH, sale.image}},
                 {{Content::FIELD_TYPE, Content::TYPE_NONE}});
    for (const OfferGroup& group : groupOffers(sale, offerIds)) {
        addPromotion(promotions, sale, {{Display::FIELD_TYPE, Display::TYPE_NONE}},
                     {{Content::FIELD_TYPE, VirtualGoodTypes::PP_OFFER},
                      {Content::FIELD_PRICE_RATIO, group.multiplier},
                      {Content::FIELD_OFFERS, group.offerIds}});
    }
}

std::vector<int> gemOfferIds() {
    std::vector<int> ids;
    for (const auto& offer : sortOffersPerPrice(false)) {
        // Base item ids, because that is what the offer list of a promotion's content holds.
        ids.push_back(offer->buyableProduct()->baseItemId());
    }
    return ids;
}

}

PromoCSVToJSONObject::PromoCSVToJSONObject(std::string_view calendar)
    : _promotions(std::make_unique<Json>(Json::object())) {
    // The pair "\r\n" has to be replaced first. Taken singly, its "\r" would become a second line
    // break, and the blank lines would upset the count of header lines.
    const auto lines = split(replaceAll(replaceAll(calendar, "\r\n", "\n"), "\r", "\n"), "\n");
    // Without a line after the headers the result stays an empty object.
    if (lines.size() <= HEADER_LINES) {
        return;
    }
    // Lower case lets the keys match however the header is capitalised.
    const auto keys = split(asciiLower(lines.front()), CSV_SEPARATOR);
    const auto offerIds = gemOfferIds();
    // Room for the most a line can give, one popup and five multipliers, so that the storage need
    // not grow and move its entries.
    _promotions->get_ref<Json::object_t&>().reserve(lines.size() * (1 + OFFER_KEYS.size()));
    for (const std::string& line : lines | std::views::drop(HEADER_LINES)) {
        if (!line.starts_with('x')) {
            Sale sale = readSale(keys, line);
            localize(sale);
            addSale(*_promotions, sale, offerIds);
        }
    }
}

// Defined here because unique_ptr needs the complete Json type to delete it, which the include
// above provides.
PromoCSVToJSONObject::~PromoCSVToJSONObject() = default;

}
