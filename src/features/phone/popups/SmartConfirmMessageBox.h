#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"

namespace quarrow::inline features {

/// The phone's confirmation popup ("tconfirm"): the request's title, picture and text over a column of bare text
/// buttons, each running its callback.
class SmartConfirmMessageBox final : public ClassicInfoMessageBox {
public:
    explicit SmartConfirmMessageBox(const Ref<SmartTamselMessageBoxFormater>& request);

    const Ref<SmartTamselMessageBoxFormater>& request() const { return _request; }

protected:
    Ref<Sprite> instanciateButton(const std::string& caption, const ButtonParams& params, int index) override;

private:
    Ref<SmartTamselMessageBoxFormater> _request;
};

}
