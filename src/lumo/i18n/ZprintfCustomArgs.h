#pragma once

#include "lumo/i18n/Zprintf.h"
#include "platform/core/Object.h"

namespace quarrow::inline lumo {

/// Holds the named values that every formatted text can use without being given them.
class AbstractzprintfCustomArgs : public Object {
public:
    /// Empty until build().
    static Ref<AbstractzprintfCustomArgs> instance();
    static void build(const Ref<AbstractzprintfCustomArgs>& holder);

    virtual NamedArgs locales() const = 0;
};

/// Offers the product words, so Units has to be initialised first.
// NOLINTNEXTLINE(readability-identifier-naming): named, as its base is, after the zprintf formatting it feeds.
class zprintfCustomArgs final : public AbstractzprintfCustomArgs {
public:
    NamedArgs locales() const override;
};

}
