/*
 * Draws the contents of the selected slot and replaces them when another is chosen. show() stores
 * the slot, starts fading the old treasure frames and calls display() at once or after a short
 * wait; display() clears the page and picks the overload for the slot's type. Pieces are split
 * between this sprite and _overlay, which has its own coordinates and holds the thumbnail and
 * _seasonPieces. Treasure frames and season illustrations are kept between slots, so clearing the
 * page merely detaches them.
 */
#include "features/gallery/GalleryPage.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/Coordinates.h"
#include "lumo/display/LoaderDisplayObjectHelper.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

struct Timings {
    double fadeOut;
    // In milliseconds, unlike the other times, which are in seconds.
    double displayDelayMs;
    double fadeIn;
    double stagger;
};
// In both sets the wait is shorter than fadeOut, so display() detaches the old frames before their
// fade has run its full length.
constexpr Timings TABLET_TIMINGS{0.3, 100, 0.3, 0};
constexpr Timings WEB_TIMINGS{0.8, 500, 0.4, 0.3};

constexpr int FRAME_COUNT = 5;
constexpr int FRAMES_PER_ROW = 3;
constexpr Point FIRST_FRAME{69, 236};
// Step from one frame to the next. Frames 0 to 2 stand at x 69, 390 and 711 with y 236, and frames
// 3 and 4 at x 69 and 390 with y 533.
constexpr Point FRAME_PITCH{321, 297};

constexpr Point THUMBNAIL{432, 79};
constexpr Size THUMBNAIL_BOX{352, 414};
constexpr double THUMBNAIL_SCALE = 0.48;
constexpr double THUMBNAIL_FADE = 0.4;

constexpr Rect TITLE{84, 122, 316, 60};
constexpr Rgb MUTED_TITLE = 0xD4C691;
constexpr Point CARD_FRAME{48, 104};
constexpr Point COMING_SOON{262, 220};
constexpr Point SEASON_BOX{342, 296};
constexpr Rect ILLUSTRATION{388, 342, 248, 246};
constexpr Point SEASON_PIN{496, 284};
constexpr double VISIT_Y = 664;

const Timings& timings() {
    return settingsContext().isCanvasLayout() ? WEB_TIMINGS : TABLET_TIMINGS;
}

}

void GalleryPage::construct() {
    // The three buttons are made once and kept, because callbacks are registered on them from
    // outside. They share one place, and display() adds the one that fits.
    const auto visitButton = [](int type) {
        auto button = make<ClassicMbButton>(Mb::S_SMALL, type, _("Visit"));
        button->setPosition((settingsContext().WIDTH - button->width()) / 2, VISIT_Y);
        return button;
    };
    visitButtonMain = visitButton(Mb::T_GREEN);
    visitButtonHard = visitButton(Mb::T_PURPLE);
    visitDisabledButton = visitButton(Mb::T_DISABLED);
    _overlay->addChild(_seasonPieces);
}

void GalleryPage::dispose() {
    // A timer still waiting would otherwise call display() on a disposed page.
    disposeAndReset(_pendingDisplay);
    Sprite::dispose();
}

void GalleryPage::show(GallerySlot slot, bool hard, int seasonId) {
    // Kept in a field because display() may run later, and must then show the newest slot.
    _slot = std::move(slot);
    _hard = hard;
    _seasonId = seasonId;
    for (const Ref<TreasureFrame>& frame : _shownFrames) {
        frame->fadeOut(timings().fadeOut);
    }

    disposeAndReset(_pendingDisplay);
    // Without treasure frames on the page there is no fade to wait for. That is so on the first
    // call and after a slot that is not a map.
    if (_shownFrames.empty()) {
        display();
    } else {
        _pendingDisplay = OneShotTimer::after(timings().displayDelayMs, {this, [this] { display(); }});
    }
}

void GalleryPage::display() {
    // The list is emptied before the new slot is drawn, since display(const MapSlot&) fills it
    // again.
    for (const Ref<TreasureFrame>& frame : std::exchange(_shownFrames, {})) {
        frame->unattach();
    }
    removeChildren();
    _seasonPieces->removeChildren();

    const auto* map = std::get_if<MapSlot>(&_slot);
    // An empty path takes the old thumbnail away without adding a new one.
    showThumbnail(map ? map->thumbPath : "");
    std::visit([this](const auto& slot) { display(slot); }, _slot);
}

void GalleryPage::display(const MapSlot& map) {
    addChild(createImage("frame_treasure_gallery_" + quest()))->setPosition(CARD_FRAME);
    showTitle(map.mapLabel);
    for (int i = 0; i < FRAME_COUNT; ++i) {
        // Five frames are laid out whatever was found. With three treasures, frames 3 and 4 get a
        // FoundTreasure without an item.
        const auto frame = addChild(frameFor(i < std::ssize(map.treasures) ? map.treasures[i] : FoundTreasure{}));
        const int row = i / FRAMES_PER_ROW;
        frame->setPin(createImage(_hard ? "icon_tg_pin" : "icon_tg_pin_main"));
        frame->setPosition(FIRST_FRAME + Point{i % FRAMES_PER_ROW * FRAME_PITCH.x, row * FRAME_PITCH.y});
        // A locked map's frames are hidden but still attached and listed, so the next slot cleans
        // them up like any others.
        frame->setVisible(!map.locked);
        // With the web timings, frame 4 starts its fade after 1.2 s; with the tablet ones all five
        // start together.
        frame->attach(timings().fadeIn, timings().stagger * i);
        _shownFrames.push_back(frame);
    }
}

void GalleryPage::display(const ComingSoonSlot&) {
    addChild(make<Image>(ResX::instance().getTexture("icon_tg_coming_soon", {.localized = true})))
        ->setPosition(COMING_SOON);
}

void GalleryPage::display(const NextSeasonSlot& next) {
    using enum NextSeasonSlot::State;
    // The slot stands at the end of the shown season and speaks of the one after it, as the Visit
    // button's callback does.
    const int number = _seasonId + 1;
    addChild(createImage("icon_tg_season_box_" + quest()))->setPosition(SEASON_BOX);
    showTitle(Z_("Season\u00A0%1 treasure gallery", number), next.state == ComingSoon ? MUTED_TITLE : 0xFFFFFF);

    if (next.state == Available) {
        // From season 1 of the main quest this asks for "season_2_main_normal". The disabled
        // picture below has no quest in its name, so both quests share it.
        showIllustration(fmt::format("season_{}_{}_normal", number, quest()));
        _seasonPieces->addChild(_hard ? visitButtonHard : visitButtonMain);
    } else if (next.state == Locked) {
        showIllustration(fmt::format("season_{}_disabled", number));
        _seasonPieces->addChild(visitDisabledButton);
        addChild(createImage("icon_tg_map_thumb_disabled"))->setPosition(THUMBNAIL);
    } else {
        showIllustration("season_coming_soon");
        addChild(createImage("icon_tg_map_thumb_coming_soon"))->setPosition(THUMBNAIL);
    }
    // Added last, so that the pin lies over the illustration.
    _seasonPieces->addChild(Classes::getInstance(_hard ? "gallery.PinHard" : "gallery.PinMain").as<DisplayObject>())
        ->setPosition(SEASON_PIN);
}

void GalleryPage::showTitle(const std::string& text, Rgb color) {
    addChild(Text::autoSizeCreate(FontDefs::BDCS_WK, 20, TITLE, text, {.color = color}));
}

void GalleryPage::showThumbnail(const std::string& path) {
    // The field is cleared at once while the old picture fades, so old and new cross-fade. The
    // completion callback then takes the old one off the overlay.
    if (const auto old = std::exchange(_thumbnail, nullptr)) {
        tween(old).to(prop::alpha, 0).over(THUMBNAIL_FADE).onComplete({old, &DisplayObject::removeFromParent});
    }
    if (path.empty()) {
        return;
    }
    _thumbnail = _overlay->addChild(
        LoaderDisplayObjectHelper(path).createLoaderDisplayObject(THUMBNAIL_BOX.width, THUMBNAIL_BOX.height));
    // THUMBNAIL is given in this page's space, but the picture hangs in the overlay and needs the
    // matching point there.
    _thumbnail->setPosition(gpuToClassicSpace(this, _overlay, THUMBNAIL));
    _thumbnail->setScale(THUMBNAIL_SCALE);
    _thumbnail->setTouchable(false);
    tween(_thumbnail).from(prop::alpha, 0).over(THUMBNAIL_FADE);
}

Ref<TreasureFrame> GalleryPage::frameFor(const FoundTreasure& treasure) {
    // Empty frames have no item id to be kept under, and several may be on the page together, so
    // each is made anew.
    if (!treasure.item) {
        return make<TreasureFrame>(treasure, _overlay);
    }
    // A reference into the map: an id seen for the first time gives an empty entry, which the
    // assignment below fills.
    Ref<TreasureFrame>& frame = _framesByItemId[treasure.item->id()];
    return frame ? frame : frame = make<TreasureFrame>(treasure, _overlay);
}

void GalleryPage::showIllustration(const std::string& name) {
    // The first request for a name creates a null entry, which is then filled and placed; later
    // requests just add the same picture again.
    Ref<DisplayObject>& picture = _illustrations[name];
    if (!picture) {
        const TamselConfig& config = TamselConfig::instance();
        picture = LoaderDisplayObjectHelper(config.imagesURL() + "season_gallery/" + name + config.imagesExtension())
                      .createLoaderDisplayObject(ILLUSTRATION.width, ILLUSTRATION.height,
                                                 settingsContext().genThrobberClass());
        picture->setPosition(ILLUSTRATION.topLeft());
    }
    _seasonPieces->addChild(picture);
}

}
