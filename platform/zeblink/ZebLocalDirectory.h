#pragma once

#include "zeblink/ZebDirectory.h"

namespace dayloom {

/// A directory that the host fills: through these operations, and from a folder of vCard files (KIND individual,
/// group with MEMBER, location and device) and iCalendar files of VFREEBUSY. It answers on a serial queue of its own.
class ZebLocalDirectory : public ZebDirectory {
public:
    void init();

    // Feeding it. Each change lets the free/busy caches forget what they knew and posts
    // `ZebSessionStatusChangedNotification`.

    /// Replaces a record of the same uid.
    void addRecord(ZebDirectoryRecord record);
    void addBusySpans(const std::string& address, const ZebFreeBusySpans& spans);
    void removeAllRecords();
    /// Reads every ".vcf" and ".ics" file of the folder; what cannot be read is skipped. Answers how many records and
    /// spans it took.
    std::size_t addContentsOfFolder(const std::string& folder);
    /// Reads one file's contents; the kind is told by what it holds.
    std::size_t addContentsOfData(std::string_view data);

    std::vector<ZebDirectoryRecord> records() const;
    ZebFreeBusySpans busySpansForAddress(const std::string& address) const;

    void searchRecords(ZebDirectoryQuery query, SearchReply reply) override;
    void expandGroup(const std::string& groupAddress, GroupReply reply) override;
    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override;

private:
    struct State;

    void _changed();

    std::shared_ptr<State> _state;
};

}
