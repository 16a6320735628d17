/*
 * Reads the JSON description of a library into plain structures and refuses what the rest of the
 * library code could not use. parse reads pages first, then pictures, sounds and symbols, and
 * follows the references between them last, when every name is known. The small readers each take
 * one record and throw on a bad value, and about puts the name of the record in front of the
 * message. What is checked here, such as spans, frame numbers, the order of labels and masks, is
 * relied on later without another check. KeyTrack::valueAt works on the finished tracks while a
 * clip runs.
 */
#include "platform/library/LibraryDescription.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace quarrow::inline platform {
namespace {

using Channel = KeyTrack::Channel;

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw FormatError(complaint);
    }
}

/// Runs a step of the reading, and says in its errors what it was about.
template <class Step>
auto about(const std::string& subject, Step step) {
    try {
        // Errors of the JSON library, such as those for a missing key or a wrong type, become
        // FormatErrors here as well. Nested calls build a path: a bad picture two symbols deep
        // reads "menu: button: no picture star".
        return step();
    } catch (const std::exception& error) {
        throw FormatError(subject + ": " + error.what());
    }
}

template <class T>
T choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto found = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
    // An unknown word is an error and does not fall back to the default, which callers supply only
    // for a missing key.
    require(found != choices.end(), "unknown word " + word);
    return found->second;
}

Rect readRect(const Json& list) {
    // Left, top, width and height. A list with fewer than four entries throws.
    return {list.at(0), list.at(1), list.at(2), list.at(3)};
}

std::optional<Rect> readGrid(const Json& record) {
    return json::has(record, "grid") ? std::optional(readRect(record["grid"])) : std::nullopt;
}

// For values where a missing one must be told from zero, such as a width that is set only if it is
// given.
std::optional<double> readOptional(const Json& record, std::string_view key) {
    return json::number(json::field(record, key));
}

std::optional<std::uint32_t> readColor(const Json& record, const char* key) {
    if (!json::has(record, key)) {
        return std::nullopt;
    }
    const std::string text = record[key];
    // Exactly a hash and six digits: "#ff8000" is parsed as "0xff8000", while the short form
    // "#f80" is refused. Only a missing colour gives an empty result, so a caller's default never
    // hides a bad one.
    const auto value = text.size() == 7 && text[0] == '#' ? parseNumber("0x" + text.substr(1)) : std::nullopt;
    if (!value) {
        throw FormatError("bad colour " + text);
    }
    return toUint32(*value);
}

/// A whole number from 0 to `most`, as counts, places and sizes are written. Anything else, which a conversion would
/// only cut to fit, is refused with the complaint.
std::size_t wholeUpTo(const Json& value, std::size_t most, const std::string& complaint) {
    // What is not a number becomes -1 and fails the range check below. A number such as 2.5 is in
    // range but differs from its floor.
    const double read = value.is_number() ? value.get<double>() : -1;
    require(read >= 0 && read <= static_cast<double>(most) && std::floor(read) == read, complaint);
    return static_cast<std::size_t>(read);
}

int readFrame(const Json& value, int frameCount) {
    // What gives no integer becomes 0, which is no frame, as frames count from 1.
    const int frame = json::integer(value).value_or(0);
    require(frame >= 1 && frame <= frameCount, "no frame " + json::write(value));
    return frame;
}

DataSpan readSpan(const Json& list, std::size_t dataSize) {
    constexpr const char* OUTSIDE = "a span lies outside the data";
    const std::size_t offset = wholeUpTo(list.at(0), dataSize, OUTSIDE);
    const std::size_t length = wholeUpTo(list.at(1), dataSize, OUTSIDE);
    // The offset is known to be at most dataSize, so the subtraction cannot wrap, and no sum is
    // formed that could overflow. With 100 bytes of data, offset 90 leaves 10, so a length of 20
    // is refused. An empty span at the very end is allowed.
    require(length <= dataSize - offset, OUTSIDE);
    return {offset, length};
}

PictureDescription readPicture(const Json& record, std::size_t pageCount) {
    const std::size_t page = wholeUpTo(record.at("page"), pageCount, "no such page");
    // wholeUpTo lets the count itself through, but the last page is one below it. Without any
    // pages even 0 is refused.
    require(page < pageCount, "no such page");
    const PictureDescription picture{page, readRect(record.at("rect")), record.value("scale", 1.0), readGrid(record)};
    // AssetLibrary::texture divides by the scale, so it must not be zero.
    require(picture.scale > 0 && !picture.rect.empty(), "no area");
    return picture;
}

TextFormat readFormat(const Json& record) {
    using enum TextAlign;
    return {.font = json::text(json::field(record, "font")),
            .size = record.value("size", 12.0),
            .color = readColor(record, "color").value_or(0),
            .bold = record.value("bold", false),
            .align = choose<TextAlign>(record.value("align", "left"),
                                       {{"left", Left}, {"center", Center}, {"right", Right}}),
            .leading = record.value("leading", 0.0),
            .letterSpacing = record.value("letterSpacing", 0.0)};
}

TextDescription readText(const Json& record) {
    using enum AutoSize;
    // This is the size of the field, read from the record of the text. A width beside that record,
    // in the child itself, is a different value, which is applied to the finished object.
    return {.size = {record.value("width", 100.0), record.value("height", 100.0)},
            .text = record.value("text", ""),
            .format = readFormat(record),
            .autoSize = choose<AutoSize>(record.value("autoSize", "none"),
                                         {{"none", None}, {"left", Left}, {"center", Center}, {"right", Right}}),
            .multiline = record.value("multiline", false),
            .wordWrap = record.value("wordWrap", false)};
}

ShapeDescription readShape(const Json& record) {
    // Unlike a text, a shape has no default size: at throws when either side is missing.
    return {.size = {record.at("width"), record.at("height")},
            .color = readColor(record, "color").value_or(0),
            .alpha = record.value("alpha", 1.0),
            .radius = record.value("radius", 0.0),
            .ellipse = record.value("ellipse", false)};
}

template <class Settings>
Settings readBlur(const Json& record) {
    Settings settings;
    // One number serves both axes. Without it both get the horizontal default of the settings.
    settings.blurX = settings.blurY = record.value("blur", settings.blurX);
    return settings;
}

template <class Settings>
Settings readHalo(const Json& record) {
    // Whatever the record leaves out keeps the default of the settings type, so a glow and a
    // shadow may differ in theirs.
    auto settings = readBlur<Settings>(record);
    settings.color = readColor(record, "color").value_or(settings.color);
    settings.alpha = record.value("alpha", settings.alpha);
    settings.strength = record.value("strength", settings.strength);
    return settings;
}

FilterDescription readFilter(const Json& record) {
    // A filter without a type throws here.
    const std::string type = record.at("type");
    if (type == "glow") {
        return readHalo<Glow>(record);
    }
    if (type == "shadow") {
        auto shadow = readHalo<DropShadow>(record);
        shadow.distance = record.value("distance", shadow.distance);
        shadow.angleDegrees = record.value("angle", shadow.angleDegrees);
        return shadow;
    }
    require(type == "blur", "unknown filter " + type);
    return readBlur<Blur>(record);
}

std::optional<Ease> readEase(const Json& key) {
    const std::string name = key.value("ease", "linear");
    const auto ease = easeNamed(name);
    // "hold" gives an empty ease, which valueAt takes as staying on the key's value until the next
    // key. A key that names no ease is linear.
    require(ease || name == "hold", "unknown ease " + name);
    return ease;
}

// Turns keys that may each set several properties into one track per property. Keys {frame 1, x 0,
// scale 1} and {frame 10, scale 2} give an X track with one key and two scale tracks with two keys
// each.
std::vector<KeyTrack> readTracks(const Json& keys, int frameCount) {
    struct Source {
        Channel channel;
        std::string_view field;
        std::string_view sharedField{};
    };
    // A key's "scale" feeds both axes, but "scaleX" or "scaleY" in the same key goes before it on
    // its own axis.
    static constexpr Source SOURCES[] = {{Channel::X, "x"},
                                         {Channel::Y, "y"},
                                         {Channel::ScaleX, "scaleX", "scale"},
                                         {Channel::ScaleY, "scaleY", "scale"},
                                         {Channel::Rotation, "rotation"},
                                         {Channel::Alpha, "alpha"}};
    std::vector<KeyTrack> tracks;
    for (const Source& source : SOURCES) {
        KeyTrack track{source.channel, {}};
        for (const Json& key : keys) {
            if (const auto value =
                    readOptional(key, json::has(key, source.field) ? source.field : source.sharedField)) {
                track.keys.push_back({readFrame(key.at("frame"), frameCount), *value, readEase(key)});
            }
        }
        // A property that no key sets gets no track, so valueAt can count on at least one key.
        if (!track.keys.empty()) {
            // valueAt searches by frame and needs this order. Of two keys on one frame the one
            // written later stays behind, so its value counts from that frame on.
            std::ranges::stable_sort(track.keys, {}, &KeyTrack::Keyframe::frame);
            tracks.push_back(std::move(track));
        }
    }
    return tracks;
}

decltype(ChildDescription::content) readContent(const Json& record) {
    // A record with several kinds of content gives the first in the order picture, symbol, text,
    // shape.
    if (json::has(record, "picture")) {
        return PictureReference{record["picture"]};
    }
    if (json::has(record, "symbol")) {
        return SymbolReference{record["symbol"]};
    }
    if (json::has(record, "text")) {
        return readText(record["text"]);
    }
    require(json::has(record, "shape"), "a child has no picture, symbol, text or shape");
    return readShape(record["shape"]);
}

std::size_t findMask(const std::string& name, const std::vector<ChildDescription>& earlier) {
    // Searched backwards, so of several children with that name the nearest before this one is the
    // mask. A mask written after its child is not found.
    const auto found = std::ranges::find(earlier.rbegin(), earlier.rend(), name, &ChildDescription::name);
    require(found != earlier.rend(), "no mask " + name);
    // Turns the reverse position into an index: with 4 children and a match at index 2, rend is 3
    // steps away, and one less is 2.
    return static_cast<std::size_t>(earlier.rend() - found - 1);
}

/// `symbol` holds the children before this one.
ChildDescription readChild(const Json& record, const SymbolDescription& symbol) {
    ChildDescription child;
    // A nameless child is called after its place, counted from 1: the third is "instance3".
    child.name = record.value("name", "instance" + std::to_string(symbol.children.size() + 1));
    child.content = readContent(record);
    // Without "frames" the child stays to the end of the symbol.
    child.lastFrame = symbol.frames;
    if (json::has(record, "frames")) {
        child.firstFrame = readFrame(record["frames"].at(0), symbol.frames);
        child.lastFrame = readFrame(record["frames"].at(1), symbol.frames);
    }
    // The default for both axes: a scale of 2 with a scaleX of 3 gives 3 across and 2 down.
    const double scale = record.value("scale", 1.0);
    child.position = {record.value("x", 0.0), record.value("y", 0.0)};
    child.pivot = {record.value("pivotX", 0.0), record.value("pivotY", 0.0)};
    child.scale = {record.value("scaleX", scale), record.value("scaleY", scale)};
    child.width = readOptional(record, "width");
    child.height = readOptional(record, "height");
    child.rotation = Angle::fromDegrees(record.value("rotation", 0.0));
    child.alpha = record.value("alpha", 1.0);
    child.visible = record.value("visible", true);
    child.tint = readColor(record, "tint");
    if (json::has(record, "mask")) {
        // Kept as an index into the symbol's children, which Clip uses as the index of a slot.
        child.mask = findMask(record["mask"], symbol.children);
    }
    for (const Json& filter : json::field(record, "filters")) {
        child.filters.push_back(readFilter(filter));
    }
    // Frames of keys are checked against the whole symbol and may lie outside the child's own
    // frames.
    child.tracks = readTracks(json::field(record, "keys"), symbol.frames);
    return child;
}

SymbolDescription readSymbol(const std::string& name, const Json& record) {
    SymbolDescription symbol;
    symbol.name = name;
    // Read before labels, stops and children, which are all checked against it. The upper limit
    // makes the cast to int below exact.
    const std::size_t frames =
        json::has(record, "frames") ? wholeUpTo(record["frames"], std::numeric_limits<int>::max(), "no frames") : 1;
    // wholeUpTo accepts 0, but a clip needs at least one frame to stand on.
    require(frames >= 1, "no frames");
    symbol.frames = static_cast<int>(frames);
    for (const auto& [label, frame] : json::field(record, "labels").items()) {
        symbol.labels.push_back({label, readFrame(frame, symbol.frames)});
    }
    // Clip::lastLabel searches by frame and needs this order.
    std::ranges::stable_sort(symbol.labels, {}, &FrameLabel::frame);
    for (const Json& frame : json::field(record, "stops")) {
        symbol.stops.push_back(readFrame(frame, symbol.frames));
    }
    symbol.grid = readGrid(record);
    symbol.button = record.value("button", false);
    for (const Json& child : json::field(record, "children")) {
        // The child is read before it is added, so the symbol holds just the earlier ones at that
        // moment, as default names and masks require.
        symbol.children.push_back(readChild(child, symbol));
    }
    return symbol;
}

/// Follows every reference once.
class ReferenceCheck {
public:
    explicit ReferenceCheck(const LibraryDescription& library) : _library(library) {}

    // Goes depth first. A name that was entered but is not yet in _sound is still being followed
    // further up, so meeting it again means a loop: A holds B, B holds A, and the second visit to
    // A throws. A symbol that is used in two places is in _sound by the second visit and returns
    // at once.
    void checkSymbol(const std::string& name) {
        if (_sound.contains(name)) {
            return;
        }
        require(_library.symbols.contains(name), "no symbol " + name);
        // A loop has to be refused here, because making a clip also makes the clips inside it and
        // might never end.
        require(_entered.insert(name).second, name + " contains itself");
        for (const ChildDescription& child : _library.symbols.at(name).children) {
            // Each level adds its name, so the message shows the way from the outer symbol to the
            // fault.
            about(name, [&] { checkChild(child); });
        }
        _sound.insert(name);
    }

private:
    void checkChild(const ChildDescription& child) {
        if (const auto* picture = std::get_if<PictureReference>(&child.content)) {
            require(_library.pictures.contains(picture->name), "no picture " + picture->name);
        } else if (const auto* symbol = std::get_if<SymbolReference>(&child.content)) {
            checkSymbol(symbol->name);
        }
    }

    // Only a reference: the description must outlive the check and keep its tables unchanged
    // meanwhile.
    const LibraryDescription& _library;
    std::set<std::string> _entered;
    std::set<std::string> _sound;
};

template <class T, class Read>
void readAll(const Json& records, LibraryDescription::ByName<T>& into, Read read) {
    for (const auto& item : records.items()) {
        // The record's key goes to the reader as its name and also in front of any error.
        into[item.key()] = about(item.key(), [&] { return read(item.key(), item.value()); });
    }
}

}

double KeyTrack::valueAt(int frame) const {
    // The first key after the frame. Being strictly later than the key before it, it also keeps
    // the division below from being by zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    // Before the first key its value already holds.
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& key = *std::prev(next);
    // After the last key, or after one that holds, the value stays as it is.
    if (next == keys.end() || !key.ease) {
        return key.value;
    }
    // With a key of 0 on frame 1 and one of 100 on frame 11, frame 6 is 5 / 10 of the way, which a
    // linear ease turns into 50. The ease is that of the earlier key.
    const double progress = static_cast<double>(frame - key.frame) / (next->frame - key.frame);
    return key.value + (next->value - key.value) * applyEase(*key.ease, progress);
}

LibraryDescription LibraryDescription::parse(std::string_view text, std::size_t dataSize) {
    const auto root = json::parse(text);
    if (!root || !root->is_object()) {
        throw FormatError("the description is not a JSON object");
    }

    LibraryDescription library;
    for (const Json& page : json::field(*root, "pages")) {
        library.pages.push_back(about("pages", [&] { return readSpan(page, dataSize); }));
    }
    // Needs all pages read, since each picture's page number is checked against their count.
    readAll(json::field(*root, "pictures"), library.pictures,
            [&](const std::string&, const Json& record) { return readPicture(record, library.pages.size()); });
    readAll(json::field(*root, "sounds"), library.sounds,
            [&](const std::string&, const Json& span) { return readSpan(span, dataSize); });
    readAll(json::field(*root, "symbols"), library.symbols, readSymbol);

    // Only now, because a symbol may refer to one that is read after it.
    ReferenceCheck check(library);
    for (const auto& [name, symbol] : library.symbols) {
        check.checkSymbol(name);
    }
    return library;
}

}
