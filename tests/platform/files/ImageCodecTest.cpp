/*
 * Decodes small pictures embedded as hex and compares them with known pixels, then checks that the
 * codec reads back its own output and tells damaged files from a lack of memory. Expected pixels
 * are RGBA with colour already multiplied by alpha. Damage must surface as FormatError and lack of
 * memory as std::bad_alloc, and the latter is provoked by replacing SDL's allocation functions for
 * a while. Short checks of zlib packing and MD5 follow.
 */
#include "platform/files/ImageCodec.h"

#include "platform/files/Compression.h"
#include "platform/files/Digest.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <new>

namespace quarrow {
namespace {

// Lossless JPEG XR files of one 3×2 picture: red, green at alpha 128, clear blue; #102030, white at alpha 64, black.
constexpr std::string_view JXR_WITH_ALPHA =
    "4949bc012000000024c3dd6f034efe4bb1853d77768dc90f00000000000000000a0001bc0100100000000800000002bc040001000000"
    "0000000080bc0400010000000300000081bc0400010000000200000082bc0b00010000000000c04283bc0b00010000000000c042c0bc"
    "0400010000009e000000c1bc040001000000d2010000c2bc04000100000070020000c3bc0400010000005f03000000000000574d5048"
    "4f544f001145c071000200016000c000000c000000c00000000001000000080039ffff00000101fc851f4800000102f92011242b005a"
    "258ef5f99aad5eb3ff20f490da76c4c6c0b0c298822848e23468d2f1b7dfd8dd7d5fcbefa0a8000001030e3c71e9578420412386120c"
    "612206132e3095221061224613a820850c24688224104178241411bd046984115110425bc7c2095fe6132cc309e1cd8f4d28a8234c20"
    "8a888212de30478328c71047820800c20020800822c18400c0460065e243f4d28877dc5b8fc2095fe6132cc184f0ccd3a6945c225104"
    "9618e20946309d7104a310480184a21850886127882424437841b088edf2ccd7d34a21dfe39aedf2ddd6b6ceddd7c2341619c6126061"
    "0a184c50c268c61244610f184d40c268c471847ffb08d6c255a612558108dac255a61257a108db84b810e20848c25e08225184423088"
    "46126c410b1041c411098427c3e070e30950309da18466309f71847830818c2410c268c410310414410f1845fe108822ac13af68826b"
    "7a20957c0510427b4820ad000c13af68826b7a20957c0c13e230840c233104fc8c24588242882420826d8611c8c23218484208cbe109"
    "8218a2084f690415a001b8821824604604620821c20220031441053bdae0574d50484f544f001145c001000200010080200800000100"
    "000006001dffff00000101f5e000000102f146612338c82448f8f489db4e0c692744386000000103f08f8410e104cb0b882670413622"
    "08208220104d40c6104b31844c3080f848bc240f09d594c26b654c255a4f6a0c23d3a41303f209b246a0e463c27565309ad953095693"
    "dbc27d0410610464309f5184841048a18485184da08242c1046c208c84108f08cf0858722dbdc572342a0e308f641303f209b246a0e8"
    "c70438430c22c18496104dc0c24b8c23610497104f4882494184762081f8d043cd3cf61b0a1d18a1e3ba6c2c4f3d8342a5bfba3ba0";
// The same six colours with every alpha at 255, so green, blue and white come out at full
// strength.
constexpr std::string_view JXR_OPAQUE =
    "4949bc012000000024c3dd6f034efe4bb1853d77768dc90c0000000000000000080001bc0100100000000800000002bc040001000000"
    "0000000080bc0400010000000300000081bc0400010000000200000082bc0b00010000000000c04283bc0b00010000000000c042c0bc"
    "04000100000086000000c1bc040001000000d201000000000000574d50484f544f001145c071000200016000c000000c000000c00000"
    "000001000000080039ffff00000101fc851f4800000102f92011242b005a258ef5f99aad5eb3ff20f490da76c4c6c0b0c298822848e2"
    "3468d2f1b7dfd8dd7d5fcbefa0a8000001030e3c71e9578420412386120c612206132e3095221061224613a820850c24688224104178"
    "241411bd046984115110425bc7c2095fe6132cc309e1cd8f4d28a8234c208a888212de30478328c71047820800c20020800822c18400"
    "c0460065e243f4d28877dc5b8fc2095fe6132cc184f0ccd3a6945c2251049618e20946309d7104a310480184a2185088612788242443"
    "7841b088edf2ccd7d34a21dfe39aedf2ddd6b6ceddd7c2341619c61260610a184c50c268c61244610f184d40c268c471847ffb08d6c2"
    "55a612558108dac255a61257a108db84b810e20848c25e0822518442308846126c410b1041c411098427c3e070e30950309da1846630"
    "9f71847830818c2410c268c410310414410f1845fe108822ac13af68826b7a20957c0510427b4820ad000c13af68826b7a20957c0c13"
    "e230840c233104fc8c24588242882420826d8611c8c23218484208cbe1098218a2084f690415a001b8821824604604620821c2022003"
    "1441053bdae0";
// 8×8 pixels of #3366CC.
constexpr std::string_view JPEG =
    "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c"
    "0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d"
    "1414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc00011"
    "080008000803011100021101031101ffc40014000100000000000000000000000000000007ffc4001410010000000000000000000000"
    "0000000000ffc4001501010100000000000000000000000000000708ffc40014110100000000000000000000000000000000ffda000c"
    "03010002110311003f002f540247ffd9";

// Takes two digits for each byte, so the text must have an even number of them: a digit left over
// would become a byte of its own.
Bytes fromHex(std::string_view digits) {
    Bytes bytes;
    for (std::size_t index = 0; index < digits.size(); index += 2) {
        // std::stoi accepts no string_view, hence the copy. Two hex digits give at most 255, so
        // the cast loses nothing.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(index, 2)), nullptr, 16)));
    }
    return bytes;
}

// The expected pixels, two rows of three. Green at alpha 128 is stored as 0x80 and white at alpha
// 64 as 0x40 in each channel, while clear blue keeps no colour at all and becomes four zeros.
Pixels translucentPicture() {
    return {3, 2,
            fromHex("ff0000ff"
                    "00800080"
                    "00000000"
                    "102030ff"
                    "40404040"
                    "000000ff")};
}

TEST(ImageCodecTest, DecodesJpegXrToPremultipliedRgba) {
    EXPECT_EQ(decodeImage(fromHex(JXR_WITH_ALPHA)), translucentPicture());
    EXPECT_EQ(decodeImage(fromHex(JXR_OPAQUE)).rgba, fromHex("ff0000ff00ff00ff0000ffff102030ffffffffff000000ff"));
}

TEST(ImageCodecTest, DecodesJpeg) {
    const Pixels pixels = decodeImage(fromHex(JPEG));
    // Stops the test here on a wrong size, before the pixels are indexed.
    ASSERT_EQ(pixels.width, 8);
    // JPEG is lossy, so colours may be off by a little, but it has no alpha and the decoder must
    // fill in exactly 0xFF.
    EXPECT_NEAR(pixels.rgba[0], 0x33, 3);
    EXPECT_NEAR(pixels.rgba[2], 0xCC, 3);
    EXPECT_EQ(pixels.rgba[3], 0xFF);
}

TEST(ImageCodecTest, ReadsBackWhatItWrites) {
    EXPECT_EQ(decodeImage(encodePng(translucentPicture())), translucentPicture());
    const Bytes atf = encodeAtf(translucentPicture());
    EXPECT_EQ(decodeImage(atf), translucentPicture());
    // Pins the layout of the header, so that files written earlier stay readable. The picture's
    // width 3 and height 2 are the last two groups of four bytes, low byte first.
    EXPECT_EQ(Bytes(atf.begin(), atf.begin() + 16), fromHex("51415446010000000300000002000000"));
}

TEST(ImageCodecTest, RefusesFilesThatAreCutShort) {
    for (const Bytes& file : {fromHex(JXR_WITH_ALPHA), fromHex(JXR_OPAQUE), encodeAtf(translucentPicture()),
                              encodePng(translucentPicture())}) {
        // An empty file and one that ends within its first bytes, then cuts that leave the start
        // whole and lose the rest. The view copies nothing, and the message reads its byte from
        // the uncut file, so a size of 0 is no problem there.
        for (const std::size_t size : {std::size_t{0}, std::size_t{6}, file.size() / 2, file.size() * 2 / 3}) {
            EXPECT_THROW(decodeImage(ByteView(file).first(size)), FormatError) << file[1] << " cut to " << size;
        }
    }
}

TEST(ImageCodecTest, RefusesTexturesWhoseHeaderLies) {
    // Each turn spoils one byte of a fresh file while the pixels stay those of 3 by 2. Adding one
    // at 8 makes the width 4, at 12 the height 3, and at 11, the width's highest byte, it makes
    // the width 16777219.
    for (const std::size_t field : {4, 8, 11, 12}) {
        Bytes file = encodeAtf(translucentPicture());
        ++file[field];
        EXPECT_THROW(decodeImage(file), FormatError) << field;
    }
}

/// While it lives, every allocation of the picture library from a size on fails, as in a process whose memory is used
/// up: the smallest, for the reader of the file's bytes, or only those for the pixels.
class PictureMemoryRunsOut {
public:
    explicit PictureMemoryRunsOut(std::size_t from) {
        // The usual functions must be saved before they are replaced, since the replacements call
        // them for the sizes they let through.
        SDL_GetMemoryFunctions(&usual.malloc, &usual.calloc, &usual.realloc, &usual.free);
        // This too must come before the replacements are in place: with the initial 0 they would
        // refuse every request.
        smallestRefused = from;
        // SDL takes plain function pointers, so these lambdas can capture nothing and reach their
        // data through static members. Freeing stays as it was, so a block can be given back
        // during or after the shortage, whichever side it was allocated on.
        SDL_SetMemoryFunctions(
            [](size_t size) { return size >= smallestRefused ? nullptr : usual.malloc(size); },
            [](size_t count, size_t size) {
                // The total counts, not the size of one item: 256 items of 4 bytes are judged as
                // 1024.
                return count * size >= smallestRefused ? nullptr : usual.calloc(count, size);
            },
            [](void* block, size_t size) { return size >= smallestRefused ? nullptr : usual.realloc(block, size); },
            usual.free);
    }
    // Runs even when a check throws, so that later tests get their memory again.
    ~PictureMemoryRunsOut() { SDL_SetMemoryFunctions(usual.malloc, usual.calloc, usual.realloc, usual.free); }
    // A copy would put the usual functions back when it went, while the first object still lived.
    PictureMemoryRunsOut(const PictureMemoryRunsOut&) = delete;
    PictureMemoryRunsOut& operator=(const PictureMemoryRunsOut&) = delete;

private:
    // Shared by all objects of the class, so only one may live at a time: a second would save the
    // refusing functions as the usual ones, and they would then call themselves without end.
    static inline struct {
        SDL_malloc_func malloc;
        SDL_calloc_func calloc;
        SDL_realloc_func realloc;
        SDL_free_func free;
    } usual{};
    static inline std::size_t smallestRefused = 0;
};

// A picture that the library cannot have the memory for, for its pixels or for the reader of its bytes, is no damaged
// picture: the launch takes it for the lack of memory that it is.
TEST(ImageCodecTest, APictureThatNoMemoryCanBeHadForIsALackOfMemory) {
    // The pixels take 256 * 256 * 4 = 262144 bytes, while one repeated value packs into a far
    // smaller file. At 0x40 no channel exceeds its alpha, as multiplied colour requires.
    const Pixels large{256, 256, Bytes(std::size_t{256} * 256 * 4, 0x40)};
    // Encoded while memory is still to be had, so that only decoding meets the shortage.
    const Bytes png = encodePng(large);
    // The library keeps its error messages in memory that it asks for on the first one: that is had beforehand.
    SDL_SetError("%s", std::string(256, '.').c_str());
    // From 1 on, every request for at least one byte fails, including the reader's. From 131072
    // on, small requests succeed and the block of 262144 for the pixels does not.
    for (const std::size_t from : {std::size_t{1}, large.rgba.size() / 2}) {
        const PictureMemoryRunsOut runsOut(from);
        EXPECT_THROW(decodeImage(png), std::bad_alloc) << "from " << from;
    }
    // Decoding works again once the object is gone, so the usual functions are back and the
    // failures left nothing behind.
    EXPECT_EQ(decodeImage(png), large);
}

TEST(CompressionTest, UnpacksZlibOfAnyLengthAndRefusesAPart) {
    // A zlib stream does not state its unpacked length, so the output must grow as needed: these
    // 200000 equal bytes come from a few hundred packed ones.
    const Bytes data(200'000, 7);
    const Bytes packed = zlibCompress(data);
    EXPECT_EQ(zlibDecompress(packed), data);
    // The last byte belongs to the checksum at the end of the stream. All the data can be unpacked
    // without it, yet the stream must still count as incomplete.
    EXPECT_THROW(zlibDecompress(ByteView(packed).first(packed.size() - 1)), FormatError);
}

// The digest is expected as 32 hex digits in lower case.
TEST(DigestTest, MatchesThePublishedValues) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}
}
