#pragma once

#include "BackofficeData.h"
#include "BackofficeFaults.h"

#include <QString>
#include <memory>

// The substitute back office: answers on 127.0.0.1 every request the station
// sends to the shop's back office, from a data folder (see BackofficeData).
class BackofficeServer final
{
public:
    struct Settings
    {
        int pageSize = 500;
        BackofficeFaults faults;
        QString recordFile; // empty: no record
    };

    // Throws Erro when the record file cannot be opened or an archive cannot be built.
    BackofficeServer(BackofficeData data, Settings settings);
    ~BackofficeServer();
    BackofficeServer(const BackofficeServer &) = delete;
    BackofficeServer &operator=(const BackofficeServer &) = delete;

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
