#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

namespace quarrow::inline domain {

/// The group of the saved form that a value lies in.
enum class MergeStrategy { Write, Max, Min, Union, Local, NeverSaved };

/// A node of the typed data store's tree.
class DataObject {
public:
    DataObject() = default;
    DataObject(const DataObject&) = delete;
    DataObject& operator=(const DataObject&) = delete;
    virtual ~DataObject() = default;

    /// A container's strategy holds for everything below it. Without any, a value is saved as a plain write.
    std::optional<MergeStrategy> mergeStrategy;

    virtual void fromObject(const Json& value) = 0;
    virtual Json toObject() const = 0;
    virtual std::string toString() const = 0;

    /// Combines this node, just loaded, with its counterpart from the tree that was in memory.
    virtual void merge(const DataObject& other) = 0;

    /// Whether the value has changed since the node was created or loaded. Saving does not clear this.
    virtual bool isDirty() const = 0;
};

}
