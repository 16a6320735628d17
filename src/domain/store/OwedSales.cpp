#include "domain/store/OwedSales.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::string_view FIELD_PRODUCT = "product";
constexpr std::string_view FIELD_REWARDS = "rewards";
constexpr std::string_view FIELD_PERIOD = "period";

Json toRecord(const SaleTerms& terms) {
    Json rewards = Json::array();
    for (const MobileReward& reward : terms.rewards) {
        rewards.push_back({{MobileReward::FIELD_TYPE, reward.type()}, {MobileReward::FIELD_VALUE, reward.value()}});
    }
    Json record{{FIELD_PRODUCT, terms.productId}, {FIELD_REWARDS, std::move(rewards)}};
    if (terms.answersPeriod) {
        record[FIELD_PERIOD] = *terms.answersPeriod;
    }
    return record;
}

std::optional<SaleTerms> fromRecord(const Json& record) {
    const auto productId = json::text(json::field(record, FIELD_PRODUCT));
    const Json& rewards = json::field(record, FIELD_REWARDS);
    if (!productId || !rewards.is_array()) {
        return std::nullopt;
    }
    SaleTerms terms{
        .productId = *productId, .rewards = {}, .answersPeriod = json::integer(json::field(record, FIELD_PERIOD))};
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

void OwedSales::add(SaleTerms terms) {
    _terms.push_back(std::move(terms));
    while (_terms.size() > MOST_KEPT) {
        _terms.pop_front();
    }
    save();
}

std::optional<SaleTerms> OwedSales::take(const std::string& productId) {
    const auto newest = std::ranges::find(_terms | std::views::reverse, productId, &SaleTerms::productId);
    if (newest == _terms.rend()) {
        return std::nullopt;
    }
    SaleTerms terms = std::move(*newest);
    _terms.erase(std::next(newest).base());
    save();
    return terms;
}

void OwedSales::fromObject(const Json& record) {
    _terms.clear();
    if (!record.is_array()) {
        return;
    }
    for (const Json& entry : record) {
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
    return records;
}

}
