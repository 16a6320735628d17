#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <limits>

namespace quarrow::inline platform {
class Clip;
class TextureStore;
}

/// Lists, dumps and outlines a display tree of either layer, for the developer tools.
namespace quarrow::inline lumo::DisplayTree {

inline constexpr int NO_LIMIT = std::numeric_limits<int>::max();

/// An object with those of its children that are listed.
struct Entry {
    Ref<DisplayObject> obj;
    std::vector<Entry> children;

    /// The listed descendants.
    int recChildren() const;
    /// Each object before its descendants.
    Sprite::Children flattened() const;
};

/// What a dump indents the children of a visible and of a hidden object by. Under one at alpha 0 it is the second in
/// upper case.
struct Indents {
    std::string visible = "|   ";
    std::string invisible = "x   ";
};

using LineOf = std::function<std::string(const Entry&)>;

/// The object and its descendants, below as many ancestors as asked for, each with only the branch that leads to it.
Entry treeInfo(const Ref<DisplayObject>& object, int maxDepth = NO_LIMIT, int maxParentDepth = 0);
std::vector<Ref<Clip>> treeMovies(const Ref<DisplayObject>& container);
/// A line for each entry for which there is a text.
std::string mapTree(const Entry& tree, const LineOf& lineOf, const Indents& indents = {});

std::string displayObjToString(const Entry& entry);
/// With its place, size and scale; on the GPU layer also its texture's name, its opacity and number of descendants.
std::string displayObjVerboseToString(const Entry& entry, const TextureStore* textures = nullptr);

/// These write to the debug output. On the GPU layer the verbose one also logs what the next frame costs.
void traceTree(const Ref<DisplayObject>& container, int maxDepth = NO_LIMIT);
void traceVerboseTree(const Ref<DisplayObject>& container, int maxDepth = NO_LIMIT, int maxParentDepth = 0,
                      const TextureStore* textures = nullptr);

/// Makes what is hidden or nearly transparent visible, for good, and says so in its line.
std::string revealDisplayObject(const Entry& entry);
std::string revealTree(const Ref<DisplayObject>& container, int maxDepth = NO_LIMIT);

/// Draws a box over the object, on top of the container, and describes it; nothing for an object without size.
std::string addOuterBoundingBoxes(const Ref<Sprite>& container, const Ref<DisplayObject>& object);
void addOuterBoundingBoxHintsToTree(const Ref<Sprite>& container);

}
