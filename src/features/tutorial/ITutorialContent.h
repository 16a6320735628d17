#pragma once

#include "features/tutorial/condition/GridCondition.h"
#include "platform/display/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline domain {
class Grid;
class GridClues;
}

namespace quarrow::inline features {

class Bloc;
class ITutorialLayer;
class TutorialController;
class TutorialScript;

/// The pictures that lead the player through one tutorial grid. It is never displayed itself: its layers are, and its
/// alpha and visibility, which the grid screen fades with its own content, apply to every layer.
class ITutorialGuide : public Sprite {
public:
    /// After each dig, with the cell just dug, or none for a timed update.
    virtual void update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) = 0;
    /// Some layer is shown.
    virtual bool active() const = 0;
    /// The layers that the tablet layout shows with the overlay, in order.
    virtual std::vector<Ref<DisplayObject>> attachableLayers() const = 0;
};

/// The tutorial's content as the engine reads it: the scripts and grid tables, the overlay and the guides. The game
/// installs one as the Runtime's instance before the engine is wired.
class ITutorialContent : public Object {
public:
    using Scripts = std::vector<Ref<TutorialScript>>;

    /// The scripts named after grids, then the common ones, in registration order; the engine edits some in place.
    virtual Scripts& gridScripts() = 0;
    virtual Scripts& commonScripts() = 0;

    /// The wording tables, asked in order; a grid full id maps to a message id, which may be empty.
    virtual std::size_t wordingTableCount() const = 0;
    virtual const std::string* wording(std::size_t table, const std::string& gridFullId) const = 0;
    virtual void eraseWording(std::size_t table, const std::string& gridFullId) = 0;
    /// "h" when only the row clues show, "v" when only the column clues do, empty for both.
    virtual std::string hintDirection(const std::string& gridFullId) const = 0;
    virtual std::string swipeWording() const = 0;
    /// The cells that the swipe lesson's hand traces, or none when the grid is not a swipe grid.
    virtual const Cells* swipeCells(const std::string& gridFullId) const = 0;

    virtual Ref<ITutorialLayer> makeLayer(TutorialController& engine) = 0;
    /// Empty when the grid has no guide.
    virtual Ref<ITutorialGuide> makeGuide(const std::string& gridFullId, bool contextualMistakes,
                                          bool onlyMistakes) = 0;
};

}
