/*
 * Keeps a queue of sale terms, oldest first, and writes it to the save whenever it changes. add()
 * appends terms under a fresh tag, and take() removes the entry that matches both product and tag,
 * so terms can be handed out only once. toObject() and fromObject() carry the queue and the tag
 * counter through the save.
 */
#include "domain/store/OwedSales.h"

#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::string_view FIELD_PRODUCT = "product";
constexpr std::string_view FIELD_REWARDS = "rewards";
constexpr std::string_view FIELD_PERIOD = "period";
constexpr std::string_view FIELD_TAG = "tag";
constexpr std::string_view FIELD_SALES = "sales";
constexpr std::string_view FIELD_NEXT = "next";
/// The count is read back as a double, which tells whole numbers apart up to here.
constexpr std::int64_t MOST_SALES = (std::int64_t{1} << 53) - 1;

Json toRecord(const SaleTerms& terms) {
    Json rewards = Json::array();
    for (const MobileReward& reward : terms.rewards) {
        rewards.push_back({{MobileReward::FIELD_TYPE, reward.type()}, {MobileReward::FIELD_VALUE, reward.value()}});
    }
    Json record{{FIELD_PRODUCT, terms.productId}, {FIELD_REWARDS, std::move(rewards)}};
    // Period and tag are written only when there is one; fromRecord() turns a missing field back
    // into no period or an empty tag.
    if (terms.answersPeriod) {
        record[FIELD_PERIOD] = *terms.answersPeriod;
    }
    if (!terms.tag.empty()) {
        record[FIELD_TAG] = terms.tag;
    }
    return record;
}

std::optional<SaleTerms> fromRecord(const Json& record) {
    const auto productId = json::text(json::field(record, FIELD_PRODUCT));
    const Json& rewards = json::field(record, FIELD_REWARDS);
    // Without a product or a list of rewards the record is given up. A single unreadable reward is
    // merely left out, and the others still count.
    if (!productId || !rewards.is_array()) {
        return std::nullopt;
    }
    SaleTerms terms{.productId = *productId,
                    .rewards = {},
                    .answersPeriod = json::integer(json::field(record, FIELD_PERIOD)),
                    .tag = json::text(json::field(record, FIELD_TAG)).value_or("")};
    for (const Json& reward : rewards) {
        const auto type = json::text(json::field(reward, MobileReward::FIELD_TYPE));
        const auto value = json::integer(json::field(reward, MobileReward::FIELD_VALUE));
        if (type && value) {
            terms.rewards.emplace_back(*type, *value);
        }
    }
    return terms;
}

}

int SaleTerms::gems() const {
    int gems = 0;
    for (const MobileReward& reward : rewards) {
        // Rewards of other types add nothing to the sum.
        gems += reward.type() == MobileReward::TYPE_PP ? reward.value() : 0;
    }
    return gems;
}

// The moment joins the number, so that a save begun afresh does not hand out the tags of orders that the store may
// still deliver.
std::string OwedSales::add(SaleTerms terms) {
    // Replaces whatever tag the caller had set. The seventh sale gets "7-" followed by the current
    // time.
    terms.tag = fmt::format("{}-{}", _nextSale, toInt64(Time::universal()));
    // The counter stops at the limit and does not overflow; from there the time alone tells tags
    // apart.
    _nextSale = std::min(_nextSale + 1, MOST_SALES);
    // Copied before the terms are moved into the queue, since the answer needs it afterwards.
    std::string tag = terms.tag;
    _terms.push_back(std::move(terms));
    // With 20 entries kept, a 21st pushes out the front one.
    while (_terms.size() > MOST_KEPT) {
        _terms.pop_front();
    }
    save();
    return tag;
}

std::optional<SaleTerms> OwedSales::take(const std::string& productId, const std::string& tag) {
    // Searched from the newest, which matters for empty tags, as several entries of a product may
    // share one.
    const auto found = std::ranges::find_if(_terms | std::views::reverse, [&](const SaleTerms& terms) {
        return terms.productId == productId && terms.tag == tag;
    });
    if (found == _terms.rend()) {
        return std::nullopt;
    }
    SaleTerms terms = std::move(*found);
    // A reverse iterator's base() points one element further on, so the step to the next one is
    // needed to erase the entry found and not its neighbour.
    _terms.erase(std::next(found).base());
    save();
    return terms;
}

void OwedSales::init() {
    _terms.clear();
    _nextSale = 1;
}

// An earlier save kept the terms as a plain list, without tags.
void OwedSales::fromObject(const Json& record) {
    // Clearing first means that an unusable record leaves an empty queue and not the previous one.
    init();
    const Json& sales = record.is_array() ? record : json::field(record, FIELD_SALES);
    if (!sales.is_array()) {
        return;
    }
    // Held within 1 and the limit, whatever the save contains; a record without a number starts at
    // 1.
    _nextSale =
        std::clamp<std::int64_t>(toInt64(json::number(json::field(record, FIELD_NEXT)).value_or(1)), 1, MOST_SALES);
    for (const Json& entry : sales) {
        // The queue's limit holds here too: of a longer list, the first 20 readable entries stay.
        if (auto terms = fromRecord(entry); terms && _terms.size() < MOST_KEPT) {
            _terms.push_back(std::move(*terms));
        }
    }
}

Json OwedSales::toObject() const {
    Json records = Json::array();
    for (const SaleTerms& terms : _terms) {
        records.push_back(toRecord(terms));
    }
    return {{FIELD_NEXT, _nextSale}, {FIELD_SALES, std::move(records)}};
}

}
