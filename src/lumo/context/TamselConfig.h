#pragma once

#include "lumo/context/LumoasConfig.h"

#include <optional>

namespace quarrow::inline lumo {

/// The game's configuration. This class itself gives the web edition's answers; what runs is a MobileConfig.
class TamselConfig : public LumoasConfig {
public:
    static TamselConfig& instance() { return shared<TamselConfig>(); }

    /// The folder of the texture packs and the music.
    const std::string& resourcesUrl() const { return _resourcesUrl; }
    std::string itemsExtension() const { return ".jxr"; }
    std::string imagesExtension() const { return ".jxr"; }
    std::string localizedImagesURL() const override;
    std::string localizedCanvasImagesURL() const override;
    /// The locale in force, such as "en_US".
    std::string lang() const override;

    virtual bool isCanvas() const { return true; }
    virtual bool isMobile() const { return false; }
    /// Only when the game is launched in the phone layout.
    bool isSmart() const;
    /// Whether uncaught errors and warnings cover the game with a diagnostic panel.
    virtual bool showErrorsPanel() const { return true; }

    /// The id of the step that the link which opened the game names. The game data may have no such step.
    virtual std::optional<std::uint32_t> stepLanding() const;

    /// Tells the player that progress could not be saved.
    virtual void triggerMemoryError() {}

protected:
    friend Maker;
    TamselConfig() = default;

    void readConfig(const IConfigSource& source) override;

    /// None for a number that no step can have.
    static std::optional<std::uint32_t> stepIdFrom(std::string_view text);

    std::string _resourcesUrl;
};

}
