#pragma once

#include "features/board/Board.h"

namespace quarrow::inline features {

/// The phone's board: a one-unit gap between all cells, a thin light frame, larger cells on narrow grids, and larger
/// clues.
class SmartBoard final : public Board {
public:
    static constexpr double BASE_CLUE_FACTOR = 0.36;
    static constexpr Rgb FRAME_COLOR = 0xB4D6E0;

    explicit SmartBoard(const Ref<DataSession>& session, Mode mode = MODE_GAME);

    int BORDER_1() const override { return 1; }
    int BORDER_2() const override { return 1; }
    Rect vClueRect(int column, int k = 0) const override;
    Rect hClueRect(int row, int k = 0) const override;

protected:
    double computeScale(int baseSize) const override;
    int clueSize() const override;
    int clueStep() const override;
    Ref<Sprite> hCluesToSprite(int row, const std::string& font) override;
    Ref<Sprite> vCluesToSprite(int column, const std::string& font) override;
    void drawMarge(int width, int height) override;

private:
    bool biggerHints() const;
    bool isSingleLine() const;
    /// The distance of clue slot k from the board.
    int slotDistance(int k) const;
};

}
