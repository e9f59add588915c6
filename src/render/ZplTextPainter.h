#pragma once

#include <QString>

class QPainter;

// A ZPL font as the field uses it: the font name (0-9, A-Z) and the character
// cell in dots.
struct ZplFont
{
    char name = 'A';
    int height = 9;
    int width = 5;

    // The cell of the printer's font before scaling; the scalable font 0 has none
    // of its own and follows the height.
    static ZplFont withDefaultSize(char name);
    // A cell of the given height whose width keeps the font's proportions.
    static ZplFont scaledToHeight(char name, int height);
    // What the printer draws for an asked cell: a bitmap font only grows by whole
    // multiples of its base cell (1 to 10 times, the nearest to the asked size),
    // so "^AAN,1,1" prints font A at its own size; font 0 takes the cell as asked.
    static ZplFont printedCell(char name, int height, int width);
};

// Draws every ZPL font with a scalable outline font stretched to the asked cell:
// font 0 with a proportional sans serif, the fixed-pitch fonts A-Z with a
// monospaced one whose character advance is the cell width.
class ZplTextPainter final
{
public:
    explicit ZplTextPainter(ZplFont font);

    // Distance from the top of the cell down to the base line.
    double baseline() const;
    double width(const QString &text) const;
    // Draws one line whose cell starts at the painter's (x, 0).
    void draw(QPainter &painter, double x, const QString &text) const;

private:
    ZplFont m_font;
    double m_scale = 1; // outline font size 100 to the cell height
    double m_horizontalScale = 1; // stretch to the cell width
};
