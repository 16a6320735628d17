#pragma once

#include "platform/core/Json.h"

#include <memory>

namespace quarrow::inline domain {

/// A JSON value that is kept as it came and shared by its copies; null by default.
class SharedJson {
public:
    SharedJson();
    explicit SharedJson(const Json& value);

    const Json& get() const { return *_value; }

private:
    std::shared_ptr<const Json> _value;
};

}
