#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline app {

/// The splash that the web launcher hands over. It follows the loading and fades when the first screen is ready.
class WebSplash : public Object {
public:
    explicit WebSplash(const Ref<Sprite>& content) : _content(content) {}

private:
    void construct() override;
    void fitToStage();
    void hideSplash(const Ref<EventDispatcher>& dispatcher);
    void finish(const Ref<EventDispatcher>& dispatcher);

    Ref<Sprite> _content;
};

}
