#pragma once

#include <atomic>
#include <httplib.h>
#include <thread>

// An HTTP server of our services on 127.0.0.1 only, answering on a thread of its
// own, so a test runs it in-process and a tool runs it until it is stopped.
class LocalHttpServer final
{
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    httplib::Server &http() { return m_http; }

    // Binds 127.0.0.1:port (0 = a free port), starts answering and returns the port.
    // Throws Erro when the port cannot be had.
    int start(int port);
    // Stops answering and waits for the thread. Safe to call twice.
    void stop();
    int port() const { return m_port; }

private:
    httplib::Server m_http;
    std::thread m_thread;
    std::atomic<bool> m_served = false;
    int m_port = 0;
};
