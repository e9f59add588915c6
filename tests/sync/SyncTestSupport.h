#pragma once

#include "BackofficeServer.h"
#include "ProgressoSincronizacao.h"
#include "ScopedRoot.h"
#include "SessaoUsuario.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Readable failure output.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '\n' << texts.join(u'\n').toStdString();
}

inline constexpr char kUsuario[] = "10001";
// Query characters in the password prove it travels percent-encoded.
inline constexpr char kSenha[] = "a&b#c+d%e";

// What a run showed, in order.
class ProgressoGravado final : public ProgressoSincronizacao
{
public:
    void aguarde(const QString &fase) override { fases.append(fase); }
    void contagem(const QString &texto) override { contagens.append(texto); }
    void progresso(int, int) override { }
    void salvandoLogs(bool visivel) override { logs += visivel ? 1 : 0; }
    void aviso(const QString &titulo, const QString &texto) override
    {
        avisos.append(titulo + QStringLiteral(": ") + texto);
    }

    QStringList fases;
    QStringList contagens;
    QStringList avisos;
    int logs = 0;
};

// A product object with every member the station reads; `changes` replaces or, with
// a null value, removes members.
QJsonObject produto(int idGrade, const QString &ean, const QJsonObject &changes = {});

// A picture file's bytes.
QByteArray imagem(int width, int height, QRgb colour, const char *format);

// A data folder in the test's root, a server on it and ZADOZUVOD_BASE_URL pointing there.
class SyncTest : public ::testing::Test
{
protected:
    void TearDown() override;

    QString dataFolder() const { return m_root.file(QStringLiteral("backoffice")); }
    // catalogue.json, accounts.json (the test account) and, when given, empresa.txt.
    void escreveDados(const QJsonArray &catalogue, const QString &empresa = {});
    void escreveArquivo(const QString &relative, const QByteArray &bytes);
    void iniciaServidor(BackofficeServer::Settings settings = {});
    // Request lines the server recorded, SENHA hidden.
    QStringList pedidos() const;
    // Lines of today's log file `name` ("SincProdEtiquetas"), date prefix removed.
    QStringList linhasDoLog(const QString &name) const;

    SessaoUsuario sessao(bool primeiroLogin = true) const;

    ScopedRoot m_root;
    std::unique_ptr<BackofficeServer> m_server;
};

// A company payload with 50 fields: name, logo path and complement at 2, 28 and 49.
QString empresa(const QString &nome, const QString &logo, const QString &complemento);
