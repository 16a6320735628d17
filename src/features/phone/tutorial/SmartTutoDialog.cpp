#include "features/phone/tutorial/SmartTutoDialog.h"

#include "features/board/Board.h"
#include "features/board/IGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/overlay/Puppets.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/GpuStage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quarrow::inline features {
namespace {

constexpr double WIDTH = SettingsContext::BASE_SMART_WIDTH;
constexpr double DESIGN_HEIGHT = 960;
/// Above this line of the stage, the grid leaves no room for a message.
constexpr double TOP_BAND = 80;
constexpr double SITTING_BAND_TOP = 387;
constexpr double SITTING_BAND_HEIGHT = 260;
/// The heroine dialog stands this much higher than asked, so that its band starts at the stage's top.
constexpr double SITTING_BOX_TOP = SettingsContext::LAYOUT_EXTRA_HEIGHT;

constexpr const char* FONT_NAME = "tms_normal_big_white_40";
/// Below this share of her size, Velanne would be too small to make out, and is left out.
constexpr double LEAST_FIGURE_SCALE = 0.45;
constexpr double TEXT_SIZE = 28;

double designOffset() {
    return (settingsContext().VARIABLE_SMART_HEIGHT - DESIGN_HEIGHT) / 2;
}

/// From a part of the grid screen in play to the stage's units, in which the stage's root holds the scene; the root
/// scales them to the window's pixels, in which global positions are given.
std::optional<Matrix> toStage(const DisplayObject* part) {
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    if (!part || !root) {
        return std::nullopt;
    }
    return part->matrixTo(*root);
}

/// The board in play with its clues, in the stage's units.
std::optional<Rect> boardBounds(const TutorialLayer& layer) {
    const IGridScreen* grid = layer.engine().igrid();
    const Ref<Board> board = grid ? grid->board() : nullptr;
    const std::optional<Matrix> toRoot = toStage(board.get());
    return toRoot ? std::optional(toRoot->apply(board->cellsAndClueSlots())) : std::nullopt;
}

/// The top of the grid's background, the origin of its pictures, in the stage's units.
std::optional<double> gridTop(const TutorialLayer& layer) {
    const IGridScreen* grid = layer.engine().igrid();
    const Ref<Sprite> background = grid ? grid->gridBg() : nullptr;
    const std::optional<Matrix> toRoot = toStage(background.get());
    return toRoot ? std::optional(toRoot->apply(Point{0, 0}).y) : std::nullopt;
}

Rect withoutMargins(const Rect& band) {
    return band.inflated(-DialogItem::SMART_MARGINS, -DialogItem::SMART_MARGINS);
}

}

Rect SmartEmptyDialog::bandFor(const TutorialLayer& layer) {
    const std::optional<double> top = gridTop(layer);
    // Without a grid, the top band holds the screen's own title: the message takes the largest free band instead, as it
    // does when a grid stands too high to leave a band above it.
    if (!top || *top < TOP_BAND) {
        return layer.getLargestVerticalStripeBeetweenMasks();
    }
    return {0, 0, WIDTH, *top};
}

SmartEmptyDialog::SmartEmptyDialog(const TutorialLayer& layer) : DialogItem("", withoutMargins(bandFor(layer))) {
    FONT = FONT_NAME;
    FONT_SIZE = TEXT_SIZE;
    FONT_COLOR = 0xFFFFFF;
    FONT_ALPHA = 1;
}

Rect SmartTutoDialog::bandFor(const TutorialLayer& layer, int layout) {
    const Rect sitting{0, SITTING_BAND_TOP + std::trunc(designOffset()), WIDTH, SITTING_BAND_HEIGHT};
    const std::optional<double> top = gridTop(layer);
    if (layout == TutorialLayer::LAYOUT_SMART_SIT_BIG || layout == TutorialLayer::LAYOUT_SMART_SIT_BIG_RIGHT) {
        // The band reaches from the stage's top down to the grid: the dialog stands higher by its box's top.
        return top && *top >= TOP_BAND ? Rect{0, SITTING_BOX_TOP, WIDTH, *top} : sitting;
    }
    // The standing and small sitting layouts size themselves by the grid; without one they take the sitting band.
    return top ? Rect{0, 0, WIDTH, *top} : sitting;
}

SmartTutoDialog::SmartTutoDialog(const TutorialLayer& layer, int layout)
    : FullTutoDialog(false, layout, "", withoutMargins(bandFor(layer, layout))), _board(boardBounds(layer)) {
    FONT = FONT_NAME;
    FONT_SIZE = TEXT_SIZE;
    FONT_COLOR = 0xFFFFFF;
    FONT_ALPHA = 1;
}

Ref<DialogItem> SmartTutoDialog::attach(const Ref<Sprite>& cont, double px, double py, int delay,
                                        std::optional<std::string> txt) {
    FullTutoDialog::attach(cont, px, py, delay, std::move(txt));
    keepFigureOffTheBoard();
    return this;
}

void SmartTutoDialog::keepFigureOffTheBoard() {
    StillPuppet& figure = *puppet();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    if (!_board || !root) {
        return;
    }
    // Her pictures scale about the anchor, which lies at her origin; the mirrored figure stands to its left.
    const Point origin = figure.matrixTo(*root).apply(Point{0, 0});
    const Size size = figure.bodySize();
    const double left =
        figure.scaleXSign() < 0 ? origin.x - (size.width - figure.anchor().x) : origin.x - figure.anchor().x;
    const Rect full{left, origin.y - figure.anchor().y, size.width, size.height};
    if (!full.intersects(*_board)) {
        return;
    }
    const double scale = figure.anchor().y > 0 ? (origin.y - _board->bottom()) / figure.anchor().y : 0;
    if (scale < LEAST_FIGURE_SCALE) {
        figure.setVisible(false);
        return;
    }
    figure.setBodyScale(std::min(scale, 1.0));
}

Ref<DialogItem> makeSmartDialog(const TutorialLayer& layer, int layoutId) {
    if (layoutId == TutorialLayer::LAYOUT_SMART_EMPTY) {
        return make<SmartEmptyDialog>(layer);
    }
    return make<SmartTutoDialog>(layer, layoutId);
}

}
