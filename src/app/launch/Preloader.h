#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <optional>

namespace quarrow::inline platform {
class PictureLoader;
}

namespace quarrow::inline app {

/// The web edition's loading bar.
class IDisplayableLBar {
public:
    virtual ~IDisplayableLBar() = default;

    virtual double progress() const = 0;
    virtual void setProgress(double progress) = 0;
    virtual unsigned maxProgress() const = 0;
    virtual void setMaxProgress(unsigned maxProgress) = 0;
    /// What is shown, to be placed, measured and removed.
    virtual Ref<DisplayObject> content() = 0;
};

/// The web edition's launcher: shows its content, over a custom background if one is named, and then hands that
/// content to the main object.
class Preloader : public Sprite {
public:
    using MainFactory = std::function<Ref<DisplayObject>(const Ref<Sprite>& preloaderContent)>;

    /// The loading bar, while there is one.
    static Ref<IDisplayableLBar>& lbar();

    /// The letter of a test in the launch parameter "abtests"; "a" for a test that it does not name.
    static std::string paramsToABTestValue(const std::map<std::string, std::string>& parameters, std::string_view test);

    Preloader(std::string mainClassName, MainFactory makeMain, const Ref<Sprite>& content,
              std::optional<std::string> backgroundFile = {})
        : _mainClassName(std::move(mainClassName)),
          _makeMain(std::move(makeMain)),
          _content(content),
          _backgroundFile(std::move(backgroundFile)) {}

    /// The launch waits for as long as this is false.
    bool launchCondition = true;

private:
    void construct() override;
    void loadBackground(const std::string& file);
    void launchWhenReady();

    std::string _mainClassName;
    MainFactory _makeMain;
    Ref<Sprite> _content;
    std::optional<std::string> _backgroundFile;
    /// Set while the background is loading.
    Ref<PictureLoader> _backgroundLoader;
};

}
