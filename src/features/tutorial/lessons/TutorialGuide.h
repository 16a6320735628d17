#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "features/tutorial/ITutorialContent.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarrow::inline features {

class Board;
class TutorialController;
class TutorialGuideLayer;

/// What a guide picture shows: the runs of the solution among its cells framed, the cells that stay empty dotted, and
/// the hints of its whole lines ringed; a mistake picture marks its cells as ones to keep empty. Pictures are drawn
/// from the grid in play and the board's geometry when they first show, so that they always fit the grid.
struct GuidePicture {
    std::string name;
    Cells cells;
    bool mistake = false;
    /// Every line of the grid, for the phone layout's guides that draw from the solution.
    bool wholeGrid = false;
};

/// One entry of a guide table.
struct TutorialGuideLayerDefinition {
    enum class Kind { Plain, Mistake };

    std::optional<GuidePicture> asset;
    Kind layerClass = Kind::Plain;
    std::optional<Cells> startCondition;
    std::optional<Cells> endCondition;
    std::optional<std::string> message;
    /// Builds the layer of a kind that draws itself, such as the phone layout's guides drawn from the solution.
    std::function<Ref<TutorialGuideLayer>()> createInstance;

    bool isMistake() const { return layerClass == Kind::Mistake; }
};
using GuideDefinitions = std::vector<TutorialGuideLayerDefinition>;

/// One picture of a guide, shown once the cells it waits for are settled and faded out once its end cells are.
class TutorialGuideLayer : public Sprite {
public:
    enum State { HIDDEN = 0, SHOWN = 1, ENDED = 2 };
    static constexpr double FADE_SECONDS = 0.5;
    /// Radians a second of the phone layout's blinking.
    static constexpr double BLINK_PACE = 3;

    /// Returns whether later layers may still be updated.
    virtual bool update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues);
    bool active() const { return _state == SHOWN; }
    int state() const { return _state; }
    /// Whether the engine shows this layer with the overlay, in the tablet layout.
    virtual bool attachable() const { return true; }
    const std::optional<GuidePicture>& picture() const { return _picture; }

    void dispose() override;

protected:
    friend Maker;
    TutorialGuideLayer(std::optional<GuidePicture> picture, std::optional<Cells> start, std::optional<Cells> end,
                       std::optional<std::string> message);
    void construct() override;
    /// Draws the picture, once, over the grid in play.
    void drawPicture();
    void fadeIn(double delay);
    void blink();
    static bool settled(const Grid& grid, const Cells& cells);

    std::optional<GuidePicture> _picture;
    std::optional<Cells> _start;
    std::optional<Cells> _end;
    std::optional<std::string> _message;
    int _state = HIDDEN;
    bool _drawn = false;
    double _shownAt = 0;
};

/// Explains a wrong square in the cells it watches.
class TutorialGuideMistakeLayer : public TutorialGuideLayer {
public:
    static constexpr double APPEAR_DELAY = 1.3;

    bool update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) override;

protected:
    friend Maker;
    TutorialGuideMistakeLayer(std::optional<GuidePicture> picture, std::optional<Cells> watched,
                              std::optional<std::string> message);
    static bool isWrongSquare(const Ref<Bloc>& dugCell);
};

/// Answers a wrong square in a line that its hints fill exactly, by crossing out the gaps of every such line. Its
/// crosses go onto the board; only the phone layout attaches the layer itself.
class TutorialGuideGapMistakeLayer : public TutorialGuideMistakeLayer {
public:
    bool update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) override;
    bool attachable() const override;

protected:
    friend Maker;
    TutorialGuideGapMistakeLayer() : TutorialGuideMistakeLayer(std::nullopt, std::nullopt, std::nullopt) {}

private:
    using Cell = std::pair<int, int>;
    using Crossed = std::set<Cell>;
    /// The gap after one hint of a line.
    struct GapPlace {
        Orientation orientation;
        int line;
        int hint;
    };

    /// Crosses out the gaps of every line of the orientation that its hints fill exactly, on the board when there is
    /// one, and returns whether one of those lines has more than one gap.
    bool crossGaps(const Ref<Board>& board, const Grid& playerGrid, const GridClues& clues, Orientation orientation,
                   Crossed& crossed);
    /// Crosses the clues on each side of the gap, and its cell unless it is crossed already or prefilled empty.
    void crossGap(Board& board, const Grid& playerGrid, GapPlace place, Cell cell, const Crossed& crossed);
    void crossClues(Board& board, Point at);
    void crossCell(Board& board, const Grid& playerGrid, int x, int y);
};

/// Answers a wrong square on a line that is solved already, or that has no hints. On the phone it shows a band over
/// every line without hints, and turns their clues red.
class TutorialGuideCompletedLineMistakeLayer : public TutorialGuideMistakeLayer {
public:
    bool update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) override;
    bool attachable() const override;

protected:
    friend Maker;
    TutorialGuideCompletedLineMistakeLayer() : TutorialGuideMistakeLayer(std::nullopt, std::nullopt, std::nullopt) {}
    void construct() override;

private:
    void drawCluelessBands(const Board& board, const GridClues& clues);
    static void redenCluelessLines(const GridClues& clues);
};

/// The pictures that lead the player through one grid of the tutorial map, from one deduction to the next.
class TutorialGuide : public ITutorialGuide {
public:
    using Tables = std::map<std::string, GuideDefinitions, std::less<>>;

    /// Empty when no table has the grid.
    static Ref<TutorialGuide> build(const std::string& gridFullId, bool contextualMistakes, bool onlyMistakes);
    static const Tables& GUIDES();
    static const Tables& GUIDES_V11();
    static const Tables& GUIDES_SMART_ALT();
    /// The definitions of a grid, from the first table that has it.
    static const GuideDefinitions* definitionsOf(const std::string& gridFullId);

    void update(const Grid& playerGrid, const Ref<Bloc>& dugCell, const GridClues& clues) override;
    bool active() const override;
    std::vector<Ref<DisplayObject>> attachableLayers() const override;
    void setVisible(bool visible) override;
    void setAlpha(double alpha) override;

    const std::vector<Ref<TutorialGuideLayer>>& layers() const { return _layers; }

    void dispose() override;

protected:
    friend Maker;
    TutorialGuide() = default;

private:
    std::vector<Ref<TutorialGuideLayer>> _layers;
};

}
