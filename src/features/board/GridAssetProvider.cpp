/*
 * Turns cell states, size classes and clue sizes into image names, and assembles those images into
 * sprites. A cell goes from state to label to sized image, is wrapped so that it scales about its
 * centre, and may be given a pop-in effect. Frames and glows are laid out from the measured sizes
 * of their pieces, so new artwork moves its neighbours along. The tutorial flag and the trap
 * callback are shared by all callers through the single instance.
 */
#include "features/board/GridAssetProvider.h"

#include "domain/puzzle/Grid.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/traps/ZoomInOut.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/PictoButton.h"

#include <array>

namespace quarrow::inline features {

namespace {

using Assets = GridAssetProvider;

// Indexed by sizeClassIndex(): class 5 has clues of 35, class 20 of 18.
constexpr std::array CLUE_SIZES{35, 26, 22, 18};
constexpr double CLUE_STEP_FACTOR = 1.25;

// The font suffix for clue sizes strictly greater than `above`.
struct ClueFace {
    int above;
    const char* suffix;
};
// Must stay in descending order, because cluesFontSize() takes the first match.
constexpr ClueFace CLUE_FACES[] = {{38, "_huge_55"}, {24, "_big_38"}, {18, "_24"}, {17, "_18"}};

Ref<Texture> reticleTexture(std::string_view stem, int n) {
    // Class 5 has no reticle, so callers must be ready for an empty texture.
    return n == 10 || n == 15 || n == 20 ? ResX::instance().getTexture(Assets::sizedName(stem, n)) : nullptr;
}

// Leaves out ERROR_TUTO, which has an effect of its own and is not reported to onTrapShown.
bool isTrapLabel(std::string_view label) {
    return label == Assets::ERROR || label == Assets::ERROR_TRAP;
}

void popIn(std::string_view label, int sizeClass, const Ref<Sprite>& cell, const Ref<Sprite>& picture) {
    if (label == Assets::PLAIN) {
        make<ZoomInOut>(picture);
    } else if (label == Assets::FLAG) {
        // When the effect ends, the cell is emptied and redrawn without animation, which swaps
        // FLAG for FLAG_STATIC. The weak capture keeps the callback from holding the cell alive.
        make<MarkFx>(picture, Callback<>{cell, [cell = Weak<Sprite>(cell), sizeClass] {
                                             cell->removeChildren();
                                             Assets::blockStateToSprite(Grid::FLAG, sizeClass, cell);
                                         }});
    } else if (label == Assets::ERROR_TUTO) {
        make<TutoTrapFx>(picture);
    } else if (isTrapLabel(label)) {
        make<TrapFx>(picture, Callback<>{picture, [picture = Weak<Sprite>(picture)] {
                                             // The layout is read when the callback runs, not when
                                             // the trap starts to appear.
                                             if (settingsContext().isSmartLayout) {
                                                 Assets::instance().onTrapShown(picture);
                                             }
                                         }});
    }
}

Ref<Sprite> orNew(const Ref<Sprite>& container) {
    return container ? container : make<Sprite>();
}

}

std::size_t sizeClassIndex(int sizeClass, std::string_view complaint) {
    // 15 gives 15 / 5 - 1 = 2, while 0 and 7 throw. Without the check, integer division would
    // quietly map 7 to the first entry.
    if (sizeClass < 5 || sizeClass > Grid::MAX_SIZE || sizeClass % 5 != 0) {
        throw Error(std::string(complaint) + " [ " + std::to_string(sizeClass) + " ]");
    }
    return static_cast<std::size_t>(sizeClass / 5 - 1);
}

GridAssetProvider& GridAssetProvider::instance() {
    return Runtime::get<GridAssetProvider>();
}

std::string GridAssetProvider::sizedName(std::string_view stem, int sizeClass) {
    return std::string(stem) + "_" + std::to_string(sizeClass);
}

std::string_view GridAssetProvider::stateTolabel(CellCode state, bool animated) {
    // Reduces the code to its basic state first, so variants of a state share a picture. Whatever
    // is not listed looks like a hidden cell.
    switch (Grid::basicStateFromState(state)) {
    case Grid::PLAIN:
        return PLAIN;
    case Grid::ERROR:
        // In the tutorial both kinds of mistake get the same picture.
        return instance().tutoMode ? ERROR_TUTO : ERROR;
    case Grid::ERROR_TRAP:
        return instance().tutoMode ? ERROR_TUTO : ERROR_TRAP;
    case Grid::FLAG:
        // The animated mark is a separate image; stateTolabel() called without a second argument
        // returns it.
        return animated ? FLAG : FLAG_STATIC;
    default:
        return HIDE;
    }
}

Ref<Sprite> GridAssetProvider::blockStateToSprite(CellCode state, int sizeClass, Ref<Sprite> container, bool animate) {
    // A given container is added to, not cleared, so a caller that redraws a cell empties it
    // first.
    container = orNew(container);
    const std::string_view label = stateTolabel(state, animate);
    const auto picture = generateCenteredContainer(FxParts::image(sizedName(label, sizeClass)));
    picture->setName("forced_smoothing");
    if (animate) {
        popIn(label, sizeClass, container, picture);
    }
    // An animated mark and every trap get a plain square beneath them, added before the picture so
    // that it is drawn under it. FLAG_STATIC and PLAIN do without.
    if (label == FLAG || label == ERROR_TUTO || isTrapLabel(label)) {
        container->addChild(make<Sprite>())->addChild(FxParts::image(sizedName(HIDE, sizeClass)));
    }
    container->addChild(picture);
    return container;
}

Ref<Sprite> GridAssetProvider::generateCenteredContainer(const Ref<DisplayObject>& object) {
    const Point half{object->width() / 2, object->height() / 2};
    auto container = make<Sprite>();
    // The object's position is read here, before the next step overwrites it. An object of 40 by
    // 20 at (10, 5) gets a container at (30, 15) and moves to (-20, -10), so it stays in place.
    container->setPosition(object->position() + half);
    container->addChild(object)->setPosition(-half);
    return container;
}

Ref<Texture> GridAssetProvider::createGridReticle(int n) {
    return reticleTexture("icon_coord_vertical", n);
}

Ref<Texture> GridAssetProvider::createNumberReticle(int n) {
    return reticleTexture("icon_coord_hlight1_v", n);
}

Ref<Texture> GridAssetProvider::createFadeReticle(int n) {
    return reticleTexture("icon_coord_hlight2_v", n);
}

Ref<Sprite> GridAssetProvider::createDooberSprite(int sizeClass, int type) {
    // Type 2 in class 10 gives "button_doober_2_10".
    return generateCenteredContainer(make<PictoButton>(sizedName("button_doober_" + std::to_string(type), sizeClass)));
}

Ref<Sprite> GridAssetProvider::createTimeDooberSprite(int sizeClass) {
    return generateCenteredContainer(FxParts::image(sizedName("icon_mini_freeze_time", sizeClass)));
}

int GridAssetProvider::cluesSize(int sizeClass) {
    return CLUE_SIZES.at(sizeClassIndex(sizeClass, "Unknown gridSize"));
}

std::string GridAssetProvider::cluesFontSize(int clueSize) {
    for (const ClueFace& face : CLUE_FACES) {
        // The comparison is strict: 38 still takes "_big_38", and so do 35 and 26, while 22 takes
        // "_24" and 18 takes "_18".
        if (clueSize > face.above) {
            return face.suffix;
        }
    }
    return "_17";
}

int GridAssetProvider::hClueStep(int sizeClass) {
    // Class 10 has clues of 26, so the step is 32.5 before it is made whole.
    return toInt32(cluesSize(sizeClass) * CLUE_STEP_FACTOR);
}

Ref<Sprite> GridAssetProvider::createGridUILeftBg(double totalHeight) {
    auto panel = make<Sprite>();
    const auto top = panel->addChild(FxParts::image("frame_interface_up"));
    const auto middle = panel->addChild(FxParts::image("frame_interface_m"));
    const auto bottom = panel->addChild(FxParts::image("frame_interface_down"));
    bottom->setY(totalHeight - bottom->height());
    middle->setY(top->height());
    // The middle piece fills what the ends leave. For a total of 500 with ends of 40 and 60, it
    // runs from 40 to 440. Its height depends on both positions, so they are set first.
    middle->setHeight(bottom->y() - middle->y());
    return panel;
}

Ref<Sprite> GridAssetProvider::createGridFrameAt(int size, Ref<Sprite> container) {
    container = orNew(container);
    // The smallest frame is a single image; the others are rings of eight pieces.
    if (size == 5) {
        container->addChild(FxParts::image("icon_grid_base"));
        return container;
    }
    const auto add = [&](const char* piece, double x, double y) {
        // Classes 15 and 20 share the images named "1520".
        const auto image =
            container->addChild(FxParts::image(sizedName("icon_grid", size >= 15 ? 1520 : size) + piece));
        image->setPosition(x, y);
        // Returning the placed bounds lets each later piece start where an earlier one ends.
        return image->bounds();
    };
    const Rect corner = add("_up_l", 0, 0);
    const Rect top = add("_up_m", corner.right(), 0);
    add("_up_r", top.right(), 0);
    const Rect left = add("_left", 0, corner.bottom());
    add("_right", top.right(), corner.bottom());
    add("_down_l", 0, left.bottom());
    add("_down_m", corner.right(), left.bottom());
    add("_down_r", top.right(), left.bottom());
    return container;
}

Ref<Sprite> GridAssetProvider::createGridOutterGlowAt(double width, double height, Ref<Sprite> container) {
    container = orNew(container);
    const auto add = [&](const std::string& piece) {
        return container->addChild(FxParts::image("frame_squares_" + piece));
    };
    // A vertical bar must stay the first child, as GridFrame::createGlow() reads its width to
    // place the glow.
    const auto left = add("v"), right = add("v");
    const auto upLeft = add("up_l"), top = add("h"), upRight = add("up_r");
    const auto downLeft = add("down_l"), bottom = add("h"), downRight = add("down_r");

    // The given size is the room inside the bars: a width of 100 with bars of 10 makes 120
    // outside.
    const Size outer{width + 2 * right->width(), height + 2 * bottom->height()};
    const Rect inner = Rect::fromEdges(upLeft->width(), upLeft->height(), outer.width - upRight->width(),
                                       outer.height - downLeft->height());
    left->setPosition(0, inner.y);
    right->setPosition(outer.width - right->width(), inner.y);
    top->setPosition(inner.x, 0);
    bottom->setPosition(inner.x, outer.height - bottom->height());
    upRight->setPosition(inner.right(), 0);
    downLeft->setPosition(0, inner.bottom());
    downRight->setPosition(inner.right(), inner.bottom());
    // Only the bars are stretched, to span the gap between the corners, which keep their own size.
    left->setHeight(inner.height);
    right->setHeight(inner.height);
    top->setWidth(inner.width);
    bottom->setWidth(inner.width);
    return container;
}

}
