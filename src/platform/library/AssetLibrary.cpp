/*
 * Opens a library file and makes objects from it by name. After the magic and the version come the
 * length of the description, the description and then the data, in which spans are counted.
 * LibraryDescription::parse checks spans, page numbers and references, so the methods here use
 * them without checks of their own. Each page becomes a bitmap that is decoded on demand, and
 * pictures are regions of those bitmaps.
 */
#include "platform/library/AssetLibrary.h"

#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/files/ByteStream.h"
#include "platform/files/ImageCodec.h"
#include "platform/library/LibraryDescription.h"

namespace quarrow::inline platform {
namespace {

constexpr std::uint32_t VERSION = 1;

/// A reader that stands after the magic and the version.
ByteReader openContainer(ByteView bytes, std::string_view magic, const char* complaint) {
    ByteReader reader(bytes, std::endian::little);
    if (asText(reader.readBytes(magic.size())) != magic || reader.read<std::uint32_t>() != VERSION) {
        throw FormatError(complaint);
    }
    return reader;
}

template <class T>
const T* lookUp(const LibraryDescription::ByName<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}

AssetLibrary::AssetLibrary(Bytes file, std::string url)
    : _url(std::move(url)), _file(std::make_shared<const Bytes>(std::move(file))) {
    // Reads from the member, as the parameter has been moved from. The views taken here point into
    // these shared bytes, which stay in place as long as anything holds them.
    ByteReader reader = openContainer(*_file, "QLIB", "Not an asset library");
    const ByteView text = reader.readBytes(reader.read<std::uint32_t>());
    // Must come before the parsing, which checks every span against the size of the data.
    _data = reader.readBytes(reader.remaining());
    _description = std::make_shared<const LibraryDescription>(LibraryDescription::parse(asText(text), _data.size()));
    for (const DataSpan& span : _description->pages) {
        readPage(span);
    }
}

// Reads only the size from the header; decodeImage later gets the whole page, header included.
// Pages are added in the order of the description, because pictures refer to them by index.
void AssetLibrary::readPage(const DataSpan& span) {
    const ByteView page = bytesOf(span);
    ByteReader header = openContainer(page, "QATF", "A page of the asset library is not a texture");
    const int width = header.read<std::int32_t>();
    const int height = header.read<std::int32_t>();
    // The sizes are signed, so one with its highest bit set arrives as a negative number and is
    // refused here.
    if (width <= 0 || height <= 0) {
        throw FormatError("A page of the asset library is empty");
    }
    if (std::max(width, height) > Bitmap::LONGEST_SIDE) {
        throw FormatError("A page of the asset library is too large");
    }
    // The file is captured because the page may outlive the library.
    _pages.push_back(make<Bitmap>(width, height, std::function([file = _file, page] { return decodeImage(page); })));
}

ByteView AssetLibrary::bytesOf(const DataSpan& span) const {
    return _data.subspan(span.offset, span.length);
}

bool AssetLibrary::contains(std::string_view name) const {
    return _description->symbols.contains(name) || _description->pictures.contains(name) ||
           _description->sounds.contains(name);
}

Ref<Object> AssetLibrary::create(std::string_view name) {
    // A name that stands in several tables gives the clip before the image and the image before
    // the sound.
    if (const auto clip = createClip(name)) {
        return clip;
    }
    if (const auto image = createImage(name)) {
        return image;
    }
    return createSound(name);
}

std::optional<Symbol> AssetLibrary::symbol(std::string_view name) {
    const SymbolDescription* description = lookUp(_description->symbols, name);
    // The pointer to the symbol shares ownership of the whole description, so a clip keeps the
    // description alive.
    return description ? std::optional(Symbol{this, {_description, description}}) : std::nullopt;
}

Ref<Clip> AssetLibrary::createClip(std::string_view name) {
    const auto found = symbol(name);
    return found ? make<Clip>(*found) : nullptr;
}

Ref<Texture> AssetLibrary::texture(std::string_view name) const {
    const PictureDescription* picture = lookUp(_description->pictures, name);
    if (!picture) {
        return nullptr;
    }
    // The rectangle is in pixels of the page and the region in units: at a scale of 2, a rectangle
    // 100 wide gives a region 50 wide.
    const Rect area = Matrix::scaling(1 / picture->scale, 1 / picture->scale).apply(picture->rect);
    return make<Texture>(_pages[picture->page], picture->scale)->region(area);
}

Ref<Image> AssetLibrary::createImage(std::string_view name) {
    const PictureDescription* picture = lookUp(_description->pictures, name);
    if (!picture) {
        return nullptr;
    }
    auto image = make<Image>(texture(name));
    if (picture->grid) {
        image->setScale9Grid(picture->grid);
    }
    return image;
}

Ref<Sound> AssetLibrary::createSound(std::string_view name) const {
    const DataSpan* span = lookUp(_description->sounds, name);
    return span ? Sound::fromMp3(std::string(name), bytesOf(*span)) : nullptr;
}

}
