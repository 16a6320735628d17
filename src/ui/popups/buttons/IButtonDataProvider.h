#pragma once

#include "platform/text/TextField.h"

#include <optional>

namespace quarrow::inline ui {

/// A strip that stretches in its middle.
struct ThreeSlices {
    Ref<DisplayObject> left;
    Ref<DisplayObject> mid;
    Ref<DisplayObject> right;
};

/// The parts of one look of one button. They are new objects, and belong to the frame that is built from them.
struct ButtonFrameRecord {
    Ref<TextField> label;
    ThreeSlices slices;
};

/// Supplies the looks of popup buttons. A colour type without a skin gives no record.
class IButtonDataProvider {
public:
    virtual ~IButtonDataProvider() = default;

    /// The background of a tab's page; may be empty.
    virtual Ref<DisplayObject> createCFSTabBg() = 0;
    virtual Ref<Sprite> createCloseButton() = 0;
    virtual std::optional<ButtonFrameRecord> typeToUpFrame(int type) = 0;
    virtual std::optional<ButtonFrameRecord> typeToOverFrame(int type) = 0;
    virtual std::optional<ButtonFrameRecord> typeToDownFrame(int type) = 0;
};

}
