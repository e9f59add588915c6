#include "LocalHttpServer.h"

#include "Erro.h"

#include <chrono>

using namespace Qt::StringLiterals;

LocalHttpServer::LocalHttpServer()
{
    // The library's default also sets SO_REUSEPORT, which lets a second server on the
    // same port take half of the connections silently; a busy port must be an error.
    m_http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

LocalHttpServer::~LocalHttpServer()
{
    stop();
}

int LocalHttpServer::start(int port)
{
    const int bound = port == 0 ? m_http.bind_to_any_port("127.0.0.1")
                                : (m_http.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0)
        throw Erro(u"cannot listen on 127.0.0.1:%1"_s.arg(port));
    m_port = bound;
    m_thread = std::thread([this] {
        m_http.listen_after_bind();
        m_served = true;
    });
    while (!m_http.is_running() && !m_served)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void LocalHttpServer::stop()
{
    m_http.stop();
    if (m_thread.joinable())
        m_thread.join();
}
