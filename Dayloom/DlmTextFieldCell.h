#pragma once

#include "paneforge/text/UxTextFieldCell.h"
#include "paneforge/text/UxTextView.h"

namespace dayloom {

/// The private editor of a `DlmResizingTextField`. It offers pasting and selecting all to its field first.
class DlmTextFieldEditor : public UxTextView {
public:
    bool allowsVibrancy() const override { return _shouldAllowVibrancy; }
    bool readSelectionFromPasteboard(UxPasteboard& pasteboard) override;
    void selectAll() override;
    void keyDown(const UxEvent& event) override;
    void mouseDown(const UxEvent& event) override;

    bool shouldAllowVibrancy() const { return _shouldAllowVibrancy; }
    void setShouldAllowVibrancy(bool value) { _shouldAllowVibrancy = value; }

private:
    bool _shouldAllowVibrancy = false;
};

/// A cell that is always edited by one editor of its own.
class DlmTextFieldCell : public UxTextFieldCell {
public:
    void init();

    void configureWithFont(const UxFont& font, const UxColor& textColor, const UxColor& linkColor);
    Ref<UxTextView> fieldEditorForView(UxView& view) override;

    /// Made on first use, since most fields are never edited.
    const Ref<UxTextView>& fieldEditor();
    void setFieldEditor(Ref<UxTextView> editor) { _fieldEditor = std::move(editor); }

private:
    Ref<UxTextView> _fieldEditor;
};

}
