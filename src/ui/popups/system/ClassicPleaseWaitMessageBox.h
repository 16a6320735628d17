#pragma once

#include "platform/core/Timer.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline ui {

/// A spinner that blocks the game while it waits for a slow answer.
class ClassicPleaseWaitMessageBox final : public ClassicEmptyMessageBox {
public:
    /// The time-out counts from now; 0 or less is none.
    explicit ClassicPleaseWaitMessageBox(int timeoutMs = -1) : _timeoutMs(timeoutMs) {}

    /// Whether it was the time-out that hid it.
    bool hasTimeouted() const { return _hasTimeouted; }
    void setPriority(int priority) { _priority = priority; }

    /// Only over a flat panel, so the answer changes as other popups come and go.
    bool isFlatPanel() const override;
    bool isThrobber() const override { return true; }
    bool hide() override;
    void dispose() override;

private:
    void construct() override;
    void onOpaqueBgDisplayed() override;
    void onOpaqueBgHidden() override;
    void onTimeout();

    int _timeoutMs;
    Ref<DisplayObject> _pWait;
    Ref<Timer> _timeout;
    bool _hasTimeouted = false;
};

}
