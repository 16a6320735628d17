/*
 * Feeds argument lists to CommandLine and checks what it makes of them. parse() returns nothing
 * when the game may go on, and the settings then stand in options(); otherwise it returns an exit
 * with a status and a text. The last test also checks userDataDir(), which picks the data folder
 * from three candidates.
 */
#include "platform/host/CommandLine.h"
#include "support/RuntimeTest.h"

#include <sys/stat.h>

#include <fstream>

namespace quarrow {
namespace {

TEST(CommandLine, ReadsOptionsAndTheConfigurationFile) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "config.json";
    std::ofstream(file) << R"({"forum_url": "https://example.org", "ios_review_url": "https://example.org/ios"})";

    CommandLine line("quarrow", {});
    ASSERT_FALSE(line.parse({"step_id=7", "--device", "ipad", "--size", "1280x800", "--mute", "--config", file}));

    EXPECT_EQ(line.options().link, "step_id=7");
    EXPECT_EQ(line.options().device, DeviceKind::Ipad);
    EXPECT_EQ(line.options().windowHeight, 800);
    EXPECT_TRUE(line.options().mute);
    EXPECT_EQ(line.options().services.forumUrl, "https://example.org");
    EXPECT_EQ(line.options().services.iosReviewUrl, "https://example.org/ios");
}

TEST(CommandLine, ThePhoneLayoutGetsAPortraitWindow) {
    CommandLine line("quarrow", {});
    ASSERT_FALSE(line.parse({"--layout", "phone"}));
    EXPECT_LT(line.options().windowWidth, line.options().windowHeight);
}

TEST(CommandLine, ABadOptionGivesOneLineAndStatusTwo) {
    const TemporaryFolder folder;
    const std::string huge = folder.path() / "huge.json";
    std::ofstream(huge) << "{\"forum_url\": \"" << std::string(2'000'000, 'x') << "\"}";
    const std::string folderName = folder.path().string();
    // A FIFO that nobody writes to, which a plain open would wait on for ever.
    const std::string fifo = folder.path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR), 0);
    const std::string hostile = folder.path() / "hostile.json";
    // The raw string writes the backslashes as they stand, so the file is valid JSON whose key
    // holds a real line break and escape characters once parsed. The message has to spell them out
    // again, as \n and \x1b.
    std::ofstream(hostile) << R"({"store_key\nforged line\u001b]0;title\u0007\u001b[31m": "x"})";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--what"}, "--what"},
        {{"--device", "watch"}, "watch"},
        {{"--size", "0x5"}, "--size"},
        {{"--size", "big"}, "--size"},
        {{"--language", "../x"}, "--language"},
        {{"--data-dir", ""}, "--data-dir: the name of the folder is empty"},
        {{"--config", "missing.json"}, "missing.json cannot be opened: No such file or directory"},
        {{"--config", "/dev/zero"}, "/dev/zero is not a file"},
        {{"--config", fifo}, fifo + " is not a file"},
        {{"--config", huge}, "huge.json is larger than a configuration can be"},
        {{"--config", folderName}, folderName + " is not a file"},
        {{"--config", hostile}, R"("store_key\nforged line\x1b]0;title\x07\x1b[31m" is not a setting)"},
        {{"--config", "odd\nname\x1b[2J.json"}, R"(odd\nname\x1b[2J.json cannot be opened)"},
        {{"--config", "c1\u009b31m.json"}, R"(c1\u009b31m.json cannot be opened)"},
        {{"--package", folderName + "/nowhere"},
         "--package: there is no content package at " + folderName + "/nowhere"},
        {{"--package", hostile}, "there is no content package at " + hostile},
    };
    // Each case gets a new CommandLine, so no option carries over to the next. The text must hold
    // no line break at all, not even at its end.
    for (const auto& [arguments, says] : cases) {
        const auto exit = CommandLine("quarrow", {}).parse(arguments);
        ASSERT_TRUE(exit) << arguments.front();
        EXPECT_EQ(exit->status, 2);
        EXPECT_THAT(exit->text, testing::HasSubstr(says));
        EXPECT_THAT(exit->text, testing::Not(testing::HasSubstr("\n")));
        EXPECT_THAT(exit->text, testing::Not(testing::HasSubstr("\x1b")));
        // U+009B is a control character of its own, which some terminals read like an escape and a
        // bracket; the search for \x1b would miss it.
        EXPECT_THAT(exit->text, testing::Not(testing::HasSubstr("\u009b")));
    }
    // Help ends the launch as well, so a value comes back, but with status 0.
    EXPECT_EQ(CommandLine("quarrow", {}).parse({"--help"}).value().status, 0);
}

// The first absolute path of the three wins; relative and empty ones are passed over. The data
// home gets /quarrow added, the other two /.local/share/quarrow: "relative" with "/home/me" gives
// /home/me/.local/share/quarrow. With no absolute path the result is empty.
TEST(CommandLine, TheDataFolderIsAbsoluteOrRefused) {
    const struct {
        const char* dataHome;
        const char* home;
        const char* account;
        const char* folder;
    } cases[] = {
        {"/data", "/home/me", "/home/account", "/data/quarrow"},
        {"relative", "/home/me", "/home/account", "/home/me/.local/share/quarrow"},
        {"", "", "/home/account", "/home/account/.local/share/quarrow"},
        {"", "here", "/home/account", "/home/account/.local/share/quarrow"},
        {"", "", "", ""},
        {"", "", "relative", ""},
    };
    for (const auto& [dataHome, home, account, folder] : cases) {
        EXPECT_EQ(CommandLine::userDataDir(dataHome, home, account), folder)
            << dataHome << " " << home << " " << account;
    }

    // With true as the third argument, a parse that names no --data-dir is refused for want of a
    // home folder; naming one lifts the refusal.
    const auto refused = CommandLine("quarrow", {}, true).parse({});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 2);
    EXPECT_THAT(refused->text, testing::HasSubstr("there is no home folder"));
    EXPECT_FALSE(CommandLine("quarrow", {}, true).parse({"--data-dir", "/somewhere"}));
    EXPECT_FALSE(CommandLine("quarrow", {}).parse({}));
}
}
}
