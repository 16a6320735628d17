/*
 * Lays out the tab buttons and switches the content below them. construct() makes the buttons of
 * the first labels, and init() adds the others, checks that labels and providers match in number,
 * hands each provider the same content sprite and selects the first tab. No separate field holds
 * the selected tab: its button is the disabled one.
 */
#include "features/shop/bank/TabsContainer.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Error.h"
#include "lumo/loader/Classes.h"

#include <algorithm>

namespace quarrow::inline features {

TabsContainer::TabsContainer(std::vector<std::string> tabLabels) : _labels(std::move(tabLabels)) {}

void TabsContainer::construct() {
    Sprite::construct();
    _buttonHelper = make<ClassicButtonHelper>();
    _content = make<Sprite>();
    _background = Classes::getInstance("bank.TabsBg").as<DisplayObject>();
    // An empty sprite stands in for a missing background, since the layout below reads its
    // position and child index.
    if (!_background) {
        _background = make<Sprite>();
    }
    if (TamselConfig::instance().isMobile()) {
        _background->setAlpha(0);
    }
    addChild(_background);
    makeTabButtons();
    // Comes after makeTabButtons(), which may have lowered the background to make room for the
    // buttons.
    _content->setPosition(_background->x(), _background->y());
    addChild(_content);
}

void TabsContainer::makeTabButtons(const std::vector<std::string>& additionalLabels) {
    const std::size_t first = _buttons.size();
    // Continues after the existing buttons, taking them all to be as wide as the first: two of
    // width 80 give 15 + 86 * 2 = 187.
    double x = HEAD_SPACING + (_buttons.empty() ? 0 : (_buttons.front()->width() + TAB_SPACING) * double(first));
    // Labels are kept even in a layout without buttons, because init() compares their number with
    // the providers'.
    _labels.insert(_labels.end(), additionalLabels.begin(), additionalLabels.end());
    if (!settingsContext().isCanvasLayout()) {
        return;
    }
    for (std::size_t index = first; index < _labels.size(); ++index) {
        if (_labels[index].empty()) {
            continue;
        }
        const auto button = make<ClassicMbButton>(Mb::S_MINI_TAB, Mb::T_MINI_TAB, _labels[index]);
        button->setX(x);
        x += button->width() + TAB_SPACING;
        addChildAt(button, childIndex(_background) + 1);
        const int tab = int(index) + 1;
        _buttonHelper->registerButton(button, {this, [this, tab] { selectTab(tab); }});
        _buttons.push_back(button);
        _background->setY(std::max(_background->y(), button->height() - 2));
    }
}

void TabsContainer::init(const Providers& providers, const std::vector<std::string>& additionalLabels) {
    // A call without providers changes nothing, so a later one can still fill the tabs.
    if (!_providers.empty() || providers.empty()) {
        return;
    }
    if (!additionalLabels.empty()) {
        makeTabButtons(additionalLabels);
    }
    _providers = providers;
    if (_labels.size() != _providers.size()) {
        throw Error("Attempting to build a tab without a content provider - tab [ " + std::to_string(_labels.size()) +
                    " ], provider [ " + std::to_string(_providers.size()) + " ]");
    }
    for (const auto& provider : _providers) {
        provider->setTabRoot(_content);
    }
    selectTab();
}

void TabsContainer::selectTab(std::optional<int> index) {
    if (std::ranges::any_of(_providers, &ITabContentProvider::hasTutoRow)) {
        return;
    }
    const std::size_t selected = index ? std::size_t(*index - 1) : 0;
    std::size_t previous = selected;
    // The disabled button is that of the shown tab, so choosing it again does nothing.
    if (selected < _buttons.size() && !_buttons[selected]->enabled()) {
        return;
    }
    for (std::size_t button = 0; button < _buttons.size(); ++button) {
        // Must be read before the button is enabled again. Going from tab 1 to tab 2, selected is
        // 1 and button 0 is disabled, so previous becomes 0. On the first selection none is
        // disabled, and previous stays equal to selected.
        if (!_buttons[button]->enabled()) {
            previous = button;
        }
        _buttons[button]->setEnabled(true);
        _buttons[button]->setButtonMode(true);
        _buttons[button]->setMouseChildren(true);
        _buttons[button]->gotoAndStop(1);
    }
    if (selected < _buttons.size()) {
        _buttons[selected]->setEnabled(false);
        _buttons[selected]->setButtonMode(false);
        _buttons[selected]->gotoAndStop(2);
    }
    // The providers share one root, so clearing after the refresh would remove the new rows.
    _providers.at(previous)->clear();
    _providers.at(selected)->refresh();
}

void TabsContainer::dispose() {
    _buttonHelper->dispose();
    _labels.clear();
    _providers.clear();
    _buttons.clear();
    Sprite::dispose();
}

}
