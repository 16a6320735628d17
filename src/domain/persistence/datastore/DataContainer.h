#pragma once

#include "domain/persistence/datastore/DataValue.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace quarrow::inline domain {

/// A node with named children, which it owns. A name may contain dots and still be one child.
class DataContainer : public DataObject {
public:
    struct Child {
        std::string name;
        std::unique_ptr<DataObject> node;
    };

    /// Throws when the name is taken.
    DataObject& pushObject(std::unique_ptr<DataObject> node, std::string name);
    void removeObject(std::string_view name);

    template <class Node, class... Args>
    Node& add(std::string name, Args&&... args) {
        std::unique_ptr<DataObject> node = std::make_unique<Node>(std::forward<Args>(args)...);
        return static_cast<Node&>(pushObject(std::move(node), std::move(name)));
    }

    /// Null when there is no such child, or it is of another kind.
    DataObject* getObject(std::string_view name) const;
    DataBoolean* getBoolean(std::string_view name) const { return dynamic_cast<DataBoolean*>(getObject(name)); }
    DataInt* getInt(std::string_view name) const { return dynamic_cast<DataInt*>(getObject(name)); }
    DataUnsigned* getUnsigned(std::string_view name) const { return dynamic_cast<DataUnsigned*>(getObject(name)); }

    const std::vector<Child>& objects() const { return _objects; }

    /// Takes a record whose keys are child names or dotted paths. A key that leads nowhere is skipped.
    void fromObject(const Json& record) override;
    /// One flat record of the leaves under their dotted paths.
    Json toObject() const override;
    std::string toString() const override;
    void merge(const DataObject& other) override;
    bool isDirty() const override;

protected:
    using LeafVisitor = std::function<void(const std::string& path, const DataObject& leaf, MergeStrategy group)>;

    /// Whether loading may create children for unknown names, with createSubObject.
    virtual bool isDynamic() const { return false; }
    virtual std::unique_ptr<DataObject> createSubObject(const Json& value) const;

    /// Whether the container is saved as one value rather than walked into.
    virtual bool isSavedWhole() const { return false; }

    void visitLeaves(const LeafVisitor& visit, const std::string& prefix = {},
                     std::optional<MergeStrategy> inherited = {}) const;
    void clear() { _objects.clear(); }

private:
    void load(const std::string& key, const Json& value);
    DataContainer* follow(const std::string& key, const std::vector<std::string>& names);

    std::vector<Child> _objects;
};

}
