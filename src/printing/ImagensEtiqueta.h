#pragma once

#include <QString>
#include <functional>

class AbridorDocumento;
class TRvtETQ;

// Pictures on labels: a 1-bit bitmap on disk is stored in the printer under a new
// name and placed on the current label.
class ImagensEtiqueta final
{
public:
    // A whole number from 0 to 9998, the stored picture's name.
    using Sorteio = std::function<int()>;

    explicit ImagensEtiqueta(TRvtETQ &etq, Sorteio sorteio = {});

    // Nothing happens for an empty path or a missing file. Any failure raises
    // Erro with the picture's own message in front of the cause.
    void ImprimeLogoEmpresa(const QString &arquivo, int Vertical, int Horizontal);
    // `CaminhoImagem`: the queue item's picture path on the back office.
    void ImprimeImagemProduto(const QString &CaminhoImagem, int Vertical, int Horizontal);

    // Hands a rendered PDF document to the system, whose PDF program prints it.
    static void PrintFileViaShell(AbridorDocumento &abridor, const QString &arquivo);

private:
    void imprime(const QString &arquivo, int Vertical, int Horizontal, const QString &mensagem);

    TRvtETQ &m_etq;
    Sorteio m_sorteio;
};
