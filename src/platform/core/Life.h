#pragma once

#include <cstdint>
#include <utility>

namespace quarrow::inline platform {

class Object;

namespace detail {

/// An object's counts. They outlast the object for as long as a pointer refers to them, which is how a pointer
/// finds out that its object is gone.
struct Life {
    Object* object = nullptr;
    std::uint32_t owners = 0;
    std::uint32_t watchers = 0;
    bool awaitsCollection = false;
};

enum class Grip { Owning, Watching };

void releaseOwner(Life& life) noexcept;
void releaseWatcher(Life& life) noexcept;
[[noreturn]] void throwEmptyPointer();

/// One count on a Life: the untyped half of Ref and Weak.
template <Grip grip>
class Hold {
public:
    Hold() = default;
    explicit Hold(Life* life) noexcept : _life(life) {
        if (_life) {
            ++(grip == Grip::Owning ? _life->owners : _life->watchers);
        }
    }
    Hold(const Hold& other) noexcept : Hold(other._life) {}
    Hold(Hold&& other) noexcept : _life(other._life) { other._life = nullptr; }
    Hold& operator=(Hold other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~Hold() {
        if (_life) {
            grip == Grip::Owning ? releaseOwner(*_life) : releaseWatcher(*_life);
        }
    }

    Life* life() const noexcept { return _life; }
    Object* object() const noexcept { return _life ? _life->object : nullptr; }

private:
    Life* _life = nullptr;
};

}
}
