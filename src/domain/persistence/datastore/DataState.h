#pragma once

#include "domain/persistence/datastore/DataContainer.h"

namespace quarrow::inline domain {

/// The root of a tree. Its saved form is flat: "version", and for each merge strategy a record from dotted paths to
/// values, as in {"version": 0, "max": {"bt": 2}, "l": {"m.fb": 1}}.
class DataState : public DataContainer {
public:
    /// Takes the saved form, its JSON text, or the older nested form that has no "version".
    void fromObject(const Json& value) override;
    Json toObject() const override;
    /// The saved form with "version" first and all other keys sorted.
    std::string toString() const override;
};

}
