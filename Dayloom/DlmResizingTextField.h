#pragma once

#include "basework/UxURL.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom {

class DlmTextFieldCell;
struct ZebLinkStyle;

class DlmResizingTextFieldDelegate : public UxTextFieldDelegate {
public:
    /// Where a field that is one link leads; none to take the text itself.
    virtual std::optional<UxURL> url() { return std::nullopt; }
    /// Asked before each paste; true means that the delegate has done it.
    virtual bool readPasteboard(UxPasteboard&) { return false; }
};

/// An editable text field that grows with its text and can show links in it. It reports to its `zebDelegate`.
class DlmResizingTextField : public UxTextField {
public:
    void init(bool resizeEnabled = true);

    Ref<DlmResizingTextFieldDelegate> zebDelegate() const { return _zebDelegate.lock(); }
    /// The field keeps this delegate alive.
    void setZebDelegate(Ref<DlmResizingTextFieldDelegate> delegate);
    /// For a delegate that owns the field, and so must not be owned by it.
    void setUnownedZebDelegate(Weak<DlmResizingTextFieldDelegate> delegate);
    /// A programming error.
    void setDelegate(Weak<UxTextFieldDelegate> delegate) override;

    bool resizingEnabled() const { return _resizingEnabled; }
    void setResizingEnabled(bool enabled);

    /// The two link modes exclude each other.
    void enableAutomaticLinkDetection();
    void enableEntireFieldTreatedAsLink();
    bool automaticLinkDetection() const { return _linkMode == LinkMode::Automatic; }
    bool alwaysTreatAsLink() const { return _linkMode == LinkMode::EntireField; }
    /// The look of the text in the link modes; its `linkColor` is that of the links.
    virtual UxTextAttributes textAttributes() const { return _textAttributes; }
    void setTextAttributes(UxTextAttributes attributes) { _textAttributes = std::move(attributes); }

    /// With automatic links, this is the real text also while a "Show in…" title stands in for it.
    const std::string& stringValue() const override;
    void setStringValue(std::string text) override;
    void setAttributedStringValue(UxAttributedString text) override;
    /// Shows the text for the link mode; does nothing without one.
    void updateStringValue(std::string text);
    void setAttributedStringValueWithString(std::string text, std::string_view urlString);

    void setFieldEditorAllowsVibrancy(bool allowsVibrancy);
    void makeCursorVisibleInTextView(const UxTextView& textView);
    bool readPasteboard(UxPasteboard& pasteboard);

    UxSize intrinsicContentSize() const override;
    bool becomeFirstResponder() override;
    void textDidChange(const UxTextNotification& notification) override;
    void textDidEndEditing(const UxTextNotification& notification) override;
    bool textViewDoCommand(UxTextView& textView, UxCommand command) override;

protected:
    /// The place for a subclass to style the field; the last step of `init`.
    virtual void configureText() {}
    Ref<UxCell> makeCell() const override;

private:
    enum class LinkMode { None, Automatic, EntireField };

    DlmTextFieldCell& _cell() const;
    void _enableLinkMode(LinkMode mode);
    ZebLinkStyle _linkStyle() const;
    void _showDetectedLinks(std::string text, bool isEditing);
    void _showAsOneLink(std::string text);
    std::optional<UxURL> _linkTargetFor(const std::string& text) const;
    void _scrollEnclosingDocument(bool toTop);

    Weak<DlmResizingTextFieldDelegate> _zebDelegate;
    Ref<DlmResizingTextFieldDelegate> _ownedZebDelegate;
    UxTextAttributes _textAttributes;
    LinkMode _linkMode = LinkMode::None;
    bool _resizingEnabled = true;
    /// The address that the shown title stands for.
    std::optional<std::string> _textBehindTitle;
    /// The text that links were last looked for in, while the field still shows what that found.
    struct DetectedLinks {
        std::string text;
        UxTextAttributes attributes;
    };
    std::optional<DetectedLinks> _detectedLinks;
};

}
