#pragma once

#include "basework/UxObject.h"

#include <mutex>

namespace dayloom {

/// A search that someone else runs, which this cancels by the block it was given. The block runs at most once.
class ZebCancellableSearch : public UxObject {
public:
    void init(std::function<void()> cancellationBlock) { _cancellationBlock = std::move(cancellationBlock); }

    void cancel()
    {
        std::function<void()> block;
        {
            const std::lock_guard lock(_mutex);
            block = std::exchange(_cancellationBlock, nullptr);
        }
        if (block)
            block();
    }

private:
    std::mutex _mutex;
    std::function<void()> _cancellationBlock;
};

}
