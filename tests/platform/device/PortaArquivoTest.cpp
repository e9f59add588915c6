#include "Erro.h"
#include "PortaArquivoDispositivo.h"
#include "PortaTestSupport.h"
#include "TRvtDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray conteudo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : "(ausente)"_ba;
}

void gravar(const QString &caminho, const QByteArray &bytes)
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// Runs in the temporary folder, so that relative port paths land there.
class PastaDeTrabalho
{
public:
    explicit PastaDeTrabalho(const QString &pasta)
        : m_anterior(QDir::currentPath())
    {
        QDir::setCurrent(pasta);
    }
    ~PastaDeTrabalho() { QDir::setCurrent(m_anterior); }
    PastaDeTrabalho(const PastaDeTrabalho &) = delete;
    PastaDeTrabalho &operator=(const PastaDeTrabalho &) = delete;

private:
    QString m_anterior;
};

} // namespace

TEST(PortaArquivo, EmptiedAtActivationAndAppendedOnEverySend)
{
    QTemporaryDir pasta;
    PastaDeTrabalho trabalho(pasta.path());
    struct Caso
    {
        QString porta;
        QString arquivo; // relative to the temporary folder
    };
    const Caso casos[] = {
        /* 0 */ {pasta.filePath(u"etq.txt"_s), u"etq.txt"_s},
        /* 1 */ {u"FILE:"_s + pasta.filePath(u"job.prn"_s), u"job.prn"_s},
        /* 2 */ {u"relativo.TXT"_s, u"relativo.TXT"_s},
        /* 3 */ {u"sub/saida.prn"_s, u"sub/saida.prn"_s},
    };
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"sub"_s));
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        const QString caminho = pasta.filePath(casos[linha].arquivo);
        gravar(caminho, "trabalho antigo"_ba);
        TRvtDevice device;
        device.setPorta(casos[linha].porta);
        device.Ativar();
        EXPECT_EQ(conteudo(caminho), QByteArray());
        device.EnviaString("^XA\r\n"_ba);
        device.EnviaString(QByteArray("\x00\x01\xff^XZ\r\n", 8));
        EXPECT_EQ(conteudo(caminho), QByteArray("^XA\r\n\x00\x01\xff^XZ\r\n", 13));
        device.Desativar();
        device.Ativar();
        EXPECT_EQ(conteudo(caminho), QByteArray());
    }
}

TEST(PortaArquivo, AMissingFolderFailsAtActivation)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"falta/etq.txt"_s);
    TRvtDevice device;
    device.setPorta(caminho);
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }),
        u"Não foi possível abrir o arquivo %1: No such file or directory"_s.arg(caminho));
    EXPECT_FALSE(device.Ativo());
}

TEST(PortaUsb, TheFirstPrinterPresentIsUsed)
{
    QTemporaryDir pasta;
    for (const QString &nome : {u"lp10"_s, u"lp2"_s, u"lp3"_s})
        gravar(pasta.filePath(nome), {});
    TRvtDevice device;
    device.PastaDispositivosUsb = pasta.path();
    for (const QString &porta : {u"USB"_s, u"\\\\?\\usb#vid_0a5f&pid_00d3"_s}) {
        SCOPED_TRACE(porta.toStdString());
        gravar(pasta.filePath(u"lp2"_s), {});
        device.setPorta(porta);
        EXPECT_EQ(device.DeviceToString(), u"USB "_s + pasta.filePath(u"lp2"_s));
        device.Ativar();
        device.EnviaString("N\r\n"_ba);
        device.EnviaString("P1\r\n"_ba);
        device.Desativar();
        EXPECT_EQ(conteudo(pasta.filePath(u"lp2"_s)), "N\r\nP1\r\n"_ba);
        EXPECT_EQ(conteudo(pasta.filePath(u"lp3"_s)), QByteArray());
        EXPECT_EQ(conteudo(pasta.filePath(u"lp10"_s)), QByteArray());
    }
}

TEST(PortaUsb, NoPrinterPresentIsAnError)
{
    QTemporaryDir pasta;
    TRvtDevice device;
    device.PastaDispositivosUsb = pasta.path();
    device.setPorta(u"USB"_s);
    EXPECT_EQ(device.DeviceToString(), u"USB (nenhuma impressora encontrada)"_s);
    EXPECT_EQ(mensagemDe([&] { device.Ativar(); }),
        u"Nenhuma impressora USB encontrada em %1. Verifique se a impressora está ligada e "
        u"conectada."_s.arg(pasta.path()));
    EXPECT_FALSE(device.Ativo());
}

TEST(PortaArquivoDispositivo, OpenFailuresNameTheFile)
{
    struct Caso
    {
        int erro;
        QString mensagem;
    };
    const Caso casos[] = {
        /* 0 */ {EACCES,
            u"Sem permissão para abrir /dev/usb/lp0. Peça ao administrador para incluir o "
            u"usuário no grupo \"lp\" e depois entre novamente na sessão."_s},
        /* 1 */
        {EPERM,
            u"Sem permissão para abrir /dev/usb/lp0. Peça ao administrador para incluir o "
            u"usuário no grupo \"lp\" e depois entre novamente na sessão."_s},
        /* 2 */ {EBUSY, u"Não foi possível abrir a porta /dev/usb/lp0: Device or resource busy"_s},
    };
    for (size_t linha = 0; linha < std::size(casos); ++linha) {
        SCOPED_TRACE(linha);
        QByteArray aberto;
        PortaArquivoDispositivo porta(u"USB"_s, u"/dev/usb/lp0"_s, [&](const char *caminho, int) {
            aberto = caminho;
            errno = casos[linha].erro;
            return -1;
        });
        EXPECT_EQ(mensagemDe([&] { porta.abrir(); }), casos[linha].mensagem);
        EXPECT_EQ(aberto, "/dev/usb/lp0"_ba);
    }
}

TEST(PortaArquivoDispositivo, AMissingDeviceIsReported)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u"lp0"_s);
    PortaArquivoDispositivo porta(u"Paralela"_s, caminho);
    EXPECT_EQ(mensagemDe([&] { porta.abrir(); }),
        u"Não foi possível abrir a porta %1: No such file or directory"_s.arg(caminho));
}
