#pragma once

#include "platform/text/TextField.h"

namespace quarrow::inline ui {

/// The mobile look of button labels and prices.
class MobileContentFormat : public Object {
public:
    virtual void formatButtonLabel(TextField& field);
    /// Gives the icon to show.
    virtual Ref<DisplayObject> formatButtonCurrency(TextField& /*field*/, const Ref<DisplayObject>& /*background*/,
                                                    const Ref<DisplayObject>& icon) {
        return icon;
    }
};

/// Restyles the texts of popups for the mobile edition. Elsewhere, and without a field, these do nothing.
namespace MobileContentFormater {

/// Set at start-up; until then buttons keep their designed look.
Ref<MobileContentFormat>& formatProvider();

void formatDescriptionColorOnly(const Ref<TextField>& field);
void formatDescription(const Ref<TextField>& field);
/// These two enlarge the font at every call.
void formatTitle(const Ref<TextField>& field);
void formatBigTitle(const Ref<TextField>& field);
void formatButtonLabel(const Ref<TextField>& field);
Ref<DisplayObject> formatButtonCurrency(const Ref<TextField>& field, const Ref<DisplayObject>& background = nullptr,
                                        const Ref<DisplayObject>& icon = nullptr);

}
}
