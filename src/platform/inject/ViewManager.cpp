/*
 * Keeps the shown views in the order they were added, and empties that list before disposing of
 * them, so that a view added meanwhile stays listed.
 */
#include "platform/inject/ViewManager.h"

namespace quarrow::inline platform {

void ViewManager::setView(const Ref<DisplayObject>& view) {
    for (const Ref<DisplayObject>& shown : std::exchange(_views, {})) {
        shown->removeAndDispose();
    }
    addView(view);
}

void ViewManager::addView(const Ref<DisplayObject>& view) {
    _views.push_back(view);
    _container->addChild(view);
}

}
