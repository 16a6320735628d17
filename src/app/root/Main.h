#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
struct UncaughtError;
}

namespace quarrow::inline lumo {
class ErrorsManager;
}

namespace quarrow::inline app {

class WebSplash;

/// The main object of any edition. Once it is on the stage it brings up the services, in an order that later steps
/// rely on, and starts the GPU scene. What it shares with lower layers is in MainContext.
class Main : public Sprite {
public:
    /// Whether the web edition's loading bar exists.
    static bool hasSplash();
    static void forceExitFromFullScreen();

    /// Shows a fraction on the loading bar, if there is one.
    void setProgress(double progress);

protected:
    /// Only the web launcher hands over splash content.
    explicit Main(const Ref<Sprite>& splashContent = nullptr) : _splashContent(splashContent) {}

    void construct() override;
    virtual Ref<ErrorsManager> errorsManager() const = 0;
    /// Makes the GPU root.
    virtual Ref<Sprite> createGame() const = 0;

    virtual void onAddedToStage();
    virtual void init();
    virtual void initMBMan();
    virtual void onContext3DCreated();

private:
    void launchGpuScene();
    void onGraphicsError(UncaughtError& uncaught);
    void checkFocus();

    Ref<Sprite> _splashContent;
    Ref<WebSplash> _splash;
};

}
