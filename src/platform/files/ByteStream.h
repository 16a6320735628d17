#pragma once

#include "platform/files/Bytes.h"

#include <bit>
#include <concepts>
#include <string>
#include <utility>

namespace quarrow::inline platform {

/// Reads numbers and texts one after another from bytes that it does not own. Reading past the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, std::endian order = std::endian::big) : _bytes(bytes), _order(order) {}

    template <std::integral T>
    T read() {
        return static_cast<T>(readNumber(sizeof(T)));
    }
    /// A 16-bit byte count followed by that many bytes of UTF-8.
    std::string readText();
    ByteView readBytes(std::size_t count);

    void seek(std::size_t position);
    std::size_t position() const { return _position; }
    std::size_t remaining() const { return _bytes.size() - _position; }

private:
    std::uint64_t readNumber(std::size_t size);

    ByteView _bytes;
    std::endian _order;
    std::size_t _position = 0;
};

/// Writes what ByteReader reads.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order = std::endian::big) : _order(order) {}

    /// Writes the low bytes of the value, as many as a `T` has.
    template <std::integral T>
    void write(std::int64_t value) {
        writeNumber(static_cast<std::uint64_t>(value), sizeof(T));
    }
    void writeText(std::string_view text);
    void writeBytes(ByteView bytes);

    const Bytes& bytes() const { return _bytes; }
    Bytes take() { return std::exchange(_bytes, {}); }

private:
    void writeNumber(std::uint64_t value, std::size_t size);

    Bytes _bytes;
    std::endian _order;
};

}
