#pragma once

#include "domain/gamedata/BoGrid.h"
#include "features/phone/SmartBoard.h"
#include "features/phone/SmartHeartAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace quarrow::inline features {

/// The grid block of the phone's grid screen: a framed background, the board with its clue separators, and the
/// health heart at its top left. It also shows a booster's instruction and makes the board's snapshot.
class SmartGridView final : public Sprite {
public:
    static constexpr double BG_ALPHA = 0.8;
    static constexpr Rgb BG_COLOR = 0xC5DAE4;

    SmartGridView(const Ref<DataSession>& session, const Ref<Sprite>& classicContainer)
        : currentSession(session), _classicContainer(classicContainer) {}

    const Ref<SmartBoard>& board() const { return _board; }
    /// Empty on grids whose mistakes cost nothing.
    const Ref<SmartHeartAnimator>& heartAnimator() const { return _heart; }
    const Ref<Sprite>& gridBg() const { return _gridBg; }
    Point gamePosDiff() const { return _gamePosDiff; }

    /// A picture of the board at most 400 pixels on its longer side.
    Ref<Image> createGridSnaphot();
    /// Puts a board of the solution without clues in the place of the board, whose cells take no more input.
    void showSolution();
    void setBoosterSelectorText(const std::string& text);
    void unsetBoosterSelectorText();

    Ref<DataSession> currentSession;

private:
    void construct() override;
    void buildBackground();
    void placeBoard();
    void sizeBackground();
    void addClueLines();
    int gridId() const { return currentSession->boGrid() ? currentSession->boGrid()->id() : 0; }

    Weak<Sprite> _classicContainer;
    Ref<Sprite> _gridBg = make<Sprite>();
    /// Top left, top, top right, left, right, bottom left, bottom, bottom right.
    std::array<Ref<Image>, 8> _frame;
    Ref<Quad> _centre;
    Ref<SmartBoard> _board;
    Ref<SmartHeartAnimator> _heart;
    Point _gamePosDiff;
    Ref<DisplayObject> _selectorText;
    Ref<Quad> _selectorBand;
};

}
