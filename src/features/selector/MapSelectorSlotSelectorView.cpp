/*
 * Builds the row of marks under the deck: the constructor hands the base view a box and the
 * symbols of the buttons and arrows, and createSlotView then picks what stands on a slot's button.
 * The type of the slot's item decides between a season icon, a bonus icon and a plain number.
 */
#include "features/selector/MapSelectorSlotSelectorView.h"

#include "features/selector/cards/SeasonCards.h"
#include "features/selector/cards/SpecialCards.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

namespace quarrow::inline features {
namespace {

constexpr Size AREA{670, 30};
constexpr double NUMBER_SPACING = -10;
constexpr double SEASON_SPACING = 6;
constexpr double BONUS_SPACING = 4;
constexpr int NUMBER_SIZE = 16;
constexpr Rect NUMBER_BOX{0, 0, 40, 40};

}

MapSelectorSlotSelectorView::MapSelectorSlotSelectorView(const Ref<SlotSelector>& slots, Point position)
    : SlotSelectorView(slots, Rect{position.x, position.y, AREA.width, AREA.height},
                       {.slotBtnSymName = "button/position",
                        .slotSelectedBtnSymName = "button/position_active",
                        .slotLeftArrowSymName = "button/nav_arrow_l",
                        .slotRightArrowSymName = "button/nav_arrow_r",
                        .slotArrowOffset = 1}) {}

Ref<SlotView> MapSelectorSlotSelectorView::createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params) {
    params.slotTopIconVSpacing = NUMBER_SPACING;
    // The icons are set up on a copy, so that their centring and spacings do not reach params,
    // which is the caller's object and serves the numbers.
    SlotUIParams marked = params;
    marked.slotTopIconCentered = true;
    if (const auto deck = slot->item().as<BaseSeasonCard>()) {
        marked.slotTopIconVSpacing = SEASON_SPACING;
        return make<SlotView>(slot, marked, createImage("button/icon_ms_position_season_" + deck->sagaType()), true);
    }
    if (slot->item().is<BonusCard>()) {
        marked.slotTopIconVSpacing = BONUS_SPACING;
        marked.slotBtnSymName = "button/button_position_round_mark_bonus";
        marked.slotSelectedBtnSymName = "button/button_position_round_mark_bonus_current";
        return make<SlotView>(slot, marked, createImage("button/icon_ms_position_mark_bonus"), true);
    }
    // Indexes start at 0. With the bonus card in slot 0, the map in slot 1 is marked 1; without
    // it, slot 0 is marked 1 and slot 1 is marked 2.
    const int number = slot->index() + (_slotSelector->getSlotAt(0)->item().is<BonusCard>() ? 0 : 1);
    return make<SlotView>(slot, params,
                          Text::autoSizeCreate(FontDefs::BDCS_ORANGE, NUMBER_SIZE, NUMBER_BOX, std::to_string(number)));
}

}
