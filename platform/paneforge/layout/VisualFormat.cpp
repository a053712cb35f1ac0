/*
 * Turns a layout string such as "H:|-[a(100)]-[b]" into constraints. Parser takes the text from
 * left to right and makes a Format, a row of items that still holds metrics and views by name, so
 * parsed() can keep it and use it again with other metrics and views. Builder then walks the row,
 * looks the names up and ties each item to the one before it. Text that does not parse and names
 * that are not found end in reject(), which does not return.
 */
#include "basework/UxFormat.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxView.h"

#include <charconv>

namespace dayloom {
namespace {

// A bare "-" stands for 8 between two views and for 20 where either side is "|".
constexpr double spacingBetweenSiblings = 8;
constexpr double spacingToSuperview = 20;

/// A number, or the name of a metric or a view.
struct Operand {
    // Empty when the operand is a number; number counts only then.
    std::string name;
    double number = 0;
};

struct Predicate {
    UxLayoutRelation relation = UxLayoutRelation::Equal;
    Operand object;
    Operand priority{.number = UxLayoutPriorityRequired};
};
using Predicates = std::vector<Predicate>;

/// A view with its size and its distance from what precedes it. The superview has no name.
struct Item {
    // Empty for the first item alone. Items that touch, as in "[a][b]", still hold one predicate:
    // equal to 0.
    Predicates distance;
    std::string name;
    Predicates size;
};

struct Format {
    bool isVertical = false;
    std::vector<Item> items;
};

[[noreturn]] void reject(std::string_view format, std::string_view reason)
{
    UxAssertionFailure(stringWithFormat("Unusable visual format \"%@\": %@", format, reason));
}

class Parser {
public:
    explicit Parser(std::string_view text)
        : _text(text)
        , _rest(text)
    {
    }

    Format parse()
    {
        Format format{.isVertical = _take("V:")};
        if (!format.isVertical)
            _take("H:");
        format.items.push_back(_take("|") ? Item{} : _view());
        // _connection() may take nothing, but what follows takes a view or the closing "|", or
        // rejects the text, so each turn makes progress.
        while (!_rest.empty()) {
            const bool followsSuperview = format.items.back().name.empty();
            auto distance = _connection(followsSuperview);
            // A "|" closes the format only as its last character and only after a view. "||" and
            // "|-|" go on to _view(), which rejects them, so two neighbours are never both the
            // superview.
            format.items.push_back(!followsSuperview && _rest == "|" && _take("|") ? Item{} : _view());
            format.items.back().distance = std::move(distance);
        }
        if (format.items.size() == 1 && format.items[0].name.empty())
            reject(_text, "it names no view");
        return format;
    }

private:
    bool _take(std::string_view token)
    {
        const bool isNext = _rest.starts_with(token);
        if (isNext)
            _rest.remove_prefix(token.size());
        return isNext;
    }

    void _expect(std::string_view token)
    {
        if (!_take(token))
            reject(_text, stringWithFormat("expected \"%@\" before \"%@\"", token, _rest));
    }

    std::string _name()
    {
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string name(_rest.begin(), end);
        if (name.empty())
            reject(_text, stringWithFormat("expected a name before \"%@\"", _rest));
        _take(name);
        return name;
    }

    Operand _operand()
    {
        double number = 0;
        // std::from_chars() reads "inf" and "nan" as numbers, so a metric called "info" would
        // become infinity and a stray "o". A leading letter therefore settles that a name follows.
        const bool isName = !_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front()));
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (isName || error != std::errc())
            return {_name()};
        _rest.remove_prefix(end - _rest.data());
        return {.number = number};
    }

    // ">=10@500" becomes GreaterThanOrEqual, 10 and 500. Without a relation it is Equal, and
    // without "@" the priority stays required.
    Predicate _predicate()
    {
        Predicate predicate;
        if (_take("<="))
            predicate.relation = UxLayoutRelation::LessThanOrEqual;
        else if (_take(">="))
            predicate.relation = UxLayoutRelation::GreaterThanOrEqual;
        else
            _take("==");
        predicate.object = _operand();
        if (_take("@"))
            predicate.priority = _operand();
        return predicate;
    }

    // The caller has already taken the "("; the ")" is taken here.
    Predicates _predicateList()
    {
        Predicates predicates{_predicate()};
        while (_take(","))
            predicates.push_back(_predicate());
        _expect(")");
        return predicates;
    }

    // A "-" before "[" or before the final "|" is the standard gap, "-10-" is one predicate, and
    // "-(>=10,<=20)-" is a list in which each predicate becomes a constraint of its own.
    Predicates _connection(bool followsSuperview)
    {
        if (!_take("-"))
            return {{}};
        if (_rest.starts_with("[") || _rest == "|")
            return {
                {.object = {.number = followsSuperview || _rest == "|" ? spacingToSuperview : spacingBetweenSiblings}}};
        auto predicates = _take("(") ? _predicateList() : Predicates{_predicate()};
        _expect("-");
        return predicates;
    }

    Item _view()
    {
        _expect("[");
        Item item{.name = _name()};
        if (_take("("))
            item.size = _predicateList();
        _expect("]");
        return item;
    }

    std::string_view _text;
    std::string_view _rest;
};

// Each text is parsed once. A std::map leaves its nodes in place, so the reference stays valid
// while later texts are added. Rejected text gets no entry, because parsing comes before the
// insertion.
const Format& parsed(std::string_view text)
{
    static std::map<std::string, Format, std::less<>> formats;
    const auto known = formats.find(text);
    return known != formats.end() ? known->second : formats.emplace(text, Parser(text).parse()).first->second;
}

// Holds references to the metrics and views, so it must not outlive them.
class Builder {
public:
    Builder(std::string_view text, const UxLayoutMetrics& metrics, const UxLayoutViews& views)
        : _text(text)
        , _metrics(metrics)
        , _views(views)
    {
    }

    // Moves the constraints out at the end, so a builder serves for one build.
    UxLayoutConstraints build(UxLayoutFormatOptions options)
    {
        using enum UxLayoutAttribute;
        const auto& format = parsed(_text);
        const auto start = format.isVertical ? Top : Leading;
        const auto end = format.isVertical ? Bottom : Trailing;

        UxView* previous = nullptr;
        for (const auto& item : format.items) {
            auto* view = item.name.empty() ? nullptr : _view(item.name);
            for (const auto& predicate : item.distance) {
                // The later edge comes first, so that a positive distance points inwards at both
                // ends: "|-[a]-|" gives a.Leading = superview.Leading + 20 and superview.Trailing
                // = a.Trailing + 20.
                _add(view ? UxLayoutAnchor{view, start} : UxLayoutAnchor{_superview(previous), end}, predicate,
                    previous ? UxLayoutAnchor{previous, end} : UxLayoutAnchor{_superview(view), start});
            }
            for (const auto& predicate : item.size)
                _addSize({view, format.isVertical ? Height : Width}, predicate);
            if (previous && view)
                _align(previous, view, options);
            previous = view;
        }
        return std::move(_constraints);
    }

private:
    UxView* _view(const std::string& name) const
    {
        const auto view = _views.find(name);
        if (view == _views.end() || !view->second)
            reject(_text, stringWithFormat("there is no view \"%@\"", name));
        return view->second;
    }

    // The view must not be null. The parser sees to that by refusing a lone "|" and two superviews
    // in a row.
    UxView* _superview(const UxView* view) const
    {
        const auto superview = view->superview();
        if (!superview)
            reject(_text, "the view next to \"|\" has no superview");
        return superview.get();
    }

    // Priorities are looked up here as well, so "@high" needs a metric called "high".
    double _value(const Operand& operand) const
    {
        if (operand.name.empty())
            return operand.number;
        const auto metric = _metrics.find(operand.name);
        if (metric == _metrics.end())
            reject(_text, stringWithFormat("there is no metric \"%@\"", operand.name));
        return metric->second;
    }

    void _add(UxLayoutAnchor first, const Predicate& predicate, UxLayoutAnchor second)
    {
        _constraints.push_back(make<UxLayoutConstraint>(first.view, first.attribute, predicate.relation, second.view,
            second.attribute, 1, _value(predicate.object), _value(predicate.priority)));
    }

    void _addSize(UxLayoutAnchor size, const Predicate& predicate)
    {
        // "[a(b)]" makes a as wide as b, or as high in a vertical format. When a metric is called
        // b too, the metric wins.
        const auto& name = predicate.object.name;
        if (_views.contains(name) && !_metrics.contains(name))
            _add(size, {predicate.relation, {}, predicate.priority}, {_view(name), size.attribute});
        else
            _add(size, predicate, {});
    }

    void _align(UxView* first, UxView* second, UxLayoutFormatOptions options)
    {
        // Bit n of the options stands for the attribute with the number n, so the two enumerations
        // must stay in step. The empty predicate means equal, at distance 0 and required.
        for (int bit = 1; bit <= static_cast<int>(UxLayoutAttribute::FirstBaseline); ++bit) {
            if (has(options, UxLayoutFormatOptions(1 << bit)))
                _add({first, UxLayoutAttribute(bit)}, {}, {second, UxLayoutAttribute(bit)});
        }
    }

    std::string_view _text;
    const UxLayoutMetrics& _metrics;
    const UxLayoutViews& _views;
    UxLayoutConstraints _constraints;
};

}

UxLayoutConstraints UxLayoutConstraint::constraintsWithVisualFormat(
    std::string_view format, UxLayoutFormatOptions options, const UxLayoutMetrics& metrics, const UxLayoutViews& views)
{
    return Builder(format, metrics, views).build(options);
}

}
