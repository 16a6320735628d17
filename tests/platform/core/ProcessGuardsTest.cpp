#include "platform/core/ProcessGuards.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/host/CommandLine.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace quarrow {
namespace {

using testing::ExitedWithCode;

/// Each case runs in a process of its own, started afresh, which ignores and closes only what the case says before the
/// game's runtime starts: whatever the test programs set up for themselves does not count.
class ProcessGuardsTest : public testing::Test {
protected:
    ProcessGuardsTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    const TemporaryFolder folder;
};

[[noreturn]] void writePastTheFileSizeLimit(const std::filesystem::path& file) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit tight{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &tight);
    const Runtime runtime;
    try {
        writeFile(file, Bytes(100'000));
    } catch (const IoError&) {
        std::_Exit(EXIT_SUCCESS);
    }
    std::_Exit(EXIT_FAILURE);
}

[[noreturn]] void warnIntoAPipeThatNobodyReads() {
    std::signal(SIGPIPE, SIG_DFL);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        std::_Exit(EXIT_FAILURE);
    }
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    const Runtime runtime;
    Log::warning("Nobody reads this");
    std::_Exit(EXIT_SUCCESS);
}

[[noreturn]] void openAFileWithoutAnErrorStream(const std::filesystem::path& file) {
    close(STDERR_FILENO);
    const Runtime runtime;
    const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    std::_Exit(opened >= 0 && opened != STDERR_FILENO ? EXIT_SUCCESS : EXIT_FAILURE);
}

[[noreturn]] void refuseAnOptionWithoutAnErrorStream() {
    close(STDERR_FILENO);
    guardTheProcess();
    CommandLine commandLine("quarrow", CommandLine::playerDefaults(), /*needsDataDir=*/false);
    const auto exit = commandLine.parse({"--what"});
    std::_Exit(exit ? exit->print() : EXIT_SUCCESS);
}

// A write past the process's file size limit fails as one on a full disk does, where the signal would end the game.
TEST_F(ProcessGuardsTest, AWritePastTheFileSizeLimitFailsAndEndsNothing) {
    EXPECT_EXIT(writePastTheFileSizeLimit(folder.path() / "big"), ExitedWithCode(EXIT_SUCCESS), "");
}

// An error stream that nobody reads, such as a pipe whose reader went, takes the game's lines in vain and ends nothing.
TEST_F(ProcessGuardsTest, AnErrorStreamThatNobodyReadsEndsNothing) {
    EXPECT_EXIT(warnIntoAPipeThatNobodyReads(), ExitedWithCode(EXIT_SUCCESS), "");
}

// A game started with its error stream closed opens no file of its own as that stream, whose lines would go into it.
TEST_F(ProcessGuardsTest, AClosedStandardStreamTakesNoFileOfTheGame) {
    EXPECT_EXIT(openAFileWithoutAnErrorStream(folder.path() / "lock"), ExitedWithCode(EXIT_SUCCESS), "");
}

// A bad option is refused with its status, even to a game started with its error stream closed: each program guards
// itself first thing, before it reads its options.
TEST_F(ProcessGuardsTest, ABadOptionWithoutAnErrorStreamEndsWithItsStatus) {
    EXPECT_EXIT(refuseAnOptionWithoutAnErrorStream(), ExitedWithCode(2), "");
}

}
}
