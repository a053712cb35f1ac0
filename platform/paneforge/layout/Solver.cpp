/*
 * Minimises prioritised errors over a sparse tableau. A basic slot owns a row naming the non-basic
 * slots it depends on, and a non-basic slot owns a column listing the rows that hold it, so the
 * two must change together. Adding a constraint or changing a constant alters values at once,
 * whereas removals are queued. The solve step first purges what was removed, then takes nominated
 * slots, lowest id first, and moves each while that lowers the error. Value changes are noted on
 * the way for takeMoved and takeBroken to drain.
 */
#include "paneforge/layout/SolverPrivate.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <utility>

namespace dayloom {
namespace {

constexpr double epsilon = 1e-8;

// Gives the place where the variable is or would be inserted, so a caller must compare or already
// know that it is there.
auto findTerm(auto& terms, Solver::Id variable)
{
    return std::lower_bound(terms.begin(), terms.end(), variable,
        [](const Solver::Term& term, Solver::Id wanted) { return term.variable < wanted; });
}

std::size_t hashOf(const Solver::Terms& terms)
{
    // Coefficients stay out of the hash: terms on variables 2 and 5 give 2 * 1000003 + 5 = 2000011
    // whatever their factors, and _revive compares the terms themselves.
    std::size_t hash = 0;
    for (const auto& term : terms)
        hash = hash * 1000003 + term.variable;
    return hash;
}

}

/// How fast the error grows at each priority. The highest priority at which it changes at all decides.
class Solver::Slope {
public:
    void add(float priority, double amount)
    {
        if (priority == 0)
            return;
        for (auto& level : _levels) {
            if (level.priority == priority) {
                level.amount += amount;
                return;
            }
        }
        _levels.append({priority, amount});
    }

    Slope reversed() const
    {
        auto slope = *this;
        for (auto& level : slope._levels)
            level.amount = -level.amount;
        return slope;
    }

    // Levels stand in order of arrival, so all are scanned. With +5 at 250 and -1 at 750 the
    // result is true; an amount within epsilon passes the decision to a lower level.
    bool descends() const
    {
        Level deciding{0, 0};
        for (const auto& level : _levels) {
            if (level.priority > deciding.priority && std::abs(level.amount) > epsilon)
                deciding = level;
        }
        return deciding.amount < 0;
    }

private:
    struct Level {
        float priority;
        double amount;
    };
    QVarLengthArray<Level, 16> _levels;
};

// Keeps the terms sorted and free of zeros, as the merge in _addToRow needs. Adding 1 and then -1
// for one variable leaves no term.
void Solver::Relation::add(Id variable, double coefficient)
{
    auto term = findTerm(terms, variable);
    if (term == terms.end() || term->variable != variable)
        term = terms.insert(term, {variable, 0});
    term->coefficient += coefficient;
    if (std::abs(term->coefficient) < epsilon)
        terms.erase(term);
}

Solver::Id Solver::addVariable(Penalty penalty, void* tag)
{
    const auto id = _allocate(penalty, tag);
    _setValue(id, 0);
    return id;
}

// The slot stays in the tableau until _purge. Queue an id only once, as each entry in _removed
// becomes a free slot.
void Solver::removeVariable(Id variable)
{
    _slots[variable].tag = nullptr;
    _removed.push_back(variable);
}

void Solver::setConstraint(Id& id, const Relation& relation, void* tag)
{
    if (id != none && (_definitions[id].terms != relation.terms || _slots[id].penalty != relation.penalty))
        removeConstraint(id);
    if (id == none)
        id = _revive(relation);
    if (id == none)
        id = _addMarker(relation);
    _slots[id].tag = tag;
    _setConstant(id, relation.constant);
}

void Solver::removeConstraint(Id& id)
{
    if (id == none)
        return;
    _slots[id].tag = nullptr;
    // The marker keeps its place in the tableau and its price until the next solve, so _revive can
    // take it back without a pivot.
    _revivable.emplace(hashOf(_definitions[id].terms), id);
    id = none;
}

void Solver::discardConstraint(Id& id)
{
    if (id != none)
        removeVariable(std::exchange(id, none));
}

void Solver::solve()
{
    if (!_removed.empty() || !_revivable.empty())
        _purge();
    _stalledSteps = 0;
    while (!_candidates.empty()) {
        const auto candidate = _candidates.top();
        _candidates.pop();
        // Cleared before the move, as a flag left set would keep _nominate from queuing the slot
        // again.
        _slots[candidate].isCandidate = false;
        _improve(candidate);
    }
}

std::vector<void*> Solver::takeMoved()
{
    std::vector<void*> tags;
    for (const auto id : _moved) {
        auto& slot = _slots[id];
        // If a slot was freed and reused since it was noted, its id can stand here twice or belong
        // to a marker by now. The flag lets one entry through, and a marker's flag is left for
        // takeBroken.
        if (!slot.isMarker && std::exchange(slot.isNoted, false) && slot.tag)
            tags.push_back(slot.tag);
    }
    _moved.clear();
    return tags;
}

std::vector<void*> Solver::takeBroken()
{
    constexpr double tolerance = 1e-3;
    std::vector<void*> tags;
    for (const auto id : _suspects) {
        auto& slot = _slots[id];
        if (!slot.isMarker || !std::exchange(slot.isNoted, false))
            continue;
        // The price on the side where the value lies decides: with above at 1000 and below at 0, a
        // value of 0.5 is broken and -0.5 is not.
        const bool isBroken =
            std::abs(slot.value) > tolerance && (slot.value > 0 ? slot.penalty.above : slot.penalty.below) == required;
        if (!std::exchange(slot.isReported, isBroken) && isBroken && slot.tag)
            tags.push_back(slot.tag);
    }
    _suspects.clear();
    return tags;
}

Solver::Id Solver::_allocate(Penalty penalty, void* tag)
{
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<Id>(_slots.size()));
        _slots.emplace_back();
        _definitions.emplace_back();
    }
    const auto id = _freeSlots.back();
    _freeSlots.pop_back();
    // Slots that were used before lie cold in memory; fetching the later ones early lets the waits overlap.
    // The lists of a slot are fetched once the slot itself is there.
    constexpr std::size_t lookAhead = 24;
    if (_freeSlots.size() >= lookAhead) {
        const auto later = _freeSlots[_freeSlots.size() - lookAhead];
        __builtin_prefetch(&_slots[later], 1);
        __builtin_prefetch(&_definitions[later], 1);
        const auto sooner = _freeSlots[_freeSlots.size() - lookAhead / 2];
        __builtin_prefetch(_slots[sooner].row.data(), 1);
        __builtin_prefetch(_slots[sooner].column.data(), 1);
        __builtin_prefetch(_definitions[sooner].terms.data(), 1);
    }

    // A slot that is used again keeps the capacity of its lists.
    auto& slot = _slots[id];
    slot.value = 0;
    slot.penalty = penalty;
    slot.side = 1;
    slot.life = Life::InUse;
    // isCandidate is left alone: the id may still wait in _candidates from its earlier use, and
    // clearing the flag would let it be queued twice.
    slot.isMarker = slot.isBasic = slot.isNoted = slot.isReported = false;
    slot.tag = tag;
    return id;
}

// A new marker starts in the basis. Its row may name only non-basic slots, so a basic variable is
// replaced by its own row times the coefficient. With x = 30, y = 5 and the relation x - y + 10,
// the marker's first value is 35.
Solver::Id Solver::_addMarker(const Relation& relation)
{
    const auto id = _allocate(relation.penalty, nullptr);
    auto& marker = _slots[id];
    marker.isMarker = marker.isBasic = true;
    auto& definition = _definitions[id];
    definition.terms = relation.terms;
    definition.constant = relation.constant;

    double value = relation.constant;
    for (const auto& term : relation.terms) {
        const auto& variable = _slots[term.variable];
        value += term.coefficient * variable.value;
        if (variable.isBasic)
            _addToRow(id, variable.row, term.coefficient);
        else
            _addToRow(id, {&term, 1}, 1);
    }
    _setValue(id, value);

    // An equation that meets a variable which nothing determines yet will most likely determine it.
    Id subject = none;
    if (relation.penalty.below > 0 && relation.penalty.above > 0) {
        for (const auto& term : marker.row) {
            const auto& slot = _slots[term.variable];
            if (!slot.isMarker && (subject == none || slot.column.size() < _slots[subject].column.size()))
                subject = term.variable;
        }
    }
    if (subject != none)
        _pivot(subject, id);
    else
        _nominate(marker.row);
    return id;
}

Solver::Id Solver::_revive(const Relation& relation)
{
    const auto [first, last] = _revivable.equal_range(hashOf(relation.terms));
    for (auto entry = first; entry != last; ++entry) {
        const auto id = entry->second;
        if (_slots[id].penalty == relation.penalty && _definitions[id].terms == relation.terms) {
            // Without this the next _purge would drop a marker that is in use again.
            _revivable.erase(entry);
            return id;
        }
    }
    return none;
}

// Changes values but no coefficients. A non-basic marker has to stay at zero, so the rows that
// hold it absorb the change: the relation x - 20 gives x = marker + 20, and a new constant of -30
// is a change of -10, which moves x to 30.
void Solver::_setConstant(Id id, double constant)
{
    auto& marker = _slots[id];
    const double change = constant - std::exchange(_definitions[id].constant, constant);
    if (change == 0)
        return;
    if (marker.isBasic)
        _setValue(id, marker.value + change);
    for (const auto row : marker.column)
        _setValue(row, _slots[row].value - change * _coefficient(row, id));
}

void Solver::_purge()
{
    for (const auto& entry : std::exchange(_revivable, {}))
        _removed.push_back(entry.second);
    // Handing slots out again in their order keeps those of one problem together in memory.
    std::ranges::sort(_removed, std::greater{});
    for (const auto id : _removed)
        _slots[id].life = Life::Removed;
    for (const auto id : _removed) {
        if (_slots[id].life == Life::Removed)
            _dropIfDetached(id);
    }
    // Those in the basis go without a pivot, and leave fewer rows for the pivots of the others to update.
    std::ranges::sort(_entangled, std::greater{});
    for (const bool needsPivot : {false, true}) {
        for (const auto id : _entangled) {
            const auto& slot = _slots[id];
            // Dropping sets Free, so the second round skips what the first has done. Variables are
            // passed over, since no row holds them once their markers are gone.
            if (slot.life == Life::Entangled && slot.isMarker && (slot.isBasic || needsPivot))
                _dropMarker(id);
        }
    }
    _entangled.clear();
    _freeSlots.insert(_freeSlots.end(), _removed.begin(), _removed.end());
    _removed.clear();
}

// Spreads from start through rows and columns while only removed slots turn up, with Free as the
// mark for visited. Meeting a slot in use or already Entangled ends the search, and the visited
// ones are left for _purge to drop marker by marker.
void Solver::_dropIfDetached(Id start)
{
    // A whole problem that has been removed, as when its views are released, needs no pivots at all.
    QVarLengthArray<Id, 128> block;
    bool isDetached = true;
    const auto reach = [&](Id id) {
        auto& life = _slots[id].life;
        isDetached = isDetached && (life == Life::Removed || life == Life::Free);
        if (life == Life::Removed) {
            life = Life::Free;
            block.append(id);
        }
    };
    reach(start);
    for (qsizetype index = 0; index < block.size() && isDetached; ++index) {
        for (const auto& term : _slots[block[index]].row)
            reach(term.variable);
        std::ranges::for_each(_slots[block[index]].column, reach);
    }
    for (const auto id : block) {
        if (isDetached) {
            _slots[id].row.clear();
            _slots[id].column.clear();
        } else {
            _slots[id].life = Life::Entangled;
            _entangled.push_back(id);
        }
    }
}

// A non-basic marker is first pivoted in, so that its row can be taken out whole. The slot needing
// the smallest step makes way: between value 30 with coefficient 1 and value 4 with coefficient
// -2, it is the second, as 2 is less than 30.
void Solver::_dropMarker(Id id)
{
    auto& marker = _slots[id];
    if (!marker.column.empty()) {
        const auto disturbance = [&](Id row) { return std::abs(_slots[row].value / _coefficient(row, id)); };
        _pivot(id, std::ranges::min(marker.column, {}, disturbance));
    }
    _nominate(marker.row);
    for (const auto& term : marker.row)
        _leaveColumn(term.variable, id);
    marker.row.clear();
    marker.isBasic = false;
    marker.life = Life::Free;
}

double Solver::_coefficient(Id row, Id variable) const
{
    return findTerm(_slots[row].row, variable)->coefficient;
}

// Merges two sorted lists and keeps the columns in step. Adding -1 of slot 5 and 2 of slot 7 to a
// row with 3 of slot 2 and 1 of slot 5 leaves slots 2 and 7; the row leaves column 5 and joins
// column 7. The column of the slot named by without is not touched, as _pivot clears it.
void Solver::_addToRow(Id id, std::span<const Term> terms, double factor, Id without)
{
    auto& row = _slots[id].row;
    _scratch.resize(std::max(_scratch.size(), row.size() + terms.size()));
    Term* sum = _scratch.data();
    const Term* own = row.data();
    const Term* const end = own + row.size();
    const auto keepBefore = [&](Id limit) {
        for (; own != end && own->variable < limit; ++own) {
            if (own->variable != without)
                *sum++ = *own;
        }
    };
    for (const auto& term : terms) {
        keepBefore(term.variable);
        double coefficient = factor * term.coefficient;
        if (own != end && own->variable == term.variable)
            coefficient += (own++)->coefficient;
        else
            _slots[term.variable].column.push_back(id);

        if (std::abs(coefficient) > epsilon)
            *sum++ = {term.variable, coefficient};
        else
            _leaveColumn(term.variable, id);
    }
    keepBefore(std::numeric_limits<Id>::max());
    row.assign(_scratch.data(), sum);
}

void Solver::_leaveColumn(Id variable, Id row)
{
    auto& column = _slots[variable].column;
    *std::find(column.begin(), column.end(), row) = column.back();
    column.pop_back();
}

void Solver::_setValue(Id id, double value)
{
    auto& slot = _slots[id];
    slot.value = std::abs(value) > epsilon ? value : 0;
    // At zero the old side stays, because _improve still reads it to choose a price.
    if (slot.value != 0)
        _setSide(id, value > 0 ? 1 : -1);
    const bool isWatched = !slot.isMarker || slot.penalty.below == required || slot.penalty.above == required;
    if (isWatched && !std::exchange(slot.isNoted, true))
        (slot.isMarker ? _suspects : _moved).push_back(id);
}

void Solver::_setSide(Id id, int side)
{
    if (std::exchange(_slots[id].side, static_cast<std::int8_t>(side)) != side)
        _nominate(_slots[id].row);
}

void Solver::_nominate(std::span<const Term> terms)
{
    for (const auto& term : terms) {
        if (!std::exchange(_slots[term.variable].isCandidate, true))
            _candidates.push(term.variable);
    }
}

// Solves the leaving slot's row for the entering one and substitutes the result in the other rows.
// From leaving = 2 entering + 4 other, with leaving at 10, the step is -5 and the new row is
// entering = 0.5 leaving - 2 other.
void Solver::_pivot(Id enteringId, Id leavingId)
{
    auto& entering = _slots[enteringId];
    auto& leaving = _slots[leavingId];
    const double pivot = _coefficient(leavingId, enteringId);
    const double step = -leaving.value / pivot;

    std::swap(entering.row, leaving.row);
    entering.row.erase(findTerm(entering.row, enteringId));
    for (auto& term : entering.row) {
        term.coefficient /= -pivot;
        std::ranges::replace(_slots[term.variable].column, leavingId, enteringId);
    }
    entering.row.insert(findTerm(entering.row, leavingId), {leavingId, 1 / pivot});
    leaving.column.push_back(enteringId);
    entering.isBasic = true;
    leaving.isBasic = false;
    _setValue(leavingId, 0);
    _setValue(enteringId, step);

    for (const auto row : entering.column) {
        if (row == leavingId)
            continue;
        const double factor = _coefficient(row, enteringId);
        // The row is rewritten before the value, so that a change of side nominates the slots of
        // the new row. Passing enteringId also leaves alone the column that this loop walks.
        _addToRow(row, entering.row, factor, enteringId);
        if (step != 0)
            _setValue(row, _slots[row].value + factor * step);
    }
    entering.column.clear();
    // The other rows changed only in the terms of this row, so no further slopes need another
    // look.
    _nominate(entering.row);
}

void Solver::_improve(Id id)
{
    auto& candidate = _slots[id];
    // A slot may have entered the basis or been freed while it waited in the queue.
    if (candidate.column.empty())
        return;

    Slope upwards;
    for (const auto row : candidate.column) {
        const auto& slot = _slots[row];
        if (const float priority = slot.side > 0 ? slot.penalty.above : slot.penalty.below; priority > 0)
            upwards.add(priority, slot.side * _coefficient(row, id));
    }
    auto downwards = upwards.reversed();
    // Leaving zero costs the candidate its own price either way, so this is added after the
    // reversal, with +1 both times.
    upwards.add(candidate.penalty.above, 1);
    downwards.add(candidate.penalty.below, 1);
    const int direction = upwards.descends() ? 1 : downwards.descends() ? -1 : 0;
    if (direction == 0)
        return;

    // The slope gets flatter at each row that passes through zero on the way.
    struct Crossing {
        double distance;
        Id row;
        double rate;
        auto operator<=>(const Crossing&) const = default;
    };
    QVarLengthArray<Crossing, 32> crossings;
    for (const auto row : candidate.column) {
        // Positive where the row heads for zero. Going upwards, a value of 30 with coefficient -2
        // gives a rate of 2 and a crossing at distance 15.
        const double rate = -direction * _slots[row].side * _coefficient(row, id);
        if (rate > 0)
            crossings.append({std::abs(_slots[row].value) / rate, row, rate});
    }
    std::sort(crossings.begin(), crossings.end());

    // Stopping at the first crossing, with the lowest candidate first, is slower but cannot go round in circles.
    constexpr int patience = 200;
    auto& slope = direction > 0 ? upwards : downwards;
    for (const auto& crossing : crossings) {
        const auto& slot = _slots[crossing.row];
        // Before zero the row saves its rate at one price, and beyond zero it pays the rate at the
        // other, so both are added. With 1000 on both sides the amount goes from -rate to +rate.
        slope.add(slot.penalty.below, crossing.rate);
        slope.add(slot.penalty.above, crossing.rate);
        if (_stalledSteps > patience || !slope.descends() || &crossing == &crossings.back()) {
            _stalledSteps = crossing.distance > 0 ? 0 : _stalledSteps + 1;
            // The step can be 0, and then _setValue would leave the old side in place.
            candidate.side = static_cast<std::int8_t>(direction);
            _pivot(id, crossing.row);
            return;
        }
        // Recorded here because a row that ends exactly at zero keeps its side through _pivot.
        _setSide(crossing.row, -slot.side);
    }
}

}
