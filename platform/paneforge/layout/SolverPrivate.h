#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <queue>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dayloom {

/// An incremental simplex for linear constraints with strictly ordered priorities.
///
/// It keeps the sparse tableau and the constraint markers of the Cassowary method, but a marker may take either sign
/// and carries the price of each. So every basis is feasible, a conflict is merely an error at the highest priority,
/// and adding, removing and editing all end in the same descent. Work spreads only along shared variables: systems
/// that have none in common cost each other nothing.
class Solver {
public:
    /// Names a variable or a constraint.
    using Id = std::int32_t;
    static constexpr Id none = -1;
    static constexpr float required = 1000;

    struct Term {
        Id variable;
        double coefficient;
        bool operator==(const Term&) const = default;
    };
    using Terms = std::vector<Term>;

    /// The priorities at which a value below zero, and one above, counts as an error; 0 where it does not.
    struct Penalty {
        float below = 0;
        float above = 0;
        bool operator==(const Penalty&) const = default;
    };

    /// Asks that the sum of the terms and the constant be zero, as far as the penalty says.
    struct Relation {
        void add(Id variable, double coefficient);

        /// In the order of their variables.
        Terms terms;
        double constant = 0;
        Penalty penalty;
    };

    /// The tag is the caller's; it comes back from `takeMoved` and `takeBroken`.
    Id addVariable(Penalty penalty, void* tag);
    /// Its constraints must be removed before the next `solve`.
    void removeVariable(Id variable);

    /// Adds a constraint, or replaces the one that `id` names. A change of the constant alone is cheap.
    void setConstraint(Id& id, const Relation& relation, void* tag = nullptr);
    /// Does nothing for `none`, and leaves `none` behind. Removing a constraint and adding its like before the next
    /// `solve` is as cheap as a change of the constant.
    void removeConstraint(Id& id);
    /// The same for a constraint whose like will not be back.
    void discardConstraint(Id& id);

    void solve();
    double value(Id variable) const { return _slots[variable].value; }

    /// The tags of the variables that are new or may have changed since the last call.
    std::vector<void*> takeMoved();
    /// The tags of the required constraints that have become unmet since the last call.
    std::vector<void*> takeBroken();

private:
    class Slope;

    /// A list of plain values in half the room of a vector, so that a slot and its lists fit one cache line.
    template<class T>
    class List {
        static_assert(std::is_trivially_copyable_v<T>);

    public:
        List() = default;
        List(List&& other) noexcept
            : _data(std::exchange(other._data, nullptr))
            , _size(std::exchange(other._size, 0))
            , _capacity(std::exchange(other._capacity, 0))
        {
        }
        List& operator=(List other) noexcept
        {
            swap(other);
            return *this;
        }
        ~List() { std::free(_data); }

        void swap(List& other) noexcept
        {
            std::swap(_data, other._data);
            std::swap(_size, other._size);
            std::swap(_capacity, other._capacity);
        }
        friend void swap(List& first, List& second) noexcept { first.swap(second); }

        T* begin() { return _data; }
        T* end() { return _data + _size; }
        const T* begin() const { return _data; }
        const T* end() const { return _data + _size; }
        T* data() { return _data; }
        const T* data() const { return _data; }
        std::size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        T& back() { return _data[_size - 1]; }
        operator std::span<const T>() const { return {_data, _size}; }

        void clear() { _size = 0; }
        void push_back(const T& value)
        {
            _reserve(_size + 1);
            _data[_size++] = value;
        }
        void pop_back() { --_size; }
        void insert(T* position, const T& value)
        {
            const auto index = position - _data;
            _reserve(_size + 1);
            std::memmove(_data + index + 1, _data + index, (_size - index) * sizeof(T));
            _data[index] = value;
            ++_size;
        }
        void erase(T* position) { std::memmove(position, position + 1, (--_size - (position - _data)) * sizeof(T)); }
        void assign(const T* first, const T* last)
        {
            _size = 0;
            _reserve(static_cast<std::uint32_t>(last - first));
            if (first != last)
                std::memcpy(_data, first, (last - first) * sizeof(T));
            _size = static_cast<std::uint32_t>(last - first);
        }

    private:
        void _reserve(std::size_t wanted)
        {
            if (wanted <= _capacity)
                return;
            const auto capacity = std::max<std::size_t>({wanted, 2 * std::size_t(_capacity), 4});
            auto* data = static_cast<T*>(std::realloc(_data, capacity * sizeof(T)));
            if (!data)
                throw std::bad_alloc();
            _data = data;
            _capacity = static_cast<std::uint32_t>(capacity);
        }

        T* _data = nullptr;
        std::uint32_t _size = 0;
        std::uint32_t _capacity = 0;
    };

    /// `Entangled` is a removed slot that the tableau still connects to one in use.
    enum class Life : std::uint8_t { InUse, Removed, Entangled, Free };

    /// A variable, or the marker of a constraint. Outside the basis its value is zero.
    /// It fills one cache line, and what only markers need lies apart: a large layout outgrows the caches, and then
    /// every line counts.
    struct alignas(64) Slot {
        double value = 0;
        /// Which of its two prices a basic slot pays: 1 or -1, also at zero.
        std::int8_t side = 1;
        Life life = Life::Free;
        bool isMarker = false;
        bool isBasic = false;
        bool isCandidate = false;
        bool isNoted = false;
        bool isReported = false;
        /// In the basis: how the value follows the slots outside it.
        List<Term> row;
        /// Outside the basis: the slots whose rows hold this one.
        List<Id> column;
        Penalty penalty;
        void* tag = nullptr;
    };
    static_assert(sizeof(Slot) == 64);

    /// What a marker was made from, by the id of its slot.
    struct Definition {
        Terms terms;
        double constant = 0;
    };

    Id _allocate(Penalty penalty, void* tag);
    Id _addMarker(const Relation& relation);
    Id _revive(const Relation& relation);
    void _setConstant(Id marker, double constant);
    void _purge();
    void _dropIfDetached(Id id);
    void _dropMarker(Id marker);

    double _coefficient(Id row, Id variable) const;
    void _addToRow(Id row, std::span<const Term> terms, double factor, Id without = none);
    void _leaveColumn(Id variable, Id row);
    void _setValue(Id id, double value);
    void _setSide(Id id, int side);
    void _nominate(std::span<const Term> terms);
    void _pivot(Id entering, Id leaving);
    void _improve(Id candidate);

    std::vector<Slot> _slots;
    std::vector<Definition> _definitions;
    std::vector<Id> _freeSlots;
    /// The slots outside the basis whose slope may have changed, lowest first.
    std::priority_queue<Id, std::vector<Id>, std::greater<>> _candidates;
    /// The removed constraints that may yet come back, by the hash of their terms.
    std::unordered_multimap<std::size_t, Id> _revivable;
    std::vector<Id> _removed;
    /// The removed slots that are still tied to some in use, while a purge runs.
    std::vector<Id> _entangled;
    std::vector<Id> _moved;
    std::vector<Id> _suspects;
    Terms _scratch;
    int _stalledSteps = 0;
};

}
