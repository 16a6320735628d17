#pragma once

#include "ui/widgets/dropdown/DropDownButton.h"

namespace quarrow::inline ui {

/// One row of a drop-down list, made of the "_bg" and "_tf" of a skin.
class DropDownRow final : public Sprite {
public:
    DropDownRow(std::string label, std::string_view skinName);

    const std::string& label() const { return _label; }

private:
    std::string _label;
};

/// The rows of a drop-down, shown while its button is open, with a highlight that follows the pointer.
class DropDownList final : public Sprite {
public:
    static constexpr int MAX_ROWS = 9;
    /// The row at selectedIndex was clicked.
    static constexpr EventType<> EVENT_SELECT_ELEMENT{"evSelectElement"};

    /// The highlight's height is that of a row. More rows than `maxRows` get a scroll bar.
    DropDownList(const Ref<DisplayObject>& bg, const Ref<DisplayObject>& highlight, const Ref<DropDownButton>& button,
                 int maxRows, std::string rowSkin)
        : _maxRows(maxRows > 0 ? maxRows : MAX_ROWS),
          _bg(bg),
          _hl(highlight),
          _btn(button),
          _dropDownRowSkin(std::move(rowSkin)) {}

    /// Gives the number of rows. Add them all before the list first opens.
    int addElement(std::string displayText);
    int elementCount() const { return static_cast<int>(_rows.size()); }
    /// The highlighted row.
    int selectedIndex() const { return _selectedIndex; }

    void dispose() override;

private:
    void construct() override;
    void onButtonStateChanged();
    void highlight(int index);
    void refresh();
    Ref<Sprite> createSlider() const;

    int _maxRows;
    Ref<DisplayObject> _bg;
    Ref<DisplayObject> _hl;
    Ref<DropDownButton> _btn;
    std::string _dropDownRowSkin;
    Ref<Sprite> _rowsContainer = make<Sprite>();
    Ref<Sprite> _slider;
    std::vector<Ref<DropDownRow>> _rows;
    int _selectedIndex = 0;
};

}
