#pragma once

#include "platform/display/DisplayObject.h"

#include <span>
#include <string_view>

namespace quarrow::inline platform {

class Graphics;

/// A container of display objects, the first at the back, with a vector drawing of its own beneath them.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<Ref<DisplayObject>>;

    Sprite();
    ~Sprite() override;

    /// Puts the child on top, taking it from its former parent, and returns it: `_icon = addChild(make<Image>(…))`.
    /// A child that is already here is only raised: it gets ADDED again, and no other event.
    template <class Pointer>
    Pointer addChild(Pointer child) {
        addChildAt(child, numChildren());
        return child;
    }

    /// Throws for an empty child, an index out of range, and a child that holds this sprite.
    virtual void addChildAt(const Ref<DisplayObject>& child, int index);

    /// Does nothing when the object is not a child.
    virtual void removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();
    void removeAndDisposeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// A copy, so the sprite may be changed while it is gone through.
    Children children() const { return _children; }
    /// Throws when the index is out of range.
    Ref<DisplayObject> childAt(int index) const;
    /// The first child of that name; empty when there is none.
    Ref<DisplayObject> childByName(std::string_view name) const;
    /// -1 when the object is not a child.
    int childIndex(const Ref<const DisplayObject>& child) const;
    /// Sends no event. An index beyond either end means that end.
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& one, const Ref<DisplayObject>& other);
    /// Puts these children first, in this order, and the others after them in the order that they had. Sends no
    /// event, and takes one pass whatever the number of moves. Throws for an object that is not a child, or one named
    /// twice.
    void putChildrenFirst(std::span<const Ref<DisplayObject>> order);
    /// Whether the object is this sprite or any of its descendants.
    bool contains(const Ref<const DisplayObject>& object) const;

    Graphics& graphics();

    /// When false, the sprite itself is the target of whatever hits its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// An object, usually an invisible child, whose shape takes pointers in place of the sprite's own drawing and
    /// plain pictures. One without a parent lies in the sprite's space.
    Ref<DisplayObject> hitArea() const { return _hitArea; }
    void setHitArea(const Ref<DisplayObject>& area) { _hitArea = area; }

    bool isInteractive() const override { return true; }
    Ref<DisplayObject> hitTest(Point local, bool forTouch) override;

    /// Disposes of the children too. They stay in place, and go with the sprite.
    void dispose() override;

protected:
    std::optional<Rect> contentBounds() const override;
    bool contentContains(Point local) const override;
    void paintContent(const Painter& painter) override;

private:
    std::optional<Rect> measure(const Matrix& matrix) const final;
    void paintAll(const Painter& painter) final;
    void enterStage(Stage& stage) final;
    void leaveStage() final;

    Ref<DisplayObject> hitTestChildren(Point local, bool forTouch);
    bool hitAreaContains(Point local) const;

    Children _children;
    std::unique_ptr<Graphics> _graphics;
    Ref<DisplayObject> _hitArea;
    bool _mouseChildren = true;
};

}
