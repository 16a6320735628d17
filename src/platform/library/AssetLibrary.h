#pragma once

#include "platform/files/Bytes.h"
#include "platform/library/Clip.h"

namespace quarrow::inline platform {

class Bitmap;
class Image;
class Sound;
class Texture;
struct DataSpan;
struct LibraryDescription;

/// The symbols, pictures and sounds of one .qlib file (see docs/formats.md), created by name. Each call makes a new
/// object, or gives nothing when the library has no such name of that kind.
class AssetLibrary final : public Object {
public:
    static constexpr std::string_view EXTENSION = ".qlib";

    /// Throws FormatError. Pictures are decoded when they are first shown.
    explicit AssetLibrary(Bytes file, std::string url = "");

    /// Where it was loaded from.
    const std::string& url() const { return _url; }

    bool contains(std::string_view name) const;

    /// A Clip, an Image or a Sound.
    Ref<Object> create(std::string_view name);
    Ref<Clip> createClip(std::string_view name);
    Ref<Image> createImage(std::string_view name);
    Ref<Sound> createSound(std::string_view name) const;

    /// A picture as a region of its page, measured in units. The page is shared: its bitmap must be left alone.
    Ref<Texture> texture(std::string_view name) const;

    /// For making a subclass of Clip.
    std::optional<Symbol> symbol(std::string_view name);

private:
    void readPage(const DataSpan& span);
    ByteView bytesOf(const DataSpan& span) const;

    std::string _url;
    std::shared_ptr<const Bytes> _file;
    /// The part of the file that spans count in.
    ByteView _data;
    std::shared_ptr<const LibraryDescription> _description;
    std::vector<Ref<Bitmap>> _pages;
};

}
