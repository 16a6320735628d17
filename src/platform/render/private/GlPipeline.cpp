/*
 * Wraps the OpenGL state that drawing needs and remembers part of it, so that programs and origins
 * are switched only on a change. The usual order is to resume, aim at a target, choose a shader,
 * bind and blend, load quads and draw; aiming resets both the clip and the shader's view.
 * Coordinates are those of the drawing, and the area aimed at maps them to the target. Copies have
 * vertices and a vertex array of their own, so they leave the loaded quads alone, while `cover`
 * replaces them.
 */
#include "platform/render/private/GlPipeline.h"

#include <GLES3/gl32.h>
#include <SDL.h>

#include <algorithm>
#include <new>
#include <string_view>

namespace quarrow::inline platform {
namespace {

// Corners run top left, top right, bottom left, bottom right. The two triangles share the edge
// from 1 to 2 and wind the same way.
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

const void* bufferOffset(std::size_t bytes) {
    // The buffer calls take an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only bytes are normalised, so that a colour of 255 arrives as 1 while positions stay as they
    // are.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), bufferOffset(offset));
}

// A sampler overrides the settings of the texture on its unit, so one texture can be drawn sharp
// or smooth without changing it. Clamping keeps smoothing at an edge from mixing in the opposite
// edge.
GLuint createSampler(GLint filter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

PixelRect wholeOf(const GlTexture& texture) {
    return {0, 0, texture.width(), texture.height()};
}

/// What `_aimed` holds while the window is drawn into: no texture has that name.
constexpr unsigned WINDOW = ~0U;

/// A quad over `part` of a picture that covers `whole`, in its place in the target.
QuadVertices copyQuad(const PixelRect& part, const PixelRect& whole) {
    // Positions stay in the drawing's coordinates, while the texture's are fractions of the whole:
    // x = 50 in a picture 200 wide starting at 0 gives 0.25.
    const auto corner = [&](bool right, bool bottom) {
        const int x = right ? part.right : part.left;
        const int y = bottom ? part.bottom : part.top;
        return Vertex{float(x),
                      float(y),
                      float(x - whole.left) / float(whole.width()),
                      float(y - whole.top) / float(whole.height()),
                      {0xFF, 0xFF, 0xFF, 0xFF}};
    };
    return {corner(false, false), corner(true, false), corner(false, true), corner(true, true)};
}

// Of the extension that lets the window's coordinates start at its top.
constexpr GLenum LOWER_LEFT = 0x8CA1;
constexpr GLenum UPPER_LEFT = 0x8CA2;
// This is OpenGL's usual depth range, passed along because the function sets origin and depth
// together.
constexpr GLenum NEGATIVE_ONE_TO_ONE = 0x935E;

/// The context's function that sets where the window's coordinates start, if it has one.
GlPipeline::ClipControl findClipControl() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* const name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(index)));
        // The whole name is compared, so a longer one that merely contains it does not match.
        if (name && std::string_view(name) == "GL_EXT_clip_control") {
            return reinterpret_cast<GlPipeline::ClipControl>(SDL_GL_GetProcAddress("glClipControlEXT"));
        }
    }
    return nullptr;
}

void describeVertices() {
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}

GlPipeline::GlPipeline(RenderStatistics& statistics)
    : _statistics(statistics), _samplers{createSampler(GL_NEAREST), createSampler(GL_LINEAR)} {
    glGenBuffers(_buffers.size(), _buffers.data());
    glGenVertexArrays(1, &_vertexArray);
    glGenVertexArrays(1, &_copyVertexArray);
    checkAllocation();
    // A name still at 0 means that the driver made no object, even if no error for lack of memory
    // was met.
    if (std::ranges::find(_buffers, 0U) != _buffers.end() || _vertexArray == 0 || _copyVertexArray == 0) {
        throw std::bad_alloc();
    }
    for (const auto& [vertexArray, vertices] :
         {std::pair{_copyVertexArray, _buffers[2]}, std::pair{_vertexArray, _buffers[0]}}) {
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // A vertex array remembers its index buffer, so both arrays share this one and indices
        // written through either serve both.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
        describeVertices();
    }

    glGenFramebuffers(1, &_framebuffer);
    _clipControl = findClipControl();
    // This comes last because it uses the vertex array and the clip control found above.
    resume();
}

// Besides binding again, this forgets what was remembered about program, shader and target.
// Otherwise `use` could skip a switch that another user of the context has made necessary.
void GlPipeline::resume() {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    _programs.forgetCurrent();
    _aimedShader.reset();
    _aimed = 0;
    if (_clipControl) {
        // The origin is set outright, since setOrigin acts only on a change and the remembered
        // value may no longer be true.
        _clipControl(LOWER_LEFT, NEGATIVE_ONE_TO_ONE);
    }
    _originAtTop = false;
}

GlTexture GlPipeline::createTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    // This replaces whatever the active unit had bound, so pictures to draw from are bound after
    // textures are made.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++_statistics.uploads;
    }
    try {
        checkAllocation();
    } catch (const std::bad_alloc&) {
        // No GlTexture owns the name yet, so it has to be deleted here or it would leak.
        glDeleteTextures(1, &name);
        throw;
    }
    return {name, width, height, _bin};
}

// Takes one pending error. Lack of memory throws, while a lost context is only noted, so callers
// carry on and learn of it through contextLost.
void GlPipeline::checkAllocation() {
    switch (glGetError()) {
    case GL_OUT_OF_MEMORY:
        throw std::bad_alloc();
    case GL_CONTEXT_LOST:
        _contextLost = true;
        break;
    default:
        break;
    }
}

// Has to run while this context is current, as the names mean nothing in another. An empty bin
// does no harm.
void GlPipeline::deleteDroppedTextures() {
    glDeleteTextures(static_cast<GLsizei>(_bin->size()), _bin->data());
    _bin->clear();
}

Pixels GlPipeline::read(const GlTexture& texture) {
    Pixels pixels = Pixels::blank(texture.width(), texture.height());
    // Reading draws nothing, and ends the drawing into the texture.
    attach(texture, wholeOf(texture));
    // With no target remembered, the next aim counts as a new pass even if it is at the same
    // texture.
    _aimed = 0;
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

Pixels GlPipeline::readWindow(const PixelRect& area) {
    Pixels bottomUp = Pixels::blank(area.width(), area.height());
    attach(0, area);
    _aimed = 0;
    glReadPixels(0, 0, bottomUp.width, bottomUp.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
    Pixels pixels = Pixels::blank(area.width(), area.height());
    const std::size_t row = Pixels::BYTES_PER_PIXEL * std::size_t(area.width());
    for (int y = 0; y < area.height(); ++y) {
        // The window's rows arrive bottom first: in an area 100 high, row 0 of the result is row
        // 99 of what was read.
        std::copy_n(&bottomUp.rgba[bottomUp.offsetOf(0, area.height() - 1 - y)], row,
                    &pixels.rgba[pixels.offsetOf(0, y)]);
    }
    return pixels;
}

void GlPipeline::aimAt(const GlTexture& target, const PixelRect& area) {
    if (std::exchange(_aimed, target.name()) != target.name()) {
        ++_statistics.passes;
    }
    // Attached even when the target is the same, because the area may differ.
    attach(target, area);
}

void GlPipeline::aimAtWindow(const PixelRect& area) {
    if (std::exchange(_aimed, WINDOW) != WINDOW) {
        ++_statistics.passes;
    }
    attach(0, area);
}

void GlPipeline::attach(const GlTexture& target, const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // One framebuffer serves every texture, which takes the place of the one attached before.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    glViewport(0, 0, target.width(), target.height());
    _area = area;
    _bottomUp = false;
    setOrigin(false);
    // The view sent to the shader belongs to the former area, so the next `use` has to send it
    // again.
    _aimedShader.reset();
    clip(area);
}

void GlPipeline::attach(unsigned framebuffer, const PixelRect& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, area.width(), area.height());
    _area = area;
    _bottomUp = framebuffer == 0;
    setOrigin(_bottomUp);
    _aimedShader.reset();
    // Comes after the area and the row order are set, as the scissor is worked out from both.
    clip(area);
}

void GlPipeline::setOrigin(bool atTop) {
    // Without the function the flag stays false, and `use` turns the drawing upside down instead.
    if (_clipControl && std::exchange(_originAtTop, atTop) != atTop) {
        _clipControl(atTop ? UPPER_LEFT : LOWER_LEFT, NEGATIVE_ONE_TO_ONE);
    }
}

bool GlPipeline::clip(const PixelRect& part) {
    const PixelRect box = part.intersection(_area).moved(-_area.left, -_area.top);
    if (!box.isEmpty()) {
        // The scissor counts from the window's bottom wherever the clip origin lies. In an area
        // 100 high, a box from 10 to 30 starts at 100 - 30 = 70. When the box is empty the former
        // scissor stays, so the caller must not draw.
        glScissor(box.left, _bottomUp ? _area.height() - box.bottom : box.top, box.width(), box.height());
    }
    return !box.isEmpty();
}

void GlPipeline::clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    // Clearing obeys the scissor, so it fills only the current clip. The colour is black, opaque
    // at alpha 1 and fully transparent at 0.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPipeline::use(Shader shader) {
    if (std::exchange(_aimedShader, shader) != shader) {
        _programs.use(shader);
        // A target that counts its rows from its bottom takes the area upside down, its top at the last row, unless
        // the window's coordinates start at its top.
        const bool upsideDown = _bottomUp && !_originAtTop;
        const float height = float(_area.height());
        // Holds two scales, then the offsets. For an area from 0 to 100, (y - offset) * scale runs
        // from 0 at the top to 2 at the bottom. Upside down, the offset is 100 and the scale -2 /
        // 100, so it runs from 2 to 0.
        glUniform4f(uniform("view"), 2 / float(_area.width()), upsideDown ? -2 / height : 2 / height, float(_area.left),
                    float(_area.top) + (upsideDown ? height : 0));
    }
}

void GlPipeline::setColorMatrix(const ColorMatrix& matrix) {
    constexpr std::size_t CHANNELS = ColorMatrix::ROWS;
    std::array<float, CHANNELS * CHANNELS> weights{};
    std::array<float, CHANNELS> offsets{};
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        for (std::size_t column = 0; column < CHANNELS; ++column) {
            // OpenGL reads matrices column by column, so row 1 of column 2 goes to index 9.
            weights[column * CHANNELS + row] = float(matrix.at(row, column));
        }
        // The column after the weights is an offset on the scale of 0 to 255; 51 becomes 0.2.
        offsets[row] = float(matrix.at(row, CHANNELS) / 255);
    }
    glUniformMatrix4fv(uniform("weights"), 1, GL_FALSE, weights.data());
    glUniform4fv(uniform("offsets"), 1, offsets.data());
}

void GlPipeline::bind(const GlTexture& texture, Smoothing smoothing, unsigned unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glBindSampler(unit, _samplers[static_cast<std::size_t>(smoothing)]);
}

void GlPipeline::blend(Blending blending) {
    switch (blending) {
    case Blending::Replace:
        glDisable(GL_BLEND);
        return;
    case Blending::Over:
        // Expects colours already multiplied by alpha: white at half alpha is 0.5, and over white
        // it gives 0.5 + 0.5 * 1 = 1.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blending::Add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case Blending::KeepCovered:
        // Ignores the source's colour and scales the target by its alpha, so only what the source
        // covers remains.
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        break;
    }
    glEnable(GL_BLEND);
}

void GlPipeline::load(std::span<const QuadVertices> quads) {
    reserveIndices(quads.size());
    // Replaces all quads loaded before. It writes to the buffer bound at the time, which resume
    // and drawCopies leave as the one for lists.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    checkAllocation();
}

void GlPipeline::draw(std::size_t firstQuad, std::size_t quadCount) {
    // Quad 2 starts at byte 2 * 24 = 48 of the indices. The quads must have been loaded, which
    // also makes sure that their indices exist.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                   bufferOffset(firstQuad * sizeof QUAD_INDICES));
    ++_statistics.drawCalls;
}

void GlPipeline::cover() {
    const auto corner = [&](bool right, bool bottom) {
        return Vertex{float(right ? _area.right : _area.left),
                      float(bottom ? _area.bottom : _area.top),
                      float(right),
                      float(bottom),
                      {0xFF, 0xFF, 0xFF, 0xFF}};
    };
    // Spans the area rather than the clip, which still limits what is drawn. A list loaded earlier
    // has to be loaded again after this.
    const QuadVertices quad{corner(false, false), corner(true, false), corner(false, true), corner(true, true)};
    load({&quad, 1});
    draw(0, 1);
}

// A copy is a quad drawn with the picture rather than a blit: a software renderer carries out each blit as a drawing
// of its own, so that copying many parts would cost a pass each.
void GlPipeline::copyFrom(const GlTexture& source, const PixelRect& part) {
    use(Shader::Textured);
    bind(source, Smoothing::None);
    const QuadVertices quad = copyQuad(part, _area);
    drawCopies({&quad, 1});
}

void GlPipeline::copyToWindow(const GlTexture& texture, std::span<const PixelRect> parts) {
    // Returns before aiming, so that without parts the target stays as it was and no pass is
    // counted.
    if (parts.empty()) {
        return;
    }
    aimAtWindow(wholeOf(texture));
    use(Shader::Textured);
    bind(texture, Smoothing::None);
    std::vector<QuadVertices> quads;
    quads.reserve(parts.size());
    for (const PixelRect& part : parts) {
        quads.push_back(copyQuad(part, _area));
    }
    drawCopies(quads);
}

void GlPipeline::drawCopies(std::span<const QuadVertices> quads) {
    blend(Blending::Replace);
    glBindVertexArray(_copyVertexArray);
    // The array buffer is not part of the vertex array, so it is bound by hand, here and when
    // going back below.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[2]);
    reserveIndices(quads.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    checkAllocation();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                   bufferOffset(0));
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
}

void GlPipeline::reserveIndices(std::size_t quadCount) {
    if (quadCount <= _indexedQuads) {
        return;
    }
    // Rounds up to a power of two, 5 quads to 8, so that a slowly growing list does not rebuild
    // the indices each time.
    _indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    indices.reserve(_indexedQuads * QUAD_INDICES.size());
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QUAD_INDICES) {
            // Each quad has four vertices: quad 2 gets 8, 9, 10, 9, 11, 10.
            indices.push_back(quad * std::tuple_size_v<QuadVertices> + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    checkAllocation();
}

}
