/*
 * Lays the seasons out in a grid of two columns and dispatches the one picked. onPreBuildButtons()
 * makes a block per season, and createBlock() decides what is clickable: the whole block in the
 * mobile layout, a button inside it otherwise. Both ways lead to select(), and only for seasons
 * that the formatter calls available. dispose() undoes the mouse handling of the blocks.
 */
#include "features/progression/ClassicSeasonSelector.h"

#include "domain/gamedata/StaticData.h"
#include "features/progression/SeasonBlock.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/input/MouseEvents.h"

namespace quarrow::inline features {
namespace {

constexpr double ELEMENT_GAP = 15;
constexpr int BLOCKS_PER_ROW = 2;
constexpr int COLUMN_GAP = 26;
constexpr int ROW_GAP = 17;

}

Ref<DisplayObject> ClassicSeasonSelector::createIcon() {
    return Classes::getInstance(_seasons->iconSymbol()).as<DisplayObject>();
}

double ClassicSeasonSelector::cTextFieldVMargin() const {
    return ELEMENT_GAP;
}

// Text counts by the height of its lines, as the field itself can be taller than what is written
// in it.
double ClassicSeasonSelector::getDisplayObjectHeight(const Ref<DisplayObject>& element) const {
    const auto field = element.as<TextField>();
    return field ? field->textHeight() : element->height();
}

void ClassicSeasonSelector::onPreBuildButtons() {
    std::vector<Ref<BoSeason>> seasons = StaticData::instance().seasons().getSeasons();
    // An empty season fills up the last row: five seasons give six blocks. The code below must
    // therefore accept a null season.
    if (seasons.size() % BLOCKS_PER_ROW != 0) {
        seasons.emplace_back();
    }
    const auto grid = make<CustomSizeContainer>();
    for (const Ref<BoSeason>& season : seasons) {
        // The index is computed before the block is added, so the first block gets 1.
        _blocks.push_back(grid->addChild(createBlock(season, grid->numChildren() + 1)));
    }
    BuiltInGraphics::group(grid->children(),
                           {.hSpacing = COLUMN_GAP, .elementsPerLine = BLOCKS_PER_ROW, .vSpacing = ROW_GAP});
    _topToBottomElements.push_back(grid);
}

Ref<SeasonBlock> ClassicSeasonSelector::createBlock(const Ref<BoSeason>& season, int index) {
    if (!settingsContext().isMobileLayout()) {
        // The block's own mouse events are switched off, as the button inside takes the click;
        // dispose() restores them.
        return killMouseEventsOf(make<SeasonBlock>(season, _seasons, createWebButton(season), index));
    }
    auto block = make<SeasonBlock>(season, _seasons, nullptr, index);
    if (_seasons->testIsSeasonAvailable(season)) {
        block->setButtonMode(true);
        block->on(MouseEvent::CLICK, this, [this, season] { select(season); });
    }
    return block;
}

Ref<Sprite> ClassicSeasonSelector::createWebButton(const Ref<BoSeason>& season) {
    const bool available = _seasons->testIsSeasonAvailable(season);
    const int type = !available ? Mb::T_MINI_DISABLED : _seasons->isMain() ? Mb::T_MINI_GREEN : Mb::T_MINI_PURPLE;
    const auto button = make<ClassicMbButton>(Mb::S_MSG_CENTER, type, _seasons->buttonLabel());
    // The filler block keeps a button for the sake of its size, but an invisible one.
    button->setAlpha(season ? 1 : 0);
    if (available) {
        _buttonsHelper->registerButton(button, {this, [this, season] { select(season); }});
    }
    return button;
}

void ClassicSeasonSelector::select(const Ref<BoSeason>& season) {
    dispatch(SEASON_SELECT, season);
    hide();
}

// The list is emptied before the loop, so a second call finds no blocks to release.
void ClassicSeasonSelector::dispose() {
    for (const Ref<SeasonBlock>& block : std::exchange(_blocks, {})) {
        restoreMouseEventsOf(block)->offAll(this);
    }
    ClassicInfoMessageBox::dispose();
}

}
