#pragma once

#include "ui/popups/ClassicTamselMessageBox.h"

namespace quarrow::inline ui {

struct ButtonParams {
    std::string_view size = Mb::S_MEDIUM;
    int type = Mb::T_ORANGE;
    bool gift = false;
    Mb::AutoAdjust autoSize = Mb::A_BG_AND_TEXT;
};

/// The popup that most others are made from: the formatter's title, picture and description above a row of buttons.
/// docs/popups.md shows how to derive one.
class ClassicInfoMessageBox : public ClassicTamselMessageBox {
public:
    explicit ClassicInfoMessageBox(const Ref<BaseContentFormater>& formater = nullptr,
                                   bool descWidthIsLowestWidth = false)
        : ClassicTamselMessageBox(formater, descWidthIsLowestWidth) {}

    /// Asks for a button, at any time before the buttons are built. An empty caption makes none, and without a
    /// callback it hides the popup. Without parameters it has those of the button before it. The popup keeps the
    /// callback's owner alive.
    void addButton(std::string caption, const Callback<>& callback = {},
                   std::optional<ButtonParams> params = std::nullopt);

    void dispose() override;

    /// The description is wrapped at this share of the picture's width.
    double descriptionToPictureRatio = 0.9;

protected:
    void construct() override;
    void onBuildMb() override;

    // The steps of the build, in their order.

    virtual void onPreBuildMb() {}
    /// The title, picture and description are in `_topToBottomElements`.
    virtual void onPreBuildButtons() {}
    virtual Ref<Sprite> instanciateButton(const std::string& caption, const ButtonParams& params, int index);
    virtual void onPostBuildButtons() {}
    /// The buttons group has joined the elements, if it holds anything.
    virtual void onTopToBottomElementsComplete() {}

    Ref<Sprite> createMbContainer() override;
    std::string_view SkinClass() const override { return "TfFrameSkin"; }

    /// Read from the formatter at construction, and shown at the build.
    std::string _titleStr;
    std::string _descStr;

private:
    struct ButtonRequest {
        std::string caption;
        Callback<> callback;
        ButtonParams params;
    };

    void buildTexts();
    void buildButtons();
    void attachDecorators();

    std::vector<ButtonRequest> _buttonRequests;
};

}
