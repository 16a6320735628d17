#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/ConfirmContentFormater.h"

namespace quarrow::inline ui {

/// Asks a question with a red Yes and a green No. Either button runs its callback and then hides the popup.
class ClassicConfirmMessageBox : public ClassicInfoMessageBox {
public:
    explicit ClassicConfirmMessageBox(const Callback<>& onConfirmed, const Callback<>& onCancel = {},
                                      const Ref<ConfirmContentFormater>& formater = nullptr);

    /// Always asks for the confirmation queue.
    bool display(int queueId = 0) override;
    /// The back key must not bypass a cancel that does something.
    bool closable() const override { return !_cancelActs; }

protected:
    Ref<Sprite> instanciateButton(const std::string& caption, const ButtonParams& params, int index) override;

private:
    bool _cancelActs;
};

}
