#pragma once

#include "domain/puzzle/ReferenceGrid.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <string>
#include <string_view>

namespace quarrow::inline features {

/// Names and builds the pictures of the grid screen. A size class is 5, 10, 15 or 20.
class GridAssetProvider {
public:
    static constexpr std::string_view HIDE = "icon_square";
    static constexpr std::string_view EMPTY = "icon_square";
    static constexpr std::string_view PLAIN = "icon_gem";
    static constexpr std::string_view ERROR = "icon_trap_1";
    static constexpr std::string_view ERROR_TRAP = "icon_trap_2";
    static constexpr std::string_view ERROR_TUTO = "icon_trap_fue";
    static constexpr std::string_view FLAG = "icon_mark";
    static constexpr std::string_view FLAG_STATIC = "icon_mark_static";

    static GridAssetProvider& instance();

    /// Mistakes show the tutorial's harmless trap.
    bool tutoMode = false;
    /// In the phone layout, is handed the picture of each trap that has popped in.
    Callback<const Ref<DisplayObject>&> onTrapShown;

    static std::string sizedName(std::string_view stem, int sizeClass);
    static std::string_view stateTolabel(CellCode state, bool animated = true);
    static Ref<Sprite> blockStateToSprite(CellCode state, int sizeClass, Ref<Sprite> container = {},
                                          bool animate = false);
    /// Wraps the object so that it stays where it is and scales about its centre.
    static Ref<Sprite> generateCenteredContainer(const Ref<DisplayObject>& object);

    /// Empty unless `n` is 10, 15 or 20.
    static Ref<Texture> createGridReticle(int n);
    static Ref<Texture> createNumberReticle(int n);
    static Ref<Texture> createFadeReticle(int n);

    static Ref<Sprite> createDooberSprite(int sizeClass, int type);
    static Ref<Sprite> createTimeDooberSprite(int sizeClass);

    static int cluesSize(int sizeClass);
    static std::string cluesFontSize(int clueSize);
    static int hClueStep(int sizeClass);
    static int vClueStep(int sizeClass) { return hClueStep(sizeClass); }

    static Ref<Sprite> createGridUILeftBg(double totalHeight);
    static Ref<Sprite> createGridFrameAt(int size, Ref<Sprite> container = {});
    static Ref<Sprite> createGridOutterGlowAt(double width, double height, Ref<Sprite> container = {});
};

/// The place of a size class in a table of four. Throws for anything else.
std::size_t sizeClassIndex(int sizeClass, std::string_view complaint = "Unknown grid size");

}
