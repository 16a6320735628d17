/*
 * Builds the OpenGL ES programs for drawing and switches between them. The first use of a shader
 * joins the shared vertex stage to that shader's fragment body, links the two and keeps the
 * program under the shader's index; later uses only bind it, and only when another was bound. A
 * uniform is looked up in the program bound last, so use must come before uniform. A driver's
 * refusal surfaces as a GraphicsError.
 */
#include "platform/render/private/GlPrograms.h"

#include "platform/render/GraphicsError.h"

#include <GLES3/gl3.h>

#include <string>

namespace quarrow::inline platform {
namespace {

constexpr const char* VERTEX_PRELUDE = "#version 300 es\n";
// view.xy scales and view.zw is the origin. With a scale of 0.0025 and origin 0, x = 400 gives 400
// * 0.0025 - 1 = 0, the middle, and x = 800 gives 1, the right edge.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinates;
layout(location = 2) in vec4 color;
uniform vec4 view;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4((position - view.zw) * view.xy - 1.0, 0.0, 1.0);
    uv = textureCoordinates;
    tint = color;
})";

constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

constexpr const char* SOLID = "void main() { result = tint; }";

constexpr const char* TEXTURED = "void main() { result = texture(picture, uv) * tint; }";

// The weights apply to colour not multiplied by alpha, so it is divided out first and multiplied
// back after: red 0.2 at alpha 0.4 is mapped as 0.5. The last line keeps empty pixels empty even
// where the offsets would add to them.
constexpr const char* RECOLOR = R"(
uniform mat4 weights;
uniform vec4 offsets;
void main() {
    vec4 color = texture(picture, uv) * tint;
    vec4 mapped = clamp(weights * vec4(color.rgb / max(color.a, 1e-5), color.a) + offsets, 0.0, 1.0);
    result = color.a > 0.0 ? vec4(mapped.rgb * mapped.a, mapped.a) : vec4(0.0);
})";

// One axis of a box blur. A bilinear sample between two texels stands for both, each weighted by its share of the box.
constexpr const char* BLUR = R"(
uniform vec2 axis;
uniform float extent;
uniform float box;
void main() {
    float low = dot(uv, axis) * extent - box * 0.5;
    float high = low + box;
    vec2 across = uv * (1.0 - axis);
    vec4 sum = vec4(0.0);
    for (float texel = floor(low); texel < high; texel += 2.0) {
        float second = clamp(high - texel - 1.0, 0.0, 1.0);
        float both = min(texel + 1.0, high) - max(texel, low) + second;
        sum += both * textureLod(picture, across + axis * (texel + 0.5 + second / max(both, 1e-5)) / extent, 0.0);
    }
    result = sum / box;
})";

// With inner at 0 the halo lies beneath the picture and shows where that is transparent; at 1 it
// follows the inverted cover, lies on top and is held within the picture's alpha.
constexpr const char* HALO = R"(
uniform highp sampler2D blurred;
uniform vec4 haloColor;
uniform vec2 shift;
uniform float strength;
uniform float inner;
void main() {
    vec4 color = texture(picture, uv);
    float cover = texture(blurred, uv - shift).a;
    vec4 halo = haloColor * clamp(mix(cover, 1.0 - cover, inner) * strength, 0.0, 1.0);
    result = mix(color + halo * (1.0 - color.a), color * (1.0 - halo.a) + halo * color.a, inner);
})";

/// In the order of `Shader`.
constexpr std::array FRAGMENTS{SOLID, TEXTURED, RECOLOR, BLUR, HALO};

void attach(GLuint program, GLenum stage, const char* prelude, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // The prelude goes first because the version directive must open the joined source.
    const std::array sources{prelude, body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here and lives as long as the program it is attached
    // to.
    glDeleteShader(shader);
}

GLuint link(const char* fragment) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VERTEX_PRELUDE, VERTEX);
    attach(program, GL_FRAGMENT_SHADER, FRAGMENT_PRELUDE, fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile fails the link too, so this one check covers both.
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw GraphicsError(std::string("The graphics driver refused a shader: ") + log.data());
    }
    return program;
}

}

void GlPrograms::use(Shader shader) {
    static_assert(FRAGMENTS.size() == SHADER_COUNT);
    const auto index = static_cast<std::size_t>(shader);
    // GL never names a program 0, so 0 marks one not linked yet. When link throws, the slot stays
    // 0 and the next use tries again.
    if (_programs[index] == 0) {
        _programs[index] = link(FRAGMENTS[index]);
    }
    // After forgetCurrent, _current is 0 and matches no linked program, which forces the bind.
    if (_current != _programs[index]) {
        _current = _programs[index];
        glUseProgram(_current);
    }
}

int GlPrograms::uniform(const char* name) const {
    return glGetUniformLocation(_current, name);
}

}
