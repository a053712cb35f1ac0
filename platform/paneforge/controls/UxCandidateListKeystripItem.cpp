/*
 * Shows text candidates as a row of equal slots and tells the item's delegate about a press, a
 * drag and a release on them. The item holds the candidates and makes the view on first request;
 * the view reads them afresh for each drawing and mouse event. The item owns the view, while the
 * view has just a weak reference back, so the two do not keep each other alive.
 */
#include "paneforge/controls/UxCandidateListKeystripItem.h"

#include "paneforge/controls/UxCell.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

/// Gives each candidate an equal share of its width.
class CandidateListView : public UxView {
public:
    using Index = UxCandidateListKeystripItemDelegate::Index;

    void init(Weak<UxCandidateListKeystripItem> item)
    {
        _item = std::move(item);
        setTranslatesAutoresizingMaskIntoConstraints(false);
        // Lets a narrow strip squeeze the view below its natural width of 436.
        setContentCompressionResistancePriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    }

    bool isFlipped() const override { return true; }
    UxSize intrinsicContentSize() const override { return {436, 30}; }

    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const auto item = _item.lock();
        for (std::size_t index = 0; item && index < item->candidates().size(); ++index) {
            // The inset leaves two points between neighbours. It is for drawing only; _follow
            // tests the full slot, so a press in the gap still hits a candidate.
            const auto slot = _slot(index, *item).insetBy(1, 0);
            context.fill(UxBezierPath::withRoundedRect(slot, UxControlCornerRadius),
                index == _pressed ? UxColor::controlBorderColor() : UxColor::quaternaryLabelColor());

            auto text = item->candidates()[index];
            const bool hasTwoLines = text.string().find('\n') != std::string::npos;
            // Works on a copy, so the item's candidate stays as it was. The first character's
            // attributes, laid over these defaults, apply to the whole text.
            text.setAttributes(
                text.attributesAtIndex(0).over({.font = UxFont::systemFontOfSize(hasTwoLines ? 11 : 13),
                    .paragraphStyle = UxParagraphStyle{UxTextAlignment::Center, UxLineBreakMode::TruncatingTail}}),
                text.wholeRange());
            text.drawInRect(context, slot.centering({slot.width - 8, text.size().height}));
        }
    }

    void mouseDown(const UxEvent& event) override
    {
        _follow(event, [this](auto& delegate, auto& item, Index) {
            delegate.candidateListKeystripItemBeginSelectingCandidate(item, _pressed);
        });
    }

    void mouseDragged(const UxEvent& event) override
    {
        _follow(event, [this](auto& delegate, auto& item, Index before) {
            // Moves within one slot are not reported. Leaving the row from slot 1 reports 1 as the
            // old selection and none as the new.
            if (before != _pressed)
                delegate.candidateListKeystripItemChangeSelection(item, before, _pressed);
        });
    }

    void mouseUp(const UxEvent& event) override
    {
        _follow(event, [this](auto& delegate, auto& item, Index) {
            delegate.candidateListKeystripItemEndSelectingCandidate(item, _pressed);
        });
        // Cleared after the report, which still reads _pressed.
        _pressed.reset();
    }

private:
    UxRect _slot(std::size_t index, const UxCandidateListKeystripItem& item) const
    {
        const auto count = item.candidates().size();
        const double width = bounds().width / static_cast<double>(count);
        // Mirrors the order from right to left: with four candidates on a width of 400, index 0
        // gets place 3 and starts at 300. The callers loop over the candidates, so count is not
        // zero here.
        const auto place = UxApplication::isRightToLeft() ? count - 1 - index : index;
        return {static_cast<double>(place) * width, 0, width, bounds().height};
    }

    void _follow(const UxEvent& event, const auto& report)
    {
        const auto item = _item.lock();
        // Taking the old index also clears _pressed, so a pointer outside every slot leaves it
        // empty. The report then gets both the old and the new state.
        const auto before = std::exchange(_pressed, std::nullopt);
        for (std::size_t index = 0; item && index < item->candidates().size(); ++index) {
            if (_slot(index, *item).contains(locationOf(event)))
                _pressed = index;
        }
        setNeedsDisplay();
        // The display is updated even without a delegate. The locked item stays alive while the
        // delegate runs.
        if (const auto delegate = item ? item->delegate() : nullptr)
            report(*delegate, *item, before);
    }

    Weak<UxCandidateListKeystripItem> _item;
    Index _pressed;
};

}

void UxCandidateListKeystripItem::setCandidates(
    std::vector<UxAttributedString> candidates, UxRange selectedRange, std::string text)
{
    _candidates = std::move(candidates);
    _selectedRange = selectedRange;
    _originalString = std::move(text);
    // Before view() is first called there is nothing to redraw; the new view will read the stored
    // candidates itself.
    if (_view)
        _view->setNeedsDisplay();
}

Ref<UxView> UxCandidateListKeystripItem::view()
{
    if (!_view)
        _view = make<CandidateListView>(refTo(this));
    return _view;
}

}
