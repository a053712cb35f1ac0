#pragma once

#include "Dayloom/Pendraview/PnViewControllerSettings.h"
#include "Dayloom/Pendraview/PnViewDelegates.h"
#include "Dayloom/PnUIInspectorContext.h"
#include "basework/UxHandle.h"
#include "paneforge/text/UxAttributedString.h"
#include "paneforge/views/UxViewController.h"
#include "paneforge/windows/UxScreen.h"
#include "pendra/PnEditingContext.h"

namespace dayloom {

class PnUIGadgetContainer;
class PnUIGadgetContainerAnimator;
class PnUILayoutItem;
class PnView;
class PnViewScrollView;

/// Whether Tab stays inside an inspector or runs on into its host's loop.
enum class PnKeyViewRing { Closed, LinkedToHost };

/// The base of every inspector: shows one store object as a column of gadgets in a header, a body and a footer, and
/// edits it through an editing context. A subclass fills the three containers in its `init`.
///
/// An inspector that its host releases from inside one of its own calls lives until the main queue's next turn.
class PnViewController : public UxViewController,
                         public PnUIInspectorContext,
                         public PnCommitDelegate,
                         public PnEditingContextObserver {
public:
    /// Without settings, the inspector has the default ones and may resize its window.
    void init(Ref<PnViewControllerSettings> settings = nullptr);

    // The host

    const Ref<PnViewControllerSettings>& settings() const { return _settings; }
    /// Both delegates are held weakly and may be null. Set them before the first object.
    Ref<PnViewWindowControllerPrivate> windowController() const { return _windowController.lock(); }
    void setWindowController(Weak<PnViewWindowControllerPrivate> controller)
    {
        _windowController = std::move(controller);
    }
    void setDelegateWindowController(Weak<PnViewWindowControllerPrivate> controller)
    {
        setWindowController(controller);
    }
    Ref<PnViewApplicationDelegate> applicationDelegate() const { return _applicationDelegate.lock(); }
    void setApplicationDelegate(Weak<PnViewApplicationDelegate> delegate)
    {
        _applicationDelegate = std::move(delegate);
    }

    bool isReadOnly() const { return _isReadOnly; }
    void setIsReadOnly(bool isReadOnly) { _isReadOnly = isReadOnly; }
    bool canResizeWindow() const { return _canResizeWindow; }
    bool useWideSpacing() const { return _settings->useWideSpacing; }
    bool useDynamicSpacing() const { return _useDynamicSpacing; }
    void setUseDynamicSpacing(bool useDynamicSpacing) { _useDynamicSpacing = useDynamicSpacing; }

    // The object

    const Ref<PnObject>& object() const { return _object; }
    /// The object, when it is an event or a reminder.
    Ref<PnCalendarItem> item() const;
    Ref<PnEventStore> eventStore() const { return _eventStore.lock(); }
    const Ref<PnEditingContext>& editingContext() const { return _editingContext; }
    /// Commits the object shown so far, then shows this one, or nothing.
    virtual void setObject(Ref<PnObject> object);
    static bool isSameObject(const Ref<PnObject>& object, const Ref<PnObject>& other);

    /// Whether there is an object, and the inspector is neither hidden nor closing.
    bool isActive() const;
    bool isClosing() const { return _isClosing; }
    bool isSaving() const { return _isAwaitingSaveResponseFromEditingContext; }
    bool isObjectDifferentFromCommitted() const;
    virtual bool hasUnsentChanges() const { return false; }
    /// Whether the object is a proposal of another time.
    virtual bool isProposedEvent() const { return false; }

    /// For an edit in progress: reported, but not validated.
    bool savePartialChange();
    /// For a finished edit. One that the store refuses is taken back and handed to the window controller.
    bool saveCompleteChange() { return saveCompleteChangeWithImpliedCommitDecision(false); }
    bool saveCompleteChangeWithoutPromptingUserAboutDecline()
    {
        return saveCompleteChangeWithImpliedCommitDecision(true);
    }
    virtual bool saveCompleteChangeWithImpliedCommitDecision(bool implied);
    /// Has every gadget write what its controls still hold into the object.
    void savePendingChanges();

    /// Stores the edits. A commit that does not come from a button closes the editing context; while the object
    /// stays on show, another one is opened for it.
    virtual bool commitFromCommitButton(bool fromButton);
    /// After each commit that succeeded, before another object is shown.
    virtual void objectWasCommitted() {}
    bool commitButtonPressed() { return commitFromCommitButton(true); }
    void commitObject() { commitButtonPressed(); }
    /// Ends editing in the inspector's fields, and commits as if the inspector were being closed.
    bool closeAndCommit();
    void revert();
    /// Deletes the object and empties the inspector, unless the commit is refused or cancelled.
    void deleteObject();

    std::optional<PnChangeSummary> oldObjectDidUpdateTo(
        const Ref<PnObject>& oldObject, const Ref<PnObject>& newObject) override;
    void saveCancelled() override;
    bool contextShouldStayOpenWhenCommitIsDeferred() override { return true; }
    bool contextShouldStayOpenWhenCommitIsCanceled() override { return true; }
    bool contextShouldStayOpenWhenCommitIsReverted() override;

    // The gadgets

    const Ref<PnUIGadgetContainer>& headerContainer() const { return _headerContainer; }
    /// These three are null in a mini inspector.
    const Ref<PnUIGadgetContainer>& bodyContainer() const { return _bodyContainer; }
    const Ref<PnUIGadgetContainer>& footerContainer() const { return _footerContainer; }
    const Ref<PnViewScrollView>& scrollView() const { return _scrollView; }
    const Ref<PnView>& viewContainer() const { return _viewContainer; }
    Ref<PnUILayoutItem> lastVisibleGadget() const { return _lastVisibleGadget.lock(); }

    void updateAllContainers() { updateContainersWithChanges(nullptr); }
    /// Refreshes the gadgets that the changes concern; null stands for everything.
    virtual void updateContainersWithChanges(const PnChangeSummary* changes);
    Ref<PnUIGadgetContainer> gadgetContainerForAccessibilityDescription(std::string_view description) const;
    void toggleIsExpandedForGadgetContainer(PnUIGadgetContainer& container);
    void gadgetContainerDidMouseUp(PnUIGadgetContainer& container, const UxEvent* event);

    /// Gives the keyboard to the root view.
    virtual void makeFirstResponder();
    void calculateKeyViewLoop();

    // The keyboard in the host's window

    /// The host's key views before and after the inspector, both held weakly. Ctrl+Tab anywhere in the inspector
    /// goes on to `next`, and Ctrl+Shift+Tab back to `previous`. A ring linked to the host leads from its last key
    /// view to `next`, and from `previous` to its first, so that Tab runs through the inspector as one stretch of the
    /// host's loop; a closed ring keeps Tab inside the inspector.
    void setHostKeyViews(Weak<UxView> previous, Weak<UxView> next, PnKeyViewRing ring = PnKeyViewRing::Closed);
    /// Where Tab enters the ring, and Shift+Tab; null while nothing in the inspector takes the keyboard.
    Ref<UxView> firstKeyView() const;
    Ref<UxView> lastKeyView() const;
    /// Ctrl+Tab and Ctrl+Shift+Tab leave the ring for the host's key views.
    void keyDown(const UxEvent& event) override;

    const std::vector<std::string>& registeredDragTypes() const { return _registeredDragTypes; }
    void updateDragTypes();
    virtual bool performDragOperation(const UxDraggingInfo&) { return false; }

    const Ref<PnUIGadgetContainerAnimator>& animator();
    /// Sections open and close with an animation only while this is true.
    virtual bool isVisible() const { return true; }
    virtual void animatorCalculatedHeightChange(PnUIGadgetContainerAnimator&, double /*heightChange*/) {}
    virtual double transparentBorderSize() const { return 0; }

    // Layout

    /// The width of all resizable inspectors; 0 until the first of them has worked it out.
    static long preferredWidth();
    double leftMargin() const { return _settings->leftMargin; }
    double rightMargin() const { return _settings->rightMargin; }
    double leftDividerMargin() const { return _settings->leftDividerMargin; }
    double rightDividerMargin() const { return _settings->rightDividerMargin; }

    /// Whether the body scrolls, or would have to in a window that cannot grow.
    bool isTopLevelScrollEnabled() const;
    const Ref<UxLayoutConstraint>& bottomConstraint() const { return _bottomConstraint; }
    /// Ties the last view to the bottom; answers whether that took another constraint.
    bool updateBottomConstraint();
    const Ref<UxLayoutConstraint>& maxHeightConstraint() const { return _maxHeightConstraint; }
    void recalculateMaxHeight();

    // Texts

    /// What the title field shows while it is empty: for a new object, and for one that exists.
    virtual std::optional<std::string> newPlaceholderTitleString() const;
    virtual std::optional<std::string> emptyPlaceholderTitleString() const;

    const UxFont& gadgetFont() const override { return _gadgetFont; }
    const UxFont& expandedGadgetFont() const override { return _expandedGadgetFont; }
    const UxFont& titleFont() const override { return _titleFont; }
    const UxFont& labelFont() const override { return _labelFont; }
    UxTextAttributes contentTextAttributes() const override;
    UxTextAttributes expandedContentTextAttributes() const override;
    UxTextAttributes contentParagraphAttributes() const override;
    UxTextAttributes placeholderTextAttributes() const override;
    bool isMiniInspector() const override { return _settings->miniInspector; }
    Ref<UxView> view() override { return UxViewController::view(); }

    virtual bool labelWithColons() const { return true; }
    /// The least width of the label column.
    virtual double defaultLabelWidth() const { return 72; }
    /// Each labeled row reports its label, so that all can line up on the widest.
    void updateLongestLabel(const std::string& label);
    const std::optional<std::string>& longestLabel() const { return _longestLabel; }

protected:
    /// Keeps the inspector alive to the end of the scope and then to the main queue's next turn, so that the gadget
    /// which called it can finish too. Put one wherever the host is called.
    class [[nodiscard]] StayAlive {
    public:
        explicit StayAlive(PnViewController& controller);
        ~StayAlive();

    private:
        Ref<PnViewController> _controller;
    };

    void loadView() override;
    /// A field being edited counts as the first responder, not its editor.
    virtual void firstResponderChanged(const Ref<UxResponder>& responder);
    virtual void dateTimeFormatChanged();
    virtual void applicationWillTerminate();
    Ref<UxWindow> window() const;
    /// The screen that limits the inspector's height: its window's, else the main window's, else the main one.
    virtual std::optional<UxScreen> screen() const;

private:
    /// Header, body and footer, as far as they exist.
    std::vector<Ref<PnUIGadgetContainer>> _containers() const;
    Ref<PnUIGadgetContainer> _makeContainer(bool isTopLevel);
    void _configureFonts();
    void _buildBodyAndFooter();
    void _layOutRootView();
    void _updateFooter();
    void _windowDidUpdate(const Ref<UxObject>& window);
    void _linkRingToHost();
    bool _leaveRing(bool forward);

    struct Rebuilds;
    void _updateVisibility(Rebuilds rebuilds);
    void _calculatePreferredWidth();
    void _settleLastVisibleGadget(Rebuilds& rebuilds);

    Ref<PnEditingContext> _editingContextForObject(
        const Ref<PnObject>& object, const Ref<PnObject>& lastSeen = nullptr);
    void _showObject(Ref<PnObject> object);
    /// Answers no when the object turned out to be gone.
    bool _reopenEditingContextIfNeeded();
    /// Follows the store for an object on show whose context a commit has closed.
    void _watchStoreWithoutContext();
    void _storeDidChangeWithoutContext();
    bool _commitEditingContext(bool fromButton);
    void _trackObjectSelection();

    Ref<PnViewControllerSettings> _settings;
    Weak<PnViewWindowControllerPrivate> _windowController;
    Weak<PnViewApplicationDelegate> _applicationDelegate;
    bool _isReadOnly = false;
    bool _canResizeWindow = false;
    bool _useDynamicSpacing = false;

    Ref<PnView> _viewContainer;
    Ref<PnViewScrollView> _scrollView;
    Ref<PnUIGadgetContainer> _headerContainer;
    Ref<PnUIGadgetContainer> _bodyContainer;
    Ref<PnUIGadgetContainer> _footerContainer;
    Ref<PnUIGadgetContainerAnimator> _animator;
    Weak<PnUILayoutItem> _lastVisibleGadget;
    Ref<UxLayoutConstraint> _bottomConstraint;
    /// The bottom constraint of the object shown before, until the new object has its own.
    Ref<UxLayoutConstraint> _previousBottomConstraint;
    Ref<UxLayoutConstraint> _maxHeightConstraint;
    Weak<UxResponder> _lastResponder;
    Weak<UxView> _hostPreviousKeyView;
    Weak<UxView> _hostNextKeyView;
    PnKeyViewRing _keyViewRing = PnKeyViewRing::Closed;
    std::vector<std::string> _registeredDragTypes;

    Ref<PnObject> _object;
    Ref<PnObject> _lastSnapshottedObject;
    Weak<PnEventStore> _eventStore;
    Ref<PnEditingContext> _editingContext;
    UxHandle _storeWatch;
    bool _isClosing = false;
    bool _isAwaitingSaveResponseFromEditingContext = false;
    bool _skipUpdatingUIBecauseWeAreAttemptingToClose = false;
    /// The object on show is being committed before another takes its place, for which the rows are set up afresh.
    bool _isLeavingObject = false;

    UxFont _gadgetFont;
    UxFont _expandedGadgetFont;
    UxFont _titleFont;
    UxFont _labelFont;
    std::optional<std::string> _longestLabel;
    double _longestLabelWidth = 0;
};

}
