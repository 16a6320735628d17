#pragma once

#include <array>
#include <cstddef>

namespace quarrow::inline platform {

enum class Shader { Solid, Textured, Recolor, Blur, Halo };

/// The shader programs of a graphics context, each compiled when it is first used. They end with the context.
class GlPrograms {
public:
    /// Makes the program current.
    void use(Shader shader);
    /// Takes no program for the current one, as after another has been used in the context.
    void forgetCurrent() { _current = 0; }
    /// Where the current program keeps a uniform.
    int uniform(const char* name) const;

private:
    static constexpr std::size_t SHADER_COUNT = 5;

    std::array<unsigned, SHADER_COUNT> _programs{};
    unsigned _current = 0;
};

}
