#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline features {

/// Clears the invisible blocker popups that the web edition's gems tutorial leaves behind, one after another. The
/// mobile edition has none to clear.
class PpTutorialDummyMessageBoxHelper final : public Object {
public:
    static void trigger();

private:
    void hideNext();
};

}
