#pragma once

#include "basework/UxObject.h"

#include <functional>

namespace dayloom {

class DlmCustomRecurrenceWindowController;
class DlmSpeakwellFriendlyMatrix;
class UxButton;
class UxPopUpButton;
class UxStackView;
class UxTabView;
class UxTextField;
class UxView;
class UxWindow;

/// The custom recurrence window's layout, "RecInspector": a panel whose content holds the frequency pop-up, five
/// panes without tabs (daily, weekly, monthly, yearly and an empty one shown while the window resizes), and the OK
/// and Cancel buttons. Its controls send their actions to the owner it is loaded for. Views are placed by their
/// frames, from the top, and mirrored right to left.
struct RecInspectorLayout {
    /// Connects every action to the owner, which it holds weakly.
    static std::unique_ptr<RecInspectorLayout> load(DlmCustomRecurrenceWindowController* owner);

    /// Shows the line above the frequency, or hides it for none, and makes the content taller or shorter by what
    /// it answers; the tab view keeps its height.
    double setNotice(const std::optional<std::string>& text);

    Ref<UxWindow> panel;
    Ref<UxView> content;
    Ref<UxTextField> notice;
    Ref<UxTextField> frequencyLabel;
    Ref<UxPopUpButton> recurrenceFrequency;
    Ref<UxTabView> recurrenceTabView;
    Ref<UxTextField> dailyRecurrenceInterval;
    Ref<UxTextField> weeklyRecurrenceInterval;
    Ref<DlmSpeakwellFriendlyMatrix> weeklyDaySelectionMatrix;
    Ref<UxTextField> monthlyRecurrenceInterval;
    Ref<DlmSpeakwellFriendlyMatrix> monthlyRuleMatrix;
    Ref<DlmSpeakwellFriendlyMatrix> monthlyDayMatrix;
    Ref<UxPopUpButton> monthlyWeekNumber;
    Ref<UxPopUpButton> monthlyDayNumber;
    Ref<UxStackView> monthlyWeekDayNumberStackView;
    Ref<UxTextField> yearlyRecurrenceInterval;
    Ref<DlmSpeakwellFriendlyMatrix> yearlyMonthMatrix;
    Ref<UxButton> yearlyByDaySwitch;
    Ref<UxPopUpButton> yearlyWeekNumber;
    Ref<UxPopUpButton> yearlyDayNumber;
    Ref<UxStackView> yearlyWeekDayNumberStackView;
    Ref<UxButton> okButton;
    Ref<UxButton> cancelButton;
};

}
