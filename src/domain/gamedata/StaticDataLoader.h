#pragma once

#include "platform/core/Json.h"
#include "platform/events/CommonEvents.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace quarrow::inline domain {

/// Fetches read-only data, and sends CommonEvent::COMPLETE once `data` is ready.
class StaticDataLoader : public EventDispatcher {
public:
    /// Carries the name of the file that could not be used.
    static constexpr EventType<std::string> LOADING_FAIL{"loaderLoadingFail"};

    StaticDataLoader();
    ~StaticDataLoader() override;

    virtual void launch() = 0;
    /// Null until the load completes, and when the text was not valid JSON.
    [[nodiscard]] Json& data() { return *_data; }

protected:
    void complete(Json data);
    void completeWithJson(std::string_view text);

private:
    std::unique_ptr<Json> _data;
};

/// Hands over a JSON text that is already in memory, inside `launch`.
class TextStaticDataLoader : public StaticDataLoader {
public:
    explicit TextStaticDataLoader(std::string text) : _text(std::move(text)) {}

    void launch() override { completeWithJson(_text); }

private:
    std::string _text;
};

}
