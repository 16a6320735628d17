/*
 * Provides the code for the two instantiations that Signal.h declares extern.
 */
#include "platform/core/Signal.h"

namespace quarrow::inline platform {

template class Signal<>;
template class Signal<double>;

}
