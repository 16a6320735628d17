/*
 * One flag picks between a welcome, drawn over the scenery of the first map, and a cutscene whose
 * clip may still have to load. The constructor looks up the map and the packages, and initScreen()
 * fetches the clips. The mediator calls addMenuSettingsGroup() and showBg() later, once the
 * packages are there.
 */
#include "features/intro/IntroScreen.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/MapState.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/display/Image.h"
#include "platform/library/Clip.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr int FIRST_SEASON_ID = 1;
constexpr const char* WITHOUT_BAR = "_without_bar";
constexpr Rgb BLACK = 0x000000;

}

IntroScreen::IntroScreen(const Ref<Params>& params) : ScreenCommon(params), _isWelcomeScreen(params->isWelcomeScreen) {
    const StaticData& data = StaticData::instance();
    _firstMap = data.maps().getMapsBy(data.sagas().getSagaFromIndex(0)->id(), FIRST_SEASON_ID).at(0);
    // showBg() draws from these packages, so they have to be loaded before it runs.
    if (_isWelcomeScreen) {
        _packageIds = {mapPackageToGridPackage(_firstMap->pack()), ResX::PACK_GRID_COMMONS(),
                       ResX::PACK_FONT_COMMONS()};
    }
}

IntroScreen::~IntroScreen() = default;

void IntroScreen::initScreen() {
    setupClassicContainer();
    ScreenCommon::initScreen();
    introAsset = Classes::getClip("IntroAsset");
    _welcomeMb = Classes::getClip("WelcomeMb");
}

void IntroScreen::transitionStart(const Callback<>& done) {
    // Without the IntroAsset definition there is no cutscene to show yet, so the transition
    // switches to the loading kind.
    if (_isWelcomeScreen || Classes::getDefinition("IntroAsset")) {
        ScreenCommon::transitionStart(done);
    } else {
        transitionMode = PLAIN_LOADING;
        transitionLoading(done);
    }
}

void IntroScreen::addMenuSettingsGroup() {
    _menuSettingsGroup = make<MenuSettingsGroup>(this);
    // A group that lives in the side panel takes no room on the screen.
    const SettingsContext& settings = settingsContext();
    // With HEIGHT 768 and a group 60 high, top is 708 and the black strip fills the 60 below it.
    const double top = settings.HEIGHT - _menuSettingsGroup->height();
    _menuSettingsGroup->setY(top);
    addChild(make<Quad>(settings.WIDTH, settings.HEIGHT - top, BLACK))->setY(top);
    addChild(_menuSettingsGroup);
}

void IntroScreen::showBg() {
    const Ref<BoStep> step = MapState::stepAt(*_firstMap, 0);
    ResX& resources = ResX::instance();
    // The variant without a bar is optional: a miss gives null and leads to the plain frame.
    Ref<Texture> frameTexture = resources.getTexture(step->frame() + WITHOUT_BAR, {.mandatory = false});
    if (!frameTexture) {
        frameTexture = resources.getTexture(step->frame());
    }
    const Ref<Image> background = createImage(step->background());
    if (frameTexture) {
        addChildAt(make<Image>(frameTexture), 0);
        background->setY(frameTexture->height());
    }
    // Inserted at 0 after the frame, which puts it beneath the frame.
    addChildAt(background, 0);
}

}
