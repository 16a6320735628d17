#pragma once

#include "platform/display/Stage.h"
#include "platform/inject/Context.h"

#include <unordered_set>

namespace quarrow::inline platform {

/// Tells a Context of every object that comes under a stage or leaves it, a container before what it holds. An object
/// that is added again to its parent is handed over again.
class ViewWatcher : public Object {
public:
    ViewWatcher(const Ref<Context>& context, const Ref<Stage>& stage) : _context(context), _stage(stage) {}

private:
    void construct() override;
    void entered(DisplayObject& view);
    void left(DisplayObject& view);
    void added(Event& event);

    Weak<Context> _context;
    Weak<Stage> _stage;
    std::unordered_set<Ref<Object>> _shown;
};

}
