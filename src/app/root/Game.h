#pragma once

#include "platform/display/Sprite.h"
#include "platform/inject/BeanList.h"

namespace quarrow::inline platform {
class Context;
class ViewWatcher;
}

namespace quarrow::inline lumo {
class ILoader;
}

namespace quarrow::inline domain {
class StaticDataLoader;
}

namespace quarrow::inline app {

class Letterbox;

/// The root of the GPU scene in any edition. It loads the game data and the language's asset library, and then creates
/// the injection context, which starts the game. What it shares with lower layers is in GameContext.
class Game : public Sprite {
public:
    /// Empty until the first asset library has arrived.
    const Ref<Context>& context() const { return _context; }

    void dispose() override;

protected:
    void construct() override;

    virtual void initConfig() = 0;
    virtual Ref<StaticDataLoader> staticDataLoader() = 0;
    virtual BeanList provideBeans() = 0;
    /// After each load of the game data, the first and those of a language change.
    virtual void onStaticDataLoaded();
    /// Once, when the context has started the game.
    virtual void onContextCreated() {}

private:
    void onAddedToStage();
    void onStaticDataFailed(const std::string& file);
    void onLocaleLoaded(const Ref<ILoader>& loader);
    void createContext();

    Ref<Letterbox> _letterbox;
    Ref<Context> _context;
    Ref<ViewWatcher> _sceneViews;
    Ref<ViewWatcher> _classicViews;
};

}
