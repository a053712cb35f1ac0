#pragma once

#include "pendra/PnChangeSummary.h"
#include "pendra/PnObject.h"

namespace dayloom {

/// Hears of every change to a context's object, on the main thread.
class PnEditingContextObserver {
public:
    virtual ~PnEditingContextObserver() = default;

    /// `oldObject` is a snapshot from the previous report. `newObject` is the context's own instance, or null when
    /// the object is gone. Answers what the observer took to have changed.
    virtual std::optional<PnChangeSummary> oldObjectDidUpdateTo(
        const Ref<PnObject>& oldObject, const Ref<PnObject>& newObject) = 0;
    virtual bool isTestObserver() const { return false; }
    /// The user cancelled a question that a complete save asked.
    virtual void saveCancelled() {}
};

enum class PnUnsentChangesDecision { Send, Defer, Cancel, Revert };

/// Asks the user on the store's behalf. The default answers are also what happens without a delegate.
class PnDecisionDelegate {
public:
    virtual ~PnDecisionDelegate() = default;

    /// How far the change to an occurrence, or its deletion (`isDeleted`), reaches; none cancels the commit.
    virtual std::optional<PnSpan> spanForEvent(const Ref<PnEvent>&) { return PnSpan::ThisEvent; }
    /// What to do with changes that others must be told of, when a context is closed without a word about them.
    virtual PnUnsentChangesDecision decisionForUnsentChanges(const Ref<PnEvent>&)
    {
        return PnUnsentChangesDecision::Send;
    }
    virtual bool shouldDeclineEvent(const Ref<PnEvent>&) { return true; }
    virtual bool shouldReportJunk() { return true; }
};

/// Decides what becomes of a context that was to be closed when its commit did not happen.
class PnCommitDelegate {
public:
    virtual ~PnCommitDelegate() = default;

    virtual void commitDeferredForObjects(const std::vector<Ref<PnObject>>&) {}
    virtual bool contextShouldStayOpenWhenCommitIsDeferred() { return false; }
    virtual bool contextShouldStayOpenWhenCommitIsCanceled() { return true; }
    virtual bool contextShouldStayOpenWhenCommitIsReverted() { return false; }
};

/// Lets a host offer to undo commits.
class PnUndoDelegate {
public:
    virtual ~PnUndoDelegate() = default;

    /// Snapshots from before and after a commit that changed something; null where the object did not exist.
    virtual void didCommitChange(const Ref<PnObject>& before, const Ref<PnObject>& after) = 0;
};

/// Follows one object while it is edited, on the main thread. The object has three states: live, saved (the last
/// good complete save) and committed (in the file). A `PnEventStore` opens, commits and closes contexts; one that is
/// released just stops reporting.
class PnEditingContext : public UxObject {
public:
    PnEditingContext();
    ~PnEditingContext() override;

    /// Null once the object is gone.
    Ref<PnObject> object() const;
    bool isOpen() const;

    void setDecisionDelegate(Weak<PnDecisionDelegate> delegate);
    void setCommitDelegate(Weak<PnCommitDelegate> delegate);
    void setUndoDelegate(Weak<PnUndoDelegate> delegate);

    /// Reports the live state, if it has changed. Validates nothing and stores nothing.
    bool savePartialChange();
    /// Validates the live state, makes it the saved one and reports it. Answers no with an error, or without one
    /// when the user thinks better of declining an invitation.
    bool saveCompleteChange(std::optional<UxError>* error = nullptr);
    /// The same, but asks nothing.
    bool saveCompleteChangeWithImpliedCommitDecision(std::optional<UxError>* error = nullptr);

    /// Goes back to the committed state (for a new object, to the one it was opened with); straight after a failed
    /// complete save, only to the saved state.
    void revert();
    /// Marks the object, so that the next commit removes it. A commit that fails or is cancelled takes the mark back.
    void deleteAllObjects();

    struct Private;
    Private& privateData() const { return *_private; }

private:
    std::unique_ptr<Private> _private;
};

}
