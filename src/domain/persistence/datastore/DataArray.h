#pragma once

#include "domain/persistence/datastore/DataContainer.h"

namespace quarrow::inline domain {

struct DataStoreFactory {
    /// A node of the value's kind with the value loaded into it; none for null.
    static std::unique_ptr<DataObject> fromObject(const Json& value);
};

/// An ordered list of nodes, each a child named by its index. Loading replaces the whole content.
class DataArray : public DataContainer {
public:
    std::size_t length() const { return objects().size(); }
    DataObject& getObjectAt(std::size_t index) const { return *objects().at(index).node; }

    void fromObject(const Json& list) override;
    /// One flat record for each element that is a container.
    Json toObject() const override;

protected:
    bool isDynamic() const override { return true; }
    bool isSavedWhole() const override { return length() > 0; }

    void append(std::unique_ptr<DataObject> element) { pushObject(std::move(element), std::to_string(length())); }
};

/// An array whose elements are all of one class. On a reload the stored content stays.
template <class Element>
class DataVector : public DataArray {
public:
    void push(std::unique_ptr<Element> element) { append(std::move(element)); }
    void merge(const DataObject&) override {}

protected:
    std::unique_ptr<DataObject> createSubObject(const Json& value) const override {
        auto element = std::make_unique<Element>();
        element->fromObject(value);
        return element;
    }
};

/// Never saved: loading a list of names sets the root's flags of those names for this run.
class DataFirstTime : public DataArray {
public:
    explicit DataFirstTime(DataContainer& root) : _root(root) { mergeStrategy = MergeStrategy::NeverSaved; }

    void fromObject(const Json& names) override;

private:
    DataContainer& _root;
};

}
