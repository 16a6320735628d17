#pragma once

#include "ui/popups/ClassicBaseTamselMessageBox.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TitleGroup.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/popups/formaters/BaseContentFormater.h"
#include "ui/popups/formaters/PopupText.h"

namespace quarrow::inline ui {

/// A popup that stacks its elements from top to bottom, fits a frame around them and centres itself. In the mobile
/// edition the frame is not shown, the elements are spread out, and the close button is in the screen's corner.
class ClassicTamselMessageBox : public ClassicBaseTamselMessageBox, public Skinnable {
public:
    bool hasCloseButton() const override;
    /// For when an element has changed its size.
    virtual void resizeFrameToContent();

    void declareSkinFields(SkinFields& fields) override;

protected:
    static constexpr double MIN_WIDTH = 332;
    static constexpr double MIN_HEIGHT = 126;
    static constexpr double C_INNER_MARGIN = 35;
    static constexpr double C_BTN_V_SPACING = 15;
    static constexpr double C_BTN_V_MARGIN = 15;
    static constexpr double C_TEXTFIELD_V_MARGIN = 20;
    static constexpr double C_TEXTFIELD_H_MARGIN = 26;

    /// A subclass may leave the formatter out, and set `_formater` before it calls construct().
    explicit ClassicTamselMessageBox(const Ref<BaseContentFormater>& formater = nullptr,
                                     bool formatTfFromSmallestToHighestPossibleWidth = true)
        : _formater(formater), _narrowestWrap(formatTfFromSmallestToHighestPossibleWidth) {}

    void construct() override;
    /// Lays out `_topToBottomElements` and `_buttonsGroup`, which a subclass has filled.
    void onBuildMb() override;
    /// Lays the same elements out again, as they stand on a stage of the new height.
    void fitStage() override;

    /// The symbol with the frame's parts and the text fields.
    virtual std::string_view SkinClass() const { return "FullFrameSkin"; }
    std::string_view closeSoundClass() const override { return "ButtonPressed"; }
    void addCloseButton() override;
    Ref<Sprite> defaultMBContainer() const override;

    /// A coloured popup button also hides the popup, if the formatter says so. Those that are registered with
    /// `_buttonsHelper` directly never do.
    void registerButton(const Ref<Sprite>& button, const Callback<>& callback = {}) override;

    // The mobile edition has neither button: there these four are empty.
    static std::string okButtonLabel();
    static std::string continueButtonLabel();
    static Ref<ClassicMbButton> createOkButton();
    static Ref<ClassicMbButton> createContinueButton();

    // Elements

    /// Beside the title.
    virtual Ref<DisplayObject> createIcon() { return nullptr; }
    virtual double iconOffset() const { return 10; }
    void attachPictureToFixedSizeContainer(const Ref<DisplayObject>& object);
    Ref<FixedSizeContainer> pictureAsFixedSizeContainer() const { return _picture.as<FixedSizeContainer>(); }
    /// Wraps the text to the reference width or, with 0, by its length. The field is by default the description.
    virtual void formatDescription(const std::string& text, const Ref<TextField>& field = nullptr,
                                   double referenceWidth = 0);
    virtual void updateDescription(const Ref<TextField>& field, const std::string& text);

    // Measures

    virtual double cInnerMargin() const { return C_INNER_MARGIN; }
    virtual double cTextFieldVMargin() const { return C_TEXTFIELD_V_MARGIN; }
    virtual double cTextFieldHMargin() const { return C_TEXTFIELD_H_MARGIN; }
    virtual double cBtnHMargin() const { return Mb::BUTTON_H_SPACING; }
    virtual int cTfWMax() const { return PopupText::C_TF_W_MAX; }
    /// The gap above an element, and the height with which it is stacked.
    virtual double cTextFieldVMarginCheck(const Ref<DisplayObject>& /*element*/) const { return cTextFieldVMargin(); }
    virtual double getDisplayObjectHeight(const Ref<DisplayObject>& element) const { return element->height(); }
    virtual double topMargin() const { return _frameContainer->topLeft()->height() - cInnerMargin(); }
    virtual double leftMargin() const { return _frameContainer->topLeft()->width() - cInnerMargin(); }
    virtual double bottomMargin() const;
    virtual double rightMargin() const;
    /// Within the smallest and the largest frame. Also places the close button.
    virtual void resizeFrameTo(double width = 0, double height = 0);
    /// Centres again one element whose width has changed since the layout, as the layout would centre it.
    void recenterElement(const Ref<DisplayObject>& element);

    Ref<BaseContentFormater> _formater;
    Ref<PopupFrame> _frameContainer;
    Ref<TitleGroup> _titleGroup;
    std::vector<Ref<DisplayObject>> _topToBottomElements;
    /// No gap above the buttons, whose promotion banner fills it.
    bool _buttonOffsetOverride = false;
    bool _mbBuildComplete = false;
    bool _widerThanFrame = false;

private:
    void onCloseButton();
    bool endsWithButtons() const;
    void applyLayout();
    /// The layout, the frame around it, and the popup's place in the middle of the stage.
    void layOut();
    void layOutButtons();
    void stackElements();
    void centerElements();
    /// The width that the elements are centred in.
    double contentWidth() const;
    /// Centres an element in the frame by what it draws, for content wider than the widest frame.
    void centerInFrame(const Ref<DisplayObject>& element);
    void spreadElements();
    void outlineTextFields();

    bool _narrowestWrap;
    /// Without the hit zone that it gets later.
    Size _closeButtonSize;
};

}
