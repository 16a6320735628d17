#pragma once

#include "platform/render/Effect.h"
#include "platform/render/Painter.h"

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
/// only when the recording differs; so nothing that changes has to report it.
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

    void record(const Layer& layer, const View& view);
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
};

}
