#pragma once

#include "Dayloom/Pendraview/PnViewController.h"
#include "support/StoreFixture.h"
#include "support/ui/WindowFixture.h"

namespace dayloom {

/// A host that writes down what it is told, and answers as its fields say.
struct RecordingHost : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate, PnDecisionDelegate {
    void didCommitItem() override;
    void didSaveItem() override { calls.push_back("didSaveItem"); }
    void eventDidBecomeNil() override { calls.push_back("eventDidBecomeNil"); }
    void eventSpanHasChanged(const Ref<PnEvent>&) override { calls.push_back("eventSpanHasChanged"); }
    void startDateChangedTo(UxDate) override { calls.push_back("startDateChangedTo"); }
    void controllerCouldNotSaveWithError(const UxError&) override { calls.push_back("couldNotSave"); }
    void trackObjectSelection(const Ref<PnObject>&) override { calls.push_back("trackObjectSelection"); }
    void selectCalendar(const Ref<PnCalendar>&) override { calls.push_back("selectCalendar"); }

    bool shouldCloseOnCommit() override { return closesOnCommit; }
    bool displayApplyButton() override { return showsApplyButton; }
    bool timeZoneSupportEnabled() override { return supportsTimeZones; }
    Ref<PnDecisionDelegate> decisionDelegate() override { return refTo(this); }
    std::optional<PnSpan> spanForEvent(const Ref<PnEvent>&) override { return span; }

    std::vector<std::string> calls;
    std::function<void()> onCommit;
    bool closesOnCommit = false;
    bool showsApplyButton = false;
    bool supportsTimeZones = false;
    std::optional<PnSpan> span = PnSpan::ThisEvent;
};

/// A store, a window and a host for an inspector. Inherit it beside a test class.
class InspectorFixture : public StoreFixture, public WindowFixture {
public:
    InspectorFixture();

    /// Makes an inspector with `settings` and `host`, and shows the object in it.
    template<class Inspector>
    Ref<Inspector> showInspector(const Ref<PnObject>& object, UxSize size = {300, 500})
    {
        const auto inspector = make<Inspector>(settings);
        showInspector(inspector, object, size);
        return inspector;
    }
    void showInspector(const Ref<PnViewController>& inspector, const Ref<PnObject>& object, UxSize size = {300, 500});

protected:
    /// With margins of 12, in a window of fixed size. They suit every kind of inspector.
    Ref<PnReminderViewControllerSettings> settings;
    Ref<RecordingHost> host;
};

}
