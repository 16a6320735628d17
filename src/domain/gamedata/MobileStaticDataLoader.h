#pragma once

#include "domain/gamedata/StaticDataLoader.h"

namespace quarrow::inline platform {
class UrlLoader;
}

namespace quarrow::inline domain {

/// Reads the game data of the current language from the package; it completes in a later event.
class MobileStaticDataLoader : public StaticDataLoader {
public:
    /// Gives up any read that is still under way.
    void launch() override;
    void dispose() override;

private:
    void construct() override;
    void onRead();
    void onFailed();

    Ref<UrlLoader> _file;
};

}
