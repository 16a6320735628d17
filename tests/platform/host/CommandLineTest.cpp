#include "platform/host/CommandLine.h"
#include "support/RuntimeTest.h"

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
    const std::vector<std::string> cases[]{{"--what"},        {"--device", "watch"},  {"--size", "0x5"},
                                           {"--size", "big"}, {"--language", "../x"}, {"--config", "missing.json"}};
    for (const auto& arguments : cases) {
        const auto exit = CommandLine("quarrow", {}).parse(arguments);
        ASSERT_TRUE(exit) << arguments.front();
        EXPECT_EQ(exit->status, 2);
        EXPECT_THAT(exit->text, testing::Not(testing::HasSubstr("\n")));
    }
    EXPECT_EQ(CommandLine("quarrow", {}).parse({"--help"}).value().status, 0);
}

}
}
