/*
 * Adapts a phone popup request to the tablet's popup class. ConfirmTexts passes the request's
 * texts and flags to the base formatter, the constructor adds the request's buttons in order, and
 * instanciateButton gives each its phone look by its index.
 */
#include "features/phone/popups/SmartConfirmMessageBox.h"

#include "features/phone/popups/SmartTamselMessageBoxContentFactory.h"

namespace quarrow::inline features {
namespace {

/// The tablet's popup reads the phone request through a formatter of its own.
class ConfirmTexts final : public BaseContentFormater {
public:
    // The texts and flags are read from the request once, when this is made; only the picture is
    // asked for later.
    explicit ConfirmTexts(const Ref<SmartTamselMessageBoxFormater>& request)
        : BaseContentFormater({.title = request->title(),
                               .description = request->description(),
                               .closeOnButtonTrigger = request->buttonAutoClose(),
                               .useCloseButton = request->useCloseButton(),
                               .isButtonsHAlign = false}),
          _request(request) {}

    Ref<DisplayObject> picture() override { return _request->picture(); }

private:
    Ref<SmartTamselMessageBoxFormater> _request;
};

}

SmartConfirmMessageBox::SmartConfirmMessageBox(const Ref<SmartTamselMessageBoxFormater>& request)
    : ClassicInfoMessageBox(make<ConfirmTexts>(request)), _request(request) {
    // The order counts: the button added first is the one meant to get index 0 and the big label.
    for (const SmartPopupContent::Button& button : request->buttons()) {
        addButton(button.label, button.callback);
    }
}

// The look depends on the index alone, and params are ignored: index 0 is big, while 1, 2 and
// later ones are small.
Ref<Sprite> SmartConfirmMessageBox::instanciateButton(const std::string& caption, const ButtonParams& /*params*/,
                                                      int index) {
    // The first button is the main one.
    return SmartTamselMessageBoxContentFactory::createButton(
               {.type = index == 0 ? SmartTamselMessageBoxContentFactory::BIG_CONFIRM
                                   : SmartTamselMessageBoxContentFactory::SMALL_CONFIRM,
                .label = caption})
        .as<Sprite>();
}

}
