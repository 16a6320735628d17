/*
 * Turns one error into a popup: DisplayError() stores it in the formatter and asks for display,
 * and onBuildMb() later reads texts and buttons from it. The popup stays invisible until it is
 * built. From its arrival on the stage until hide(), it listens for added objects and moves itself
 * back to the front.
 */
#include "ui/popups/system/ClassicErrorMessageBox.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline ui {
namespace {

constexpr double DESCRIPTION_WIDTH = 516;

}

ClassicErrorMessageBox::ClassicErrorMessageBox()
    : ClassicInfoMessageBox(nullptr, true), _errorFormater(make<ErrorFormater>()) {
    _errorFormater->forceUseCloseButton = true;
    _formater = _errorFormater;
}

void ClassicErrorMessageBox::construct() {
    setVisible(false);
    once(DisplayEvent::ADDED_TO_STAGE, this, &ClassicErrorMessageBox::startWatching);
    ClassicInfoMessageBox::construct();
}

void ClassicErrorMessageBox::DisplayError(const BaseError& error) {
    // Has to come before display(), since the build takes title, description and buttons from this
    // copy.
    _errorFormater->error = error;
    display(MBQDefinitions::MBQ_ERROR);
}

void ClassicErrorMessageBox::onBuildMb() {
    _titleStr = _errorFormater->title();
    _descStr = _errorFormater->description();
    if (const auto& error = _errorFormater->error) {
        // Runs before the base class builds, so that forceUseCloseButton has its final value by
        // then.
        addButtons(*error);
    }
    ClassicInfoMessageBox::onBuildMb();
    setVisible(true);
}

void ClassicErrorMessageBox::addButtons(const BaseError& error) {
    // Reload stands alone: neither OK nor Fix is offered beside it.
    if (error.showReloadButton()) {
        addWayOut(_errorFormater->buttonCaption(), {&ErrorsManager::instance(), &ErrorsManager::errorHandler});
        return;
    }
    if (const auto ok = createOkButton()) {
        _buttonsHelper->registerButton(_buttonsGroup->addChild(ok), {this, &IMessageBox::hide});
    }
    if (error.fixErrorCallback()) {
        addWayOut(_("Fix"), error.fixErrorCallback());
    }
}

void ClassicErrorMessageBox::addWayOut(const std::string& caption, const Callback<>& action) {
    const auto button = _buttonsGroup->addChild(make<ClassicMbButton>(Mb::S_MEDIUM, Mb::T_ORANGE, caption));
    _buttonsHelper->registerButton(button, action);
    // A button that acts on the error takes away the close button that the constructor forced.
    _errorFormater->forceUseCloseButton = false;
}

// The reference width is ignored: the field wraps by itself at a fixed width.
void ClassicErrorMessageBox::formatDescription(const std::string& text, const Ref<TextField>& field, double) {
    field->setAutoSize(AutoSize::Center);
    field->setHtmlText(text);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setWidth(DESCRIPTION_WIDTH);
    MobileContentFormater::formatDescription(field);
}

void ClassicErrorMessageBox::startWatching() {
    ClassicStage::instance().on(DisplayEvent::ADDED, this, &ClassicErrorMessageBox::stayOnTop);
    if (!TamselConfig::instance().isMobile()) {
        FullScreen::instance().setDisplayState(DisplayState::Normal);
    }
}

void ClassicErrorMessageBox::stayOnTop(Event& added) {
    const Ref<Sprite> root = parent();
    // Its own arrival gives two equal indexes, so nothing moves. With five children, a newcomer
    // above it sends this popup to index 4.
    if (root && root->childIndex(added.targetAs<DisplayObject>()) > root->childIndex(this)) {
        root->setChildIndex(this, root->numChildren() - 1);
    }
}

bool ClassicErrorMessageBox::hide() {
    // Stops listening first, or the popup could still raise itself over others while it goes.
    ClassicStage::instance().off(DisplayEvent::ADDED, this, &ClassicErrorMessageBox::stayOnTop);
    return ClassicInfoMessageBox::hide();
}

}
