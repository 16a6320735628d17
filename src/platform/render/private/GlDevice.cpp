/*
 * Turns draw lists into pictures: each surface a list names first gets a texture, then the batches
 * are drawn one by one through the pipeline. A surface's texture comes from its pixels or from a
 * recipe, and a recipe holds a draw list with surfaces of its own, so this work is recursive. It
 * loads other quads and aims at other textures, which is why it has to be finished before a list
 * is loaded and its target aimed at. Between frames the device keeps a backdrop of the lowest
 * quads, from which a frame with few changes can start.
 */
#include "platform/render/private/GlDevice.h"

#include "platform/render/private/GlEffects.h"

#include <GLES3/gl32.h>
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace quarrow::inline platform {
namespace {

/// How far around a changed part its backdrop reaches, so that what moves a little stays on it.
constexpr int BACKDROP_MARGIN = 16;

// Looks at the alpha byte that ends each pixel and stops at the first that is not 0xFF. A picture
// without pixels counts as opaque.
bool isOpaque(const Pixels& pixels) {
    for (std::size_t alpha = Pixels::BYTES_PER_PIXEL - 1; alpha < pixels.rgba.size();
         alpha += Pixels::BYTES_PER_PIXEL) {
        if (pixels.rgba[alpha] != 0xFF) {
            return false;
        }
    }
    return true;
}

/// Whether any of the quads can land inside the area; a batch that cannot would cost a call for nothing.
bool reachesArea(std::span<const QuadVertices> quads, const PixelRect& area) {
    // Compares bounding boxes, so a slanted quad may pass although it misses the area; that costs
    // a call and draws nothing. Edges that only touch do not count: a quad ending at x = 10 does
    // not reach an area whose left is 10.
    return std::ranges::any_of(quads, [&](const QuadVertices& quad) {
        const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&Vertex::x));
        const auto [top, bottom] = std::ranges::minmax(quad | std::views::transform(&Vertex::y));
        return right > float(area.left) && left < float(area.right) && bottom > float(area.top) &&
               top < float(area.bottom);
    });
}

const char* driverText(GLenum which) {
    // The result is null when the call fails, and a null string must not reach the formatting.
    const GLubyte* text = glGetString(which);
    return text ? reinterpret_cast<const char*>(text) : "unknown";
}

}

void GlDevice::drawFrame(const DrawList& list, const PixelRect& frame, const Damage& changed,
                         std::size_t unchangedQuads, FrameTarget target) {
    _pipeline.resume();
    _pipeline.deleteDroppedTextures();
    realiseAll(list);
    // The texture is made even when the window is the target, because readFrame takes the frame's
    // size from it. Its content starts undefined, so after a change of size `changed` has to cover
    // the whole frame.
    if (_frame.width() != frame.width() || _frame.height() != frame.height()) {
        _frame = _pipeline.createTexture(frame.width(), frame.height());
        _backdrop = {};
    }
    _pipeline.load(list.quads());
    // This may aim at the backdrop's texture, so the frame's own target is aimed at only
    // afterwards.
    const std::size_t below = keepBackdrop(list, frame, changed, unchangedQuads);
    if (target == FrameTarget::Window) {
        _pipeline.aimAtWindow(frame);
    } else {
        _pipeline.aimAt(_frame, frame);
    }
    for (const PixelRect& part : changed.rectangles()) {
        // Drawing batches leaves the clip of the last one behind, so each part sets its own before
        // it is filled.
        _pipeline.clip(part);
        if (below > 0) {
            _pipeline.copyFrom(_backdrop.texture, part);
        } else {
            _pipeline.clear(1);
        }
        drawLoadedBatches(list, part, below);
    }
    glFlush();
}

std::size_t GlDevice::keepBackdrop(const DrawList& list, const PixelRect& frame, const Damage& changed,
                                   std::size_t unchangedQuads) {
    // A frame that begins as the one before begins, and changes only inside the parts of the backdrop, is drawn on it.
    const auto within = [&](const PixelRect& part) {
        // A single kept part has to hold the changed part: one that straddles two of them is
        // refused, even if together they cover it.
        return std::ranges::any_of(_backdrop.parts,
                                   [&](const PixelRect& kept) { return kept.intersection(part) == part; });
    };
    // On a backdrop of 40 quads, a frame with 45 unchanged can still be drawn, from quad 40 up.
    // With 30 unchanged it cannot, since quads 30 to 39 may differ.
    const bool holds = _backdrop.quads > 0 && unchangedQuads >= _backdrop.quads;
    if (holds && std::ranges::all_of(changed.rectangles(), within)) {
        _unchangedBefore = unchangedQuads;
        return _backdrop.quads;
    }
    // Otherwise it is drawn anew only when the same quads stayed unchanged twice in a row, as under a pulse.
    const bool pays = unchangedQuads > 0 && unchangedQuads == _unchangedBefore && !changed.isWhole();
    _unchangedBefore = unchangedQuads;
    // Emptied before the returns and allocations below, so that an outdated backdrop is never
    // drawn on. If 40 quads stay unchanged in two frames running, the second draws the backdrop
    // and the third can start from it.
    _backdrop.quads = 0;
    if (!pays) {
        return 0;
    }
    if (_backdrop.texture.width() != frame.width() || _backdrop.texture.height() != frame.height()) {
        _backdrop.texture = _pipeline.createTexture(frame.width(), frame.height());
    }
    _pipeline.aimAt(_backdrop.texture, frame);
    _backdrop.parts.clear();
    for (const PixelRect& part : changed.rectangles()) {
        // Grown parts may overlap. Each is cleared and drawn in full, so the shared pixels come
        // out the same.
        const PixelRect around = part.grown(BACKDROP_MARGIN, BACKDROP_MARGIN).intersection(frame);
        _pipeline.clip(around);
        _pipeline.clear(1);
        drawLoadedBatches(list, around, 0, unchangedQuads);
        _backdrop.parts.push_back(around);
    }
    _backdrop.quads = unchangedQuads;
    return unchangedQuads;
}

Pixels GlDevice::readFrame(FrameTarget target) {
    if (!_frame) {
        return {};
    }
    const PixelRect frame{0, 0, _frame.width(), _frame.height()};
    return target == FrameTarget::Window ? _pipeline.readWindow(frame) : _pipeline.read(_frame);
}

Surface::SharedPixels GlDevice::readBack(Surface& surface) {
    _pipeline.resume();
    _pipeline.deleteDroppedTextures();
    realise(surface);
    // Pixels in memory are preferred, since reading a texture makes the program wait for the
    // drawing to finish.
    if (auto kept = surface.load()) {
        return kept;
    }
    return std::make_shared<const Pixels>(surface._texture ? _pipeline.read(surface._texture)
                                                           : Pixels::blank(surface.width(), surface.height()));
}

bool GlDevice::isLost() const {
    return _pipeline.contextLost() || glGetError() == GL_CONTEXT_LOST;
}

std::string GlDevice::driverInfo() const {
    return fmt::format("{} ({})", driverText(GL_VERSION), driverText(GL_RENDERER));
}

// The texture is set only once the recipe has been followed to its end, so a recipe that led back
// to its own surface would recurse without end.
void GlDevice::realise(Surface& surface) {
    if (surface._texture) {
        return;
    }
    Surface::SharedPixels pixels = surface.load();
    if (pixels) {
        surface._texture = _pipeline.createTexture(pixels->width, pixels->height, pixels->rgba.data());
    } else if (const Recipe* recipe = surface.recipe()) {
        surface._texture = follow(*recipe);
        if (recipe->keepsPixels) {
            surface._source = pixels = std::make_shared<const Pixels>(_pipeline.read(surface._texture));
        }
    }
    // A recipe that does not keep its pixels leaves nothing to examine, so its surface counts as
    // see-through and is blended.
    surface._opaque = pixels && isOpaque(*pixels);
    surface._ink = pixels && !surface._opaque ? InkMap::of(*pixels) : nullptr;
    if (surface._recovery == Recovery::ByOwner) {
        surface._source = std::monostate{};
    }
}

void GlDevice::realiseAll(const DrawList& list) {
    for (const Batch& batch : list.batches()) {
        if (batch.state.surface) {
            realise(*batch.state.surface);
        }
    }
}

GlTexture GlDevice::follow(const Recipe& recipe) {
    // The mask comes first, so that the content is drawn and cut in the same pass.
    if (recipe.mask) {
        realise(*recipe.mask);
    }
    ++_statistics.layersDrawn;
    _statistics.layerPixelsDrawn += recipe.area.area();
    GlTexture picture = drawApart(recipe.content, recipe.area);
    if (recipe.mask) {
        // The picture is still aimed at here, so the mask multiplies what was just drawn. The last
        // batch may have left a narrower clip, hence the whole area again.
        _pipeline.clip(recipe.area);
        _pipeline.use(Shader::Textured);
        _pipeline.bind(recipe.mask->_texture, Smoothing::None);
        _pipeline.blend(Blending::KeepCovered);
        _pipeline.cover();
    }
    // Effects run in their order, each on the result of the one before.
    for (const Effect& effect : recipe.effects) {
        picture = applyEffect(_pipeline, picture, effect);
    }
    return picture;
}

GlTexture GlDevice::drawApart(const DrawList& list, const PixelRect& area) {
    realiseAll(list);
    GlTexture target = _pipeline.createTexture(area.width(), area.height());
    _pipeline.aimAt(target, area);
    _pipeline.clear(0);
    drawBatches(list, area);
    return target;
}

void GlDevice::drawBatches(const DrawList& list, const PixelRect& area) {
    _pipeline.load(list.quads());
    drawLoadedBatches(list, area);
}

void GlDevice::drawLoadedBatches(const DrawList& list, const PixelRect& area, std::size_t first, std::size_t end) {
    for (const Batch& batch : list.batches()) {
        // A batch of quads 10 to 19 with `first` at 15 draws only 15 to 19.
        const std::size_t from = std::max(batch.firstQuad, first);
        const std::size_t to = std::min(batch.firstQuad + batch.quadCount, end);
        if (from >= to) {
            continue;
        }
        const BatchState& state = batch.state;
        const bool isMissing = state.surface && !state.surface->_texture;
        const bool reaches = reachesArea(list.quads().subspan(from, to - from), area);
        // An empty clip leaves the former scissor in place, so the batch must then be skipped
        // rather than drawn.
        if (!isMissing && reaches && _pipeline.clip(state.clip ? state.clip->intersection(area) : area)) {
            prepare(batch);
            _pipeline.draw(from, to - from);
        }
    }
}

void GlDevice::prepare(const Batch& batch) {
    const BatchState& state = batch.state;
    // The shader comes first, because the colour matrix goes to the uniforms of the program in
    // use.
    _pipeline.use(!state.surface ? Shader::Solid : state.colorTransform ? Shader::Recolor : Shader::Textured);
    if (state.surface) {
        _pipeline.bind(state.surface->_texture, state.smoothing);
    }
    if (state.colorTransform) {
        _pipeline.setColorMatrix(ColorMatrix::of(*state.colorTransform));
    }

    // Blending is much of the cost of a software renderer, and backgrounds do not need it.
    const bool hidesAll = batch.solid && !state.colorTransform && (!state.surface || state.surface->_opaque);
    // Adding is tested first, as even an opaque picture that adds must keep what lies beneath it.
    _pipeline.blend(state.additive ? Blending::Add : hidesAll ? Blending::Replace : Blending::Over);
}

}
