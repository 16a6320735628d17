/*
 * Reads a server's answer in a fixed order: status, update field, time, then events. Problems in
 * the envelope are collected in `_serverErrors`, and events are created only while that list is
 * empty, so a response never holds both. Reading the time also moves the game's clock, which makes
 * parsing more than a plain conversion. The other methods search, compare or print what was
 * collected.
 */
#include "domain/analytics/server/ServerResponse.h"

#include "domain/analytics/server/ServerEventsFactory.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::string_view FIELD_RESPONSE = "response";

}

ServerResponse ServerResponse::fromRawResponse(const Json& answer, bool fromJs) {
    ServerResponse response;
    if (answer.is_null()) {
        // Returns before the time is read, so the clock is untouched; `ok` stays true, as the
        // server refused nothing.
        response._serverErrors.push_back(ServerError::ParseError());
        return response;
    }
    response.readStatus(answer);
    // Taken before the error check, so a refused answer still offers its update field.
    response._update = SharedJson(json::field(answer, FIELD_UPDATE));
    response.readTime(answer, fromJs);
    // A missing time is an error too, and it suppresses the events even when the status is "ok".
    if (response._serverErrors.empty()) {
        for (const Json& event : json::field(answer, FIELD_RESPONSE)) {
            // When one event throws, no response is returned at all, although the clock may have
            // been set already.
            response._serverEvents.push_back(ServerEventsFactory::instance().createServerEvent(event, response._ts));
        }
    }
    return response;
}

// Adds one error at most. An answer with status "ok" but no response gets a Response error while
// `ok` remains true, so callers have to look at the errors as well as at `ok`.
void ServerResponse::readStatus(const Json& answer) {
    const Json& status = json::field(answer, "status");
    if (!json::truthy(status)) {
        _serverErrors.push_back(ServerError::StatusError());
    } else if (status != "ok") {
        ok = false;
        _serverErrors.push_back({json::text(json::field(answer, "err_msg"))});
    } else if (!json::truthy(json::field(answer, FIELD_RESPONSE))) {
        _serverErrors.push_back(ServerError::ResponseError());
    }
}

void ServerResponse::readTime(const Json& answer, bool fromJs) {
    if (!answer.contains(FIELD_TS)) {
        _serverErrors.push_back(ServerError::ParseError());
        return;
    }
    _ts = json::number(json::field(answer, FIELD_TS)).value_or(0);
    // Skipped for refusals, so that only an answer not refused by the server is reported for a
    // zero time.
    if (_ts == 0 && ok) {
        warning(fmt::format("bad ts fromJs:{} response:{}", fromJs, json::write(answer)));
    }
    // An answer from the page moves the clock only with a positive time; any other answer that has
    // the field sets it regardless.
    if (!fromJs || _ts > 0) {
        Time::updateServerTs(_ts);
    }
}

Ref<ServerEvent> ServerResponse::getServerEvent(std::string_view type) const {
    const auto found = std::ranges::find_if(_serverEvents, [&](const auto& event) { return event->type() == type; });
    return found == _serverEvents.end() ? nullptr : *found;
}

ServerResponse::Events ServerResponse::serverEventsRest(const std::vector<std::string_view>& types) const {
    Events rest = _serverEvents;
    // Erases from a copy, so the response keeps its full list and can be asked again.
    std::erase_if(rest, [&](const auto& event) { return std::ranges::count(types, event->type()) > 0; });
    return rest;
}

bool ServerResponse::hasError(ServerError::Kind kind) const {
    return std::ranges::count(_serverErrors, kind, &ServerError::kind) > 0;
}

std::string ServerResponse::errorsText(std::string_view separator) const {
    std::vector<std::string> texts;
    std::ranges::transform(_serverErrors, std::back_inserter(texts), &ServerError::toString);
    return join(texts, separator);
}

std::uint32_t ServerResponse::ts() const {
    return toUint32(_ts);
}

// Events are compared in order. Errors count as equal when their texts match, whatever their kind;
// the time, update field and request identifier are left out.
bool ServerResponse::Equals(const ServerResponse& other) const {
    return ok == other.ok && _serverErrors == other._serverErrors &&
           std::ranges::equal(_serverEvents, other._serverEvents,
                              [](const auto& one, const auto& another) { return one->Equals(*another); });
}

std::string ServerResponse::toString() const {
    std::vector<std::string> events;
    for (const auto& event : _serverEvents) {
        events.push_back(event->toString());
    }
    return fmt::format("ServerResponse(serverEvents={},serverErrors={})", join(events, ","), errorsText(","));
}

}
