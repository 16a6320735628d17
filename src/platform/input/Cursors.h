#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Pixels.h"
#include "platform/core/Signal.h"

#include <map>
#include <string>

namespace quarrow::inline platform {

/// The look of the mouse pointer: pictures registered by name, and the one that is chosen.
class Cursors {
public:
    /// The system's arrow, or its hand over a button.
    static constexpr std::string_view AUTO = "auto";

    struct Picture {
        Pixels pixels;
        /// The pixel that points.
        Point hotSpot;
    };

    static Cursors& instance();

    /// Replaces any picture of that name.
    void registerCursor(const std::string& name, Picture picture);

    const std::string& name() const { return _name; }
    /// A name without a picture shows as AUTO.
    void setName(std::string_view name);

    /// The picture to show; null for the system's pointer.
    const Picture* picture() const;

    bool overButton() const { return _overButton; }
    void setOverButton(bool overButton);

    /// Whenever the pointer should look different.
    Signal<> changed;

private:
    std::map<std::string, Picture, std::less<>> _pictures;
    std::string _name{AUTO};
    bool _overButton = false;
};

}
