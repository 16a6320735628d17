#pragma once

#include "domain/analytics/server/ServerEvent.h"

namespace quarrow::inline domain {

/// What is wrong with an answer.
struct ServerError {
    enum class Kind { Server, Parse, Status, Response };

    static ServerError ParseError(const std::string& detail = "unknown") {
        return {"Parse error: " + detail, Kind::Parse};
    }
    static ServerError StatusError() { return {"Server status missing", Kind::Status}; }
    static ServerError ResponseError() { return {"Response is missing", Kind::Response}; }

    bool operator==(const ServerError& other) const { return what == other.what; }
    std::string toString() const { return "ServerError(what=" + what.value_or("null") + ")"; }

    /// None when the server refuses without a reason.
    std::optional<std::string> what;
    Kind kind = Kind::Server;
};

/// The envelope of a server's answer: either errors or events.
class ServerResponse {
public:
    using Events = std::vector<Ref<ServerEvent>>;

    /// Also sets the game's clock by the answer's time. A faulty envelope becomes errors; a faulty event throws.
    /// `fromJs` is for an answer that came through the hosting page.
    static ServerResponse fromRawResponse(const Json& answer, bool fromJs = false);

    const Events& serverEvents() const { return _serverEvents; }
    /// The first of that type, or empty; and all that are of none of the types.
    Ref<ServerEvent> getServerEvent(std::string_view type) const;
    Events serverEventsRest(const std::vector<std::string_view>& types) const;

    const std::vector<ServerError>& serverErrors() const { return _serverErrors; }
    bool hasError(ServerError::Kind kind) const;
    std::string errorsText(std::string_view separator) const;

    const Json& updateField() const { return _update.get(); }
    /// Seconds since the epoch.
    std::uint32_t ts() const;

    bool Equals(const ServerResponse& other) const;
    std::string toString() const;

    /// False only when the server says so.
    bool ok = true;
    /// For the caller's own use.
    std::optional<std::string> requestIdentifier;

private:
    static constexpr std::string_view FIELD_UPDATE = "update";
    static constexpr std::string_view FIELD_TS = "ts";

    ServerResponse() = default;

    void readStatus(const Json& answer);
    void readTime(const Json& answer, bool fromJs);

    Events _serverEvents;
    std::vector<ServerError> _serverErrors;
    SharedJson _update;
    double _ts = 0;
};

}
