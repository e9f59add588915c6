#pragma once

#include <memory>

// The rendering service: answers label picture and PDF requests on 127.0.0.1 in the
// address form of the outside service the station used to call.
class RenderServer final
{
public:
    static constexpr size_t MaxBodyBytes = 1024 * 1024;
    static constexpr int MaxLabels = 50;

    RenderServer();
    ~RenderServer();
    RenderServer(const RenderServer &) = delete;
    RenderServer &operator=(const RenderServer &) = delete;

    // Listens on 127.0.0.1:port (0 = a free port) on a thread of its own and returns
    // the port once requests are answered. Throws Erro when the port cannot be bound.
    int start(int port = 0);
    // Stops answering and waits for the thread. Safe to call twice.
    void stop();

    int port() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
