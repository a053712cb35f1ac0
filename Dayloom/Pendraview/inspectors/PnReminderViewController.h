#pragma once

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"

namespace dayloom {

class DlmReminderViewKeystrip;
class PnUIRemindGadget;
class PnUITitleGadget;

/// The inspector of a reminder. None of its sections collapses.
class PnReminderViewController : public PnViewController, public DlmReminderViewKeystripDelegate {
public:
    void init(Ref<PnReminderViewControllerSettings> settings = nullptr);

    Ref<PnReminder> reminder() const;
    void setReminder(const Ref<PnReminder>& reminder);
    void setObject(Ref<PnObject> object) override;
    void updateContainersWithChanges(const PnChangeSummary* changes) override;
    void firstResponderChanged(const Ref<UxResponder>& responder) override;

    /// Made whatever the settings, on the first request; each request makes a new one.
    Ref<UxKeystrip> makeKeystrip() override;
    /// Null until the first request.
    const Ref<DlmReminderViewKeystrip>& reminderViewKeystrip() const { return _reminderViewKeystrip; }
    /// Gives the strip the reminder shown now.
    void updateKeystrip();

    /// The alerts of the reminder.
    const Ref<PnUIRemindGadget>& remindGadget() const { return _remindGadget; }
    /// Null when the settings hide the title.
    const Ref<PnUITitleGadget>& titleGadget() const { return _titleGadget; }

    double defaultLabelWidth() const override { return 0; }
    bool labelWithColons() const override { return false; }
    std::optional<std::string> newPlaceholderTitleString() const override;
    std::optional<std::string> emptyPlaceholderTitleString() const override;

    // The touch-control strip's questions and actions

    bool canCreateNewReminder() override;
    bool isReminderNew() override { return false; }
    bool isReminderSelected() override { return true; }
    bool isInspectorOpen() override { return true; }
    void createNewReminder() override;
    void toggleReminderCompletion() override;
    void toggleReminderInspector() override { closeAndCommit(); }
    /// These turn the remind-me row's date or place alert on, or off with the focus back on the inspector.
    /// The places that the remind-me row's location field suggests.
    Ref<UxKeystrip> locationCandidateKeystrip() override;
    void focusInspectorDateTime() override;
    void focusInspectorLocation() override;
    void removeInspectorDateTime() override;
    void removeInspectorLocation() override;
    bool savePartialChange() override { return PnViewController::savePartialChange(); }
    bool saveCompleteChange() override { return PnViewController::saveCompleteChange(); }

private:
    void _buildHeader();
    Ref<PnUIGadgetContainer> _makeRemindSection();
    Ref<PnUIGadgetContainer> _makePriorityAndNotesSection(const PnReminderViewControllerSettings& settings);

    /// Opens the strip's popover of the field that has the keyboard, and closes the others.
    void _updateKeystripFirstResponder(const Ref<UxResponder>& responder);
    void _updateKeystripFirstResponderLater();

    Ref<PnUITitleGadget> _titleGadget;
    Ref<PnUIRemindGadget> _remindGadget;
    Ref<DlmReminderViewKeystrip> _reminderViewKeystrip;
};

}
