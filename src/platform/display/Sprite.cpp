/*
 * Holds an ordered list of children and carries painting, measuring, hit tests, stage
 * announcements and disposal down through it. Adding and removing keep a child's _parent in step
 * with its place in _children, and later children are painted over earlier ones. Both send events
 * whose listeners may change the same tree, so the code holds its own references and asks again
 * after an event whether the child is still here. _announcedOn tells which stage an object has
 * been told of, and keeps entering and leaving from being announced twice.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <unordered_set>

namespace quarrow::inline platform {
namespace {

/// Unlike Rect::united, it counts a rectangle without area, such as a level line.
Rect around(const Rect& one, const Rect& other) {
    return Rect::fromEdges(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.right(), other.right()),
                           std::max(one.bottom(), other.bottom()));
}

/// Keeps a flag up until the end of the scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Lowers the flag also when a listener throws; the flag's owner must outlive the guard.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

}

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children held elsewhere outlive the container, so their pointer back to it is cleared.
    for (const auto& child : _children) {
        if (child) {
            child->_parent = nullptr;
        }
    }
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index) {
    // Held apart from the argument, which may name an entry of a list that the moves below change.
    const Ref<DisplayObject> added = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("Invalid child index");
    }
    // Such a loop would leave the walk up the parents in contains without an end.
    if (const auto container = added.as<Sprite>(); container && container->contains(this)) {
        throw std::invalid_argument("An object cannot be added to itself or to one of its descendants");
    }

    // A listener of the removal may give the child yet another parent.
    while (added->_parent && added->_parent != this) {
        added->_parent->Sprite::removeChild(added);
    }
    if (added->_parent == this) {
        setChildIndex(added, index);
    } else {
        // Listeners of the removal may have shortened this list since the index was checked, hence
        // the second limit.
        _children.insert(_children.begin() + std::min(index, numChildren()), added);
        added->_parent = this;
    }

    added->bubble(DisplayEvent::ADDED);
    // A listener of ADDED may have moved the child or already brought it onto the stage.
    if (_announcedOn && added->_parent == this && !added->_announcedOn) {
        added->enterStage(*_announcedOn);
    }
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
    const Ref<DisplayObject> removed = child;
    const auto isStillHere = [&] { return removed && removed->_parent == this; };
    // The flag keeps REMOVED from being sent again when its listener removes the child too; that
    // inner call finishes the removal, and the checks below then find nothing to do.
    if (isStillHere() && !removed->_beingRemoved) {
        const RaisedFlag removing(removed->_beingRemoved);
        removed->bubble(DisplayEvent::REMOVED);
    }
    if (isStillHere() && removed->_announcedOn) {
        const RaisedFlag removing(removed->_beingRemoved);
        removed->leaveStage();
    }
    if (isStillHere()) {
        std::erase(_children, removed);
        removed->_parent = nullptr;
    }
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
    auto child = childAt(index);
    removeChild(child);
    return child;
}

void Sprite::removeChildren() {
    for (const auto& child : children()) {
        removeChild(child);
    }
}

void Sprite::removeAndDisposeChildren() {
    for (const auto& child : children()) {
        removeChild(child);
        child->dispose();
    }
}

Ref<DisplayObject> Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range("Invalid child index");
    }
    return _children[index];
}

Ref<DisplayObject> Sprite::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(const Ref<const DisplayObject>& child) const {
    const auto found = std::find(_children.begin(), _children.end(), child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(const Ref<DisplayObject>& child, int index) {
    // Held apart from the argument, which may name the entry that is erased.
    const Ref<DisplayObject> moved = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (std::erase(_children, moved) == 0) {
        throw std::invalid_argument("Not a child of this container");
    }
    // The index counts after the erasure: A moved to 1 in A, B, C gives B, A, C. An index equal to
    // the old count, which addChildAt allows, is clamped to the end.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), moved);
}

void Sprite::putChildrenFirst(std::span<const Ref<DisplayObject>> order) {
    std::unordered_set<const DisplayObject*> named;
    for (const Ref<DisplayObject>& child : order) {
        // Checked in full before anything moves, so a throw leaves the order as it was. For A, B,
        // C, D an order of C, A gives C, A, B, D.
        if (!child || child->_parent != this || !named.insert(child.get()).second) {
            throw std::invalid_argument("Not a child of this container, or named twice");
        }
    }
    Children arranged(order.begin(), order.end());
    arranged.reserve(_children.size());
    std::ranges::copy_if(_children, std::back_inserter(arranged),
                         [&](const auto& child) { return !named.contains(child.get()); });
    _children = std::move(arranged);
}

void Sprite::swapChildren(const Ref<DisplayObject>& one, const Ref<DisplayObject>& other) {
    const int first = childIndex(one);
    const int second = childIndex(other);
    if (first < 0 || second < 0) {
        throw std::invalid_argument("Not a child of this container");
    }
    std::swap(_children[first], _children[second]);
}

bool Sprite::contains(const Ref<const DisplayObject>& object) const {
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this) {
        ancestor = ancestor->_parent;
    }
    return ancestor != nullptr;
}

Graphics& Sprite::graphics() {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>();
    }
    return *_graphics;
}

Ref<DisplayObject> Sprite::hitTest(Point local, bool forTouch) {
    if (!admits(local, forTouch)) {
        return nullptr;
    }
    if (!forTouch) {
        // A child wins over the sprite's own drawing; where neither is met, the empty hit is
        // returned as it is.
        auto hit = hitTestChildren(local, false);
        return hit || !contentContains(local) ? hit : Ref<DisplayObject>(this);
    }

    // With a hit area and closed-off children, a child's hit could not change the result, so none
    // are asked.
    const bool onlyAreaCounts = _hitArea && !_mouseChildren;
    auto hit = onlyAreaCounts ? nullptr : hitTestChildren(local, true);
    if (hit && _mouseChildren) {
        return hit;
    }
    // A hit left here comes from a child that may not take touches itself, so the sprite answers
    // for it. A hit area replaces the sprite's own drawing.
    return _mouseEnabled && (hit || (_hitArea ? hitAreaContains(local) : contentContains(local))) ? this : nullptr;
}

Ref<DisplayObject> Sprite::hitTestChildren(Point local, bool forTouch) {
    const bool skipsPlainPictures = forTouch && (!_mouseEnabled || _hitArea);
    // From last to first, the reverse of painting, so the topmost child answers.
    for (int index = numChildren(); index-- > 0;) {
        DisplayObject& child = *childAt(index);
        const Matrix toHere = child.contentMatrix();
        // A scale of 0 gives a determinant of 0, and such a matrix cannot be inverted.
        if (child.isMask() || toHere.determinant() == 0 || (skipsPlainPictures && !child.isInteractive())) {
            continue;
        }
        if (auto hit = child.hitTest(toHere.inverted().apply(local), forTouch)) {
            return hit;
        }
    }
    return nullptr;
}

bool Sprite::hitAreaContains(Point local) const {
    // Without a parent the hit area is taken to stand in this sprite's own space.
    const Matrix toHere = _hitArea->_parent ? _hitArea->matrixTo(*this) : _hitArea->contentMatrix();
    return toHere.determinant() != 0 && _hitArea->hitTest(toHere.inverted().apply(local), false);
}

void Sprite::dispose() {
    // The base comes first here, so that a child that disposes of its parent finds that already done.
    DisplayObject::dispose();
    for (const auto& child : children()) {
        if (!child->disposed()) {
            child->dispose();
        }
    }
    _hitArea = nullptr;
}

std::optional<Rect> Sprite::contentBounds() const {
    return _graphics ? _graphics->bounds() : std::nullopt;
}

bool Sprite::contentContains(Point local) const {
    return _graphics && _graphics->contains(local);
}

void Sprite::paintContent(const Painter& painter) {
    if (_graphics) {
        _graphics->paint(painter);
    }
}

std::optional<Rect> Sprite::measure(const Matrix& matrix) const {
    std::optional<Rect> whole = DisplayObject::measure(matrix);
    for (const auto& child : _children) {
        // The child's matrix comes first, then the given one; a child without bounds adds nothing.
        if (const auto part = child->clippedBounds(child->contentMatrix().then(matrix))) {
            whole = whole ? around(*whole, *part) : *part;
        }
    }
    return whole;
}

void Sprite::paintAll(const Painter& painter) {
    paintContent(painter);
    for (const Ref<DisplayObject>& child : _children) {
        child->paint(painter);
    }
}

void Sprite::enterStage(Stage& stage) {
    DisplayObject::enterStage(stage);
    for (const auto& child : children()) {
        // Listeners may take the child, or this sprite, off the stage while the loop runs, so both
        // are asked before each call.
        if (_announcedOn && child->_parent == this && !child->_announcedOn) {
            child->enterStage(*_announcedOn);
        }
    }
}

void Sprite::leaveStage() {
    DisplayObject::leaveStage();
    for (const auto& child : children()) {
        // The mirror case: children are told only while this sprite stays off the stage, as a
        // listener may have put it back.
        if (!_announcedOn && child->_parent == this && child->_announcedOn) {
            child->leaveStage();
        }
    }
}

}
