/*
 * Animates a waiting text by working out the number of dots from the process clock on each frame.
 * The constructor looks up the clip's symbol and throws if the library has none; construct() then
 * fetches the text field that showDots() writes to.
 */
#include "ui/widgets/LoadingTextThrober.h"

#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Clock.h"
#include "platform/display/DisplayEvent.h"
#include "platform/library/AssetLibrary.h"

#include <fmt/format.h>

namespace quarrow::inline ui {
namespace {

constexpr std::string_view SYMBOL = "LoadingTextThrober";
constexpr std::size_t MAX_DOTS = 3;
constexpr std::int64_t DOT_MS = 250;

Symbol throberSymbol() {
    std::optional<Symbol> symbol = Classes::libraryOf(SYMBOL)->symbol(SYMBOL);
    if (!symbol) {
        throw Error(fmt::format("no symbol {}", SYMBOL));
    }
    return std::move(*symbol);
}

}

LoadingTextThrober::LoadingTextThrober() : Clip(throberSymbol()) {}

void LoadingTextThrober::construct() {
    Clip::construct();
    _loading = child<TextField>("_loading");
    _loading->setFormat({.font = "BD Cartoon Shout Mod2c Regular"});
    _loading->setAutoSize(AutoSize::Left);
    _loading->setEmbedFonts(true);
    _loading->setSelectable(false);
    showDots(MAX_DOTS);
    // At 1600 ms, 1600 / 250 gives step 6, and 6 % 4 gives 2 dots. Using the clock keeps the pace
    // independent of the frame rate.
    on(DisplayEvent::ENTER_FRAME, this,
       [this] { showDots(static_cast<std::size_t>(Clock::instance().processMs() / DOT_MS) % (MAX_DOTS + 1)); });
}

void LoadingTextThrober::showDots(std::size_t count) {
    // Many frames can fall within one step, so the field is only touched when its text differs.
    if (const std::string text = _("PLEASE WAIT") + std::string(count, '.'); text != _loading->text()) {
        _loading->setText(text);
    }
}

}
