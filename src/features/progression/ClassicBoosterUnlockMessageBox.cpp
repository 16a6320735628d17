/*
 * Presents an unlocked booster with its name, description and picture. The picture is built on
 * first request and kept, and a loader failure swaps in a second loader sized to the skin's
 * placeholder. The popup takes its place in the queue from the formater's order.
 */
#include "features/progression/ClassicBoosterUnlockMessageBox.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/loader/ILoader.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/library/Clip.h"

namespace quarrow::inline features {

UnlockBoosterFormater::UnlockBoosterFormater(const Ref<BoBooster>& booster, int order)
    : BaseContentFormater(
          {.title = Z_("Booster unlocked: %1", booster->label()), .description = booster->description()}),
      _booster(booster),
      _order(order) {}

Ref<DisplayObject> UnlockBoosterFormater::picture() {
    if (!_content.picture) {
        const Ref<Clip> skin = Classes::getClip("BoosterPictureSkin");
        // Hidden, yet kept in the skin, because the fallback reads its bounds.
        skin->childByName("_placeholder")->setVisible(false);
        const auto loader = _booster->getPictureLoader(skin->width(), skin->height(), {}, _booster->illustration());
        // Heard once, and the replacement loader gets no such listener, so a second failure does
        // not start another attempt.
        loader->once(LoadingEvent::LOADER_FAIL, this, &UnlockBoosterFormater::showAtPlaceholderSize);
        _illustration = skin->addChild(loader);
        _content.picture = skin;
    }
    return _content.picture;
}

void UnlockBoosterFormater::showAtPlaceholderSize() {
    // Relies on picture having stored the skin and the first loader.
    const auto skin = _content.picture.as<Sprite>();
    const Rect place = skin->childByName("_placeholder")->bounds();
    _illustration->removeAndDispose();
    _illustration = skin->addChild(_booster->getPictureLoader(place.width, place.height, {}, _booster->illustration()));
    _illustration->setPosition(place.x, place.y);
}

ClassicBoosterUnlockMessageBox::ClassicBoosterUnlockMessageBox(const Ref<UnlockBoosterFormater>& formater)
    : ClassicInfoMessageBox(formater) {
    // Boosters unlocked together get distinct priorities: orders 0, 1 and 2 add 0, 1 and 2 to the
    // base value.
    _priority = MessageBoxSequencer::MP_BOOSTER_UNLOCK + formater->order();
    addButton(continueButtonLabel(), {}, ButtonParams{.type = Mb::T_GREEN});
}

}
