/*
 * Wires objects by letting each state its needs on a Wiring, and keeps in _wirings those that
 * registered something to undo. Beans are wired together in start(), while views and commands go
 * one at a time through process(), which first tears down any former wiring. Commands hang on the
 * dispatcher as listeners that create them on demand.
 */
#include "platform/inject/Context.h"

#include "platform/inject/Wiring.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

template <class Hooks>
void announce(const Hooks& hooks, const Ref<Object>& view) {
    const Object& object = *view;
    // The typeid of a reference is the object's dynamic class, so hooks registered for a base
    // class are not found here.
    if (const auto found = hooks.find(typeid(object)); found != hooks.end()) {
        found->second.emit(view);
    }
}

}

Context::Context(const Ref<EventDispatcher>& dispatcher, BeanList beans)
    : _dispatcher(dispatcher), _beans(std::move(beans)) {}

Context::~Context() = default;

void Context::start() {
    std::vector<std::shared_ptr<Wiring>> wirings;
    for (const BeanList::Bean& bean : _beans.beans()) {
        wirings.push_back(wireUp(bean.object));
    }
    // A second pass, so that a hook can rely on beans later in the list being wired too. The local
    // vector keeps alive the wirings that have nothing to undo, which _wirings does not hold.
    for (const auto& wiring : wirings) {
        wiring->finish();
    }
    // Mapped after the hooks, so an event that a hook sends runs no command, but before
    // INITIALIZED, which can have one.
    for (const BeanList::CommandMapping& mapping : _beans.commands()) {
        mapCommand(mapping);
    }
    _dispatcher->dispatch(INITIALIZED);
}

void Context::process(const Ref<Object>& object) {
    tearDown(object);
    wireUp(object)->finish();
}

void Context::tearDown(const Ref<Object>& object) {
    const auto found = std::ranges::find_if(_wirings, [&](const auto& wiring) { return wiring->_subject == object; });
    if (found != _wirings.end()) {
        // Copied and erased before undo(), because a pre-destroy hook may call back into the
        // context and change _wirings.
        const auto wiring = *found;
        _wirings.erase(found);
        wiring->undo();
    }
}

void Context::viewAdded(const Ref<Object>& view) {
    process(view);
    announce(_viewAddedHooks, view);
}

void Context::viewRemoved(const Ref<Object>& view) {
    announce(_viewRemovedHooks, view);
    tearDown(view);
}

Ref<Object> Context::findObject(std::string_view id, const std::type_info& type) const {
    // Where several beans match, the first one added wins.
    const auto found = std::ranges::find_if(_beans.beans(), [&](const BeanList::Bean& bean) {
        const Object& object = *bean.object;
        return id.empty() ? typeid(object) == type : bean.id == id;
    });
    return found == _beans.beans().end() ? nullptr : found->object;
}

void Context::mapCommand(const BeanList::CommandMapping& mapping) {
    const auto run = [this, create = mapping.create](Event& event) {
        const Ref<Command> command = create();
        process(command);
        command->execute(event);
    };
    _dispatcher->addListener(mapping.event, {this, run}, {.once = mapping.runs == BeanList::Runs::Once});
}

std::shared_ptr<Wiring> Context::wireUp(const Ref<Object>& object) {
    auto wiring = std::make_shared<Wiring>(*this, object);
    object->wire(*wiring);
    if (wiring->_needsUndoing) {
        // A wiring holds its subject weakly, so entries of objects that are gone, such as finished
        // commands, are swept out whenever a new one is stored.
        std::erase_if(_wirings, [](const auto& other) { return !other->_subject; });
        _wirings.push_back(wiring);
    }
    return wiring;
}

}
