#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"

namespace quarrow::inline features {

/// The content of one tab of the bank.
class ITabContentProvider {
public:
    virtual ~ITabContentProvider() = default;

    virtual void setTabRoot(const Ref<Sprite>& root) = 0;
    virtual void refresh() = 0;
    virtual void clear() = 0;
    virtual void dispose() = 0;
    /// While the gems tutorial's gift is shown, the tabs stay as they are.
    virtual bool hasTutoRow() const { return false; }
};

/// The base of every tab's content: a root for its rows, and a registry for their buttons.
class EmptyTabContentProvider : public EventDispatcher, public ITabContentProvider {
public:
    static constexpr EventType<> EVENT_REFRESHED{"eventRefreshed"};

    void setTabRoot(const Ref<Sprite>& root) override { _root = root; }
    void refresh() override {}
    /// Empties the root, and starts a new registry.
    void clear() override;
    void dispose() override;

protected:
    void construct() override { _buttonHelper = make<ClassicButtonHelper>(); }

    Ref<Sprite> _root;
    Ref<ClassicButtonHelper> _buttonHelper;
};

}
