#include "TRvtETQCor.h"

void TRvtETQCor::setColor(uint32_t cor)
{
    fR = uint8_t(cor & 0xFF);
    fG = uint8_t((cor >> 8) & 0xFF);
    fB = uint8_t((cor >> 16) & 0xFF);
    recalcularColor();
}

void TRvtETQCor::setR(uint8_t valor)
{
    fR = valor;
    recalcularColor();
}

void TRvtETQCor::setG(uint8_t valor)
{
    fG = valor;
    recalcularColor();
}

void TRvtETQCor::setB(uint8_t valor)
{
    fB = valor;
    recalcularColor();
}

void TRvtETQCor::Clear()
{
    setColor(0);
    fOpacidade = 0;
}

void TRvtETQCor::recalcularColor()
{
    fColor = uint32_t(fB) * 65536 + uint32_t(fG) * 256 + fR;
}
