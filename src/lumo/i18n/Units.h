#pragma once

#include "lumo/i18n/Zprintf.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// The product words: the names of the game and of its currencies. A field's name is its "%{name}" placeholder.
class Units : public Object {
public:
    static void initialize(const Ref<Units>& units);
    /// The installed words, in the language of the installed catalogue.
    static Units& localesObj();
    /// Computes the installed words afresh.
    static void translate();

    NamedArgs namedArgs() const;

    std::string gp;
    std::optional<std::string> gp_plural;
    std::string gp_label_singular;
    std::string gp_label_plural;
    std::string gp_label_short;
    std::string hp;
    std::string hp_label_singular;
    std::string hp_label_plural;
    std::string hp_concept;
    std::string pp;
    std::string pp_label_singular;
    std::string pp_label_plural;
    std::string xp;
    std::string xp_label_singular;
    std::string xp_label_plural;
    std::string hk_label;
    std::string hk_generic_label;
    std::string hk_generic_label_plural;
    std::string treasure_series;
    std::string book_name;
    std::optional<std::string> player_name;
    /// Words beyond the declared ones.
    NamedArgs others;

protected:
    virtual void refresh() {}
};

/// The words of this game.
class BookUnits final : public Units {
private:
    void refresh() override;
};

}
