#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "platform/locale/CatalogueReader.h"
#include "support/FrameworkTest.h"

namespace quarrow::inline tests {
namespace {

/// The first and the second of April 2027, 30 and 31 days after the tests' epoch began.
constexpr double FIRST_OF_APRIL = 1'806'537'600;
constexpr double SECOND_OF_APRIL = FIRST_OF_APRIL + 86'400;

struct Opening {
    const char* locale;
    std::string first;
    std::string second;
};

using ComingSoonTextTest = FrameworkTest;

// Each language writes the date of an opening in its own words, its month too, and the first of a month as it counts
// it.
TEST_F(ComingSoonTextTest, TheOpeningDateReadsInThePlayersLanguage) {
    const std::vector<Opening> cases = {
        {"en_US", "\"Cove\" will open on April 1, 2027.\nOnly 30\u00A0days left", "on April 2, 2027."},
        {"fr_FR", "«\u00A0Cove\u00A0» ouvrira le 1er avril 2027.\nPlus que 30\u00A0jours", "le 2 avril 2027."},
        {"de_DE", "„Cove“ öffnet am 1. April 2027.\nNur noch 30\u00A0Tage", "am 2. April 2027."},
        {"es_ES", "«Cove» abrirá el 1 de abril de 2027.\nSolo quedan 30\u00A0días", "el 2 de abril de 2027."},
        {"it_IT", "«Cove» aprirà il 1º aprile 2027.\nAncora 30\u00A0giorni", "il 2 aprile 2027."},
        {"pt_BR", "“Cove” abre em 1º de abril de 2027.\nSó faltam 30\u00A0dias", "em 2 de abril de 2027."},
        {"nl_NL", "‘Cove’ opent op 1 april 2027.\nNog maar 30\u00A0dagen", "op 2 april 2027."},
    };
    for (const Opening& opening : cases) {
        const auto file =
            LaunchOptions::current().packageDir / "locales" / opening.locale / "LC_MESSAGES" / "classic.mo";
        CatalogueReader::instance().setCatalogue(Catalogue::parse(readFile(file)));
        EXPECT_THAT(ClassicMapEarlyUnlockMessageBox::openingText("Cove", FIRST_OF_APRIL),
                    testing::StartsWith(opening.first));
        EXPECT_THAT(ClassicMapEarlyUnlockMessageBox::openingText("Cove", SECOND_OF_APRIL),
                    testing::HasSubstr(opening.second));
    }
}

}
}
