#include "ImagensProduto.h"

#include "ClienteSincronizacao.h"
#include "Erro.h"
#include "ImagemMonocromatica.h"
#include "Paths.h"
#include "ServiceUrls.h"
#include "TDmPrincipal.h"
#include "TUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kLimiteImagem = 32LL * 1024 * 1024;

QUrl enderecoDoArquivo(const QString &folder, const QString &path)
{
    return QUrl(ServiceUrls::baseUrl() + folder + path, QUrl::TolerantMode);
}

QString comparavel(const QVariant &moment)
{
    return moment.toDateTime().toString(u"yyyy/MM/dd HH:mm:ss"_s);
}

} // namespace

QString ImagensProduto::DownloadLogo(const QString &sCaminho, int N)
{
    try {
        const QString baseUrl = ServiceUrls::baseUrl();
        if (!TUtility::CheckInternet(QUrl(baseUrl)))
            return {};
        const std::optional<QString> local = ImagemMonocromatica::arquivoLogo(sCaminho);
        if (!local)
            return {};
        HttpClient http;
        http.setMaxBodyBytes(kLimiteImagem);
        const QByteArray bytes = http.get(enderecoDoArquivo(u"ex/"_s, sCaminho)).corpo;
        if (bytes.isEmpty())
            return {};
        const auto format = ImagemMonocromatica::formatoLogo(sCaminho);
        if (!format)
            return {};
        ImagemMonocromatica::normalizaEGrava(bytes, *format, N, *local);
        return QDir::toNativeSeparators(*local);
    } catch (const std::exception &) {
        return {};
    }
}

void ImagensProduto::BaixarImagemProduto(
    ClienteSincronizacao &cliente, const QString &aCaminhoImagem, int N)
{
    try {
        HttpClient &http = cliente.prepararCatalogo();
        QDir().mkpath(Paths::join(Paths::dataFolder(), u"Imagens"_s));
        if (aCaminhoImagem.isEmpty())
            return;
        const std::optional<QString> local
            = ImagemMonocromatica::arquivoImagemProduto(aCaminhoImagem);
        if (!local)
            return;
        http.setMaxBodyBytes(kLimiteImagem);
        const QByteArray bytes
            = http.get(enderecoDoArquivo(u"fotos_produtos/"_s, aCaminhoImagem)).corpo;
        if (bytes.isEmpty())
            return;
        const auto format = ImagemMonocromatica::formatoImagemProduto(aCaminhoImagem);
        if (!format)
            return;
        ImagemMonocromatica::normalizaEGrava(bytes, *format, N, *local);
    } catch (const std::exception &) {
        // An older picture stays; nothing is reported.
    }
}

bool ImagensProduto::ValidarSincImageProduto(TDmPrincipal &dataModule, const QString &aCodBarras)
{
    if (aCodBarras.isEmpty())
        throw AbortoSilencioso();
    try {
        QSqlDatabase database = dataModule.Conexao();
        QSqlQuery product(database);
        TDmPrincipal::executar(product, u"select * from produto where COD_EAN = ?"_s, {aCodBarras});
        if (!product.next())
            return false;
        const QString path = product.value(u"CAMINHO_IMAGEM"_s).toString();
        if (path.isEmpty())
            return false;
        const std::optional<QString> local = ImagemMonocromatica::arquivoImagemProduto(path);
        if (!local)
            return false;
        if (!QFileInfo::exists(*local))
            return true;
        const QString changed = comparavel(product.value(u"DATA_ALT"_s));

        QSqlQuery runs(database);
        TDmPrincipal::executar(
            runs, u"select first 2 DATA_SINC from sincronismo order by COD_SINC desc"_s);
        bool fetch = false;
        while (runs.next())
            fetch = changed > comparavel(runs.value(0));
        return fetch;
    } catch (const std::exception &) {
        return false;
    }
}
