#pragma once

#include "TRvtETQZplII.h"

// ESC/Label: ZPL II with ^S( set-up commands for media, label size,
// resolution and speed, and a ^F(C colour on every field.
class TRvtETQEscLabel final : public TRvtETQZplII
{
public:
    explicit TRvtETQEscLabel(TRvtETQ *aOwner);

    QByteArray ComandoDeteccaoEtiqueta() const override;
    QByteArray ComandoDimensoes() const override;
    QByteArray ComandoTemperatura() const override;
    QByteArray ComandoResolucao() const override;
    QByteArray ComandoVelocidade() const override;

    QByteArray ComandoCarregarImagem(const QByteArray &aStream, QString &aNomeImagem, bool aFlipped,
        const QString &aTipo) override;
    QByteArray ComandoGravaRFIDHexaDecimal(const QByteArray &aValue) override;
    QByteArray ComandoGravaRFIDASCII(const QByteArray &aValue) override;

protected:
    QByteArray ConverterPaginaDeCodigo(TRvtETQPaginaCodigo aPaginaDeCodigo) const override;
    QByteArray ComandoCor() const override;
};
