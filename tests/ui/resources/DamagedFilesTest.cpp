/*
 * Damages files, markup and links over and over and feeds them to the code that reads them, which
 * must either give a usable result or throw an error that callers handle. Each reader first gets
 * its undamaged input or one that is known to be good, so that a reader which refuses everything
 * cannot pass. Binary files are damaged as bytes, while the descriptions inside asset libraries
 * are parsed, damaged value by value and packed again. Names to create are taken from the
 * undamaged library, because a damaged one may have lost them.
 */
#include "builtin/BuiltinAssets.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/errors/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/files/FileIo.h"
#include "platform/files/ImageCodec.h"
#include "platform/library/AssetLibrary.h"
#include "platform/locale/Catalogue.h"
#include "platform/text/Markup.h"
#include "support/Mutator.h"
#include "support/RuntimeTest.h"
#include "support/ValueMutator.h"
#include "ui/resources/BitmapFontSerializer.h"
#include "ui/resources/PackCatalogue.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace quarrow::tests {
namespace {

/// Where a reader's sound copy comes from.
struct Source {
    /// A file of the built package, or one built into the program.
    std::string packageFile;
    // When this is set it wins, and packageFile is not looked at.
    std::string builtinFile;
};

/// A reader of files that players' disks and downloads can damage. It either reads a damaged copy or throws the
/// error that its callers handle; whatever it reads must be usable.
struct Reader {
    // Names the reader in failure messages.
    const char* name;
    Source source;
    // Gets the bytes and throws when it refuses them. A result is put to use inside the call, as
    // faults may show only then.
    std::function<void(const Bytes&)> read;
};

Bytes readSource(const Source& source) {
    if (!source.builtinFile.empty()) {
        const auto file = builtinAsset(source.builtinFile);
        // Copied, so that the damage is done to bytes of the test's own.
        return {file.begin(), file.end()};
    }
    return readFile(builtPackageDir() / source.packageFile);
}

/// The length of an asset library's description, from its header.
std::size_t descriptionLength(const Bytes& file) {
    // Four bytes from offset 8, lowest first: 10 02 00 00 in hexadecimal is 528. Needs the twelve
    // bytes of the header, so it is called with undamaged files only.
    return static_cast<std::size_t>(file[8]) | static_cast<std::size_t>(file[9]) << 8 |
           static_cast<std::size_t>(file[10]) << 16 | static_cast<std::size_t>(file[11]) << 24;
}

nlohmann::json descriptionOf(const Bytes& file) {
    // The description follows the twelve-byte header directly; what comes after it is left out,
    // since the parser would refuse trailing bytes.
    return nlohmann::json::parse(file.begin() + 12, file.begin() + 12 + static_cast<long>(descriptionLength(file)));
}

/// The names that an asset library's description gives, so that every one of them can be created.
std::vector<std::string> libraryNames(const Bytes& file) {
    const nlohmann::json description = descriptionOf(file);
    std::vector<std::string> names;
    for (const char* kind : {"pictures", "sounds", "symbols"}) {
        // A library without this kind gives an empty object and adds no names. The object has a
        // name of its own because items() only refers to it and it must outlive the loop.
        const nlohmann::json entries = description.value(kind, nlohmann::json::object());
        for (const auto& [name, value] : entries.items()) {
            names.push_back(name);
        }
    }
    return names;
}

void readLibrary(const Bytes& file, const std::vector<std::string>& names) {
    const auto library = make<AssetLibrary>(file);
    for (const std::string& name : names) {
        // The names come from the undamaged file, so a damaged library may no longer have them
        // all.
        if (library->contains(name)) {
            library->create(name);
        }
    }
}

/// An asset library's file with its description replaced.
Bytes withDescription(const Bytes& file, const nlohmann::json& description) {
    // The old length is still needed below, to find where the rest of the file starts.
    const std::size_t length = descriptionLength(file);
    // Damaged strings may no longer be valid UTF-8. The default handler would throw here, and the
    // damage would never reach the library.
    const std::string text = description.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Bytes rebuilt(file.begin(), file.begin() + 8);
    for (int byte = 0; byte < 4; ++byte) {
        // The new length in the same byte order, lowest first: 528 is written as 10 02 00 00. A
        // length that did not match the text would make the file unreadable before any symbol is
        // looked at.
        rebuilt.push_back(static_cast<std::uint8_t>(text.size() >> (8 * byte)));
    }
    rebuilt.insert(rebuilt.end(), text.begin(), text.end());
    // Everything behind the old description is taken over unchanged.
    rebuilt.insert(rebuilt.end(), file.begin() + 12 + static_cast<long>(length), file.end());
    return rebuilt;
}

/// Creates every symbol of a library and plays each through all its frames, as a cut-scene does.
void playSymbols(const Bytes& file, const std::vector<std::string>& names) {
    const auto library = make<AssetLibrary>(file);
    for (const std::string& name : names) {
        // A name may be gone, or may no longer stand for a clip; both are skipped.
        if (const auto clip = library->contains(name) ? library->createClip(name) : nullptr) {
            // Frames count from 1. The limit of 2000 keeps a damaged frame count from stretching
            // one round without end.
            for (int frame = 1; frame <= std::min(clip->totalFrames(), 2000); ++frame) {
                clip->gotoAndStop(frame);
            }
            // Asked for the work of measuring the last frame; the value itself does not matter.
            std::ignore = clip->bounds();
        }
    }
}

void readPicture(const Bytes& file) {
    const Pixels pixels = decodeImage(file);
    // The buffer must match the size that the picture claims, or whoever draws it would read past
    // its end. The factors are widened first so that the product does not overflow an int.
    ASSERT_EQ(pixels.rgba.size(), Pixels::BYTES_PER_PIXEL * static_cast<std::size_t>(pixels.width) *
                                      static_cast<std::size_t>(pixels.height));
}

void readSubTextures(const Bytes& file) {
    // The page stays 64 by 64 whatever the list says, so regions may well reach beyond it.
    const auto page = make<Texture>(make<Bitmap>(64, 64));
    const TextureAtlas atlas(page, asText(file));
    for (const std::string& name : atlas.names()) {
        // Looked up for the sake of the call, so that each entry is used and not only listed.
        atlas.find(name);
    }
}

void readPackCatalogue(const Bytes& file) {
    const PackCatalogue catalogue(asText(file));
    for (const char* pack : {"font_commons", "grid_commons", "map_commons", "start_menu", "greece_grid"}) {
        // Damage can remove a pack, which is no failure of the catalogue.
        if (catalogue.contains(pack)) {
            catalogue.fontKeys(pack);
        }
    }
}

Pixels smallPicture() {
    // Neither side is a multiple of four or a power of two.
    Pixels pixels = Pixels::blank(9, 7);
    for (std::size_t byte = 0; byte < pixels.rgba.size(); ++byte) {
        // Every fourth byte is the alpha and stays at 255. The others differ from byte to byte:
        // the first pixel is 0, 37, 74, 255 and the second starts with 148.
        pixels.rgba[byte] = byte % 4 == 3 ? 255 : static_cast<std::uint8_t>(byte * 37 % 256);
    }
    return pixels;
}

class DamagedFilesTest : public RuntimeTest {
protected:
    /// Damages the file over and over. Only the errors that callers expect may leave the reader.
    void survive(const Reader& reader, const Bytes& original, int rounds) {
        // The last argument lets the helper drop logged problems, which damaged copies are
        // expected to cause.
        surviveDamage(reader.name, original, rounds, reader.read, [this] { takeProblems(); });
    }
};

TEST_F(DamagedFilesTest, ReadersOfPackageFilesReadOrRefuseDamagedCopiesAndNeverCrash) {
    const Bytes library = readFile(builtPackageDir() / "localized_classic_images/en_US/localized_assets.qlib");
    // Read once here, and kept until the end of the test because the library's reader below refers
    // to the names.
    const std::vector<std::string> names = libraryNames(library);
    const std::vector<Reader> readers{
        {"texture", {.packageFile = "ressources/_editor_grid.atf"}, readPicture},
        {"catalogue",
         {.packageFile = "locales/fr_FR/LC_MESSAGES/classic.mo"},
         [](const Bytes& file) { Catalogue::parse(file).translate("Play"); }},
        {"sub-texture list", {.packageFile = "ressources/viking_map_6.xml"}, readSubTextures},
        {"asset library",
         {.packageFile = "localized_classic_images/en_US/localized_assets.qlib"},
         [&](const Bytes& file) { readLibrary(file, names); }},
        {"font library", {.builtinFile = "fonts.bin"}, [](const Bytes& file) { readFontLibrary(file); }},
        {"pack catalogue", {.builtinFile = "packs.xml"}, readPackCatalogue},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        const Bytes original = readSource(reader.source);
        // Damaging an empty file would test nothing.
        ASSERT_FALSE(original.empty());
        // Outside any handling of errors: an undamaged file that is refused fails the test.
        reader.read(original);
        survive(reader, original, fuzzRounds(200));
    }
}

// The symbols are damaged value by value in the description, since flipped bytes would only make its text unreadable.
TEST_F(DamagedFilesTest, SymbolsWhoseDescriptionIsDamagedAreReadOrRefusedAndPlay) {
    for (const char* source : {"cutscene.qlib", "localized_classic_images/en_US/localized_assets.qlib"}) {
        SCOPED_TRACE(source);
        const Bytes original = readFile(builtPackageDir() / source);
        const nlohmann::json description = descriptionOf(original);
        const std::vector<std::string> names = libraryNames(original);
        playSymbols(original, names);
        for (int round = 0; round < fuzzRounds(200); ++round) {
            // Seeded with the round's number, so that a failing round can be repeated. Each round
            // starts from the undamaged description and the damage does not add up.
            ValueMutator mutator(static_cast<std::uint32_t>(round));
            // Only these two kinds of error are expected. Exceptions of the JSON library derive
            // from std::exception directly, so one that got out of the reader would fail the test.
            try {
                playSymbols(withDescription(original, mutator.damage(description)), names);
            } catch (const std::runtime_error&) {
            } catch (const Error&) {
            }
            takeProblems();
            ASSERT_FALSE(HasFatalFailure()) << "round " << round;
        }
    }
}

TEST_F(DamagedFilesTest, PicturesOfEveryKindThatWeWriteSurviveDamage) {
    const Pixels picture = smallPicture();
    for (const Bytes& original : {encodePng(picture), encodeAtf(picture)}) {
        // Both formats must give the picture back exactly before damage is tried on them.
        ASSERT_EQ(decodeImage(original), picture);
        // The source stays empty because the bytes are handed over directly.
        survive({"picture", {}, readPicture}, original, fuzzRounds(300));
    }
}

TEST_F(DamagedFilesTest, MarkupAndLinksAreReadWhateverTheyHold) {
    // Gives the title tag of the markup below a style to find.
    const StyleSheet styles{{"title", TextFormat{.size = 30}}};
    // Mixes quoted attributes of both kinds, nested tags, a self-closing tag, and named and
    // numbered entities, so that damage can hit each of them.
    const std::string markup = "<p align='center'><font face=\"Fira Sans\" size='20' color='#FF0000'>Dig &amp; "
                               "<b>find</b></font><br/><title>gems</title> &#233;&lt;&gt;&quot;</p>";
    survive({"markup", {}, [&](const Bytes& text) { parseMarkup(asText(text), TextFormat{}, styles); }},
            toBytes(markup), fuzzRounds(500));
    survive({"link",
             {},
             [](const Bytes& text) {
                 // Only stores the link; the step below is what reads it. Both work on the one
                 // shared configuration.
                 MobileConfig::instance().setArgumentsFbUrl(std::string(asText(text)));
                 MobileConfig::instance().stepLanding();
             }},
            toBytes("quarrow://open?step_id=1101&x=2"), fuzzRounds(500));
}

}
}
