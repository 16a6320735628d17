#pragma once

#include "features/gallery/GallerySlot.h"

#include <map>

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline ui {
class ClassicMbButton;
}

namespace quarrow::inline features {

/// The part of the gallery that changes with the selected slot.
class GalleryPage : public Sprite {
public:
    explicit GalleryPage(const Ref<Sprite>& overlay) : _overlay(overlay) {}

    Ref<ClassicMbButton> visitButtonMain;
    Ref<ClassicMbButton> visitButtonHard;
    Ref<ClassicMbButton> visitDisabledButton;

    /// Fades what is shown out and the slot in. A newer call replaces one that is still waiting.
    void show(GallerySlot slot, bool hard, int seasonId);
    void dispose() override;

private:
    void construct() override;
    void display();
    void display(const MapSlot& map);
    void display(const ComingSoonSlot&);
    void display(const NextSeasonSlot& next);

    void showTitle(const std::string& text, Rgb color = 0xFFFFFF);
    void showThumbnail(const std::string& path);
    Ref<TreasureFrame> frameFor(const FoundTreasure& treasure);
    void showIllustration(const std::string& name);
    std::string quest() const { return _hard ? "hard" : "main"; }

    Weak<Sprite> _overlay;
    GallerySlot _slot;
    bool _hard = false;
    int _seasonId = 0;
    Ref<OneShotTimer> _pendingDisplay;

    /// The next season's pieces on the classic layer.
    Ref<Sprite> _seasonPieces = make<Sprite>();
    Ref<DisplayObject> _thumbnail;
    std::vector<Ref<TreasureFrame>> _shownFrames;
    /// These two are kept, so that nothing is loaded twice.
    std::map<int, Ref<TreasureFrame>> _framesByItemId;
    std::map<std::string, Ref<DisplayObject>> _illustrations;
};

}
