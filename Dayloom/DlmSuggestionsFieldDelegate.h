#pragma once

#include "contacts/KqResult.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxImage;
class UxPasteboard;
class UxView;
struct KqAutocompleteFetchContext;
struct UxTextNotification;

/// A text, or an object that only the delegate understands.
using DlmSuggestion = KqResult;
using DlmSuggestions = KqResults;
/// May be called any number of times, on any thread. Each batch replaces the one before.
using DlmSuggestionsFoundHandler = std::function<void(DlmSuggestions suggestions, bool isFinal)>;

/// Finds the suggestions of a field and says how they look.
class DlmSuggestionsFieldDelegate {
public:
    virtual ~DlmSuggestionsFieldDelegate() = default;

    virtual void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) = 0;
    /// For the touch-control strip, which leaves out a suggestion without a title.
    virtual std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) = 0;
    /// Tells equal titles on the strip apart.
    virtual std::optional<std::string> subtitleForSuggestion(const DlmSuggestion&) { return std::nullopt; }
    virtual Ref<UxImage> imageForSuggestion(const DlmSuggestion&) { return nullptr; }
    /// Null for a plain line of text.
    virtual Ref<UxView> viewForSuggestion(const DlmSuggestion&) { return nullptr; }
    /// Whether a view that `viewForSuggestion` made for an earlier suggestion shows this one just as it is, so that
    /// the list may keep it rather than have another made.
    virtual bool viewShowsSuggestion(const UxView&, const DlmSuggestion&) { return false; }

    virtual void controlTextDidChange(const UxTextNotification&) {}
    /// Sent for each choice, and with none at every end of editing.
    virtual void suggestionSelected(const std::optional<DlmSuggestion>&) {}

    /// From the field's bottom left corner to the list's top left one.
    virtual UxPoint suggestionsWindowOffset() { return defaultWindowOffset; }
    /// None for the field's width.
    virtual std::optional<double> suggestionsWindowWidth() { return std::nullopt; }

    static constexpr UxPoint defaultWindowOffset{0, -3};
};

/// Takes the keys that lead out of a field while its list is closed. Each operation answers whether it acted.
class DlmAutocompleteFieldDelegate {
public:
    virtual ~DlmAutocompleteFieldDelegate() = default;

    /// These two are sent whenever the caret is at the very start.
    virtual bool selectAllInEmptyField() { return false; }
    virtual bool deleteInEmptyField() { return false; }
    /// These two are sent by the address field only.
    virtual bool moveUp() { return false; }
    virtual bool readPasteboard(UxPasteboard&) { return false; }
    /// For the host: what the search for addresses now runs with, if there is one.
    virtual const KqAutocompleteFetchContext* currentFetchRequest() { return nullptr; }
};

}
