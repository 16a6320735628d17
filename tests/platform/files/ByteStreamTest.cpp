/*
 * Checks that what a ByteWriter writes, high byte first, is read back unchanged and that a
 * ByteReader refuses to go past the end.
 */
#include "platform/files/ByteStream.h"

#include <gtest/gtest.h>

namespace quarrow {
namespace {

TEST(ByteStreamTest, KeepsSignsAndOrderAndStopsAtTheEnd) {
    ByteWriter writer;
    writer.write<std::int8_t>(-3);
    writer.write<std::int16_t>(-2);
    writer.writeText("é");
    // The text follows a two-byte count of its bytes, not its characters: 2 for é.
    EXPECT_EQ(writer.bytes(), (Bytes{0xFD, 0xFF, 0xFE, 0, 2, 0xC3, 0xA9}));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.read<std::int8_t>(), -3);
    EXPECT_EQ(reader.read<std::int16_t>(), -2);
    EXPECT_EQ(reader.readText(), "é");
    EXPECT_THROW(reader.read<std::uint8_t>(), FormatError);
    EXPECT_THROW(reader.seek(8), FormatError);
}

}
}
