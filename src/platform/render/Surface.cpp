/*
 * Gives pictures one interface whether they start as pixels, a loader or a drawing recipe.
 * Construction enters a surface in the ledger's byte total and live set, and destruction takes it
 * out again. Pixels come from the source where it can supply them, and otherwise are read back
 * through the renderer.
 */
#include "platform/render/Surface.h"

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

// Takes the maximum, not the sum, over the batches; batches without a surface count for nothing,
// so an empty list gives 0.
int backlogOf(const DrawList& list) {
    int longest = 0;
    for (const Batch& batch : list.batches()) {
        if (batch.state.surface) {
            longest = std::max(longest, batch.state.surface->backlog());
        }
    }
    return longest;
}

}

SurfaceLedger& SurfaceLedger::instance() {
    return Runtime::get<SurfaceLedger>();
}

std::vector<SurfaceAllocation> SurfaceLedger::allocations() const {
    std::vector<SurfaceAllocation> all;
    for (const Surface* surface : *live) {
        all.push_back(surface->allocation());
    }
    // The live set is ordered by address, so sorting by the ascending ids restores the order of
    // creation.
    std::ranges::sort(all, {}, &SurfaceAllocation::id);
    return all;
}

Surface::Surface(int width, int height, Source source, Recovery recovery)
    : _id(++SurfaceLedger::instance().lastId),
      _width(width),
      _height(height),
      _source(std::move(source)),
      _recovery(recovery),
      _ledgerBytes(SurfaceLedger::instance().bytes),
      _ledgerLive(SurfaceLedger::instance().live) {
    *_ledgerBytes += byteCount();
    _ledgerLive->insert(this);
    if (const Recipe* steps = recipe()) {
        // Only a recipe that keeps its pixels adds a link: over content with backlogs 2 and 0 it
        // gets 3, while a plain recipe passes on 2. The mask is not counted.
        _backlog = backlogOf(steps->content) + (steps->keepsPixels ? 1 : 0);
    }
}

// Works through the surface's own shared pointers to the total and the set, since the ledger may
// already be gone.
Surface::~Surface() {
    *_ledgerBytes -= byteCount();
    _ledgerLive->erase(this);
}

SurfaceAllocation Surface::allocation() const {
    using Kind = SurfaceAllocation::Kind;
    const Kind kind = std::holds_alternative<SharedPixels>(_source) ? Kind::Pixels
                      : std::holds_alternative<Loader>(_source)     ? Kind::File
                      : std::holds_alternative<Recipe>(_source)     ? Kind::Drawing
                                                                    : Kind::Uploaded;
    return {.id = _id, .width = _width, .height = _height, .bytes = byteCount(), .kind = kind, .onGpu = bool(_texture)};
}

std::shared_ptr<Surface> Surface::of(SharedPixels pixels, Recovery recovery) {
    return std::make_shared<Surface>(pixels->width, pixels->height, pixels, recovery);
}

std::shared_ptr<Surface> Surface::of(Recipe recipe) {
    const PixelRect area = recipe.area;
    return std::make_shared<Surface>(area.width(), area.height(), std::move(recipe));
}

Surface::SharedPixels Surface::pixels() {
    SharedPixels loaded = load();
    return loaded ? loaded : Renderer::instance().readBack(*this);
}

Surface::SharedPixels Surface::load() const {
    if (const auto* loader = std::get_if<Loader>(&_source)) {
        // The loader runs anew on each call, as its result is not stored here.
        auto loaded = std::make_shared<const Pixels>((*loader)());
        if (loaded->width != _width || loaded->height != _height) {
            throw std::runtime_error("A picture does not have the size that was announced for it");
        }
        return loaded;
    }
    const auto* held = std::get_if<SharedPixels>(&_source);
    // Null for a recipe or an emptied source, which sends pixels() to the renderer.
    return held ? *held : nullptr;
}

}
