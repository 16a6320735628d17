#pragma once

#include "features/progression/SeasonSelectorFormater.h"
#include "lumo/display/CustomSizeContainer.h"
#include "platform/text/TextField.h"

namespace quarrow::inline features {

/// One season of the chooser: its title above its picture.
class SeasonBlock final : public CustomSizeContainer {
public:
    /// Without a season it is the blank block that fills a row, titled by its index. Only the web edition has buttons.
    SeasonBlock(const Ref<BoSeason>& season, const Ref<SeasonSelectorFormater>& formater, const Ref<Sprite>& button,
                int index)
        : blockSeason(season), blockButton(button), _formater(formater), _index(index) {}

    const Ref<BoSeason> blockSeason;
    const Ref<Sprite> blockButton;
    Ref<TextField> blockTitle;
    Ref<DisplayObject> blockIllus;

private:
    void construct() override;
    std::string pictureUrl() const;

    Ref<SeasonSelectorFormater> _formater;
    int _index;
};

}
