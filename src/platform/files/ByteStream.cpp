/*
 * Reads and writes integers and length-prefixed texts in a chosen byte order. Every read goes
 * through readBytes(), which checks the bounds and moves the position. Numbers on both sides share
 * shiftOf(), so reader and writer agree when given the same order.
 */
#include "platform/files/ByteStream.h"

#include <limits>

namespace quarrow::inline platform {
namespace {

constexpr const char* CUT_SHORT = "the data ends too early";

// For a 4-byte number, index 0 shifts by 0 bits in little endian and by 24 in big endian.
std::size_t shiftOf(std::size_t index, std::size_t size, std::endian order) {
    return 8 * (order == std::endian::little ? index : size - 1 - index);
}

}

std::string ByteReader::readText() {
    return std::string(asText(readBytes(read<std::uint16_t>())));
}

ByteView ByteReader::readBytes(std::size_t count) {
    // Compared with what remains, because adding a huge count to the position could overflow.
    if (count > remaining()) {
        throw FormatError(CUT_SHORT);
    }
    return _bytes.subspan(std::exchange(_position, _position + count), count);
}

void ByteReader::seek(std::size_t position) {
    if (position > _bytes.size()) {
        throw FormatError(CUT_SHORT);
    }
    _position = position;
}

std::uint64_t ByteReader::readNumber(std::size_t size) {
    const ByteView bytes = readBytes(size);
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < size; ++index) {
        value |= std::uint64_t{bytes[index]} << shiftOf(index, size, _order);
    }
    return value;
}

void ByteWriter::writeText(std::string_view text) {
    // Checked before anything is written, so a refused text leaves the output unchanged.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw FormatError("the text is too long for a 16-bit byte count");
    }
    writeNumber(text.size(), sizeof(std::uint16_t));
    writeBytes(asBytes(text));
}

void ByteWriter::writeBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeNumber(std::uint64_t value, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        _bytes.push_back(static_cast<std::uint8_t>(value >> shiftOf(index, size, _order)));
    }
}

}
