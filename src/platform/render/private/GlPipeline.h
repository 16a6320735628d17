#pragma once

#include "platform/core/Pixels.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlTexture.h"
#include "platform/render/RenderStatistics.h"
#include "platform/render/private/GlPrograms.h"

namespace quarrow::inline platform {

enum class Blending { Replace, Over, Add, KeepCovered };

/// The few things that the renderer asks of OpenGL: make textures, aim at one, draw quads. Every texture holds its top
/// row first. The objects made here end with the context. A buffer or a texture for which the driver has no memory
/// throws std::bad_alloc, as any other allocation that fails.
class GlPipeline {
public:
    using ClipControl = void (*)(unsigned origin, unsigned depth);

    explicit GlPipeline(RenderStatistics& statistics);

    /// Whether what is drawn in the window is rasterised as it would be in a texture, edge for edge: only where the
    /// window's coordinates can start at its top, as a texture's do. Turning the drawing upside down instead moves
    /// the edges that fall on the middle of a pixel by a row.
    bool drawsInWindowAsInTexture() const { return _clipControl != nullptr; }

    /// Draws with this pipeline's buffers and programs again, whatever another in the same context has bound since.
    void resume();

    /// Without pixels the content is undefined.
    GlTexture createTexture(int width, int height, const std::uint8_t* rgba = nullptr);
    void deleteDroppedTextures();
    Pixels read(const GlTexture& texture);
    /// What the window's back buffer holds, of the size of the area aimed at there, its top row first.
    Pixels readWindow(const PixelRect& area);

    /// Draws into `target` from now on, which then shows `area` of the drawing.
    void aimAt(const GlTexture& target, const PixelRect& area);
    /// Draws into the window's back buffer from now on, which has the size of `area` and then shows it. The window
    /// counts its rows from its bottom; what is drawn there is upright as in a texture.
    void aimAtWindow(const PixelRect& area);
    /// Limits drawing and clearing to a part of the area. False when nothing is left.
    bool clip(const PixelRect& part);
    void clear(float alpha);

    void use(Shader shader);
    int uniform(const char* name) const { return _programs.uniform(name); }
    void setColorMatrix(const ColorMatrix& matrix);
    void bind(const GlTexture& texture, Smoothing smoothing, unsigned unit = 0);
    void blend(Blending blending);

    void load(std::span<const QuadVertices> quads);
    void draw(std::size_t firstQuad, std::size_t quadCount);
    /// Draws one quad over the whole target.
    void cover();

    /// Copies a part of the area from a texture of the target's size to the same place in the target, within the clip.
    /// It is drawn in the target's pass, and what was loaded stays so.
    void copyFrom(const GlTexture& source, const PixelRect& part);
    /// Copies these parts of the texture to the same places in the window's back buffer, all in one pass, and draws in
    /// that buffer from then on.
    void copyToWindow(const GlTexture& texture, std::span<const PixelRect> parts);

    /// Whether the checks of the allocations have met the loss of the context, whose error they take.
    bool contextLost() const { return _contextLost; }

private:
    /// Aims at the target without counting a pass.
    void attach(const GlTexture& target, const PixelRect& area);
    /// Aims at a framebuffer of the area's size, the window's when `framebuffer` is 0.
    void attach(unsigned framebuffer, const PixelRect& area);
    /// Has the window's coordinates start at its top or at its bottom, where the context can.
    void setOrigin(bool atTop);
    void reserveIndices(std::size_t quadCount);
    void checkAllocation();
    /// Draws with the bound picture, unblended, quads that the pipeline holds apart from those loaded.
    void drawCopies(std::span<const QuadVertices> quads);

    RenderStatistics& _statistics;
    GlPrograms _programs;
    std::shared_ptr<GlTexture::Bin> _bin = std::make_shared<GlTexture::Bin>();
    /// The vertices loaded, their indices and the vertices of copies, and how the programs read both.
    std::array<unsigned, 3> _buffers{};
    unsigned _vertexArray = 0;
    unsigned _copyVertexArray = 0;
    unsigned _framebuffer = 0;
    /// In the order of `Smoothing`.
    std::array<unsigned, 2> _samplers{};
    std::size_t _indexedQuads = 0;
    PixelRect _area;
    /// Whether the target counts its rows from its bottom, as the window does.
    bool _bottomUp = false;
    ClipControl _clipControl = nullptr;
    /// Whether the window's coordinates start at its top.
    bool _originAtTop = false;
    /// The texture drawn into since the pipeline resumed, or the window's `WINDOW`; 0 for none.
    unsigned _aimed = 0;
    /// The shader that has been told about the current area.
    std::optional<Shader> _aimedShader;
    bool _contextLost = false;
};

}
