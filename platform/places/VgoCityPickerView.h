#pragma once

#include "paneforge/controls/UxTableView.h"
#include "paneforge/text/UxTextField.h"
#include "places/VgoCity.h"

namespace dayloom {

class UxScrollView;
class VgoCityPickerView;

class VgoCityPickerViewDelegate {
public:
    virtual ~VgoCityPickerViewDelegate() = default;

    /// The user has pressed Return on a city, or double-clicked one.
    virtual void cityPickerViewDidChooseCity(VgoCityPickerView&) {}
};

/// A search field for cities with the list of those that match beneath it. Typing narrows the list, ignoring case
/// and accents; the arrow keys move through it without leaving the field.
class VgoCityPickerView : public UxView,
                          public UxTextFieldDelegate,
                          public UxTableViewDataSource,
                          public UxTableViewDelegate {
public:
    void init(UxRect frame = {});

    void setDelegate(Weak<VgoCityPickerViewDelegate> delegate) { _delegate = std::move(delegate); }
    Ref<VgoCityPickerViewDelegate> delegate() const { return _delegate.lock(); }

    /// The city that was last confirmed; none at first.
    const std::optional<VgoCity>& selectedCity() const { return _selectedCity; }
    /// Also shows it in the field.
    void setSelectedCity(const std::optional<VgoCity>& city);
    /// Selects the city of the default time zone.
    void selectDefaultCity();
    /// The city that the field and its list point at now, which is not yet confirmed.
    std::optional<VgoCity> cityInComboBox() const;

    const Ref<UxTextField>& comboBox() const { return _comboBox; }
    const Ref<UxTableView>& cityList() const { return _cityList; }
    const std::vector<VgoCity>& matchingCities() const { return _matches; }

    bool isFlipped() const override { return true; }
    void setFrameSize(UxSize size) override;

    void controlTextDidChange(const UxTextNotification& notification) override;
    bool controlTextViewDoCommand(UxControl& control, UxTextView& textView, UxCommand command) override;
    int numberOfRowsInTableView(UxTableView& table) override;
    UxTableValue tableViewObjectValue(UxTableView& table, UxTableColumn& column, int row) override;

private:
    void _showMatches(std::vector<VgoCity> cities);
    void _moveHighlight(int step);
    void _choose();
    void _layOut();

    Weak<VgoCityPickerViewDelegate> _delegate;
    Ref<UxTextField> _comboBox;
    Ref<UxScrollView> _scrollView;
    Ref<UxTableView> _cityList;
    std::vector<VgoCity> _matches;
    std::optional<VgoCity> _selectedCity;
};

}
