#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Filters.h"
#include "platform/files/Bytes.h"
#include "platform/library/FrameLabel.h"
#include "platform/text/TextField.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What an asset library says about its content; see docs/formats.md.
namespace quarrow::inline platform {

struct DataSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

struct PictureDescription {
    std::size_t page = 0;
    /// In pixels.
    Rect rect;
    double scale = 1;
    std::optional<Rect> grid;
};

struct PictureReference {
    std::string name;
};

struct SymbolReference {
    std::string name;
};

struct TextDescription {
    Size size;
    std::string text;
    TextFormat format;
    AutoSize autoSize = AutoSize::None;
    bool multiline = false;
    bool wordWrap = false;
};

struct ShapeDescription {
    Size size;
    std::uint32_t color = 0;
    double alpha = 1;
    double radius = 0;
    bool ellipse = false;
};

using FilterDescription = std::variant<Glow, DropShadow, Blur>;

/// The keyframes of one property.
struct KeyTrack {
    enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Alpha };

    struct Keyframe {
        int frame = 1;
        double value = 0;
        /// None holds the value until the next keyframe.
        std::optional<Ease> ease;
    };

    Channel channel = Channel::X;
    /// Never empty, and in frame order.
    std::vector<Keyframe> keys;

    double valueAt(int frame) const;
};

struct ChildDescription {
    std::string name;
    std::variant<PictureReference, SymbolReference, TextDescription, ShapeDescription> content;
    int firstFrame = 1;
    int lastFrame = 1;
    Point position;
    Point pivot;
    Point scale;
    std::optional<double> width;
    std::optional<double> height;
    Angle rotation;
    double alpha = 1;
    bool visible = true;
    std::optional<std::uint32_t> tint;
    /// The index of the sibling that masks it.
    std::optional<std::size_t> mask;
    std::vector<FilterDescription> filters;
    std::vector<KeyTrack> tracks;

    bool presentOn(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct SymbolDescription {
    std::string name;
    int frames = 1;
    /// In frame order.
    std::vector<FrameLabel> labels;
    std::vector<int> stops;
    std::optional<Rect> grid;
    bool button = false;
    std::vector<ChildDescription> children;
};

struct LibraryDescription {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// Throws FormatError unless the text is well formed, all its references lead somewhere and no symbol contains
    /// itself.
    static LibraryDescription parse(std::string_view text, std::size_t dataSize);

    std::vector<DataSpan> pages;
    ByName<PictureDescription> pictures;
    ByName<DataSpan> sounds;
    ByName<SymbolDescription> symbols;
};

}
