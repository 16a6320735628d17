/*
 * Makes the clips, fields, sounds and questions that the popups around a grid use, and keeps no
 * state between calls. Clips from the libraries pass through one check that throws when the symbol
 * is missing and stops the others on frame 1. The banner and the treasure frame build on that, so
 * they can fill their fields at once. Both questions go through one dialog and differ only in
 * their text.
 */
#include "features/gridflow/GridFlowParts.h"

#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/utils/Strings.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/resources/ResX.h"

#include <fmt/format.h>
#include <stdexcept>

namespace quarrow::inline features {
namespace {

constexpr double MOBILE_BANNER_Y = -10;
constexpr double SINGLE_LINE_DROP = 13;

// The name serves only the error message, so that a missing symbol can be told from the exception
// alone.
Ref<Clip> stopped(const Ref<Clip>& clip, std::string_view name) {
    if (!clip) {
        throw std::runtime_error(fmt::format("Missing symbol: {}", name));
    }
    clip->gotoAndStop(1);
    return clip;
}

void confirm(const std::string& question, const Callback<>& onConfirmed, const Callback<>& onCancel) {
    const auto texts = make<ConfirmContentFormater>(question, _("Ok"), _("Cancel"));
    make<ClassicConfirmMessageBox>(onConfirmed, onCancel, texts)->display();
}

}

Ref<Clip> GridFlowParts::symbol(std::string_view name) {
    return stopped(Classes::getClip(name), name);
}

Ref<Clip> GridFlowParts::localizedSymbol(std::string_view name) {
    return stopped(Classes::getLocalizedInstance(name).as<Clip>(), name);
}

// The clip must have a text field of that name.
Ref<TextField> GridFlowParts::fillField(const Clip& clip, std::string_view field, std::string_view text) {
    auto found = clip.child<TextField>(field);
    found->setSelectable(false);
    found->setText(text);
    // Fitting comes after the text is set, since the size depends on what the field holds.
    TextFieldManager::instance().fitText(found);
    return found;
}

Ref<SoundChannel> GridFlowParts::playSound(std::string_view assetName) {
    return SoundManager::instance().PlaySound(Classes::getInstance(assetName).as<Sound>());
}

Ref<Clip> GridFlowParts::createTopBanner(std::string_view title, std::string_view subtitle) {
    Ref<Clip> banner = symbol("endstep.txt.TopBanner");
    // The dot is taken off before the field is filled, so the fitting measures the text as shown.
    fillField(*banner, "_title", Algo::removeEndOfStringDot(title));
    fillField(*banner, "_subtitle", Algo::removeEndOfStringDot(subtitle));
    banner->setY(settingsContext().isMobileLayout() ? MOBILE_BANNER_Y : 0);
    return banner;
}

Ref<Image> GridFlowParts::createTopBar() {
    // Callers have to check for the empty result, as showTopBar of the end step box does.
    if (!settingsContext().isMobileLayout()) {
        return {};
    }
    return toGpuImage("frame_top_bar", Point{0, SettingsContext::LAYOUT_EXTRA_HEIGHT});
}

Ref<Clip> GridFlowParts::createTreasureFrame(std::string_view label) {
    Ref<Clip> frame = symbol("endstep.FrameTreasureWon");
    const auto field = frame->child<TextField>("_label");
    field->setSelectable(false);
    // Set directly and not through fillField, so a long name is not shrunk and may run over
    // several lines.
    field->setText(label);
    // One line alone moves down 13, and two or more stay where the clip has them.
    if (field->numLines() == 1) {
        field->moveBy(0, SINGLE_LINE_DROP);
    }
    return frame;
}

std::string GridFlowParts::gridSizeLabel(int columns, int rows) {
    return fmt::format("{}x{}", columns, rows);
}

void GridFlowParts::confirmQuit(const Callback<>& onConfirmed, const Callback<>& onCancel) {
    // The warning about the lost Life appears only once EoFUE() is true, and both buttons act the
    // same either way.
    confirm(TutorialState::EoFUE() ? _("Are you sure you want to quit?\nWarning: you’ll lose a Life in the process.")
                                   : _("Are you sure you want to quit?"),
            onConfirmed, onCancel);
}

void GridFlowParts::confirmRetry(const Callback<>& onConfirmed, const Callback<>& onCancel) {
    confirm(TutorialState::EoFUE() ? _("Are you sure you want to retry?\nWarning: you’ll lose a Life in the process.")
                                   : _("Are you sure you want to retry?"),
            onConfirmed, onCancel);
}

}
