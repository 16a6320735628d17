/*
 * Checks how texts are translated and filled in, how durations are written, and how the language
 * of a running game is changed. Z_ gets literal texts here, while the later tests swap the
 * catalogue in CatalogueReader or call setLocale and LocaleController, then read the result from
 * Classes, the recorded requests and the dispatched events. The catalogue and the current locale
 * are shared state, so a text has to be asked for again after a switch to show the new language.
 */
#include "lumo/context/GameContext.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/errors/Errors.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/LocaleController.h"
#include "lumo/i18n/Locales.h"
#include "lumo/i18n/Units.h"
#include "lumo/loader/Classes.h"
#include "platform/locale/CatalogueReader.h"
#include "support/FakeTransport.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using TranslationTest = FrameworkTest;

TEST_F(TranslationTest, FillsPositionalPlaceholders) {
    EXPECT_EQ(Z_("%1 of %2", 3, 10), "3 of 10");
    // A number without an argument becomes null and leaves a debug line that names the number.
    EXPECT_EQ(Z_("%1 of %2", 3), "3 of null");
    EXPECT_THAT(debugLines(), testing::Contains(testing::StartsWith("COULDN'T FIND 2 in")));
    // A vector is spread over the positions: {1, 2} and 3 become arguments 1, 2 and 3.
    EXPECT_EQ(Z_("%3%2%1", std::vector{1, 2}, 3), "321");
    EXPECT_EQ(Z_("%1 %2 %3 %4", true, 2.5, std::string("x"), std::optional<int>()), "true 2.5 x null");
    // At most two digits belong to a number, so %123 is argument 12, here null, followed by a
    // plain 3. %0 gives nothing, and a percent sign without a digit stays as it is.
    EXPECT_EQ(Z_("[%0] 5% %12 %123 %", "a"), "[] 5% null null3 %");
    // Inserted values are not scanned again, or the first argument would turn into b.
    EXPECT_EQ(Z_("%1 %2", "%2", "b"), "%2 b");
    // With no arguments at all the text is left untouched instead of being filled with null.
    EXPECT_EQ(Z_("%1"), "%1");
}

TEST_F(TranslationTest, TheFirstNamedArgumentsHideTheProductWords) {
    EXPECT_EQ(Z_("%{book_name}[%{pp}] %{player_name} %1", 1), "Quarrow[] null 1");
    // Passing NamedArgs replaces the built-in product words as a whole, so book_name is unknown
    // here and gives null.
    EXPECT_EQ(Z_("%{price} %{book_name}", NamedArgs{{"price", 5}}), "5 null");
    EXPECT_EQ(Z_("%{} %{a b} %{open"), "%{} %{a b} %{open");
}

TEST_F(TranslationTest, WritesDurations) {
    using enum DateHelpers::UnitDisplay;
    // The duration is divided by 1000 unless divideBy says otherwise, and the rest is cut off:
    // 65'999 gives 65 seconds, so 01 : 05. Leading zero units are dropped down to minUnitDisplay.
    // With letters, zero units in the middle go too, but the seconds stay.
    const std::tuple<int, DateHelpers::Format, const char*> cases[] = {
        {3'723'000, {}, "01 : 02 : 03"},
        {65'999, {}, "01 : 05"},
        {0, {}, "00"},
        {86'400'000, {}, "01 : 00 : 00 : 00"},
        {86'400'000, {.useAlphaDelimiters = true}, "01 D 00 S "},
        {3'723, {.divideBy = 1, .noWhiteSpace = true, .noLeftPadding = true}, "1:02:03"},
        {5, {.divideBy = 1, .minUnitDisplay = MIN_UNIT_DISPLAY, .noWhiteSpace = true}, "00:05"},
        {5, {.divideBy = 1, .noLeftPadding = true}, "5"},
        {45, {.divideBy = 1, .minUnitDisplay = DAY_UNIT_DISPLAY}, "00 : 00 : 00 : 45"},
        {93'784, {.divideBy = 1, .noWhiteSpace = true, .useAlphaDelimiters = true}, "01D02H03MN04S"},
        {600,
         {.divideBy = 10, .noWhiteSpace = true, .startHTMLTag = "<b>", .endHTMLTag = "</b>"},
         "<b>01</b>:<b>00</b>"},
    };
    for (const auto& [duration, format, text] : cases) {
        EXPECT_EQ(DateHelpers::timestampToString(duration, format), text);
    }
}

TEST_F(TranslationTest, WordsErrorTextsAndDurationLettersFollowTheCatalogue) {
    // A lambda, so that the texts are built anew after the catalogue has changed; a value cached
    // from the first call would fail the second check.
    const auto texts = [] {
        return std::vector{Units::localesObj().hp_label_plural, Errors::getError("timeoutUserError").value(),
                           DateHelpers::timestampToString(86'400'000, {.useAlphaDelimiters = true})};
    };
    EXPECT_THAT(texts(), testing::ElementsAre("Lives", testing::EndsWith("restart Quarrow."), "01 D 00 S "));
    // The error text is looked up with its placeholder still in it and filled afterwards. The
    // product word is translated as well, hence Le Quarrow in the result.
    CatalogueReader::instance().setCatalogue(Catalogue({
        {"Life", "Vie"},
        {"Lives", "Vies"},
        {"Quarrow", "Le Quarrow"},
        {"D", "J"},
        {"S", "S"},
        {"Don't panic!\nIf you experience issues or strange behavior, please restart %{book_name}.",
         "Relancez %{book_name}."},
    }));
    EXPECT_THAT(texts(), testing::ElementsAre("Vies", "Relancez Le Quarrow.", "01 J 00 S "));
}

TEST_F(TranslationTest, ChoosesTheCatalogueByLanguage) {
    const auto& calls = FakeTransport::install().calls;
    int completions = 0;
    const Callback<> count{owner(), [&] { ++completions; }};

    // The class locale is the bare language, while the request keeps the full code with its
    // region.
    setLocale("classic", "https://example.org/", "fr_CA");
    EXPECT_EQ(Classes::locale(), "fr");
    EXPECT_THAT(calls.at(0).request.url, testing::HasSubstr("/fr_CA/"));

    // A language that is not supported falls back on English, and the completion callback runs at
    // once without a request.
    setLocale("classic", "https://example.org/", "ja_JP", count);
    EXPECT_EQ(Classes::locale(), "en");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(calls.size(), 1);

    // With a second callback the English catalogue is requested after all.
    setLocale("classic", "https://example.org/", "ja_JP", count, count);
    EXPECT_THAT(calls.at(1).request.url, testing::HasSubstr("/en_US/"));
}

TEST_F(TranslationTest, ASwitchWaitsForTheGameDataAndOutlastsAMissingCatalogue) {
    const auto root = make<EventDispatcher>();
    const auto gameData = make<EventDispatcher>();
    GameContext::instance().root = root;
    std::vector<std::string> refreshes;
    root->on(GameEvent::REFRESH_VIEW, owner(), [&](const std::string& code) { refreshes.push_back(code); });
    std::string reloadedAs;

    // The test keeps no reference to the controller, so it has to stay alive by other means until
    // the game data arrives.
    make<LocaleController>(gameData, Callback<>{owner(), [&] { reloadedAs = MainContext::localeCode(); }})->query("fr");
    advance(100);
    EXPECT_EQ(reloadedAs, "fr_FR");
    EXPECT_EQ(TamselConfig::instance().localizedImagesURL(), "app:/localized_classic_images/fr_FR/");
    EXPECT_THAT(refreshes, testing::IsEmpty());

    // The refresh waits for the game data and carries the short code given to query. The second
    // COMPLETE must not cause another one.
    gameData->dispatch(CommonEvent::COMPLETE);
    gameData->dispatch(CommonEvent::COMPLETE);
    EXPECT_THAT(refreshes, testing::ElementsAre("fr"));
}

}
}
