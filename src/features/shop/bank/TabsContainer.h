#pragma once

#include "features/shop/bank/TabContentProviders.h"
#include "ui/popups/buttons/ClassicMbButton.h"

namespace quarrow::inline features {

/// The bank's strip of tabs over the area where the selected tab's content shows. The mobile layout shows no tabs,
/// only the first tab's content.
class TabsContainer final : public Sprite {
public:
    using Providers = std::vector<Ref<ITabContentProvider>>;

    explicit TabsContainer(std::vector<std::string> tabLabels = {});

    /// Acts once, at the first call with providers. Throws when their number is not that of the labels.
    void init(const Providers& providers, const std::vector<std::string>& additionalLabels = {});
    /// Drops the providers without disposing of them.
    void dispose() override;

private:
    static constexpr double HEAD_SPACING = 15;
    static constexpr double TAB_SPACING = 6;

    void construct() override;
    void makeTabButtons(const std::vector<std::string>& additionalLabels = {});
    /// Counted from 1; none is the first.
    void selectTab(std::optional<int> index = std::nullopt);

    std::vector<std::string> _labels;
    Providers _providers;
    std::vector<Ref<ClassicMbButton>> _buttons;
    Ref<Sprite> _content;
    Ref<DisplayObject> _background;
    Ref<ClassicButtonHelper> _buttonHelper;
};

}
