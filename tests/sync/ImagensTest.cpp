#include "ClienteSincronizacao.h"
#include "ConfigIni.h"
#include "DownloadImagens.h"
#include "Erro.h"
#include "ImagemMonocromatica.h"
#include "ImagensProduto.h"
#include "Paths.h"
#include "Sincronizacao.h"
#include "SyncTestSupport.h"
#include "TDmPrincipal.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>

using namespace Qt::StringLiterals;
using namespace ImagemMonocromatica;

namespace {

QString dados(const QString &relative)
{
    return Paths::join(Paths::dataFolder(), relative);
}

QByteArray bytesDe(const QString &file)
{
    QFile reader(file);
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
}

// Width, height, bits per pixel and the colour table of a BMP file.
QString cabecalhoBmp(const QString &file)
{
    const QByteArray bytes = bytesDe(file);
    if (bytes.size() < 62 || !bytes.startsWith("BM"))
        return u"não é BMP"_s;
    const auto word = [&bytes](int at) {
        return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8;
    };
    return u"%1x%2 %3 bit %4"_s.arg(word(18)).arg(word(22)).arg(word(28)).arg(
        QString::fromLatin1(bytes.mid(54, 8).toHex()));
}

TEST(ImagemMonocromatica, FileNamesAndFormatsFollowThePath)
{
    struct Row
    {
        QString path;
        QString produto; // local file under the data folder, or empty
        QString logo;
        int formatoProduto; // -1 none, 0 PNG, 1 JPEG
        int formatoLogo;
    };
    const Row rows[] = {
        /* 0 */ {u"501/789.png"_s, u"Imagens/789.bmp"_s, u"Logo/501/789.bmp"_s, 0, 0},
        /* 1 */ {u"501/789.PNG"_s, u"Imagens/789.bmp"_s, u"Logo/501/789.bmp"_s, -1, -1},
        /* 2 */ {u"logos/loja/1.jpeg"_s, u"Imagens/loja.bmp"_s, u"Logo/logos/loja/1.bmp"_s, 1, 1},
        /* 3 */ {u"a/b.jpg.png"_s, u"Imagens/b.bmp"_s, u"Logo/a/b.bmp"_s, 1, 1},
        /* 4 */ {u"a/b.xpngx"_s, u"Imagens/b.bmp"_s, u"Logo/a/b.bmp"_s, 0, -1},
        /* 5 */ {u"x/logo.gif"_s, u"Imagens/logo.bmp"_s, u"Logo/x/logo.bmp"_s, -1, -1},
        /* 6 */ {u"semPasta.png"_s, {}, u"Logo/semPasta.bmp"_s, 0, 0},
        /* 7 */ {u"/etc/senha.png"_s, u"Imagens/etc.bmp"_s, {}, 0, 0},
        /* 8 */ {u"a/../../fora.png"_s, {}, {}, -1, -1},
        /* 9 */ {u"../../fora/x.png"_s, {}, {}, -1, -1},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        const Row &r = rows[row];
        EXPECT_EQ(arquivoImagemProduto(r.path).value_or(QString()),
            r.produto.isEmpty() ? QString() : dados(r.produto));
        EXPECT_EQ(
            arquivoLogo(r.path).value_or(QString()), r.logo.isEmpty() ? QString() : dados(r.logo));
        const auto code = [](std::optional<Formato> f) {
            return f ? (*f == Formato::Png ? 0 : 1) : -1;
        };
        EXPECT_EQ(code(formatoImagemProduto(r.path)), r.formatoProduto);
        EXPECT_EQ(code(formatoLogo(r.path)), r.formatoLogo);
    }
}

TEST(ImagemMonocromatica, LuminanceUpTo127IsBlackAndTheStretchIgnoresTheAspect)
{
    struct Row
    {
        QRgb colour;
        int luminance;
        bool black;
    };
    const Row rows[] = {
        /* 0 */ {qRgb(127, 127, 127), 127, true},
        /* 1 */ {qRgb(128, 128, 128), 128, false},
        /* 2 */ {qRgb(255, 0, 0), 76, true},
        /* 3 */ {qRgb(0, 255, 0), 150, false},
        /* 4 */ {qRgb(255, 255, 100), 237, false},
    };
    QImage line(int(std::size(rows)), 1, QImage::Format_RGB32);
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(luminancia(rows[row].colour), rows[row].luminance);
        line.setPixel(int(row), 0, rows[row].colour);
    }
    const QImage mono = pretoEBranco(line);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(mono.pixel(int(row), 0), rows[row].black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    const QImage stretched = PadronizaTamanhoIMG(QImage(300, 100, QImage::Format_Mono), 150, 150);
    EXPECT_EQ(stretched.size(), QSize(150, 150));
    EXPECT_EQ(stretched.format(), QImage::Format_Mono);
    EXPECT_THROW(PngToBmp("não é imagem"), Erro);
}

class ImagensTest : public SyncTest
{
protected:
    void SetUp() override
    {
        escreveArquivo(u"fotos_produtos/501/789.png"_s, imagem(300, 100, qRgb(0, 0, 0), "PNG"));
        escreveArquivo(u"fotos_produtos/501/790.PNG"_s, imagem(30, 10, qRgb(0, 0, 0), "PNG"));
        escreveArquivo(u"fotos_produtos/501/791.jpg"_s, "isto não é uma imagem");
        escreveArquivo(u"ex/logos/loja/1.jpeg"_s, imagem(300, 100, qRgb(255, 255, 255), "JPEG"));
        escreveArquivo(u"ex/x/logo.gif"_s, imagem(10, 10, qRgb(0, 0, 0), "PNG"));
    }

    TDmPrincipal m_dm;
};

TEST_F(ImagensTest, PicturesAndTheLogoBecomeSquareOneBitBitmaps)
{
    escreveDados({});
    iniciaServidor();
    ClienteSincronizacao cliente;
    ImagensProduto::BaixarImagemProduto(cliente, u"501/789.png"_s, 150);
    EXPECT_EQ(cabecalhoBmp(dados(u"Imagens/789.bmp"_s)), u"150x150 1 bit 00000000ffffff00"_s);
    ImagensProduto::BaixarImagemProduto(cliente, u"501/790.PNG"_s, 150);
    EXPECT_FALSE(QFileInfo::exists(dados(u"Imagens/790.bmp"_s)));

    // A file that is not a picture leaves the older bitmap alone.
    QFile older(dados(u"Imagens/791.bmp"_s));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("antiga");
    older.close();
    ImagensProduto::BaixarImagemProduto(cliente, u"501/791.jpg"_s, 150);
    EXPECT_EQ(bytesDe(dados(u"Imagens/791.bmp"_s)), "antiga");

    EXPECT_EQ(ImagensProduto::DownloadLogo(u"logos/loja/1.jpeg"_s, 120),
        dados(u"Logo/logos/loja/1.bmp"_s));
    EXPECT_EQ(cabecalhoBmp(dados(u"Logo/logos/loja/1.bmp"_s)), u"120x120 1 bit 00000000ffffff00"_s);
    EXPECT_EQ(ImagensProduto::DownloadLogo(u"x/logo.gif"_s, 150), QString());
    EXPECT_EQ(ImagensProduto::DownloadLogo(u"/etc/logo.png"_s, 150), QString());
}

TEST_F(ImagensTest, TheRunStoresTheLogoPathOrAnEmptyOne)
{
    for (const auto &[logo, expected] :
        {std::pair {u"logos/loja/1.jpeg"_s, u"Logo/logos/loja/1.bmp"_s},
            {u"x/logo.gif"_s, QString()}}) {
        SCOPED_TRACE(logo.toStdString());
        escreveDados({}, empresa(u"Loja"_s, logo, {}));
        if (m_server)
            m_server->stop();
        iniciaServidor();
        SessaoUsuario user = sessao();
        Sincronizacao sync(m_dm, user);
        ProgressoGravado progresso;
        EXPECT_TRUE(sync.SincServidor(progresso));
        const QString local = expected.isEmpty() ? QString() : dados(expected);
        EXPECT_EQ(sync.empresa().sCaminhoLogoFisico, local);
        EXPECT_EQ(ConfigIni().ini().readString(u"Empresa"_s, u"CaminhoLogo"_s, u"?"_s), local);
    }
}

TEST_F(ImagensTest, APictureIsFetchedAgainWhenTheProductChangedAfterTheRunBeforeTheLatest)
{
    m_dm.executarComando(u"insert into produto (COD_EAN, CAMINHO_IMAGEM, DATA_ALT) values "
                         u"('1', '501/789.png', '2024-03-01 10:00:00')"_s);
    m_dm.executarComando(u"insert into produto (COD_EAN, CAMINHO_IMAGEM) values ('2', '')"_s);
    m_dm.executarComando(u"insert into produto (COD_EAN, CAMINHO_IMAGEM, DATA_ALT) values "
                         u"('3', '501/novo.png', '2024-03-01 10:00:00')"_s);
    QDir().mkpath(dados(u"Imagens"_s));
    QFile(dados(u"Imagens/789.bmp"_s)).open(QIODevice::WriteOnly);
    const auto runs = [this](const QStringList &moments) {
        m_dm.executarComando(u"delete from sincronismo"_s);
        for (const QString &moment : moments)
            m_dm.executarComando(
                u"insert into sincronismo (DATA_SINC) values (cast(? as varchar(20)))"_s, {moment});
    };
    struct Row
    {
        QStringList runs; // oldest first
        QString ean;
        bool fetch;
    };
    const Row rows[] = {
        /* 0 */ {{}, u"1"_s, false},
        /* 1 */ {{u"01.03.2024 09:00:00"_s}, u"1"_s, true},
        /* 2 */ {{u"01.03.2024 11:00:00"_s}, u"1"_s, false},
        /* 3 */ {{u"01.03.2024 09:00:00"_s, u"01.03.2024 11:00:00"_s}, u"1"_s, true},
        /* 4 */ {{u"01.03.2024 11:00:00"_s, u"01.03.2024 09:00:00"_s}, u"1"_s, false},
        /* 5 */
        {{u"01.03.2024 08:00:00"_s, u"01.03.2024 11:00:00"_s, u"01.03.2024 12:00:00"_s}, u"1"_s,
            false},
        /* 6 */ {{}, u"2"_s, false},
        /* 7 */ {{}, u"3"_s, true},
        /* 8 */ {{}, u"não existe"_s, false},
    };
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(row);
        runs(rows[row].runs);
        EXPECT_EQ(ImagensProduto::ValidarSincImageProduto(m_dm, rows[row].ean), rows[row].fetch);
    }
    EXPECT_THROW(ImagensProduto::ValidarSincImageProduto(m_dm, QString()), AbortoSilencioso);
}

TEST_F(ImagensTest, TheBackgroundDownloadRunsOnceAtATime)
{
    for (const auto &[ean, path] :
        {std::pair {u"1"_s, u"501/789.png"_s}, {u"2"_s, u"501/791.jpg"_s}, {u"3"_s, QString()}}) {
        m_dm.executarComando(
            u"insert into produto (COD_EAN, CAMINHO_IMAGEM) values (?, ?)"_s, {ean, path});
    }
    escreveDados({});
    BackofficeServer::Settings settings;
    settings.faults.delayMs = 300;
    iniciaServidor(settings);
    ConfigIni().setForcarSincProdutos(true);

    QMutex lock;
    QStringList titles;
    DownloadImagens::Pedido pedido;
    pedido.resolucao = 100;
    pedido.tituloLembrado = u"Zadozuvod"_s;
    pedido.titulo = [&](const QString &title) {
        QMutexLocker locker(&lock);
        titles.append(title);
    };
    DownloadImagens::SincImagensThreadh(m_dm, pedido);
    EXPECT_TRUE(DownloadImagens::emExecucao());
    EXPECT_THROW(DownloadImagens::SincImagensThreadh(m_dm, pedido), AbortoSilencioso);
    DownloadImagens::aguardarTermino();
    EXPECT_FALSE(DownloadImagens::emExecucao());

    EXPECT_EQ(titles,
        (QStringList {u"Zadozuvod - Baixando Imagens (2/2)"_s,
            u"Zadozuvod - Baixando Imagens (3/2)"_s, u"Zadozuvod"_s}));
    EXPECT_EQ(cabecalhoBmp(dados(u"Imagens/789.bmp"_s)), u"100x100 1 bit 00000000ffffff00"_s);
    EXPECT_EQ(pedidos().size(), 2);
    EXPECT_FALSE(ConfigIni().forcarSincProdutos());
}

} // namespace
