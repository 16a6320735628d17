#pragma once

#include "domain/analytics/server/ServerResponse.h"
#include "lumo/errors/BaseError.h"
#include "lumo/loader/ExtendedURLLoader.h"

namespace quarrow::inline domain {

/// One call to a game server. LOADER_SUCCESS says only that an answer has come: the listener reads what became of it.
class RPCLoader : public ExtendedURLLoader {
public:
    using ExtendedURLLoader::ExtendedURLLoader;

    /// Null unless the answer was JSON.
    const Json& jsonData() const { return _jsonData.get(); }
    const std::optional<ServerResponse>& response() const { return _response; }
    const std::optional<BaseError>& error() const { return _error; }
    bool hasParseError() const { return !_response || _response->hasError(ServerError::Kind::Parse); }
    bool maintenance() const;

    void onLoadingEvent(LoadVerdict verdict) override;

protected:
    /// None from a transport that ends without any data.
    virtual std::optional<std::string> answer() const { return text(); }

private:
    void read(const std::string& answerText);

    SharedJson _jsonData;
    std::optional<ServerResponse> _response;
    std::optional<BaseError> _error;
};

}
