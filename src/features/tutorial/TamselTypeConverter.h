#pragma once

#include "platform/core/Object.h"

#include <string>

namespace quarrow::inline features {

/// Lets an edition map the container classes, element paths and overlay layouts that the tutorial names to its own.
/// This build's converter returns every argument unchanged.
class TamselTypeConverter : public Object {
public:
    virtual std::string convertClassName(const std::string& name) const { return name; }
    virtual int convertLayout(int layoutId) const { return layoutId; }
};

}
