#include "lumo/context/LocalSettings.h"

#include "lumo/context/MainContext.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "platform/device/DeviceFacts.h"
#include "platform/storage/Storage.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

class LocalSettingsTest : public RuntimeTest {
protected:
    LocalSettingsTest() { launch(); }

    void launch() {
        restart();
        Runtime::emplace<Storage>(disk);
        MobileConfig::instance().init();
    }

    void countStoragePopups() {
        MobileConfig::instance().setMemoryErrorHandler({owner(), [this] { ++storagePopups; }});
    }

    std::shared_ptr<MemoryStoreBackend> disk = std::make_shared<MemoryStoreBackend>();
    int storagePopups = 0;
};

TEST_F(LocalSettingsTest, TheDefaultsReachTheDiskWithTheFirstChange) {
    DeviceFacts::current().language = "fr";
    EXPECT_FALSE(LocalSettings::hasPreloadedBefore());
    {
        const auto settings = make<LocalSettings>();
        EXPECT_EQ(disk->writeCount(), 0);
        settings->setMusicOn(false);
    }
    launch();
    EXPECT_TRUE(LocalSettings::hasPreloadedBefore());
    const auto settings = make<LocalSettings>();
    EXPECT_TRUE(settings->soundOn());
    EXPECT_FALSE(settings->musicOn());
    EXPECT_EQ(settings->logLandingDate(), -1);
    EXPECT_EQ(MainContext::localeCode(), "fr_FR");
}

TEST_F(LocalSettingsTest, OnlyASupportedLanguageGetsThrough) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{}", "ja", "en"},
        {R"({"locale": "de"})", "fr", "de"},
        {R"({"locale": "../x"})", "fr", "en"},
        {R"({"locale": [1]})", "fr", "fr"},
    };
    for (const auto& [stored, device, expected] : cases) {
        launch();
        disk->write({"localSettings", "/"}, stored);
        DeviceFacts::current().language = device;
        EXPECT_EQ(make<LocalSettings>()->locale(), expected) << stored;
        EXPECT_THAT(MainContext::localeCode(), testing::StartsWith(expected));
    }
}

TEST_F(LocalSettingsTest, AFullDiskRaisesThePopupAndKeepsTheValue) {
    countStoragePopups();
    disk->setFull(true);
    const auto settings = make<LocalSettings>();
    settings->setSoundOn(false);
    EXPECT_FALSE(settings->soundOn());
    EXPECT_EQ(storagePopups, 1);
    takeProblems();
}

TEST_F(LocalSettingsTest, StoresThatCannotBeOpenedLeaveTheGameRunningInMemory) {
    struct Unreadable : MemoryStoreBackend {
        std::optional<std::string> read(const StoreKey&) override { throw StorageError("unreadable"); }
    };
    disk = std::make_shared<Unreadable>();
    launch();
    MobileIds::init();
    EXPECT_EQ(MobileIds::ids().private_id.size(), 19);
    EXPECT_FALSE(LocalSettings::hasPreloadedBefore());
    EXPECT_EQ(MainContext::localeCode(), "en_US");
    countStoragePopups();
    EXPECT_EQ(storagePopups, 1);

    const auto settings = make<LocalSettings>();
    settings->setLocale("it");
    EXPECT_EQ(settings->locale(), "it");
    EXPECT_EQ(disk->writeCount(), 0);
}

TEST_F(LocalSettingsTest, ThePrivateIdIsDrawnOnce) {
    EXPECT_EQ(MobileIds::mobileId(), "");
    MobileIds::init();
    EXPECT_THAT(MobileIds::ids().private_id, testing::MatchesRegex("[0-9]{19}"));
    EXPECT_THAT(disk->read({"id", ""}).value(), testing::HasSubstr(MobileIds::ids().private_id));
    EXPECT_EQ(MobileIds::mobileId(), "955282973525019424");

    launch();
    disk->write({"id", ""}, R"({"private_id": "short"})");
    MobileIds::init();
    EXPECT_EQ(MobileIds::ids().private_id, "short");
}

TEST_F(LocalSettingsTest, ThePhoneLayoutSharesOnlyTheDeviceId) {
    disk->write({"id", ""}, R"({"private_id": "1", "device_id": "AB:CD"})");
    settingsContext().isSmartLayout = true;
    MobileIds::init();
    EXPECT_NE(MobileIds::ids().private_id, "1");
    EXPECT_THAT(disk->read({"smart.id", ""}).value(), testing::HasSubstr("AB:CD"));
}

}
}
