#pragma once

#include "platform/library/Clip.h"
#include "platform/text/TextField.h"
#include "ui/widgets/dropdown/DropDownList.h"

namespace quarrow::inline ui {

/// The designed pieces of a drop-down.
struct DropDownSkins {
    /// The children of a symbol such as "DropDownWidgetWideSkin".
    static DropDownSkins of(const Clip& skin);

    Ref<DisplayObject> bg;
    /// For the default text, and for the chosen element.
    Ref<TextField> bgTf;
    Ref<TextField> bgActiveTf;
    Ref<DisplayObject> buttonOn;
    Ref<DisplayObject> buttonOff;
    /// May be empty.
    Ref<DisplayObject> buttonDis;
    Ref<DisplayObject> listBg;
    Ref<DisplayObject> listHl;
};

/// A drop-down selector of the classic layer. It sends CommonEvent::COMPLETE after each choice.
class DropDownWidget final : public Sprite {
public:
    DropDownWidget(DropDownSkins skins, std::string_view defaultText, int maxRows = -1,
                   std::string dropDownRowSkin = "DropDownRowSkin");

    /// Gives the number of elements.
    int addElement(std::string internalValue, std::string displayValue);
    int elementCount() const { return _list->elementCount(); }

    /// Does nothing for an index out of range.
    void setCurrentElement(int index);
    /// -1, and an empty text, while nothing is chosen.
    int currentSelectedIdx() const { return _currentSelectedIdx; }
    std::string selectedElement() const;

    void dispose() override;

private:
    struct Element {
        std::string internalValue;
        std::string displayValue;
    };

    void construct() override;
    void refresh();

    DropDownSkins _skins;
    Ref<DropDownButton> _button;
    Ref<DropDownList> _list;
    std::vector<Element> _elements;
    int _currentSelectedIdx = -1;
};

}
