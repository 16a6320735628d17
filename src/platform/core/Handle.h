#pragma once

#include <memory>

namespace quarrow::inline platform {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* resource) const { Release(resource); }
};

/// Owns an object of a C library and ends it with that library's function.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

}
