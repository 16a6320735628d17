#pragma once

#include "domain/persistence/MobileCachable.h"
#include "domain/persistence/datastore/DataState.h"

#include <memory>

namespace quarrow::inline domain {

/// The persisted model of a tree of typed values. Each load replaces the tree, so never keep a node across one.
class DataStore : public MobileCachable {
public:
    std::string key() const override { return "cache"; }
    void init() override {}

    /// Loads the value into a fresh tree and merges the tree in memory into that.
    void fromObject(const Json& value) override;
    /// Takes the JSON text in the record's field "cache", without merging.
    void fromAdmin(const Json& record) override;
    Json toObject() const override;
    std::string toString() const { return state().toString(); }

    /// Has what was saved written within a second, instead of at the next sync point.
    void flush();

    bool initialized() const { return _state != nullptr; }
    /// Whether a load has been given JSON text.
    bool synced() const { return _synced; }
    DataState& state() const { return *_state; }

protected:
    using MobileCachable::MobileCachable;

    void construct() override;
    virtual std::unique_ptr<DataState> createState() const = 0;

private:
    void load(const Json& value, const DataState* inMemory);

    std::unique_ptr<DataState> _state;
    bool _synced = false;
};

}
