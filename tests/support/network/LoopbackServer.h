#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dayloom {

/// An HTTP server on loopback that stands for a service in the tests of its client. It hands each request to the
/// test, which answers it at once, later or never; it serves on the main thread, while the test's run loop runs.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query as sent, still escaped.
        std::string target;
    };
    /// Sends one answer and closes the connection; calling it again does nothing.
    using Answer = std::function<void(int status, const std::string& contentType, const std::string& body)>;
    using Handler = std::function<void(const Request& request, Answer answer)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:" and the port.
    std::string url() const;
    /// The targets asked so far, in order.
    const std::vector<std::string>& targets() const;

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

}
