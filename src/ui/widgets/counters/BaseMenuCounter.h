#pragma once

#include "lumo/utils/ElementTable.h"
#include "ui/widgets/SpritePictoButton.h"

namespace quarrow::inline ui {

/// A currency on the GPU scene: an icon with a number and a refill plus on it, and an info bar to its right. The
/// tutorial finds "tutoButton", "_icon", "_frameMid" and "_frameRight" on it.
class BaseMenuCounter : public Sprite, public ElementTable {
public:
    const Ref<SpritePictoButton>& tutoButton() const { return _icon; }

    /// A negative value shows no number.
    int value() const { return _value; }
    virtual void setValue(int value);
    int valueMax() const { return _valueMax; }
    void setValueMax(int valueMax) { _valueMax = valueMax; }
    virtual void setInfoText(std::string text);

    /// A compact counter has no plus to enable.
    bool refillButtonEnabled() const;
    void setRefillButtonEnabled(bool enabled);

protected:
    /// The reduced look is the grid's smaller one. A compact counter is the icon and its number alone.
    BaseMenuCounter(bool useReducedMode, bool useCompactMode, int valueMax);
    void construct() override;

    static Ref<SpritePictoButton> iconWithPlus(std::string id, Point plusPosition);

    virtual Ref<SpritePictoButton> barIcon() const = 0;
    virtual void triggerRefillMb() = 0;
    /// Whether a tap may open the refill.
    virtual bool checkDisplayCondition() const { return true; }

    virtual double frameMidW() const;
    virtual double frameMidY() const;
    virtual double barTextW() const;
    virtual double barTfOffset() const { return 0; }
    virtual double valueTfOffset() const { return 0; }

    /// An empty text stands for the value, and for the info text.
    void updateValueText(const std::string& text = {});
    void updateBarText(const std::string& text = {});
    std::string valueAsText() const { return _value < 0 ? "" : std::to_string(_value); }

    const bool _useReducedMode;
    const bool _useCompactMode;
    int _value = -1;
    int _valueMax;
    std::string _infoStr;

private:
    void init();
    void buildBar();
    void replaceText(Ref<Sprite>& slot, const std::string& text, int size, const Rect& box);
    void onIconTriggered();

    Ref<Image> _frameMid;
    Ref<Image> _frameRight;
    Ref<SpritePictoButton> _icon;
    Ref<Sprite> _iconTfSpr;
    Ref<Sprite> _barTfSpr;
    int _iconOffset = 0;
};

}
