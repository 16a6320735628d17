#pragma once

#include "lumo/i18n/TextFieldDelegate.h"
#include "platform/input/SimpleButton.h"

#include <vector>

namespace quarrow::inline lumo {

struct FitOptions {
    /// The size below which the checker warns, in place of its own table's.
    std::optional<int> customLimit = std::nullopt;
    VerticalAlign align = VerticalAlign::Center;
    int maxNumLines = std::numeric_limits<int>::max();
    bool verticalFit = false;
};

/// Fits the texts of the classic layer into their boxes, through one delegate a field. Once init() has run, which the
/// mobile edition never does, it also translates static fields as they appear.
class TextFieldManager final : public EventDispatcher {
public:
    static constexpr EventType<Ref<TextFieldDelegate>> ADDED{"added"};
    static constexpr EventType<Ref<TextFieldDelegate>> TRANSLATED{"translated"};
    static constexpr std::string_view STATIC_TEXTFIELD_PREFIX = "stf";
    static constexpr std::string_view DEFAULT_LOCALE = "en_US";

    static TextFieldManager& instance();

    static std::vector<Ref<TextField>> getTextFieldsFromContainer(const Ref<DisplayObject>& container);
    /// Sets and centres the topmost field in each of a button's states.
    static void setSimpleButtonlabel(const SimpleButton& button, std::string_view text);
    static void decorateHyperLinks(TextField& field, std::string_view markup);
    /// Changes to the system's face when the field's own lacks a character of its text.
    static void checkGlyphs(TextField& field);

    /// Fits the field's present text. The alignment stays for later fits.
    void fitText(const Ref<TextField>& field, const FitOptions& options = {});
    void setText(const Ref<TextField>& field, std::string text, bool autoTranslate = false);
    void translate(const Ref<TextField>& field);
    void forceSize(const Ref<TextField>& field, int size) { getDelegate(field)->forceSize(size); }
    void setVerticalAlign(const Ref<TextField>& field, VerticalAlign align) {
        getDelegate(field)->verticalAlign = align;
    }

    /// Made on the first request, which is when the field's designed size is read.
    Ref<TextFieldDelegate> getDelegate(const Ref<TextField>& field, std::optional<int> customLimit = std::nullopt);

    /// Loads a locale's catalogue and watches the root. Sends CommonEvent::COMPLETE, or LoadEvent::IO_ERROR.
    void init(const Ref<DisplayObject>& root, std::string_view locale = {}, std::string_view directoryUrl = {},
              bool loadDefaultLocale = false);
    bool ready() const { return !_pending; }

private:
    friend Maker;
    TextFieldManager() = default;

    void onAdded(Event& event);
    void onCatalogueLoaded();
    void onCatalogueFailed();

    std::vector<Ref<TextFieldDelegate>> _delegates;
    Weak<DisplayObject> _root;
    bool _pending = true;
};

}
