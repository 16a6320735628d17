/*
 * Checks that a logged message stays on one line, with control characters written out, and that
 * debug messages are dropped by default.
 */
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace quarrow {
namespace {

TEST(Log, EachLineReachesTheErrorStreamAsOneLineThatStartsNothing) {
    const Runtime runtime;
    testing::internal::CaptureStderr();
    Log::error("quarrow: another game is already running on the data folder /home/a\nb");
    // A terminal would clear its screen on this escape sequence.
    Log::warning("Cannot read \"odd\tname\x1b[2J\"");
    Log::debug("not shown without --verbose");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quarrow: another game is already running on the data folder /home/a\\nb\n"
              "Cannot read \"odd\\tname\\x1b[2J\"\n");
}

}
}
