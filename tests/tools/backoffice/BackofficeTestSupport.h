#pragma once

#include "BackofficeServer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The demo account of the generated data.
inline constexpr char DemoUser[] = "10001";
inline constexpr char DemoPassword[] = "demo";

// A data folder generated once per test binary (1234 products, seed 7), with a
// few more sign-in accounts for the variants the demo data lacks.
QString sharedDataFolder();
// A fresh small data folder (20 products) that a test may change.
QString writeSmallDataFolder(const QString &folder);

// The catalogue.json of a data folder, as an array.
QJsonArray catalogueOf(const QString &folder);

struct Answer
{
    bool received = false; // false: no complete answer arrived
    int status = 0;
    std::string contentType;
    QByteArray body;
};

// Exact request targets as the station builds them.
QByteArray catalogueTarget(const QByteArray &table, const QByteArray &sinc, const QByteArray &type,
    const QByteArray &dataSinc = QByteArray(), const QByteArray &code = DemoUser,
    const QByteArray &password = DemoPassword);
QByteArray promotionsTarget(const QByteArray &sinc = "1");
QByteArray dataFileNameTarget(
    const QByteArray &path, const QByteArray &table, const QByteArray &password = DemoPassword);

class BackofficeServerTest : public ::testing::Test
{
protected:
    void TearDown() override;

    // Serves the shared data folder (or another one) on a free port.
    void startServer(
        BackofficeServer::Settings settings = {}, const QString &folder = sharedDataFolder());
    Answer get(const QByteArray &target, int readTimeoutMs = 10000) const;

    std::unique_ptr<BackofficeServer> m_server;
};
