/*
 * Works out the error popup's words anew at each call from the optional error, so the error has to
 * be set before the popup reads them.
 */
#include "ui/popups/formaters/ErrorFormater.h"

#include "lumo/errors/ErrorsManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/i18n/Units.h"
#include "lumo/loader/Classes.h"

namespace quarrow::inline ui {

std::string ErrorFormater::title() const {
    return error && !error->userTitle().empty() ? error->userTitle() : _("Oops... something went wrong");
}

std::string ErrorFormater::description() const {
    // An error whose message is empty is treated like no error and gets the manager's default.
    if (error && !error->userMessage().empty()) {
        return error->userMessage();
    }
    return Z_(ErrorsManager::instance().defaultDescription(), Units::localesObj().namedArgs());
}

Ref<DisplayObject> ErrorFormater::picture() {
    return Classes::getInstance("ErrorIcon").as<DisplayObject>();
}

std::string ErrorFormater::buttonCaption() const {
    return Z_(ErrorsManager::instance().defaultCaption(), Units::localesObj().namedArgs());
}

}
