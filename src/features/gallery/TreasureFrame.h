#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline domain {
class BaseItemInfo;
}

namespace quarrow::inline features {

struct FoundTreasure {
    Ref<BaseItemInfo> item;
    /// The name of the step that gave it, and where that step lies.
    std::string treasureLabel;
    std::string stepLabel;
};

/// One place of the gallery, empty or with a treasure, whose picture and name lie on the screen's classic overlay.
class TreasureFrame : public Sprite {
public:
    /// A treasure without an item makes an empty frame.
    TreasureFrame(FoundTreasure treasure, const Ref<Sprite>& overlay)
        : _treasure(std::move(treasure)), _overlay(overlay) {}

    void setPin(const Ref<DisplayObject>& pin);
    /// Brings in the classic pieces where the frame now stands, and fades everything in.
    void attach(double seconds, double delay = 0);
    void unattach();
    void fadeOut(double seconds);

private:
    void construct() override;
    void buildClassicPieces();
    Children fadingPieces();
    void openViewer();

    FoundTreasure _treasure;
    Weak<Sprite> _overlay;
    Ref<DisplayObject> _pin;
    /// Holds the picture and the name.
    Ref<Sprite> _classicPieces = make<Sprite>();
};

}
