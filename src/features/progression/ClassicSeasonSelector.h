/*
 * Shows the seasons of one quest as blocks and reports the player's choice as an event. The popup
 * does not open the season itself; whoever created it listens for SEASON_SELECT. The formatter
 * supplies the icon, the button label and the test of which seasons can be picked.
 */
#pragma once

#include "features/progression/SeasonSelectorFormater.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

class SeasonBlock;

/// Lets the player pick one of the seasons that they have reached.
class ClassicSeasonSelector final : public ClassicInfoMessageBox {
public:
    // Dispatched before the popup hides, with the season as its payload.
    static constexpr EventType<Ref<BoSeason>> SEASON_SELECT{"seasonSelect"};

    explicit ClassicSeasonSelector(const Ref<SeasonSelectorFormater>& formater)
        : ClassicInfoMessageBox(formater), _seasons(formater) {}

    /// Empty until the popup's turn has come.
    const std::vector<Ref<SeasonBlock>>& blocks() const { return _blocks; }
    void dispose() override;

private:
    Ref<DisplayObject> createIcon() override;
    double cTextFieldVMargin() const override;
    double getDisplayObjectHeight(const Ref<DisplayObject>& element) const override;
    void onPreBuildButtons() override;
    // `index` counts from 1, and `season` may be null for the filler of an odd row.
    Ref<SeasonBlock> createBlock(const Ref<BoSeason>& season, int index);
    Ref<Sprite> createWebButton(const Ref<BoSeason>& season);
    void select(const Ref<BoSeason>& season);

    Ref<SeasonSelectorFormater> _seasons;
    std::vector<Ref<SeasonBlock>> _blocks;
};

}
