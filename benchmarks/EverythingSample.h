#pragma once

#include "basework/UxObject.h"

#include <string>
#include <vector>

namespace dayloom {

class PnEvent;
class PnEventStore;

/// A store in a file with two events that each show every row at once: three invitees who have replied, whose
/// free/busy a directory gives, a place with its map, a custom repeat rule, two alerts and a travel time, notes, a URL
/// and an attachment. Removes its files when it goes.
struct EverythingSample {
    explicit EverythingSample(std::string path);
    ~EverythingSample();

    /// Gives the process the account's directory, with the invitees and their busy times, and connects the events'
    /// accounts to it, as a host does at start.
    static void feedDirectory(const std::vector<Ref<PnEvent>>& events);

    std::string path;
    std::string attachment;
    Ref<PnEventStore> store;
    std::vector<Ref<PnEvent>> events;
};

}
