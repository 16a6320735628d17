#pragma once

#include "features/social/ClassicPostItRow.h"

namespace quarrow::inline features {

/// A sticky note that holds up to three rows of the leaderboard.
class ClassicPostIt final : public Sprite, public Skinnable {
public:
    static constexpr std::size_t CAPACITY = 3;
    static constexpr double TOP_MARGIN = 59;
    static constexpr double ROW_OFFSET_X = -7.5;

    /// An empty title makes a note without one.
    explicit ClassicPostIt(std::string title = "") : _title(std::move(title)) {}

    void addRow(const Ref<ClassicPostItRow>& row, bool showBackground);
    void removeRows();
    void tintPaper(const ColorTransform& tint) { _postItBg->setColorTransform(tint); }

    void declareSkinFields(SkinFields& fields) override;

private:
    void construct() override;

    std::string _title;
    Ref<TextField> _tfTitle;
    Ref<DisplayObject> _mask;
    Ref<DisplayObject> _maskShadow;
    Ref<DisplayObject> _postItBg;
    Ref<Sprite> _content;
    std::vector<Ref<ClassicPostItRow>> _rows;
};

}
