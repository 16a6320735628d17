#pragma once

#include "platform/core/Signal.h"

namespace quarrow::inline platform {

/// The untyped half of a Bindable: tells its observers of a change on the next frame.
class BindingSource : public Object {
public:
    Signal<> changed;

    void markChanged();

private:
    void announce();
};

/// A model's value that views follow through Wiring::bind. Readers see a change at once; bound methods are handed the
/// then current value on the next frame, once however often it changed. Binding alone hands over nothing.
template <class T>
class Bindable {
public:
    explicit Bindable(T initial = {}) : _cell(make<Cell>(std::move(initial))) {}
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;

    const T& get() const { return _cell->value; }

    /// An equal value changes nothing.
    void set(T value) {
        if (value != _cell->value) {
            _cell->value = std::move(value);
            markChanged();
        }
    }

    /// Has the value handed over even though it is the same.
    void markChanged() { _cell->markChanged(); }

private:
    friend class Wiring;

    struct Cell : BindingSource {
        explicit Cell(T initial) : value(std::move(initial)) {}
        T value;
    };

    Ref<Cell> _cell;
};

}
