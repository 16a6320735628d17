/*
 * Gathers quads into batches of equal state and reduces each quad to a trace, so that two drawings
 * can be compared without being drawn. Batches hold ranges of one shared quad array, laid end to
 * end in drawing order. The traces, the covered area and the fingerprint of a region all come from
 * one walk over those ranges, and only the full list of traces also looks up ink.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Damage.h"
#include "platform/render/Fingerprint.h"
#include "platform/render/Surface.h"

namespace quarrow::inline platform {
namespace {

Fingerprint fingerprintOf(const BatchState& state) {
    Fingerprint print;
    print.add(state.surface ? state.surface->id() : 0).add(static_cast<int>(state.smoothing), int{state.additive});
    if (state.clip) {
        print.add(state.clip->left, state.clip->top).add(state.clip->right, state.clip->bottom);
    }
    if (state.colorTransform) {
        for (const double value : ColorMatrix::of(*state.colorTransform).values) {
            print.add(value);
        }
    }
    return print;
}

// Steps down by one when the converted value lies above the coordinate, so that negative
// coordinates round down too: -10.2 gives -11.
int floorToPixel(float coordinate) {
    const int whole = toPixel(coordinate);
    return whole - (static_cast<float>(whole) > coordinate ? 1 : 0);
}

// Takes the fingerprint by value: each quad continues from its batch's state without altering the
// copy that the next quad starts from.
QuadTrace traceOf(const QuadVertices& quad, Fingerprint print) {
    float left = quad[0].x, top = quad[0].y, right = left, bottom = top;
    for (const Vertex& vertex : quad) {
        print.add(vertex.x, vertex.y).add(vertex.u, vertex.v).add(std::bit_cast<std::uint32_t>(vertex.color), 0u);
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    // Negating before and after the floor rounds the right and bottom edges up, so the box holds
    // every pixel touched: from 3.7 to 10.2 becomes 3 to 11.
    return {print.value(), {floorToPixel(left), floorToPixel(top), -floorToPixel(-right), -floorToPixel(-bottom)}};
}

/// Where an upright quad lies and what it shows of its picture, mirrored or not; none for a quad turned or slanted.
std::optional<UprightPlacement> uprightPlacementOf(const QuadVertices& quad) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad;
    // The comparisons are exact, so a quad that is even slightly slanted gets no placement and
    // counts with its whole area. Mirroring passes, since only equality is tested and not which
    // side is greater.
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                         topRight.x == bottomRight.x && topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
                         topLeft.u == bottomLeft.u && topRight.u == bottomRight.u;
    if (!upright) {
        return std::nullopt;
    }
    return UprightPlacement{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y,
                            topLeft.u, topLeft.v, bottomRight.u, bottomRight.v};
}

}

void QuadTrace::addReach(Damage& damage) const {
    if (ink) {
        ink->addInked(placement, area, damage);
    } else {
        damage.add(area);
    }
}

void DrawList::add(const BatchState& state, const QuadVertices& quad) {
    // Only the last batch is compared. Joining an earlier one with the same state would move the
    // quad beneath those drawn in between.
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state, _quads.size()});
    }
    Batch& batch = _batches.back();
    ++batch.quadCount;
    // The AND of the four alpha bytes is 0xFF only if each of them is. Once false, the flag stays
    // false for the batch.
    batch.solid = batch.solid && (quad[0].color[3] & quad[1].color[3] & quad[2].color[3] & quad[3].color[3]) == 0xFF;
    _quads.push_back(quad);
}

void DrawList::append(const DrawList& other) {
    for (const Batch& batch : other._batches) {
        for (const QuadVertices& quad : other.quads().subspan(batch.firstQuad, batch.quadCount)) {
            // Going through `add` works out the quad ranges afresh and lets the first batch join
            // the last one here if their states match.
            add(batch.state, quad);
        }
    }
}

void DrawList::clear() {
    _batches.clear();
    _quads.clear();
}

// Visits exactly one trace for each quad, in the order of `_quads`; `traces` relies on this to
// find a quad's trace by its index. Areas are cut to the clip, and ink is left unset.
template <class Visit>
void DrawList::forEachTrace(Visit visit) const {
    for (const Batch& batch : _batches) {
        const Fingerprint state = fingerprintOf(batch.state);
        for (const QuadVertices& quad : quads().subspan(batch.firstQuad, batch.quadCount)) {
            QuadTrace trace = traceOf(quad, state);
            if (batch.state.clip) {
                trace.area = trace.area.intersection(*batch.state.clip);
            }
            visit(trace);
        }
    }
}

std::vector<QuadTrace> DrawList::traces() const {
    std::vector<QuadTrace> traces;
    traces.reserve(_quads.size());
    forEachTrace([&](const QuadTrace& trace) { traces.push_back(trace); });
    for (const Batch& batch : _batches) {
        const std::shared_ptr<const InkMap> ink = batch.state.surface ? batch.state.surface->ink() : nullptr;
        for (std::size_t index = batch.firstQuad; ink && index < batch.firstQuad + batch.quadCount; ++index) {
            if (const auto placement = uprightPlacementOf(_quads[index])) {
                traces[index].ink = ink;
                traces[index].placement = *placement;
            }
        }
    }
    return traces;
}

PixelRect DrawList::area() const {
    PixelRect area;
    forEachTrace([&](const QuadTrace& trace) { area = area.united(trace.area); });
    return area;
}

std::uint64_t DrawList::fingerprintWithin(const PixelRect& area) const {
    Fingerprint print;
    forEachTrace([&](const QuadTrace& trace) {
        // Quads outside the area are skipped, so a change to them leaves the result as it was. The
        // hash depends on order, so swapping two overlapping quads inside it counts as a change.
        if (!trace.area.intersection(area).isEmpty()) {
            print.add(trace.fingerprint);
        }
    });
    return print.value();
}

}
