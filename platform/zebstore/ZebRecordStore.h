#pragma once

namespace dayloom {

/// Tells a host whether it may end without warning, or must first let open editors save. Safe on any thread.
class ZebRecordStore {
public:
    /// These nest: each disabling needs one enabling.
    static void disableSuddenTermination();
    static void enableSuddenTermination();

    /// The disablings that are still open.
    static int suddenTerminationDisabledCount();
    static bool isSuddenTerminationEnabled() { return suddenTerminationDisabledCount() == 0; }
};

}
