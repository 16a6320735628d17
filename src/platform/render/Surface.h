#pragma once

#include "platform/core/Pixels.h"
#include "platform/render/DrawList.h"
#include "platform/render/Effect.h"
#include "platform/render/GlTexture.h"

#include <functional>
#include <set>

namespace quarrow::inline platform {

class Surface;

/// How a picture is made from others: `content` is drawn, cut to the pixels of `mask`, and run through `effects`.
struct Recipe {
    /// The part of the drawings that the picture shows.
    PixelRect area;
    DrawList content;
    /// A picture of the same area, kept apart so that a content that changes under a mask that does not is drawn and
    /// cut in one pass.
    std::shared_ptr<Surface> mask;
    std::vector<Effect> effects;
    /// Once drawn, the picture is read back and the recipe dropped, so that it stops holding its ingredients.
    bool keepsPixels = false;
};

/// What a live surface holds, for diagnostics.
struct SurfaceAllocation {
    enum class Kind { Pixels, File, Drawing, Uploaded };

    std::uint64_t id;
    int width;
    int height;
    std::size_t bytes;
    Kind kind;
    /// It has a texture in the current graphics context.
    bool onGpu;
};

/// Numbers the surfaces of a Runtime, adds up their sizes and knows which are alive. Surfaces may outlive it.
struct SurfaceLedger {
    std::uint64_t lastId = 0;
    /// Counts the uploads in place, after which frozen drawings are out of date.
    std::uint64_t uploads = 0;
    std::shared_ptr<std::size_t> bytes = std::make_shared<std::size_t>(0);
    std::shared_ptr<std::set<const Surface*>> live = std::make_shared<std::set<const Surface*>>();

    static SurfaceLedger& instance();
    /// In the order they were made.
    std::vector<SurfaceAllocation> allocations() const;
};

/// A picture that never changes, in whatever form it happens to have. It reaches the GPU only when it is drawn, and
/// again after a lost context.
class Surface {
public:
    using SharedPixels = std::shared_ptr<const Pixels>;
    using Loader = std::function<Pixels()>;
    /// Empty once a surface that its owner recovers has been uploaded.
    using Source = std::variant<std::monostate, SharedPixels, Loader, Recipe>;

    Surface(int width, int height, Source source, Recovery recovery = Recovery::Automatic);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    static std::shared_ptr<Surface> of(SharedPixels pixels, Recovery recovery = Recovery::Automatic);
    static std::shared_ptr<Surface> of(Recipe recipe);

    std::uint64_t id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// None when the picture is not, or no longer, a recipe.
    const Recipe* recipe() const { return std::get_if<Recipe>(&_source); }
    /// The length of the longest chain of undrawn bitmaps behind this picture.
    int backlog() const { return recipe() ? _backlog : 0; }

    /// Loads or draws the picture if it has to.
    SharedPixels pixels();
    /// Where it shows anything, once it has reached the GPU from pixels; none while that is not known, or where it
    /// shows something in every cell.
    const std::shared_ptr<const InkMap>& ink() const { return _ink; }

    SurfaceAllocation allocation() const;

private:
    friend class GlDevice;

    std::size_t byteCount() const { return Pixels::BYTES_PER_PIXEL * _width * _height; }
    /// The pixels, if they can be had without the GPU.
    SharedPixels load() const;

    std::uint64_t _id;
    int _width;
    int _height;
    int _backlog = 0;
    Source _source;
    Recovery _recovery;
    std::shared_ptr<std::size_t> _ledgerBytes;
    std::shared_ptr<std::set<const Surface*>> _ledgerLive;
    GlTexture _texture;
    bool _opaque = false;
    std::shared_ptr<const InkMap> _ink;
};

}
