/*
 * Declares a popup that ties its contents to the backdrop: they are built once it is displayed,
 * and the outro counts as complete once it is hidden.
 */
#pragma once

#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline platform {
class Clip;
class TextField;
}

namespace quarrow::inline domain {
class BaseItemInfo;
}

namespace quarrow::inline features {

/// Shows one found treasure large, over a dark backdrop.
class ClassicTreasureGalleryMessageBox final : public ClassicEmptyMessageBox {
public:
    ClassicTreasureGalleryMessageBox(const Ref<BaseItemInfo>& itemInfo, std::string mapName, std::string stepName);

    bool isFlatPanel() const override { return false; }
    void dispose() override;

private:
    void onOpaqueBgDisplayed() override;
    // The contents have faded before the backdrop goes, so nothing is left to wait for.
    void onOpaqueBgHidden() override { onOutroComplete(); }
    void onHiding() override;

    Ref<TextField> addText(const Clip& symbol, std::string_view field, const std::string& text);
    void addPicture();
    void addDescription();

    Ref<BaseItemInfo> _itemInfo;
    std::string _mapName;
    std::string _stepName;
    /// All but the Back button.
    Ref<Sprite> _pieces = make<Sprite>();
    // Null until the backdrop is displayed.
    Ref<Sprite> _backButton;
};

}
