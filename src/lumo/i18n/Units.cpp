/*
 * Keeps one Units object in Runtime and recomputes its words at each read through localesObj().
 * That call runs translate(), which runs the refresh() of the installed object, and namedArgs()
 * turns the fields into placeholder values. initialize() has to run once before localesObj() or
 * translate(), which throw without it.
 */
#include "lumo/i18n/Units.h"

#include "lumo/errors/Error.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline lumo {
namespace {

Units& installed() {
    Units* units = Runtime::find<Units>();
    if (!units) {
        throw IllegalOperationError("can't call Units::localesObj since initialize hasn't been called");
    }
    return *units;
}

}

void Units::initialize(const Ref<Units>& units) {
    if (Runtime::find<Units>()) {
        throw IllegalOperationError("can't call Units::initialize twice");
    }
    Runtime::install<Units>(units);
}

// The reference is to the shared object, so a later call rewrites the words that a caller still
// holds.
Units& Units::localesObj() {
    // A few lookups on every read are cheaper than knowing when a catalogue has arrived.
    translate();
    return installed();
}

void Units::translate() {
    installed().refresh();
}

NamedArgs Units::namedArgs() const {
    NamedArgs words{
        {"gp", gp},
        {"gp_plural", gp_plural},
        {"gp_label_singular", gp_label_singular},
        {"gp_label_plural", gp_label_plural},
        {"gp_label_short", gp_label_short},
        {"hp", hp},
        {"hp_label_singular", hp_label_singular},
        {"hp_label_plural", hp_label_plural},
        {"hp_concept", hp_concept},
        {"pp", pp},
        {"pp_label_singular", pp_label_singular},
        {"pp_label_plural", pp_label_plural},
        {"xp", xp},
        {"xp_label_singular", xp_label_singular},
        {"xp_label_plural", xp_label_plural},
        {"hk_label", hk_label},
        {"hk_generic_label", hk_generic_label},
        {"hk_generic_label_plural", hk_generic_label_plural},
        {"treasure_series", treasure_series},
        {"book_name", book_name},
        {"player_name", player_name},
    };
    // insert() leaves existing entries alone, so a declared field wins over the same name in
    // others, even when its text is empty.
    words.insert(others.begin(), others.end());
    return words;
}

// Fields not set here keep what they had. If nobody fills them, gp puts an empty text in its
// placeholder, while gp_plural, having no value, gives "null".
void BookUnits::refresh() {
    hp = hp_label_singular = hp_concept = _("Life");
    hp_label_plural = _("Lives");
    book_name = _("Quarrow");
}

}
