/*
 * Keeps a tree of named nodes and turns it into a flat record and back, with dotted paths as keys.
 * load() finds the node for a key, and a dynamic container can gain a new node on the way.
 * visitLeaves() builds the same paths in the other direction for toObject(). merge() and isDirty()
 * ask the children, so nested containers answer through their own.
 */
#include "domain/persistence/datastore/DataContainer.h"

#include "domain/persistence/datastore/DataArray.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

DataObject& DataContainer::pushObject(std::unique_ptr<DataObject> node, std::string name) {
    if (getObject(name)) {
        throw std::logic_error("name " + name + " is already used");
    }
    // The reference is to the node itself, not to its slot in the list, so it stays good while
    // more children are added, until the node is removed.
    return *_objects.emplace_back(std::move(name), std::move(node)).node;
}

void DataContainer::removeObject(std::string_view name) {
    std::erase_if(_objects, [&](const Child& child) { return child.name == name; });
}

DataObject* DataContainer::getObject(std::string_view name) const {
    const auto found = std::ranges::find(_objects, name, &Child::name);
    return found == _objects.end() ? nullptr : found->node.get();
}

void DataContainer::fromObject(const Json& record) {
    if (record.is_object()) {
        for (const auto& [key, value] : record.items()) {
            load(key, value);
        }
    }
}

void DataContainer::load(const std::string& key, const Json& value) {
    // The whole key is tried first, so a child whose own name contains a dot is found before the
    // key is split.
    if (DataObject* child = getObject(key)) {
        child->fromObject(value);
        return;
    }

    // For "a.b.c", follow() walks a and b, and c is looked up in b. A key without a dot leaves no
    // names, and the parent is this container.
    std::vector<std::string> names = split(key, ".");
    const std::string last = names.back();
    names.pop_back();
    DataContainer* parent = follow(key, names);
    if (!parent) {
        return;
    }

    if (DataObject* child = parent->getObject(last)) {
        child->fromObject(value);
    } else if (!parent->isDynamic()) {
        // Only this key is dropped; the rest of the record still loads.
        warning("unexpected key: " + key);
    } else if (auto created = parent->createSubObject(value)) {
        parent->pushObject(std::move(created), last);
    }
}

// Missing containers on the path are not created, even in a dynamic one: "a.b.c" is skipped with a
// log line if a has no b.
DataContainer* DataContainer::follow(const std::string& key, const std::vector<std::string>& names) {
    DataContainer* container = this;
    std::string path;
    for (const std::string& name : names) {
        path += path.empty() ? name : "." + name;
        DataObject* child = container->getObject(name);
        // The cast gives null for a missing child as well as for one that is no container, so one
        // test covers both.
        container = dynamic_cast<DataContainer*>(child);
        if (!container) {
            Log::debug("cannot resolve path " + key +
                       (child ? " object " + path + " is not a container" : " no object " + path));
            return nullptr;
        }
    }
    return container;
}

std::unique_ptr<DataObject> DataContainer::createSubObject(const Json& value) const {
    return DataStoreFactory::fromObject(value);
}

// Calls the visitor with the full path and merge strategy of each leaf. A container's own strategy
// replaces the inherited one for everything below it, while a leaf's own counts only if no
// container above it has one; failing both, it is Write.
void DataContainer::visitLeaves(const LeafVisitor& visit, const std::string& prefix,
                                std::optional<MergeStrategy> inherited) const {
    for (const auto& [name, node] : _objects) {
        const auto* container = dynamic_cast<const DataContainer*>(node.get());
        // A container saved whole is treated as a leaf. An empty DataArray is not, so it is
        // entered, has no children and leaves no entry.
        if (container && !container->isSavedWhole()) {
            container->visitLeaves(visit, prefix + name + ".", node->mergeStrategy ? node->mergeStrategy : inherited);
        } else {
            visit(prefix + name, *node, inherited.value_or(node->mergeStrategy.value_or(MergeStrategy::Write)));
        }
    }
}

Json DataContainer::toObject() const {
    Json record = Json::object();
    // The strategy is ignored here, so the record also holds values marked NeverSaved.
    visitLeaves(
        [&](const std::string& path, const DataObject& leaf, MergeStrategy) { record[path] = leaf.toObject(); });
    return record;
}

std::string DataContainer::toString() const {
    return json::write(toObject());
}

// Only names found in both trees are merged, each by its node's own rule. Children that only the
// other tree has are not taken over, and an other that is no container changes nothing.
void DataContainer::merge(const DataObject& other) {
    const auto* container = dynamic_cast<const DataContainer*>(&other);
    for (const auto& [name, node] : _objects) {
        if (const DataObject* counterpart = container ? container->getObject(name) : nullptr) {
            node->merge(*counterpart);
        }
    }
}

bool DataContainer::isDirty() const {
    return std::ranges::any_of(_objects, [](const Child& child) { return child.node->isDirty(); });
}

}
