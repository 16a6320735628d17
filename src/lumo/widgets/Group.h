#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

/// A long list, laid out in lines by its user, of which only the lines in view are children.
class Group : public Sprite {
public:
    explicit Group(int elementsPerLine) : _elementsPerLine(elementsPerLine) {}

    const Children& list() const { return _elements; }
    void pushElement(const Ref<DisplayObject>& element) { _elements.push_back(element); }

    /// Both lines included. Elements that stay in view are not touched.
    void showLines(int minLine, int maxLine) {
        for (int index = 0; index < std::ssize(_elements); ++index) {
            const int line = index / _elementsPerLine;
            if (line < minLine || line > maxLine) {
                removeChild(_elements[index]);
            } else if (_elements[index]->parent() != this) {
                addChild(_elements[index]);
            }
        }
    }

    /// Of the whole list, shown or not.
    double height() const override {
        return _elements.empty() ? 0 : _elements.back()->y() + _elements.back()->height() - _elements.front()->y();
    }

private:
    int _elementsPerLine;
    Children _elements;
};

}
