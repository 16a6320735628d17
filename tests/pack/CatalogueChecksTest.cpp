/*
 * Pins down the checks that find faults in translation catalogues, from single rules on plain
 * strings up to a whole build. Most tests run one rule over a table of texts with the exact
 * messages expected, then pass a small parsed catalogue to catalogueFaults to show that the rule
 * is wired in and that its message gains the file, line and source text. The last test writes
 * translations into a package's sources and expects the build itself to throw the same messages.
 */
#include "pack/text/CatalogueChecks.h"
#include "pack/PackTest.h"
#include "pack/output/Package.h"

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Texts, each with what a check finds in it.
using TextCases = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Takes a plain function pointer, so it serves the checks that need nothing but the text. The
// lists are compared whole, so the order of the faults counts as well as their wording, and an
// empty list means that the text must pass.
void expectEach(const TextCases& cases, std::vector<std::string> (*check)(std::string_view)) {
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(check(text), found) << text;
    }
}

// One source and translation pair with its expected faults, in the order in which they are
// reported: what is lacking comes before what is extra.
struct PlaceholderCase {
    std::string source;
    std::string translation;
    std::vector<std::string> faults;
};

TEST(CatalogueChecksTest, ATranslationKeepsThePlaceholdersTagsAndLineBreaksOfItsSource) {
    // Placeholders may change their order but not their number, so a second %1 is a fault although
    // the source has one. A percent sign followed by a space is plain text, and %12 is one
    // placeholder rather than %1 and a 2. Lacking tags share one message, with the closing tag
    // listed first.
    const std::vector<PlaceholderCase> cases = {
        {"%1 Gems", "%1 gemmes", {}},
        {"%1 of %2", "%2 sur %1", {}},
        {"%{name} won %12", "%12 pour %{name}", {}},
        {"100% sure", "sûr à 100 %", {}},
        {"Only <b>%1</b> left", "Plus que <b>%1</b>", {}},
        {"%1 Gems", "Gemmes", {"the translation lacks %1"}},
        {"%1 Gems", "%1 %1 gemmes", {"the translation has %1, which the source lacks"}},
        {"%{name}", "%{nom}", {"the translation lacks %{name}", "the translation has %{nom}, which the source lacks"}},
        {"Get <b>%1</b>", "Prends %1", {"the translation lacks </b> <b>"}},
        {"Ready?\nGo!", "Prêt ? Partez !", {"the translation has 0 line break(s) where the source has 1"}},
    };
    for (const PlaceholderCase& test : cases) {
        EXPECT_EQ(pack::placeholderFaults(test.source, test.translation), test.faults) << test.translation;
    }
}

// The texts are built with their counts, so a catalogue writes the form that agrees, never all of them at once.
TEST(CatalogueChecksTest, AWordWrittenInAlternativeFormsIsAFault) {
    // The cases mark the border between endings and ordinary slashes or brackets. A bracket counts
    // when it is joined to the word, as in "dag(en)", but not after a space, as in "(bonus
    // compris)". Small single letters such as "o/a" are a fault, while "A/B", "N/A", fractions,
    // web addresses and units after a number pass.
    const TextCases cases = {
        {"%1 %2 aggiunto/i al tuo inventario!", {"aggiunto/i"}},
        {"¡%1 %2 añadido(s)!", {"añadido(s)"}},
        {"Nog maar %5 dag(en) wachten... und/oder", {"dag(en)", "und/oder"}},
        {"from classic and / or Bonus Episodes", {"and / or"}},
        {"%1 gemme aggiunte al tuo inventario!", {}},
        {"%1/%2 étoiles (bonus compris)", {}},
        {"Vies : 3/5", {}},
        {"Rendez-vous sur https://forum.example/aide", {}},
        {"Jusqu’à 120 km/h", {}},
        {"Score : N/A", {}},
        {"Test A/B", {}},
        {"www.example.org/aide/faq", {}},
        {"Invite le/la joueur", {"le/la"}},
        {"il/la giocatore e el/la jugador", {"il/la", "el/la"}},
        {"Chame o/a jogador", {"o/a"}},
        {"3\u00A0m/s", {}},
    };
    expectEach(cases, pack::alternativeForms);
    // The rule returns the bare word, and catalogueFaults puts the sentence around it. The source
    // has a plain space after %1 too, so the number spacing rule adds no second fault here.
    const auto po = pack::PoFile::parse("msgid \"%1 Gems\"\nmsgstr \"%1 gemma/e\"\n");
    EXPECT_THAT(pack::catalogueFaults("it.po", po, false, {}, true),
                ElementsAre("it.po:1: \"%1 Gems\": \"gemma/e\" is written in alternative forms"));
    // The source language is written in its message ids.
    EXPECT_THAT(
        pack::catalogueFaults("en.po", pack::PoFile::parse("msgid \"%1\u00A0day(s)\"\nmsgstr \"\"\n"), true, {}, true),
        ElementsAre("en.po:1: \"%1\u00A0day(s)\": \"day(s)\" is written in alternative forms"));
}

// U+00A0 stands before the marks that French sets off, so that none starts a line.
TEST(CatalogueChecksTest, AFrenchMarkWithoutItsNoBreakSpaceIsAFault) {
    // Faults come in the order of the characters and not of the text: in "Prêt ?\nPartez!" the "!"
    // is listed before the "?" that precedes it. A placeholder straight after a mark does not
    // excuse the mark. The narrow U+202F is accepted as well as U+00A0, the second mark of "?!"
    // needs no space of its own, and the colons in times, web addresses and smileys are left
    // alone.
    const TextCases cases = {
        {"Bien joué\u00A0!", {}},
        {"« %1 » ouvrira bientôt",
         {"\"«\" (U+00AB) has no no-break space after it", "\"»\" (U+00BB) has no no-break space before it"}},
        {"«\u00A0%1\u00A0» ouvrira bientôt\u00A0?!", {}},
        {"dans ton inventaire !", {"\"!\" (U+0021) has no no-break space before it"}},
        {"Prêt ?\nPartez!",
         {"\"!\" (U+0021) has no no-break space before it", "\"?\" (U+003F) has no no-break space before it"}},
        {"%1 : %2", {"\":\" (U+003A) has no no-break space before it"}},
        {"+ 4 atouts GRATUITS!%{hl_end}", {"\"!\" (U+0021) has no no-break space before it"}},
        {"Bravo!%1", {"\"!\" (U+0021) has no no-break space before it"}},
        {"%{hl}GRATUITS\u00A0!%{hl_end}", {}},
        {"Bien joué\u202F; à 19:00 sur https://forum.example/aide :)", {}},
    };
    expectEach(cases, pack::frenchSpacingFaults);
    // The check follows the language that the catalogue's header names.
    const std::string entry = "msgid \"Done!\"\nmsgstr \"Fini !\"\n";
    const auto french = pack::PoFile::parse("msgid \"\"\nmsgstr \"Language: fr_FR\\n\"\n\n" + entry);
    EXPECT_EQ(french.language, "fr_FR");
    EXPECT_THAT(pack::catalogueFaults("fr.po", french, false, {}, true),
                ElementsAre("fr.po:4: \"Done!\": \"!\" (U+0021) has no no-break space before it"));
    // The same entry without a header gives no fault, so a catalogue that names no language goes
    // without the French check.
    EXPECT_THAT(pack::catalogueFaults("it.po", pack::PoFile::parse(entry), false, {}, true), IsEmpty());
}

// A name gives no gender for a participle to agree with, so the translation names the noun that the participle tells
// of, as in "Épisode « %1 » débloqué !".
TEST(CatalogueChecksTest, AParticipleRightAfterANamesPlaceholderIsAFault) {
    // The participle has to follow the placeholder directly, so the closing "»" is enough to clear
    // it. A placeholder after "n°", "n.º" or "#" is a number and not a name, and passes too. Words
    // such as "vite" and "volte" are not taken for participles. The German and Portuguese rows
    // show that the rule leaves those languages alone.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases = {
        {"fr_FR",
         "%1 débloqué\u00A0!",
         {"the participle \"débloqué\" after %1 cannot agree with the name that it stands for"}},
        {"es_ES",
         "¡%{name} desbloqueadas!",
         {"the participle \"desbloqueadas\" after %{name} cannot agree with the name that it stands for"}},
        {"it_IT",
         "%1 sbloccato!",
         {"the participle \"sbloccato\" after %1 cannot agree with the name that it stands for"}},
        {"fr_FR", "Épisode «\u00A0%1\u00A0» débloqué\u00A0!", {}},
        {"fr_FR", "Épisode bonus n° %1 terminé\u00A0!", {}},
        {"es_ES", "¡Episodio extra n.º %1 completado! #%2 bloqueado", {}},
        {"it_IT", "%1\u00A0vite aggiunte al tuo inventario! %2 volte", {}},
        {"de_DE", "%1 freigeschaltet!", {}},
        {"pt_BR", "%1 desbloqueado!", {}},
    };
    for (const auto& [language, translation, faults] : cases) {
        EXPECT_EQ(pack::participleAfterNameFaults(language, translation), faults) << translation;
    }
    // The language reaches this rule through the header, as catalogueFaults is given nothing but
    // the file name and the parsed entries to tell it.
    const auto po = pack::PoFile::parse(
        "msgid \"\"\nmsgstr \"Language: it_IT\\n\"\n\nmsgid \"%1 unlocked!\"\nmsgstr \"%1 sbloccato!\"\n");
    EXPECT_THAT(
        pack::catalogueFaults("it.po", po, false, {}, true),
        ElementsAre("it.po:4: \"%1 unlocked!\": the participle \"sbloccato\" after %1 cannot agree with the name "
                    "that it stands for"));
}

// A number and its noun never stand on two lines: the source marks each pair with a no-break space, which its
// translations keep.
TEST(CatalogueChecksTest, ANumberKeptApartFromItsNounIsAFault) {
    // One joined side is enough: with a no-break space after "Season", the plain space before
    // "episodes" passes. When both spaces are plain, the fault names the word before the number,
    // and there is one message instead of two.
    const TextCases sources = {
        {"%1 Gems added", {"\"%1\" is kept apart from its noun by a plain space"}},
        {"%1\u00A0Gems added, 3\u00A0seconds left", {}},
        {"finish Episode #%1.", {"\"#%1\" is kept apart from the word before it by a plain space"}},
        {"win task #%1", {"\"#%1\" is kept apart from the word before it by a plain space"}},
        {"Season %1 episodes", {"\"%1\" is kept apart from the word before it by a plain space"}},
        {"Season\u00A0%1 episodes, Episode\u00A0#%2", {}},
        {"3 in a row, at 19:00, %1 quest", {}},
    };
    expectEach(sources, pack::sourceNumberSpacingFaults);
    // The source decides whether a translation is checked: "%1 gemmes" is a fault when the source
    // has a no-break space after %1, and passes when the source has a plain one. In "%1 %2" a
    // single plain space gives two faults, one for each placeholder beside it. Numbers written as
    // digits, such as the 2 of "2 trousses", are held to the same rule.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> translations = {
        {"%1\u00A0Gems", "%1 gemmes", {"\"%1\" is kept apart from the word beside it by a plain space"}},
        {"%1\u00A0Gems", "%1\u00A0gemmes", {}},
        {"%1 Gems", "%1 gemmes", {}},
        {"finish Episode\u00A0#%1.",
         "termine l’épisode n° %1.",
         {"\"%1\" is kept apart from the word beside it by a plain space"}},
        {"finish Episode\u00A0#%1.", "termine l’épisode n°\u00A0%1.", {}},
        {"in less than %1\u00A0%2!",
         "in meno di %1 %2!",
         {"\"%1\" is kept apart from the word beside it by a plain space",
          "\"%2\" is kept apart from the word beside it by a plain space"}},
        {"2\u00A0Health Kits", "2 trousses de soins", {"\"2\" is kept apart from the word beside it by a plain space"}},
    };
    for (const auto& [source, translation, faults] : translations) {
        EXPECT_EQ(pack::numberSpacingFaults(source, translation), faults) << translation;
    }
    // This catalogue has no header, so the rule works without knowing the language.
    const auto po = pack::PoFile::parse("msgid \"%1\u00A0Gems\"\nmsgstr \"%1 gemme\"\n");
    EXPECT_THAT(
        pack::catalogueFaults("it.po", po, false, {}, true),
        ElementsAre("it.po:1: \"%1\u00A0Gems\": \"%1\" is kept apart from the word beside it by a plain space"));
}

TEST(CatalogueChecksTest, TheCatalogueIsReadWithItsContinuationsEscapesAndFlags) {
    const auto po = pack::PoFile::parse(R"(# A header
msgid ""
msgstr ""
"Language: fr_FR\n"

msgid "Ready?\n"
"Go!"
msgstr "Prêt ?\n"
"Partez !"

#, fuzzy
msgid "Say \"hi\""
msgstr "Dis « salut »"

msgid "Later"
msgstr ""
)");
    // The header is not counted among the entries. The assertion stops the test here on a wrong
    // count, as the lines below index the list.
    ASSERT_EQ(po.entries.size(), 3);
    EXPECT_EQ(po.entries[0].source, "Ready?\nGo!");
    EXPECT_EQ(po.entries[0].translation, "Prêt ?\nPartez !");
    EXPECT_EQ(po.entries[0].line, 6);
    EXPECT_EQ(po.entries[1].source, "Say \"hi\"");
    EXPECT_TRUE(po.entries[1].fuzzy);
    // The fuzzy flag belongs to the one entry after it and must not carry over to the next.
    EXPECT_FALSE(po.entries[2].fuzzy);
    EXPECT_EQ(po.entries[2].translation, "");
}

TEST(CatalogueChecksTest, EachFaultNamesTheCatalogueTheTextAndWhatIsWrong) {
    const auto po = pack::PoFile::parse("msgid \"%1 left\"\nmsgstr \"Reste %2\"\n\nmsgid \"Later\"\nmsgstr \"\"\n"
                                        "\n#, fuzzy\nmsgid \"Soon\"\nmsgstr \"Bientôt\"\n");
    // This font draws ASCII alone, so the "ô" of "Bientôt" would be missing from it. The fuzzy
    // entry is still reported just once, for its flag.
    const std::vector<pack::TextFont> fonts = {{"plain", [](char32_t character) { return character < 0x80; }}};
    // With false as the last argument, untranslated and fuzzy entries go unreported, while the
    // faults of finished translations still count.
    EXPECT_THAT(pack::catalogueFaults("fr.po", po, false, fonts, false),
                ElementsAre("fr.po:1: \"%1 left\": the translation lacks %1",
                            "fr.po:1: \"%1 left\": the translation has %2, which the source lacks"));
    EXPECT_THAT(pack::catalogueFaults("fr.po", po, false, fonts, true),
                ElementsAre(testing::_, testing::_, "fr.po:4: \"Later\": there is no translation",
                            "fr.po:8: \"Soon\": the translation is marked fuzzy"));
    // The source language is written in its message ids.
    EXPECT_THAT(pack::catalogueFaults("en.po", pack::PoFile::parse("msgid \"Café\"\nmsgstr \"\"\n"), true, fonts, true),
                ElementsAre("en.po:1: \"Café\": \"é\" (U+00E9) is missing from the font plain"));
}

TEST(CatalogueChecksTest, ACatalogueHasAnEntryForEachTextOfTheSource) {
    // The comparison goes by message id, so the empty translations in the source do not matter.
    // The message has no line number, since the entry that it tells of does not exist.
    const auto source = pack::PoFile::parse("msgid \"Go\"\nmsgstr \"\"\n\nmsgid \"Stop\"\nmsgstr \"\"\n");
    const auto french = pack::PoFile::parse("msgid \"Go\"\nmsgstr \"Va\"\n");
    EXPECT_THAT(pack::entriesMissing("fr.po", french, source),
                ElementsAre("fr.po: \"Stop\": there is no entry; run tools/update-catalogues"));
    EXPECT_THAT(pack::entriesMissing("en.po", source, source), IsEmpty());
}

using CataloguePackTest = PackTest;

// The title typeface lacks the macron, though Latin-1 has it; the cartoon one has it. Neither has the Hungarian Ő.
TEST_F(CataloguePackTest, TheBuildFailsOnACharacterThatAFaceCannotDraw) {
    // "shout loud" gives one face two names, and messages use the first. The digits face lists its
    // glyphs, so it is not expected to draw the translations and never appears among the fonts at
    // fault, though it shares the title typeface.
    source("faces", R"(<face name="shout loud" font="cartoon"/><face name="heading" font="title"/>
                       <face name="digits" font="title" glyphs="0123456789"/>)");
    translate("de_DE", "Go", "Lós¯");
    // The lambda puts off the build until the matcher runs it, so that the matcher can catch the
    // exception and compare its text.
    EXPECT_THAT([&] { build(); },
                testing::ThrowsMessage<std::runtime_error>(
                    "content/locales/de_DE.po:4: \"Go\": \"¯\" (U+00AF) is missing from the font heading"));
    translate("de_DE", "Go", "Ő");
    EXPECT_THAT([&] { build(); },
                testing::ThrowsMessage<std::runtime_error>(
                    "content/locales/de_DE.po:4: \"Go\": \"Ő\" (U+0150) is missing from the fonts heading, shout"));
    // These quotes, the dash and the ellipsis lie outside Latin-1, yet both typefaces have them,
    // so the check goes by the glyphs of a face and not by a character range.
    translate("de_DE", "Go", "„Los“ – ‚jetzt‘ …");
    EXPECT_NO_THROW(build());
    // An empty translation stops the build too, so the build asks for complete catalogues.
    translate("de_DE", "Go", "");
    EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<std::runtime_error>(
                                      "content/locales/de_DE.po:4: \"Go\": there is no translation"));
}

}
}
