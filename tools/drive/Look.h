#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline drive {

/// On a stage, and there visible, opaque enough and touchable, with all that holds it.
bool isShown(const Ref<DisplayObject>& object);
/// From the coordinates of the stage that the object stands on to the reference frame.
Matrix toReference(DisplayObject& object);
/// The object's box in the reference frame.
Rect referenceBounds(DisplayObject& object);
/// The object drawn alone into that area of the reference frame, at one pixel a unit.
Ref<Bitmap> drawnAlone(DisplayObject& object, const Rect& area);

/// What a player sees at one moment.
struct Look {
    /// A text, or a button with the texts on it.
    struct Element {
        std::string name;
        std::string text;
        /// In the reference frame.
        Rect bounds;
        /// A text that does not fit its box, so that some of it is cut off or left out.
        bool cut = false;
        /// The share of its designed size at which a bitmap text is drawn, after it has shrunk to fit.
        double scale = 1;
        /// What else cuts or covers the text as it is drawn: "the screen's edge", "the mask of NAME", or "NAME
        /// "TEXT"" for a text of the same popup or screen drawn over it. Empty when nothing does.
        std::string clippedBy;
        /// Where its letters are drawn, in the reference frame.
        Rect ink;
        /// A lesson's dialog drawn over its letters, which belong to another screen, popup or dialog, while both are
        /// meant to be read: "the lesson "TEXT"". Empty when none is.
        std::string coveredBy;
        /// Under a popup or the settings panel, faded out, or darkened, if only in part, by a lesson's shade: not all
        /// of it is meant to be read at the moment.
        bool shaded = false;
        Weak<DisplayObject> object;
        /// The pictures drawn before it whose boxes hold the middle of its letters, the topmost first: the first that
        /// is opaque there is the panel that it is written on.
        std::vector<Weak<DisplayObject>> beneath;
    };

    /// Of the running game.
    static Look take();

    /// Class names, from the bottom up.
    std::vector<std::string> screens;
    std::vector<std::string> popups;
    /// In drawing order.
    std::vector<Element> texts;
    std::vector<Element> buttons;
    /// A tutorial hand that shows.
    struct Hand {
        /// Where it points, and its picture, in the reference frame.
        Point point;
        Rect box;
        Weak<DisplayObject> object;
    };
    std::vector<Hand> hands;
    /// None until the models exist.
    std::optional<int> lives;
    std::optional<int> gems;

    bool shows(std::string_view text) const;
    /// The topmost button with that name or text.
    std::optional<Element> button(std::string_view nameOrText) const;

    Json toJson() const;
};

}
