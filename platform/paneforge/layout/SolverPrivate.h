#pragma once

#include <cstdint>
#include <queue>
#include <span>
#include <unordered_map>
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

    /// `Entangled` is a removed slot that the tableau still connects to one in use.
    enum class Life : std::uint8_t { InUse, Removed, Entangled, Free };

    /// A variable, or the marker of a constraint. Outside the basis its value is zero.
    /// What the pivots and the purges read lies in its first cache line, the rest in the second: a large layout
    /// outgrows the caches, and then every line counts.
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
        Terms row;
        /// Outside the basis: the slots whose rows hold this one.
        std::vector<Id> column;

        Penalty penalty;
        void* tag = nullptr;
        Terms definition;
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
    void _nominate(const Terms& terms);
    void _pivot(Id entering, Id leaving);
    void _improve(Id candidate);

    std::vector<Slot> _slots;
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
