/*
 * Keeps one delegate for each field and routes fitting, setting and translating through it. After
 * init() the manager has two phases, told apart by _pending: while the catalogue loads, fields
 * that appear are only registered, and once it is there the registered ones are translated
 * together and newcomers on arrival. The static helpers work on fields directly and involve no
 * delegate.
 */
#include "lumo/i18n/TextFieldManager.h"

#include "lumo/i18n/Locales.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/files/UrlLoader.h"
#include "platform/locale/CatalogueReader.h"
#include "platform/locale/LetterCase.h"
#include "platform/text/FontRegistry.h"

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

// Objects that are neither buttons nor sprites have no parts, which is what ends the recursion in
// getTextFieldsFromContainer.
Sprite::Children partsOf(const Ref<DisplayObject>& object) {
    if (const auto button = object.as<SimpleButton>()) {
        const auto& [up, over, down] = button->states();
        return {up, down, over};
    }
    return object.is<Sprite>() ? object.as<Sprite>()->children() : Sprite::Children{};
}

}

TextFieldManager& TextFieldManager::instance() {
    return Runtime::get<TextFieldManager>();
}

std::vector<Ref<TextField>> TextFieldManager::getTextFieldsFromContainer(const Ref<DisplayObject>& container) {
    std::vector<Ref<TextField>> fields;
    for (const Ref<DisplayObject>& part : partsOf(container)) {
        if (const auto field = part.as<TextField>()) {
            fields.push_back(field);
        }
        std::ranges::copy(getTextFieldsFromContainer(part), std::back_inserter(fields));
    }
    return fields;
}

void TextFieldManager::setSimpleButtonlabel(const SimpleButton& button, std::string_view text) {
    for (const Ref<DisplayObject>& state : button.states()) {
        // Fields are collected in child order, so the last one is the topmost. A state without a
        // field is skipped.
        if (const auto fields = getTextFieldsFromContainer(state); !fields.empty()) {
            fields.back()->setText(text);
            fields.back()->setAutoSize(AutoSize::Center);
        }
    }
}

void TextFieldManager::decorateHyperLinks(TextField& field, std::string_view markup) {
    // The closing tags mirror the opening ones, so each link sits inside the colour and the colour
    // inside the underline. The result is built from the markup passed in, so repeating the call
    // does not nest the decoration.
    field.setHtmlText(replaceAll(replaceAll(markup, "<a", "<u><font color='#3B5998'><a"), "</a>", "</a></font></u>"));
}

void TextFieldManager::checkGlyphs(TextField& field) {
    const std::string font = field.defaultTextFormat().font.value_or("");
    const FontRegistry& fonts = FontRegistry::instance();
    // A font that is not registered is left alone, since its glyphs cannot be looked up.
    if (fonts.contains(font) && !fonts.hasGlyphs(font, field.text())) {
        TextFormat fallback{.font = "sans-serif"};
        // The cartoon face has only capitals.
        if (font.starts_with("BD ")) {
            fallback.bold = true;
            field.setText(toUpperCase(field.text()));
        }
        // The fallback is a system face, so embedded fonts have to be off for it.
        field.setEmbedFonts(false);
        field.setTextFormat(fallback);
    }
    // Sent whether or not the face was changed.
    field.dispatch(CommonEvent::CHANGE);
}

void TextFieldManager::fitText(const Ref<TextField>& field, const FitOptions& options) {
    const auto delegate = getDelegate(field, options.customLimit);
    delegate->verticalAlign = options.align;
    // No text is passed and translation is off, so the present text is only measured and fitted
    // again.
    delegate->setText(std::nullopt, false, {.maxNumLines = options.maxNumLines, .verticalFit = options.verticalFit});
    dispatch(TRANSLATED, delegate);
}

void TextFieldManager::setText(const Ref<TextField>& field, std::string text, bool autoTranslate) {
    const auto delegate = getDelegate(field);
    delegate->setText(std::move(text), autoTranslate);
    dispatch(TRANSLATED, delegate);
}

void TextFieldManager::translate(const Ref<TextField>& field) {
    setText(field, field->text(), true);
}

Ref<TextFieldDelegate> TextFieldManager::getDelegate(const Ref<TextField>& field, std::optional<int> customLimit) {
    // Delegates hold their fields weakly. Those whose field is gone are dropped here, on each
    // request, so the list does not grow without end.
    std::erase_if(_delegates, [](const auto& delegate) { return !delegate->textField(); });
    // A known delegate is returned as it is: customLimit counts only in the call that creates it.
    const auto found = std::ranges::find_if(_delegates, [&](const auto& known) { return known->textField() == field; });
    if (found != _delegates.end()) {
        return *found;
    }
    // A copy of the reference, not a reference into the vector, so a listener of ADDED may request
    // further delegates without invalidating it.
    auto delegate = _delegates.emplace_back(make<TextFieldDelegate>(field, customLimit));
    dispatch(ADDED, delegate);
    return delegate;
}

void TextFieldManager::init(const Ref<DisplayObject>& root, std::string_view locale, std::string_view directoryUrl,
                            bool loadDefaultLocale) {
    // An empty locale loads nothing, and neither does the default one unless asked for. COMPLETE
    // is then sent at once and the root is not watched.
    _pending = !locale.empty() && (locale != DEFAULT_LOCALE || loadDefaultLocale);
    if (!_pending) {
        dispatch(CommonEvent::COMPLETE);
        return;
    }
    _root = root;
    // Capturing lets the root see additions made deeper in the tree. It is set up before the load
    // starts, so fields added in the meantime are registered.
    root->on(DisplayEvent::ADDED, this, &TextFieldManager::onAdded, {.capture = true});
    setLocale(TRANSLATION_DOMAIN, directoryUrl, locale, {this, &TextFieldManager::onCatalogueLoaded},
              {this, &TextFieldManager::onCatalogueFailed});
}

void TextFieldManager::onAdded(Event& event) {
    const auto field = event.targetAs<TextField>();
    // A field qualifies by its name's prefix or by sitting inside a container directly below a
    // button.
    if (field && (field->name().starts_with(STATIC_TEXTFIELD_PREFIX) || field->parent()->parent().is<SimpleButton>())) {
        getDelegate(field);
        if (!_pending) {
            translate(field);
        }
    }
}

void TextFieldManager::onCatalogueLoaded() {
    CatalogueReader::instance().offAll(this);
    _pending = false;
    // Runs over a copy, because translate() goes through getDelegate(), which can erase from the
    // list or add to it.
    for (const auto& delegate : std::vector(_delegates)) {
        if (const auto field = delegate->textField()) {
            translate(field);
        }
    }
    dispatch(CommonEvent::COMPLETE);
}

void TextFieldManager::onCatalogueFailed() {
    CatalogueReader::instance().offAll(this);
    _pending = false;
    // Fields that appear after a failure are no longer picked up. The root is held weakly and may
    // be gone by now.
    if (_root) {
        _root->offAll(this);
    }
    dispatch(LoadEvent::IO_ERROR, "The catalogue could not be loaded");
}

}
