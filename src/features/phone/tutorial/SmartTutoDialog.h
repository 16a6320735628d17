#pragma once

#include "features/tutorial/overlay/DialogItem.h"

namespace quarrow::inline features {

class TutorialLayer;

/// The phone layout's dialog without Velanne: a message in a free band, above the grid when there is room for it.
class SmartEmptyDialog final : public DialogItem {
public:
    /// The band that the message takes, before its margins.
    static Rect bandFor(const TutorialLayer& layer);

protected:
    friend Maker;
    explicit SmartEmptyDialog(const TutorialLayer& layer);
};

/// The phone layout's dialog with Velanne standing (layout 12) or sitting (13 to 15) below the message. Where she would
/// stand over the board in play or its clues, she is drawn smaller below it, or left out when there is too little room
/// for her.
class SmartTutoDialog final : public FullTutoDialog {
public:
    /// The band that the message takes, before its margins.
    static Rect bandFor(const TutorialLayer& layer, int layout);

    Ref<DialogItem> attach(const Ref<Sprite>& cont, double px, double py, int delay = 0,
                           std::optional<std::string> txt = std::nullopt) override;

protected:
    friend Maker;
    SmartTutoDialog(const TutorialLayer& layer, int layout = -1);

private:
    void keepFigureOffTheBoard();

    /// The board with its clues in the GPU root, while a grid is in play.
    std::optional<Rect> _board;
};

/// Builds the dialog of a phone layout, 11 to 15, for the tutorial's overlay.
Ref<DialogItem> makeSmartDialog(const TutorialLayer& layer, int layoutId);

}
