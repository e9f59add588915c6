#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TRvtETQ;

// Runs the lines of a zadozuvod-etq script against a facade, one operation per
// line. A malformed line raises ErroScript; the facade's own failures pass
// through as Erro.
class EtqScript final
{
public:
    // `saida` receives what an operation prints (GerarStreamBase64).
    EtqScript(TRvtETQ &etq, std::function<void(const QByteArray &)> saida);

    void executar(const QString &script);
    void executarLinha(const QString &linha, int numero);

private:
    TRvtETQ &m_etq;
    std::function<void(const QByteArray &)> m_saida;
};

class ErroScript final : public std::exception
{
public:
    explicit ErroScript(QString mensagem);
    const QString &mensagem() const noexcept { return m_mensagem; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};
