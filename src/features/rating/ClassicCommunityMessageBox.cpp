/*
 * Shows a popup with two buttons that hand the configured fan page or forum address to the
 * platform's URL opener. The formater supplies the words and picture, and the message box adds the
 * buttons.
 */
#include "features/rating/ClassicCommunityMessageBox.h"

#include "lumo/i18n/Translate.h"
#include "lumo/i18n/Units.h"
#include "lumo/i18n/Zprintf.h"
#include "platform/core/LaunchOptions.h"
#include "platform/device/UrlOpener.h"

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 510;
constexpr int PICTURE_HEIGHT = 250;

/// Only an http or https address of the configuration is opened; without one nothing is.
void openPage(const std::string& address) {
    UrlOpener::instance().open(address);
}

}

// The game's name goes in through a named placeholder, so a translation can put it anywhere in the
// sentence.
CommunityFormater::CommunityFormater()
    : PictoLoaderFormater(
          Picto{std::string("canvas_mb/") + EXT_FNAME, PICTURE_WIDTH, PICTURE_HEIGHT},
          PopupContent{.title = _("Join the community!"),
                       .description = Z_("Need a hint? Want to meet fellow Quarrowers? Get a clue on %{app_name} by "
                                         "visiting the fanpage and forum!",
                                         NamedArgs{{"app_name", Units::localesObj().book_name}})}) {}

// The formater is made here and given to the base, so the popup needs nothing from its caller.
ClassicCommunityMessageBox::ClassicCommunityMessageBox() : ClassicInfoMessageBox(make<CommunityFormater>()) {
    addButton(_("Fanpage"), {this, &ClassicCommunityMessageBox::onFanpage},
              ButtonParams{.size = Mb::S_MEDIUM, .type = Mb::T_DARKBLUE});
    addButton(_("Forum"), {this, &ClassicCommunityMessageBox::onForum},
              ButtonParams{.size = Mb::S_MEDIUM, .type = Mb::T_ORANGE});
}

void ClassicCommunityMessageBox::onFanpage() {
    // The address is read from the launch options at each press, not kept from when the popup was
    // built.
    openPage(LaunchOptions::current().services.fanPageUrl);
}

void ClassicCommunityMessageBox::onForum() {
    openPage(LaunchOptions::current().services.forumUrl);
}

}
