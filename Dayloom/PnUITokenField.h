#pragma once

#include "paneforge/text/UxTokenField.h"
#include "pendra/PnForward.h"
#include "zebstore/ZebFreeBusyType.h"

namespace dayloom {

class PnUIGadgetContext;
class PnUITokenAttachmentCell;

/// A field whose value is a list of objects.
class DlmAutocompletingField {
public:
    virtual ~DlmAutocompletingField() = default;
    virtual UxTokenObjects objectValueAsArray() const = 0;
    virtual void setObjectValue(const UxTokenObjects& objects) = 0;
};

/// The delegate of a field of people, which may open a person on a double click.
class PnUITokenFieldDelegate : public UxTokenFieldDelegate {
public:
    /// Answers whether it took the double click; otherwise the field handles it as any other.
    virtual bool doubleClickOnTokenCell(const Ref<PnUITokenAttachmentCell>&) { return false; }
};

/// What a field of invitee tokens needs to know to draw their status.
class PnUIAttendeesTokenFieldDelegate : public PnUITokenFieldDelegate {
public:
    virtual Ref<PnEvent> event() = 0;
    virtual ZebFreeBusyType freeBusyForAttendee(const PnParticipant& participant) = 0;
};

/// The tokens of a people row. Inside a section that can collapse, its tokens follow the section: while it is closed
/// and the row can be edited they are plain names, a click opens the section rather than picking a token, and the
/// keyboard opens it too.
class PnUITokenField : public UxTokenField, public DlmAutocompletingField {
public:
    Ref<PnUIGadgetContext> gadget() const { return _gadget.lock(); }
    void setGadget(Weak<PnUIGadgetContext> gadget) { _gadget = std::move(gadget); }
    /// The colour of tokens that are not selected.
    const UxColor& tokenTextColor() const { return _tokenTextColor; }
    void setTokenTextColor(const UxColor& color);
    /// Set by the gadget, which measures the tokens.
    void setIntrinsicContentSize(UxSize size);
    bool isExpanded() const { return _isExpanded; }
    void setIsExpanded(bool expanded);
    bool isInsideExpandableContainer() const { return _isInsideExpandableContainer; }
    void setIsInsideExpandableContainer(bool inside) { _isInsideExpandableContainer = inside; }
    /// Whether the row can be edited; false without one.
    bool isGadgetEditable() const;

    UxTokenObjects objectValueAsArray() const override { return objectValue(); }
    void setObjectValue(const UxTokenObjects& objects) override { UxTokenField::setObjectValue(objects); }

    bool allowsVibrancy() const override { return true; }
    UxSize intrinsicContentSize() const override { return _intrinsicContentSize; }
    Ref<UxView> hitTest(UxPoint point) override;
    bool canBecomeKeyView() const override;
    bool acceptsFirstResponder() const override;
    bool becomeFirstResponder() override;

private:
    Weak<PnUIGadgetContext> _gadget;
    UxColor _tokenTextColor = UxColor::labelColor();
    UxSize _intrinsicContentSize{UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric};
    bool _isExpanded = false;
    bool _isInsideExpandableContainer = false;
};

}
