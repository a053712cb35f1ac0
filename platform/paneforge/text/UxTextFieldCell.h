#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

class UxFormatter;
class UxTextView;

/// Draws a text with its colour, placeholder and bezel, and supplies the editor for it.
class UxTextFieldCell : public UxCell {
public:
    void init(std::string text = {});

    const UxColor& textColor() const { return _textColor; }
    void setTextColor(const UxColor& color);
    const UxColor& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const UxColor& color);
    bool drawsBackground() const { return _drawsBackground; }
    void setDrawsBackground(bool drawsBackground);

    /// Shown while the text is empty; in the tertiary label colour unless it has its own.
    const UxAttributedString& placeholderAttributedString() const { return _placeholder; }
    void setPlaceholderAttributedString(UxAttributedString placeholder);

    /// Vets each edit the user makes; null for none.
    const Ref<UxFormatter>& formatter() const { return _formatter; }
    void setFormatter(Ref<UxFormatter> formatter) { _formatter = std::move(formatter); }

    /// The text view that edits this cell; made on first use.
    virtual Ref<UxTextView> fieldEditorForView(UxView& view);
    /// Null unless the cell is being edited. Meanwhile the editor holds the cell's text.
    const Ref<UxTextView>& currentEditor() const { return _currentEditor; }

    void setAttributedStringValue(UxAttributedString text) override;
    UxTextAttributes baseAttributes() const override;
    UxSize cellSizeForBounds(UxRect bounds) const override;
    void drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    void drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view) override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

protected:
    const UxAttributedString& storedText() const override;
    UxSize textSizeForWidth(double width) const override;
    void propertiesDidChange(Change change) override;

private:
    friend class UxTextField;

    void _beginEditing(Ref<UxTextView> editor);
    void _endEditing();
    void _configureEditor();
    UxAttributedString _shownPlaceholder() const;

    UxColor _textColor = UxColor::labelColor();
    UxColor _backgroundColor = UxColor::controlBackgroundColor();
    bool _drawsBackground = false;
    UxAttributedString _placeholder;
    Ref<UxFormatter> _formatter;
    Ref<UxTextView> _ownEditor;
    Ref<UxTextView> _currentEditor;
};

}
