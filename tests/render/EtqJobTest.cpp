// Jobs written by the station's own ZPL II writer, as the preview and the PDF
// labels send them.
#include "RenderTestSupport.h"
#include "TRvtETQ.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QByteArray writtenJob()
{
    QTemporaryDir folder;
    TRvtETQ etq;
    etq.setModelo(TRvtETQModelo::etqZPLII);
    etq.setPorta(folder.filePath(u"job.txt"_s));
    etq.setDPI(TRvtETQDPI::dpi203);
    etq.setUnidade(TRvtETQUnidade::etqMilimetros);
    etq.setTemperatura(15);
    etq.setPaginaDeCodigo(TRvtETQPaginaCodigo::pce850);
    etq.IniciarEtiqueta();
    etq.ImprimirTexto(TRvtETQOrientacao::orNormal, u"0"_s, 30, 30, 5, 10, u"Arroz 5kg"_s);
    etq.ImprimirTexto(TRvtETQOrientacao::orNormal, u"0"_s, 20, 20, 10, 60, u"50% ~ 2^3"_s);
    etq.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barCODE128, 2, 2, 20, 10,
        u"ABC123"_s, 15, TRvtETQBarraExibeCodigo::becSIM);
    etq.ImprimirBarras(TRvtETQOrientacao::orNormal, TRvtTipoCodBarra::barEAN13, 2, 2, 20, 50,
        u"789868178052"_s, 15, TRvtETQBarraExibeCodigo::becSIM);
    etq.ImprimirQRCode(5, 80, u"https://zadozuvod.example/p/12345"_s, 4);
    etq.ImprimirCaixa(2, 2, 96, 46, 1, 1, 1);
    return QByteArray::fromBase64(etq.GerarStreamBase64(1, 0));
}

TEST(ZplWriterJob, RendersWithoutWarningsAndReadsBack)
{
    ZplLabelGeometry geometry;
    geometry.widthInches = 4;
    geometry.heightInches = 2;
    const QByteArray job = writtenJob();
    const ZplDocument document(job, geometry);
    ASSERT_EQ(document.labelCount(), 1);
    EXPECT_EQ(document.warnings(), ZplWarnings());

    const QImage picture = document.image(0);
    EXPECT_EQ(decodeSymbols(picture),
        (QStringList {u"CODE-128:ABC123"_s, u"EAN-13:7898681780525"_s,
            u"QR-Code:https://zadozuvod.example/p/12345"_s}));
    // "^FO80,40^A0N,30,30": the text starts at 80 dots and lies in its 30-dot cell.
    const QRect text = inkBounds(picture, QRect(40, 30, 300, 45));
    EXPECT_LE(text.left() - 80, 3);
    EXPECT_GE(text.top(), 40);
    EXPECT_LE(text.bottom(), 70);
}

} // namespace
