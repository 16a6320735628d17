#pragma once

#include "platform/core/Signal.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/BeanList.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace quarrow::inline platform {

class BeanNotFoundError : public std::logic_error {
public:
    explicit BeanNotFoundError(std::string_view name) : std::logic_error("Bean not found: " + std::string(name)) {}
};

/// The injection context: holds the beans for the whole run, wires them and the views that appear, and runs commands.
/// Its dispatcher is the root of the GPU scene, so a view's bubbling events reach the beans' handlers.
class Context : public Object {
public:
    /// Sent on the dispatcher when every bean has been wired and has run its post-construct hooks.
    static constexpr EventType<> INITIALIZED{"contextInitialized"};

    Context(const Ref<EventDispatcher>& dispatcher, BeanList beans);
    ~Context() override;

    /// Wires all beans, runs all their post-construct hooks, maps the commands and sends INITIALIZED.
    void start();

    const Ref<EventDispatcher>& dispatcher() const { return _dispatcher; }

    /// The bean with that id, or without an id the one of exactly that class; empty when there is none.
    template <class T>
    Ref<T> find(std::string_view id = {}) const {
        return findObject(id, typeid(T)).template as<T>();
    }

    template <class T>
    Ref<T> bean(std::string_view id = {}) const {
        if (Ref<T> found = find<T>(id)) {
            return found;
        }
        throw BeanNotFoundError(id.empty() ? classNameOf(typeid(T)) : id);
    }

    /// Wires an object that is not a bean, replacing its earlier wiring, and runs its post-construct hooks.
    void process(const Ref<Object>& object);

    /// Runs the object's pre-destroy hooks and releases its handlers and bindings. It keeps what was injected.
    void tearDown(const Ref<Object>& object);

    /// Processes the view, then calls the view-added hooks of its exact class.
    void viewAdded(const Ref<Object>& view);

    /// Calls the view-removed hooks of the view's exact class, then tears it down.
    void viewRemoved(const Ref<Object>& view);

private:
    friend class Wiring;
    using ViewHooks = std::unordered_map<std::type_index, Signal<const Ref<Object>&>>;

    Ref<Object> findObject(std::string_view id, const std::type_info& type) const;
    void mapCommand(const BeanList::CommandMapping& mapping);
    std::shared_ptr<Wiring> wireUp(const Ref<Object>& object);

    Ref<EventDispatcher> _dispatcher;
    BeanList _beans;
    ViewHooks _viewAddedHooks;
    ViewHooks _viewRemovedHooks;
    /// The wirings that have something to undo.
    std::vector<std::shared_ptr<Wiring>> _wirings;
};

}
