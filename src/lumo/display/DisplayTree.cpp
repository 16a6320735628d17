/*
 * Takes a snapshot of a display tree as nested entries and turns it into text, a list or drawn
 * outlines. treeInfo builds the entries, and mapTree walks them and asks a LineOf function for
 * each line; the trace and reveal functions differ mainly in the function they pass. The snapshot
 * fixes which objects are listed, but the entries refer to the live objects, so positions,
 * visibility and alpha are read only when a line is made. Revealing and outlining change the tree
 * they describe.
 */
#include "lumo/display/DisplayTree.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Strings.h"
#include "platform/display/Display.h"
#include "platform/display/Filters.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Graphics.h"
#include "platform/display/Image.h"
#include "platform/display/TextureStore.h"
#include "platform/input/MouseEvents.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace quarrow::inline lumo::DisplayTree {
namespace {

const Indents NARROW_INDENTS{"|  ", "x  "};
// How many characters of a number's text are kept, point and sign included: 123.456789 becomes
// 123.456.
constexpr std::size_t GPU_DIGITS = 7;
constexpr double NEARLY_TRANSPARENT = 0.1;

constexpr Rgb DARKEST_HINT = 0x808080;
constexpr double HINT_ALPHA = 0.2;
constexpr Point LABEL_INSET{2, 2};
constexpr Glow LABEL_OUTLINE{.blurX = 2, .blurY = 2, .strength = 10};

bool isOnGpuLayer(const Ref<DisplayObject>& object) {
    return object->stage().is<GpuStage>();
}

// The empty case is needed for masks, which many objects lack.
std::string textForm(const Ref<DisplayObject>& object) {
    return object ? "[object " + object->className() + "]" : "";
}

void dump(const Entry& entry, const LineOf& lineOf, const Indents& indents, const std::string& indent,
          std::string& out) {
    // Read first, since describing an object may reveal it.
    const bool clear = entry.obj->alpha() == 0 && !isOnGpuLayer(entry.obj);
    // Alpha 0 goes before visibility, so an object that is both clear and hidden has its children
    // marked with the upper case form.
    const std::string unit = clear                  ? asciiUpper(indents.invisible)
                             : entry.obj->visible() ? indents.visible
                                                    : indents.invisible;
    // An entry without a line is left out, but its children still follow, indented as if it were
    // there.
    if (const std::string line = lineOf(entry); !line.empty()) {
        out += indent + line + "\n";
    }
    for (const Entry& child : entry.children) {
        dump(child, lineOf, indents, indent + unit, out);
    }
}

void logCostOfNextFrame() {
    GpuStage& stage = GpuStage::instance();
    const auto log = [] {
        const RenderStatistics& cost = Display::instance().statistics();
        Log::debug(fmt::format("{} quads in {} draw calls, {} layers drawn, {} uploads", cost.quads, cost.drawCalls,
                               cost.layersDrawn, cost.uploads));
    };
    // The first frame event only registers the second listener, and the figures are logged at the
    // one after it. The statistics are read at that moment, not when the trace is asked for. The
    // inner function is captured by value because this call has long returned by then.
    stage.once(DisplayEvent::GPU_FRAME, &stage, [&stage, log] { stage.once(DisplayEvent::GPU_FRAME, &stage, log); });
}

// The caption stays hidden until the mouse is over the box, so that many hints can overlap and
// remain readable.
Ref<Sprite> drawHint(const Rect& box, const std::string& caption, bool filled) {
    // A random 0.5 gives 0xC0C0C0. Twice the base would be 0x1010100, so the mask keeps the result
    // within 24 bits.
    const Rgb color = toUint32(DARKEST_HINT * (1 + randomUnit())) & 0xFFFFFF;
    auto hint = make<Sprite>();
    (filled ? hint->graphics().beginFill(color, HINT_ALPHA) : hint->graphics().lineStyle(1, color)).drawRect(box);

    const auto label = hint->addChild(make<TextField>(TextFormat{.color = color}, caption));
    label->setAutoSize(AutoSize::Left);
    label->setPosition(box.topLeft() + LABEL_INSET);
    label->setFilter(make<GlowFilter>(LABEL_OUTLINE));
    label->setVisible(false);
    hint->on(MouseEvent::ROLL_OVER, hint, [label] { label->setVisible(true); });
    hint->on(MouseEvent::ROLL_OUT, hint, [label] { label->setVisible(false); });
    return hint;
}

}

int Entry::recChildren() const {
    // The flat list starts with the object itself, which is not its own descendant; a leaf gives
    // 0.
    return static_cast<int>(flattened().size()) - 1;
}

// For A with the children B and D, where B holds C, the order is A, B, C, D.
Sprite::Children Entry::flattened() const {
    Sprite::Children all{obj};
    for (const Entry& child : children) {
        std::ranges::copy(child.flattened(), std::back_inserter(all));
    }
    return all;
}

// A depth of 0 lists the object alone. The recursion leaves out the parent depth, so only the
// outermost call climbs. With a depth of 1 and a parent depth of 2 the result runs from
// grandparent to parent to object to its children.
Entry treeInfo(const Ref<DisplayObject>& object, int maxDepth, int maxParentDepth) {
    Entry tree{object};
    if (const auto container = object.as<Sprite>(); container && maxDepth > 0) {
        for (const Ref<DisplayObject>& child : container->children()) {
            tree.children.push_back(treeInfo(child, maxDepth - 1));
        }
    }
    // Each round wraps the tree so far in a new root, and stops early at an object without a
    // parent.
    for (; maxParentDepth > 0 && tree.obj->parent(); --maxParentDepth) {
        tree = Entry{tree.obj->parent(), {tree}};
    }
    return tree;
}

// In tree order, starting with the container itself if it is a clip.
std::vector<Ref<Clip>> treeMovies(const Ref<DisplayObject>& container) {
    std::vector<Ref<Clip>> clips;
    for (const Ref<DisplayObject>& object : treeInfo(container).flattened()) {
        if (const auto clip = object.as<Clip>()) {
            clips.push_back(clip);
        }
    }
    return clips;
}

std::string mapTree(const Entry& tree, const LineOf& lineOf, const Indents& indents) {
    std::string text;
    // dump reads the object of every entry, so a tree without one has to end here with an empty
    // text.
    if (tree.obj) {
        dump(tree, lineOf, indents, "", text);
    }
    return text;
}

std::string displayObjToString(const Entry& entry) {
    return textForm(entry.obj) + "," + entry.obj->name();
}

std::string displayObjVerboseToString(const Entry& entry, const TextureStore* textures) {
    const Ref<DisplayObject>& object = entry.obj;
    const bool gpu = isOnGpuLayer(object);
    // Cuts the text rather than rounding the number.
    const auto n = [gpu](double value) { return numberToText(value).substr(0, gpu ? GPU_DIGITS : std::string::npos); };

    const Point origin = object->localToGlobal({});
    const Rect global = object->globalBounds();
    const std::string geometry = fmt::format("]@({},{}),global({},{}),size({}x{}),globalsize({}x{})", n(object->x()),
                                             n(object->y()), n(origin.x), n(origin.y), n(object->width()),
                                             n(object->height()), n(global.width), n(global.height));
    const std::string scale = fmt::format("scale({},{})", n(object->scaleX()), n(object->scaleY()));
    if (!gpu) {
        return fmt::format("{},{},{},{}", displayObjToString(entry), geometry, scale, textForm(object->mask()));
    }

    const auto image = object.as<Image>();
    // The number of children counts the listed entries, so a dump with limited depth reports fewer
    // than there are.
    return fmt::format("{},{},{},alpha({}),visible({}),children({}),{}", textForm(object),
                       image && textures ? textures->nameOf(image->texture()) : "", geometry,
                       numberToText(object->alpha()), object->visible(), entry.recChildren(), scale);
}

void traceTree(const Ref<DisplayObject>& container, int maxDepth) {
    Log::debug(mapTree(treeInfo(container, maxDepth), displayObjToString, NARROW_INDENTS));
}

void traceVerboseTree(const Ref<DisplayObject>& container, int maxDepth, int maxParentDepth,
                      const TextureStore* textures) {
    const auto lineOf = [textures](const Entry& entry) { return displayObjVerboseToString(entry, textures); };
    Log::debug(mapTree(treeInfo(container, maxDepth, maxParentDepth), lineOf, NARROW_INDENTS));
    if (isOnGpuLayer(container)) {
        logCostOfNextFrame();
    }
}

std::string revealDisplayObject(const Entry& entry) {
    // Composed before anything is changed. The limit below is exclusive: an alpha of exactly 0.1
    // stays.
    std::string line = displayObjToString(entry);
    if (!entry.obj->visible()) {
        entry.obj->setVisible(true);
        line += " Visible was false, I set it to true.";
    }
    if (entry.obj->alpha() < NEARLY_TRANSPARENT) {
        entry.obj->setAlpha(1);
        line += " Alpha was < 0.1, I set it to 1.";
    }
    return line;
}

std::string revealTree(const Ref<DisplayObject>& container, int maxDepth) {
    return mapTree(treeInfo(container, maxDepth), revealDisplayObject);
}

std::string addOuterBoundingBoxes(const Ref<Sprite>& container, const Ref<DisplayObject>& object) {
    const Rect box = object->boundsIn(*container);
    // A box with only one of the two sizes, such as a line, still gets a hint.
    if (box.width + box.height <= 0) {
        return "";
    }
    container->addChild(drawHint(box, object->name() + ":" + textForm(object), isOnGpuLayer(container)));
    return fmt::format("{}{}:(x={}, y={}, w={}, h={}){},{}", textForm(object), object->name(), box.x, box.y, box.width,
                       box.height, box.right(), box.bottom());
}

void addOuterBoundingBoxHintsToTree(const Ref<Sprite>& container) {
    // The list is complete before the first hint is added, so hints do not get hints of their own.
    // The container comes first and is measured before they can enlarge it.
    for (const Ref<DisplayObject>& object : treeInfo(container).flattened()) {
        addOuterBoundingBoxes(container, object);
    }
}

}
