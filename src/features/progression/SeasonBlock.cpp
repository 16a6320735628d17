/*
 * Lays out one season as a column of title, picture and optional button. The formater decides
 * whether the season is available, and that answer picks both the title's skin and the picture's
 * address.
 */
#include "features/progression/SeasonBlock.h"

#include "domain/gamedata/BoSeason.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/LoaderDisplayObjectHelper.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"
#include "ui/popups/formaters/MobileContentFormater.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr Size PICTURE{320, 150};
constexpr double PICTURE_GAP = 3;
constexpr double BUTTON_GAP = 4;

}

void SeasonBlock::construct() {
    CustomSizeContainer::construct();
    // A missing season counts as unavailable, so the blank block gets the disabled skin.
    const bool available = _formater->testIsSeasonAvailable(blockSeason);
    const Ref<Clip> skin = Classes::getClip(available ? "SeasonTitleNormal" : "SeasonTitleDisabled");
    blockTitle = addChild(skin->childByName("_title").as<TextField>());
    blockTitle->setText(Z_("Season\u00A0%1", blockSeason ? blockSeason->order() : _index));
    MobileContentFormater::formatTitle(blockTitle);
    // Fitting comes last, since it depends on both the text and its format.
    TextFieldManager::instance().fitText(blockTitle);

    blockIllus =
        addChild(LoaderDisplayObjectHelper(pictureUrl())
                     .createLoaderDisplayObject(PICTURE.width, PICTURE.height, settingsContext().genThrobberClass()));
    blockIllus->setY(blockTitle->height() + PICTURE_GAP);
    // The button is centred on the title's width and placed by the picture's fixed height, not by
    // what has loaded: its top is 3 + 150 + 4 = 157 below the title.
    if (blockButton) {
        addChild(blockButton)
            ->setPosition((blockTitle->width() - blockButton->width()) / 2,
                          blockIllus->y() + PICTURE.height + BUTTON_GAP);
    }
}

std::string SeasonBlock::pictureUrl() const {
    const TamselConfig& config = TamselConfig::instance();
    if (!blockSeason) {
        return config.localizedCanvasImagesURL() + "generic_mb/season_coming_soon" + config.imagesExtension();
    }
    // Availability is tested before the quest, so a locked season looks the same on both. An open
    // season with id 3 on the main quest gives "season_3_normal".
    const char* look = !_formater->testIsSeasonAvailable(blockSeason) ? "disabled"
                       : _formater->isMain()                          ? "normal"
                                                                      : "hardcore";
    return fmt::format("{}season_illus/season_{}_{}{}", config.imagesURL(), blockSeason->id(), look,
                       config.imagesExtension());
}

}
