#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace quarrow::inline platform {

/// Owns a texture of a graphics context. It may outlive the context, and is then empty.
class GlTexture {
public:
    /// Where a context collects the names of its dropped textures, to delete them when it next draws.
    using Bin = std::vector<unsigned>;

    GlTexture() = default;
    GlTexture(unsigned name, int width, int height, std::weak_ptr<Bin> bin)
        : _name(name), _width(width), _height(height), _bin(std::move(bin)) {}
    GlTexture(GlTexture&& other) noexcept { swap(other); }

    GlTexture& operator=(GlTexture other) noexcept {
        swap(other);
        return *this;
    }

    ~GlTexture() {
        if (const auto bin = _bin.lock()) {
            bin->push_back(_name);
        }
    }

    explicit operator bool() const { return !_bin.expired(); }
    unsigned name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    void swap(GlTexture& other) noexcept {
        std::swap(_name, other._name);
        std::swap(_width, other._width);
        std::swap(_height, other._height);
        _bin.swap(other._bin);
    }

    unsigned _name = 0;
    int _width = 0;
    int _height = 0;
    std::weak_ptr<Bin> _bin;
};

}
