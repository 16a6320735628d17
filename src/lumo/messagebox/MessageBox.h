#pragma once

#include "lumo/messagebox/ClassicMessageBoxEventWrapper.h"
#include "lumo/messagebox/IEventShield.h"
#include "lumo/messagebox/IMessageBox.h"

namespace quarrow::inline lumo {

/// The base popup: the life cycle with its events, and a backdrop that keeps input from what lies beneath.
/// A popup is shown once, and disposed of when it has hidden.
class MessageBox : public IMessageBox {
public:
    /// Empty until events() is called, and again once the popup has hidden.
    Ref<ClassicMessageBoxEventWrapper> eventWrapper;
    /// The event wrapper, made on first use.
    ClassicMessageBoxEventWrapper& events();

    void sequence() override;
    bool display(int queueId = 0) override;
    bool hide() override;
    void stealth() override;
    void unstealth() override { _stealthed = false; }
    void cancelTransition() override {}

    bool displaying() const override { return _state == State::Displaying; }
    bool displayed() const override { return _state == State::Displayed; }
    bool stealthed() const override { return _stealthed; }
    bool hiding() const override { return _state == State::Hiding; }
    bool hidden() const override { return _state == State::Hidden; }

    bool modal() const override { return _modal; }
    bool cached() const override { return false; }
    int priority() const override { return _priority; }
    int queueId() const override { return _queueId; }
    void setQueueId(int id) override { _queueId = id; }
    /// In the mobile edition, unless a subclass says otherwise.
    bool isFlatPanel() const override;
    bool managesOwnBg() const override { return false; }
    void setViewPP(int /*gems*/) override {}

    /// Lays the backdrop over the content, or back beneath it.
    virtual void setBlur(bool blur);
    virtual void setIdle() { setBlur(true); }
    virtual void setRestored() { setBlur(false); }

    void dispose() override;

protected:
    void construct() override;

    virtual void onCreateOpaqueBg();
    virtual void onRezise() { resize(); }
    /// Fits the backdrop to the stage.
    virtual void resize();
    /// The phone's stage has taken a new height; a popup laid out for the old one lays itself out for it.
    virtual void fitStage() {}
    /// Receives the events that the shield stops at the backdrop.
    virtual Listener eventShieldCallback() { return {}; }

    /// These complete the display and the hide. A subclass plays its intro or outro first, and calls them after it.
    virtual void onDisplaying();
    virtual void onHiding();

    void inhibateStageMouseHandling();
    void activateStageMouseHandling();

    bool _modal = false;
    int _priority = 0;
    Ref<DisplayObject> _opaqueBg;
    Ref<IEventShield> _eventShield;
    int _initBgW = 10;
    int _initBgH = 10;
    Rgb _initBgColor = 0;
    double _initBgAlpha = 0.5;

private:
    enum class State { Created, Displaying, Displayed, Hiding, Leaving, Hidden };

    void checkQueued();
    void setUp();
    void hideSoon();
    void stopFollowingStage();
    void announce(const EventType<MessageBoxEvent>& type);

    State _state = State::Created;
    bool _stealthed = false;
    int _queueId = NO_QUEUE;
};

}
