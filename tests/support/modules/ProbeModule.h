#pragma once

namespace dayloom {

/// A module's interface that tells how often the module was asked for it.
class ProbeModule {
public:
    static constexpr int interfaceVersion = 1;

    virtual int timesAsked() const = 0;

protected:
    ~ProbeModule() = default;
};

/// The same module seen by a library of a later version.
class LaterProbeModule {
public:
    static constexpr int interfaceVersion = 2;
};

}
