/*
 * Builds boxes that show one shared picture, with a throbber in its place until the picture
 * arrives. The first request for a box creates the loader and queues it; later requests reuse it.
 * Each box either gets the loaded content at once or waits for the loader's success event.
 */
#include "lumo/display/LoaderDisplayObjectHelper.h"

#include "lumo/display/DisplayObjectHelpers.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"

namespace quarrow::inline lumo {
namespace {

constexpr double BACKING_ALPHA = 0.01;

}

Ref<Sprite> LoaderDisplayObjectHelper::createFixedSizeThrobber(double width, double height,
                                                               const Ref<DisplayObject>& throbber) {
    auto container = make<Sprite>();
    const auto backing = container->addChild(DisplayObjectHelpers::GenerateRectanglePixel(width, height));
    backing->setAlpha(BACKING_ALPHA);
    if (throbber) {
        // One side too large is enough: in a 100 by 100 box a 200 by 50 throbber is scaled, while
        // a 40 by 40 one keeps its size. Scaling comes before centring, which depends on the final
        // size.
        if (throbber->width() > backing->width() || throbber->height() > backing->height()) {
            DisplayObjectHelpers::scaleTo(backing, throbber);
        }
        DisplayObjectHelpers::centerTo(backing, container->addChild(throbber));
    }
    return container;
}

Ref<LoaderDisplayObject> LoaderDisplayObjectHelper::createLoaderDisplayObject(double width, double height,
                                                                              const Ref<DisplayObject>& throbber) {
    if (!_loader) {
        _loader = make<ExtendedLoader>(_url);
        LoaderManager::instance().addLoaderWithPreset(_loader, LoaderPreset::getSkippableAllowError());
    }

    auto holder = make<LoaderDisplayObject>(width, height);
    // Once the loader has its picture, a new box takes it directly and needs neither throbber nor
    // listener.
    if (const auto picture = _loader->content()) {
        holder->setContent(picture);
    } else {
        holder->setContent(createFixedSizeThrobber(width, height, throbber));
        _loader->on(LoadingEvent::LOADER_SUCCESS, holder, &LoaderDisplayObject::handleLoadingEvent);
    }
    return holder;
}

}
