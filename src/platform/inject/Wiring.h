#pragma once

#include "platform/events/EventMap.h"
#include "platform/inject/Bindable.h"
#include "platform/inject/Context.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline platform {

/// What an object is handed in wire() to say what it needs from the Context. The methods named are its own.
///
///     void MapScreenMediator::wire(Wiring& wiring) {
///         wiring.injectDispatcher(_dispatcher);
///         wiring.inject(_gameController, "gameController");
///         wiring.handle(GameEvent::CHANGE_MAP, &MapScreenMediator::changeMap);
///         wiring.bind(wiring.bean<PpModel>("ppModel").pp, &MapScreenMediator::viewPp);
///         wiring.onViewAdded(&MapScreenMediator::viewAdded);
///         wiring.postConstruct(&MapScreenMediator::init);
///     }
class Wiring {
public:
    Wiring(Context& context, const Ref<Object>& subject) : _context(context), _subject(subject) {}

    /// The bean with that id, or without an id the one of exactly that class. Throws BeanNotFoundError.
    template <class T>
    T& bean(std::string_view id = {}) const {
        return *_context.bean<T>(id);
    }

    template <class T>
    void inject(Injected<T>& field, std::string_view id = {}) const {
        field = _context.bean<T>(id);
    }

    /// Leaves the field empty when there is no such bean.
    template <class T>
    void injectIfPresent(Injected<T>& field, std::string_view id = {}) const {
        field = _context.find<T>(id);
    }

    void injectDispatcher(Injected<EventDispatcher>& field) const { field = _context.dispatcher(); }

    /// Listens on the context's dispatcher, with a method or a lambda.
    template <class Payload, class Function>
    void handle(const EventType<Payload>& type, Function handler, ListenOptions options = {}) {
        _handlers.on(_context.dispatcher(), type, subjectOf(handler), handler, options);
        _needsUndoing = true;
    }

    /// Hands the method the value on the frame after each change.
    template <class T, class Function>
    void bind(const Bindable<T>& source, Function setter) {
        const Callback<T> set{subjectOf(setter), setter};
        observe(source._cell, {_subject, [set, cell = source._cell.get()] { set(cell->value); }});
    }

    /// For views of exactly the class that the method takes.
    template <class C, class View>
    void onViewAdded(void (C::*hook)(const Ref<View>&)) {
        onViewAdded<View>({subjectOf(hook), hook});
    }
    template <class C, class View>
    void onViewRemoved(void (C::*hook)(const Ref<View>&)) {
        onViewRemoved<View>({subjectOf(hook), hook});
    }

    /// For a hook that takes a base of the view's class, or nothing: `onViewAdded<MapScreen>({this, &Foo::refresh})`.
    template <class View>
    void onViewAdded(const std::type_identity_t<Callback<const Ref<View>&>>& hook) {
        hookView(_context._viewAddedHooks, hook);
    }
    template <class View>
    void onViewRemoved(const std::type_identity_t<Callback<const Ref<View>&>>& hook) {
        hookView(_context._viewRemovedHooks, hook);
    }

    /// Runs once this object has been wired; for a bean, once all beans have been.
    template <class Function>
    void postConstruct(Function hook) {
        _postConstruct.connect({subjectOf(hook), hook});
    }

    /// Runs when a view leaves the display.
    template <class Function>
    void preDestroy(Function hook) {
        _preDestroy.connect({subjectOf(hook), hook});
        _needsUndoing = true;
    }

private:
    friend class Context;

    template <class C, class Member>
    C* subjectOf(Member C::*) const {
        return &dynamic_cast<C&>(*_subject);
    }
    template <class Lambda>
    Object* subjectOf(const Lambda&) const {
        return &*_subject;
    }

    template <class View>
    void hookView(Context::ViewHooks& hooks, const Callback<const Ref<View>&>& hook) {
        hooks[typeid(View)].connect({_subject, [hook](const Ref<Object>& view) { hook(view.as<View>()); }});
        _needsUndoing = true;
    }

    void observe(const Ref<BindingSource>& source, const Callback<>& observer);
    void finish();
    void undo();

    Context& _context;
    Weak<Object> _subject;
    EventMap _handlers;
    std::vector<Weak<BindingSource>> _observed;
    Signal<> _postConstruct;
    Signal<> _preDestroy;
    bool _needsUndoing = false;
};

}
