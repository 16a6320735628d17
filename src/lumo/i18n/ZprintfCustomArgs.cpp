/*
 * Keeps in Runtime the one holder that formatText() asks for shared words. build() installs it and
 * throws when there is one already.
 */
#include "lumo/i18n/ZprintfCustomArgs.h"

#include "lumo/errors/Error.h"
#include "lumo/i18n/Units.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline lumo {

Ref<AbstractzprintfCustomArgs> AbstractzprintfCustomArgs::instance() {
    return Runtime::find<AbstractzprintfCustomArgs>();
}

void AbstractzprintfCustomArgs::build(const Ref<AbstractzprintfCustomArgs>& holder) {
    if (instance()) {
        throw IllegalOperationError("instance can't be built twice");
    }
    Runtime::install<AbstractzprintfCustomArgs>(holder);
}

NamedArgs zprintfCustomArgs::locales() const {
    // Going through localesObj() recomputes the words at each request, so they follow a change of
    // catalogue.
    return Units::localesObj().namedArgs();
}

}
