#pragma once

#include "ui/popups/buttons/IButtonDataProvider.h"

namespace quarrow::inline ui {

/// Builds button skins from the pictures of one package of the asset libraries.
class ButtonDataProviderCommon : public Object, public IButtonDataProvider {
public:
    Ref<Sprite> createCloseButton() override;
    std::optional<ButtonFrameRecord> typeToUpFrame(int type) override { return frameOf(type, "Up"); }

protected:
    explicit ButtonDataProviderCommon(std::string_view package) : _package(package) {}

    std::optional<ButtonFrameRecord> frameOf(int type, std::string_view state) const;

private:
    std::string _package;
};

/// The skins of devices, where only tabs have a pressed look.
class MobileButtonDataProvider final : public ButtonDataProviderCommon {
public:
    MobileButtonDataProvider() : ButtonDataProviderCommon("mobile.mb") {}

    Ref<DisplayObject> createCFSTabBg() override;
    std::optional<ButtonFrameRecord> typeToOverFrame(int type) override { return typeToUpFrame(type); }
    std::optional<ButtonFrameRecord> typeToDownFrame(int type) override;
};

/// The skins of the web edition, which follow the mouse.
class CanvasButtonDataProvider final : public ButtonDataProviderCommon {
public:
    CanvasButtonDataProvider() : ButtonDataProviderCommon("mb") {}

    Ref<DisplayObject> createCFSTabBg() override { return nullptr; }
    std::optional<ButtonFrameRecord> typeToOverFrame(int type) override { return frameOf(type, "Over"); }
    std::optional<ButtonFrameRecord> typeToDownFrame(int type) override { return frameOf(type, "Down"); }
};

}
