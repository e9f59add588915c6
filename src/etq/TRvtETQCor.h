#pragma once

#include <cstdint>

// A colour with opacity; Color is laid out 0x00BBGGRR.
class TRvtETQCor final
{
public:
    uint32_t Color() const { return fColor; }
    void setColor(uint32_t cor);
    uint8_t R() const { return fR; }
    void setR(uint8_t valor);
    uint8_t G() const { return fG; }
    void setG(uint8_t valor);
    uint8_t B() const { return fB; }
    void setB(uint8_t valor);
    uint8_t Opacidade() const { return fOpacidade; }
    void setOpacidade(uint8_t valor) { fOpacidade = valor; }

    // Black, fully transparent.
    void Clear();

private:
    void recalcularColor();

    uint8_t fB = 0;
    uint32_t fColor = 0;
    uint8_t fG = 0;
    uint8_t fOpacidade = 0;
    uint8_t fR = 0;
};
