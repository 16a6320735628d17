/*
 * Checks where classes and clips are looked up: among the registered classes, then in the
 * libraries in the order they were pushed, with localized names depending on the current locale.
 * Classes holds this state for the whole program, so each step builds on the ones before it.
 */
#include "lumo/loader/Classes.h"

#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/library/AssetLibrary.h"
#include "support/FakeTransport.h"
#include "support/FrameworkTest.h"
#include "support/SmallLibrary.h"

namespace quarrow {
namespace {

using ClassesTest = FrameworkTest;

TEST_F(ClassesTest, RegisteredClassesComeFirstAndThenTheLibrariesInOrder) {
    const auto first = make<AssetLibrary>(smallLibrary({"a.Badge", "a.Own"}));
    Classes::pushLoaderInfo(first);
    Classes::pushLoaderInfo(make<AssetLibrary>(smallLibrary({}, {"a.Badge"})));
    Classes::registerClass<Sprite>("a.Own");
    // Registering the same type twice under one name is allowed; another type under that name
    // throws.
    Classes::registerClass<Sprite>("a.Own");
    EXPECT_THROW(Classes::registerClass<Object>("a.Own"), Error);

    // The first library also has a.Own, but the registered Sprite wins.
    EXPECT_EQ(Classes::getInstance("a.Own")->className(), "Sprite");
    EXPECT_TRUE(safeGetDefinitionByName("a::Own"));
    EXPECT_FALSE(safeGetDefinitionByName("a::Other"));
    EXPECT_TRUE(Classes::getClip("a.Badge"));
    // The second library still supplies a.Badge as an instance, but not as a clip.
    Classes::removeLoaderInfo(first);
    EXPECT_FALSE(Classes::getClip("a.Badge"));
    EXPECT_TRUE(Classes::getInstance("a.Badge"));
}

TEST_F(ClassesTest, ALoadedLibraryServesItsLanguageAndABrokenOneFails) {
    auto& calls = FakeTransport::install().calls;
    const auto load = [&](Bytes file) {
        auto loader = make<ExtendedLoader>("https://example.org/fr_FR/localized_assets.qlib");
        LoaderManager::instance().addLoaderWithPreset(loader, LoaderPreset::getWSNoErrorHandler());
        calls.back().finished({200, std::move(file)});
        return loader;
    };
    // A 200 answer is not enough: bytes that cannot be read as a library leave the loader with an
    // error.
    EXPECT_TRUE(load(toBytes("not a library"))->hasError());

    Classes::pushLoaderInfo(load(smallLibrary({"fr.bank.Gift"}))->library());
    EXPECT_TRUE(Classes::matches("fr_FR"));
    EXPECT_FALSE(Classes::matches("de_DE"));
    // The name is looked up under the current language, so fr.bank.Gift is found only after the
    // switch to fr.
    EXPECT_FALSE(Classes::getLocalizedInstance("bank.Gift"));
    Classes::setLocale("fr");
    EXPECT_TRUE(Classes::getLocalizedInstance("bank.Gift"));
}

}
}
