#pragma once

#include "zebstore/ZebFreeBusyCache.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dayloom {

/// A free/busy server that keeps each request, with its reply, until the caller answers it.
class HeldServer : public ZebFreeBusyServer {
public:
    void requestFreeBusy(const std::vector<std::string>& addresses, ZebDateRange range,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply) override
    {
        requests.push_back({addresses, range, std::move(reply)});
    }

    struct Request {
        std::vector<std::string> addresses;
        ZebDateRange range;
        std::function<void(std::map<std::string, ZebFreeBusySpans>)> reply;
    };
    std::vector<Request> requests;
};

}
