/*
 * Construction makes a stage the one it is itself announced on.
 */
#include "platform/display/Stage.h"

namespace quarrow::inline platform {

Stage::Stage() {
    _announcedOn = this;
}

}
