#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarrow::inline platform {

/// The members of a stored object, in the order in which they came, the way the JSON library's own ordered map keeps
/// them, but found by name through a hash index once the object has more than a few. So reading, building and
/// writing an object of many members takes time in proportion to their count, where a search from the front for
/// every new member would make it grow with the square of it. Keys are texts.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject : public std::vector<std::pair<const Key, T>, Allocator> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    JsonObject() = default;
    explicit JsonObject(const Allocator& allocator) : Container(allocator) {}
    template <class It>
    JsonObject(It first, It last, const Allocator& allocator = Allocator()) : Container(first, last, allocator) {}
    JsonObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : Container(members, allocator) {}

    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        if (const auto found = locate(key); found != NONE) {
            return {this->begin() + difference(found), false};
        }
        Container::emplace_back(std::forward<K>(key), std::move(value));
        noteAdded();
        return {std::prev(this->end()), true};
    }

    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) {
        if (const auto found = locate(member.first); found != NONE) {
            return {this->begin() + difference(found), false};
        }
        Container::push_back(member);
        noteAdded();
        return {std::prev(this->end()), true};
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    template <class K>
    T& at(const K& key) {
        return atIndex(locate(key))->second;
    }
    template <class K>
    const T& at(const K& key) const {
        return const_cast<JsonObject*>(this)->at(key);
    }

    template <class K>
    iterator find(const K& key) {
        const auto found = locate(key);
        return found == NONE ? this->end() : this->begin() + difference(found);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const auto found = locate(key);
        return found == NONE ? this->end() : this->begin() + difference(found);
    }
    template <class K>
    size_type count(const K& key) const {
        return locate(key) == NONE ? 0 : 1;
    }

    template <class K>
    size_type erase(const K& key) {
        const auto found = locate(key);
        if (found == NONE) {
            return 0;
        }
        erase(this->begin() + difference(found));
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    /// The members are neither copy- nor move-assignable, their keys being constant, so those after the gap are
    /// rebuilt in place, one step forward each.
    iterator erase(iterator first, iterator last) {
        const auto offset = std::distance(this->begin(), first);
        const auto gap = std::distance(first, last);
        if (gap == 0) {
            return first;
        }
        for (auto it = first; std::next(it, gap) != this->end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, gap))};
        }
        Container::resize(this->size() - static_cast<size_type>(gap));
        _index = {};
        return this->begin() + offset;
    }

    void clear() noexcept {
        Container::clear();
        _index = {};
    }

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    /// Below this many members a search from the front is as quick as a hash.
    static constexpr std::size_t INDEXED_FROM = 16;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    /// Where each key stands; it covers the first `covers` members, or none when it is NONE.
    struct Index {
        Index() = default;
        Index(const Index&) = default;
        Index& operator=(const Index&) = default;
        Index(Index&& other) noexcept
            : positions(std::move(other.positions)), covers(std::exchange(other.covers, NONE)) {}
        Index& operator=(Index&& other) noexcept {
            positions = std::move(other.positions);
            covers = std::exchange(other.covers, NONE);
            other.positions.clear();
            return *this;
        }

        std::unordered_map<Key, std::size_t, TextHash, std::equal_to<>> positions;
        std::size_t covers = NONE;
    };

    static auto difference(std::size_t position) { return static_cast<typename Container::difference_type>(position); }

    T* atIndex(std::size_t position) {
        if (position == NONE) {
            throw std::out_of_range("key not found");
        }
        return &Container::operator[](position).second;
    }

    /// The first member of that key, or NONE.
    template <class K>
    std::size_t locate(const K& key) const {
        const std::string_view name(key);
        if (this->size() < INDEXED_FROM) {
            for (std::size_t i = 0; i < this->size(); ++i) {
                if (Container::operator[](i).first == name) {
                    return i;
                }
            }
            return NONE;
        }
        if (_index.covers != this->size()) {
            reindex();
        }
        const auto found = _index.positions.find(name);
        return found == _index.positions.end() ? NONE : found->second;
    }

    void reindex() const {
        _index.positions.clear();
        _index.positions.reserve(this->size());
        for (std::size_t i = 0; i < this->size(); ++i) {
            _index.positions.try_emplace(Container::operator[](i).first, i);
        }
        _index.covers = this->size();
    }

    void noteAdded() {
        if (_index.covers == this->size() - 1) {
            _index.positions.try_emplace(this->back().first, this->size() - 1);
            ++_index.covers;
        }
    }

    mutable Index _index;
};

}
