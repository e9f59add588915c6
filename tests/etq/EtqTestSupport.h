#pragma once

#include "Erro.h"
#include "TRvtETQ.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// Picture files built byte by byte, so each test states the header it needs.
namespace EtqTeste {

inline void escreverLE(QByteArray &dados, qsizetype posicao, uint32_t valor, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        dados[posicao + i] = char((valor >> (8 * i)) & 0xFF);
}

// A 1-bit bottom-up BMP; `linhas` are the stored rows from the bottom up, each
// padded to 4 bytes by the caller's choice of row bytes.
inline QByteArray bmp(int32_t largura, int32_t altura, const QByteArray &pixels,
    uint16_t bitsPorPixel = 1, uint32_t tamanhoImagem = 0)
{
    QByteArray dados(62, '\0');
    dados[0] = 'B';
    dados[1] = 'M';
    escreverLE(dados, 2, uint32_t(62 + pixels.size()), 4);
    escreverLE(dados, 10, 62, 4);
    escreverLE(dados, 14, 40, 4);
    escreverLE(dados, 18, uint32_t(largura), 4);
    escreverLE(dados, 22, uint32_t(altura), 4);
    escreverLE(dados, 26, 1, 2);
    escreverLE(dados, 28, bitsPorPixel, 2);
    escreverLE(dados, 34, tamanhoImagem, 4);
    // Colour table: 0 black, 1 white.
    escreverLE(dados, 58, 0x00FFFFFF, 4);
    return dados + pixels;
}

inline QByteArray png(uint8_t profundidade)
{
    QByteArray dados("\x89PNG\r\n\x1a\n", 8);
    dados += QByteArray("\0\0\0\x0dIHDR", 8);
    dados += QByteArray("\0\0\0\x10\0\0\0\x08", 8); // 16 x 8
    dados += char(profundidade);
    dados += QByteArray("\0\0\0\0", 4);
    dados += QByteArray("\0\0\0\0", 4); // CRC, not checked
    dados += QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return dados;
}

inline QByteArray pcx(uint8_t bitsPorPixel, uint8_t planos)
{
    QByteArray dados(128, '\0');
    dados[0] = 10;
    dados[1] = 5;
    dados[2] = 1;
    dados[3] = char(bitsPorPixel);
    dados[65] = char(planos);
    return dados + QByteArray(16, '\xff');
}

inline QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return arquivo.readAll();
}

// The message an operation raised; empty when it raised none.
inline QString mensagemDe(const std::function<void()> &operacao)
{
    try {
        operacao();
    } catch (const Erro &erro) {
        return erro.mensagem();
    }
    return {};
}

// A facade in millimetres, as the program sets it up, sending to a file port in a
// folder of its own.
class FachadaEmArquivo : public ::testing::Test
{
public:
    void configurar(TRvtETQModelo modelo, std::optional<int> temperatura = 15)
    {
        etq.setUnidade(TRvtETQUnidade::etqMilimetros);
        etq.setModelo(modelo);
        if (temperatura)
            etq.setTemperatura(*temperatura);
        etq.setPorta(pasta.filePath(u"job.txt"_s));
    }

    QByteArray enviado() const { return lerArquivo(pasta.filePath(u"job.txt"_s)); }

    QTemporaryDir pasta;
    TRvtETQ etq;
};

// Lines joined with CR LF, each line ended by it.
inline QByteArray linhasCRLF(std::initializer_list<const char *> linhas)
{
    QByteArray texto;
    for (const char *linha : linhas)
        texto += QByteArray(linha) + "\r\n";
    return texto;
}

} // namespace EtqTeste
