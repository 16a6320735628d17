#pragma once

#include "platform/display/DisplayEvent.h"
#include "platform/display/Placement.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Color.h"
#include "platform/render/DrawModes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline platform {

class DisplayObject;
class Filter;
class Painter;
class Sprite;
class Stage;

using Filters = std::vector<Ref<Filter>>;

/// A node of the display tree. The same classes serve the GPU scene and the classic layer; an object belongs to the
/// layer whose stage it is under. "Global" coordinates are those of that stage.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Place in the tree

    Ref<Sprite> parent() const;
    /// The topmost ancestor, or the object itself.
    Ref<DisplayObject> root();
    /// Empty unless the object is under one of the two stages.
    Ref<Stage> stage();
    /// Does nothing without a parent.
    void removeFromParent();
    void removeAndDispose();

    // Placement. Setters ignore not-a-number.

    double x() const { return _placement.position.x; }
    double y() const { return _placement.position.y; }
    Point position() const { return _placement.position; }
    virtual void setX(double x) { assign(_placement.position.x, x); }
    virtual void setY(double y) { assign(_placement.position.y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    /// A negative scale mirrors.
    double scaleX() const { return _placement.scale.x; }
    double scaleY() const { return _placement.scale.y; }
    virtual void setScaleX(double scale) { assign(_placement.scale.x, scale); }
    virtual void setScaleY(double scale) { assign(_placement.scale.y, scale); }
    double scale() const { return scaleX(); }
    void setScale(double scale);

    /// Reads back between -180° and 180°.
    Angle rotation() const { return _placement.rotation; }
    void setRotation(Angle rotation);

    /// The point of the object that lies at its position, and about which it is scaled and turned.
    double pivotX() const { return _placement.pivot.x; }
    double pivotY() const { return _placement.pivot.y; }
    void setPivotX(double x) { assign(_placement.pivot.x, x); }
    void setPivotY(double y) { assign(_placement.pivot.y, y); }
    void setPivot(double x, double y);
    void centerPivot();

    /// From the object's space to its parent's. Setting it puts the pivot at the origin.
    Matrix matrix() const { return _placement.matrix(); }
    void setMatrix(const Matrix& matrix) { _placement = Placement::of(matrix); }

    // Size and spaces. Bounds include invisible children and leave out filters.

    /// The size of the bounds in the parent. Setting it scales the object; a negative size mirrors it.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// In the parent's space, whether or not there is a parent.
    Rect bounds() const;
    Rect localBounds() const { return boundsUnder({}); }
    Rect globalBounds() const { return boundsUnder(globalMatrix()); }
    Rect boundsIn(const DisplayObject& space) const { return boundsUnder(matrixTo(space)); }

    Matrix globalMatrix() const { return matrixUpTo(nullptr); }
    /// Objects of different trees are taken to share their global space.
    Matrix matrixTo(const DisplayObject& space) const;
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }

    // Looks

    double alpha() const { return _alpha; }
    /// Clamped to 0…1.
    virtual void setAlpha(double alpha);
    bool visible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }

    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    /// Applies to the object and its descendants, after the filters and apart from `alpha`.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);

    /// Applied in order. Filters are shared, not copied: a change to one shows on every object that has it.
    const Filters& filters() const;
    void setFilters(Filters filters);
    /// The first filter, and the only one after setFilter. Empty means none.
    Ref<Filter> filter() const;
    void setFilter(const Ref<Filter>& filter);

    /// The object shows, and is hit, only where the mask has pixels; the mask's `alpha`, `visible` and plain fill
    /// opacities do not count, and it is not drawn itself. A mask with a parent stays where it is in the tree; one
    /// without lies in this object's space.
    Ref<DisplayObject> mask() const;
    void setMask(const Ref<DisplayObject>& mask);

    /// Only this part of the object's own space shows, is hit and counts in the bounds.
    std::optional<Rect> clipRect() const;
    void setClipRect(const std::optional<Rect>& rect);
    /// A clip that also shifts the content, so that the rectangle's corner lies at the object's origin.
    std::optional<Rect> scrollRect() const;
    void setScrollRect(const std::optional<Rect>& rect);
    /// The middle of a nine-slice, in the object's own space: when the object is scaled, its corners keep their size.
    std::optional<Rect> scale9Grid() const;
    void setScale9Grid(const std::optional<Rect>& grid);

    /// Keeps the subtree as one picture on whole pixels, drawn again only when something in it changes.
    bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cached);
    /// Freezes the look of the subtree into one picture: changes inside it show only once the object itself is
    /// moved, scaled, flattened again or unflattened.
    void flatten();
    void unflatten();
    bool isFlattened() const;

    // Input

    /// When false, pointers pass through the object and all that it holds.
    bool touchable() const { return _touchable; }
    virtual void setTouchable(bool touchable) { _touchable = touchable; }
    /// When false, pointers pass through the object's own drawing and its plain pictures, but not its other children.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// Asks for the hand cursor.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool buttonMode) { _buttonMode = buttonMode; }
    /// Whether the object can be a target on the classic layer. Plain pictures cannot: their container is the target.
    virtual bool isInteractive() const { return false; }

    /// The topmost object at a point of this object's space. Alpha never counts; visibility, the pointer switches and
    /// hit areas count only `forTouch`.
    virtual Ref<DisplayObject> hitTest(Point local, bool forTouch);
    /// Whether a global point lies within the bounds or, with `shapeFlag`, on the drawn shape.
    bool hitTestPoint(Point global, bool shapeFlag = false);

    // Drawing

    /// Draws the object as its parent does; the painter is in the parent's space.
    void paint(const Painter& painter);
    /// Draws the object whatever its placement and visibility; the painter is in the object's own space.
    void paintInOwnSpace(const Painter& painter);

    /// Drops the listeners and the cached picture. The object stays in its parent, and looks as it did.
    void dispose() override;

protected:
    DisplayObject();

    /// The bounds of what the object itself shows, in its own space; none if it shows nothing.
    virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
    /// Whether what the object itself shows covers the point. By default, whether its bounds do.
    virtual bool contentContains(Point local) const;
    /// Draws what the object itself shows; the painter is in its own space.
    virtual void paintContent(const Painter& /*painter*/) {}

    EventDispatcher* eventParent() const override;
    void listenersChanged(const EventName& type) override;

private:
    friend class Sprite;
    friend class Stage;

    /// What most objects do without.
    struct Extras;

    static void assign(double& field, double value) { field = std::isnan(value) ? field : value; }

    Extras& extras();
    const Extras& extrasOrDefaults() const;

    /// The bounds of the content and the children, under a transform and without the clip.
    virtual std::optional<Rect> measure(const Matrix& matrix) const;
    std::optional<Rect> clippedBounds(const Matrix& matrix) const;
    Rect boundsUnder(const Matrix& matrix) const;
    /// `matrix()` with the shift of the scroll rectangle.
    Matrix contentMatrix() const;
    Matrix matrixUpTo(const DisplayObject* ancestor) const;
    Matrix maskMatrix() const;

    bool isMask() const;
    /// Whether the switches, the clips and the mask let a hit at the point through to the content.
    bool admits(Point local, bool forTouch) const;

    void paintPlaced(Painter painter, const Painter& surroundings);
    void paintAsLayer(const Painter& painter, double filterScale);
    void paintClipped(Painter painter);
    bool needsLayer() const;
    /// The content and the children.
    virtual void paintAll(const Painter& painter) { paintContent(painter); }

    virtual void enterStage(Stage& stage);
    virtual void leaveStage();
    void sendEnterFrame(double seconds);
    void sendGpuFrame(double seconds);

    std::string _name;
    Sprite* _parent = nullptr;
    /// The stage whose ADDED_TO_STAGE the object has had, and not yet its REMOVED_FROM_STAGE.
    Weak<Stage> _announcedOn;
    Placement _placement;
    double _alpha = 1;
    std::unique_ptr<Extras> _extras;
    BlendMode _blendMode = BlendMode::Normal;
    bool _visible = true;
    bool _touchable = true;
    bool _mouseEnabled = true;
    bool _buttonMode = false;
    bool _beingRemoved = false;
};

}
