/*
 * Builds the settings pages that open with a picture, a title and a text and end in one or two
 * buttons. addNotice stacks the three from the top down and returns where the text ends, which
 * ConfirmDockContent uses to place its button. A reset takes two pages: the first replaces itself
 * with the second, and the second sends RESET_GAME. The closing handlers leave the page stack
 * first and collapse the panel last.
 */
#include "features/settings/NoticePages.h"

#include "lumo/context/GameContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/display/Image.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

constexpr const char* RESET_PICTURE = "illustrations/mb_explain";
constexpr double PICTURE_Y = 20;
constexpr double TITLE_HEIGHT = 40;
constexpr double TEXT_HEIGHT = 250;
constexpr double RESET_BUTTON_Y = 500;
constexpr double HIGHEST_BUTTON_Y = 365;
constexpr double TEXT_TO_BUTTON = 12;

}

double NoticeDockContent::addNotice(std::string_view picture, const std::string& title, const std::string& text,
                                    int fontSize) {
    // The title starts where the picture ends, so a taller picture pushes the title and the text
    // down with it.
    const double titleY = addCentered(toGpuImage(picture), PICTURE_Y)->bounds().bottom();
    addChild(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WLB), fontSize,
                                  {metricX, titleY, metricW, TITLE_HEIGHT}, title));
    const Rect box{metricX, titleY + TITLE_HEIGHT, metricW, TEXT_HEIGHT};
    return addChild(Text::autoSizeCreate(FontDefs::toFontName(FontDefs::TMS_20_B_BROWN), fontSize, box, text,
                                         {.vAlign = Text::TOP}))
        ->bounds()
        .bottom();
}

void ResetDockContent::construct() {
    addNotice(RESET_PICTURE, _("Progress reinitialization"),
              _("Reinitialization restarts your progress on this device.\nIf you haven't played on Facebook or "
                "progressed as far, you will lose the extra levels made here. Otherwise, the progress made on Facebook "
                "will be synchronized here the next time you connect.\n"),
              18);
    addButton(_("Reinitialize"), OptionButton::GENERIC, RESET_BUTTON_Y,
              {this, [this] { replace(make<ResetConfirmDockContent>()); }});
}

void ResetConfirmDockContent::construct() {
    addNotice(RESET_PICTURE, _("Progress reinitialization"), _("Are you sure you want to reinitialize?"), 20);
    // The second button is placed from this one's bottom, so the two stay ROW_GAP apart whatever
    // the height of the frame.
    const auto no =
        addButton(_("No Thanks!"), OptionButton::GENERIC, HIGHEST_BUTTON_Y, {this, &MobileDockContent::unstack});
    addButton(_("Reinitialize"), OptionButton::RED, no->bounds().bottom() + ROW_GAP,
              {this, &ResetConfirmDockContent::reset});
}

void ResetConfirmDockContent::reset() {
    // Read while the page is still on the panel, since unstack may detach it and parent() would
    // then no longer lead there.
    const auto panel = parent().as<ISettingsView>();
    unstack();
    GameContext::instance().root->dispatch(GameEvent::RESET_GAME, std::nullopt);
    if (panel) {
        panel->setCollapsed();
    }
}

void ConfirmDockContent::construct() {
    const double bottom = addNotice(_content.picture, _content.title, _content.description, 20);
    // The button keeps its usual place until the text comes too close: a text that ends at 340
    // asks for 352 and gets 365, one that ends at 400 gets 412.
    addButton(_("Ok"), _content.plainButton ? OptionButton::PLAIN : OptionButton::GREEN,
              std::max(HIGHEST_BUTTON_Y, bottom + TEXT_TO_BUTTON), {this, &ConfirmDockContent::accept}, NARROW_BUTTON);
}

void ConfirmDockContent::accept() {
    unstack();
    _content.result();
    settingsView()->setCollapsed();
}

}
