#pragma once

#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"

namespace dayloom {

/// The text by which a row stands for its collapsed section.
class PnUISummary {
public:
    virtual ~PnUISummary() = default;

    virtual std::optional<std::string> summaryString() const { return std::nullopt; }
    /// Used in place of the plain one, when there is one.
    virtual std::optional<UxAttributedString> attributedSummaryString() const { return std::nullopt; }
};

/// The text of a summary. To assistive technology it is a button that opens the section.
class PnUISummaryTextButton : public PnUIResizingTextField {
public:
    /// A row that is also a `PnUISummary`.
    Ref<PnUILayoutItem> gadget() const { return _gadget.lock(); }
    void setGadget(const Ref<PnUILayoutItem>& gadget) { _gadget = gadget; }

    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    Ref<PnUIGadgetContainer> _section() const;
    std::string _plainSummary() const;

    Weak<PnUILayoutItem> _gadget;
};

/// A line of text that cannot be edited. A subclass gives the text, and says when it shows.
class PnUISummaryGadget : public PnUISingleTextFieldGadget, public PnUISummary {
public:
    void init(const Ref<PnViewController>& viewController);

    bool isEditable() const override { return false; }
    void updateWithChanges(const PnChangeSummary* changes) override;
    void setActiveKeyboardHover(bool hover) override;

private:
    bool _isHovered = false;
};

/// A summary that suggests something to do, in the colour of a placeholder.
class PnUIHintSummaryGadget : public PnUISummaryGadget {
public:
    void init(const Ref<PnViewController>& viewController);
};

/// Tells of what the collapsed date section of a new event holds.
class PnUINewEventSummaryGadget : public PnUIHintSummaryGadget {
public:
    bool shouldDisplay() const override;
    std::optional<std::string> summaryString() const override;
};

/// Tells where the members of a family calendar are chosen.
class PnUIFamilySummaryGadget : public PnUIHintSummaryGadget {
public:
    bool shouldDisplay() const override;
    std::optional<std::string> summaryString() const override;
};

}
