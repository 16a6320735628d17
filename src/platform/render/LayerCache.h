#pragma once

#include "platform/render/Effect.h"
#include "platform/render/Painter.h"

#include <deque>
#include <functional>

namespace quarrow::inline platform {

/// A subtree that has to be put together apart from its surroundings before it joins them.
struct Layer {
    using Drawing = std::function<void(const Painter&)>;

    Drawing content;
    Drawing mask = nullptr;
    std::vector<Effect> effects = {};
    /// Placed on whole pixels, so that moving it never makes it be drawn again.
    bool snapped = false;
    /// Its content is not even looked at for as long as it stays where it is.
    bool frozen = false;
};

/// Keeps the picture of a layer from frame to frame. The layer is recorded each time, which is cheap, and drawn again
/// only when the recording differs; so nothing that changes has to report it. A layer that comes back to its looks, as
/// one that loops an animation does, keeps the pictures of the loop and draws none of them again.
class LayerCache {
public:
    void paint(const Painter& painter, const Layer& layer);

private:
    /// How a layer is seen, in pixels counted from the one that holds its origin.
    struct View {
        Matrix matrix;
        PixelRect visible;
        std::vector<Effect> effects;
        std::uint64_t uploads = 0;
        bool masking = false;

        bool operator==(const View&) const = default;
    };

    /// A picture drawn before, with what it was drawn from.
    struct Kept {
        std::uint64_t fingerprint = 0;
        PixelRect area;
        std::vector<Effect> effects;
        std::shared_ptr<Surface> surface;
        /// The change of looks at which it was last shown.
        std::uint64_t lastShown = 0;
    };

    void record(const Layer& layer, const View& view);
    /// Shows a picture kept, if one was drawn from these.
    bool showKept(std::uint64_t fingerprint, const PixelRect& area, const std::vector<Effect>& effects);
    void keep(std::uint64_t fingerprint, const std::vector<Effect>& effects);
    /// The picture of the mask over the layer's area, the one before while the mask stays as it was there.
    std::shared_ptr<Surface> maskPicture(DrawList mask, const PixelRect& area);

    std::shared_ptr<Surface> _surface;
    PixelRect _area;
    std::uint64_t _fingerprint = 0;
    std::shared_ptr<Surface> _mask;
    PixelRect _maskArea;
    std::uint64_t _maskFingerprint = 0;
    View _view;
    bool _frozen = false;
    /// Counts the changes of looks.
    std::uint64_t _changes = 0;
    /// The fingerprints of the last pictures drawn, from which the layer is seen to come back to its looks.
    std::deque<std::uint64_t> _drawn;
    std::vector<Kept> _kept;
};

}
