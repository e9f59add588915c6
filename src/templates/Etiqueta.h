#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

// Columns of etiquetas_p, in table order.
enum class ColunaEtiqueta
{
    CODIGO,
    DESCRICAO,
    LARGURA,
    ALTURA,
    ESQUERDA,
    TOPO,
    COLUNAS,
    ESPACAMENTO,
    BARRA_ALTURA,
    BARRA_LARGURA,
    BARRA_FINA,
    PORTA,
    MODELO,
    DPI,
    BACKFEED,
    INVERTIDO,
    ORIENTACAO,
    AVANCO_FEED,
    ESPACO_TEXTO
};

// One label template (a row of etiquetas_p). An empty editor box is a null
// value; measures are millimetres with two decimals.
class Etiqueta final
{
public:
    static constexpr int NumColunas = 19;

    static QString nomeColuna(ColunaEtiqueta coluna);
    static Etiqueta doRegistro(const QSqlRecord &registro);
    // What CadastrarEtiqueta stores for a new template.
    static Etiqueta nova(int codigo, const QString &porta);

    // The editor's lists; a value's position is the printer setting's ordinal.
    static QStringList opcoesModelo();
    static QStringList opcoesDpi();
    static QStringList opcoesBackfeed();
    static QStringList opcoesInvertido();
    static QStringList opcoesOrientacao();

    const QVariant &valor(ColunaEtiqueta coluna) const;
    void setValor(ColunaEtiqueta coluna, const QVariant &valor);
    // The value as the editor box shows it ("12,5"), and back.
    QString texto(ColunaEtiqueta coluna) const;
    void setTexto(ColunaEtiqueta coluna, const QString &texto);
    static int tamanhoMaximo(ColunaEtiqueta coluna); // text columns; 0 for numbers

    int codigo() const;
    QString descricao() const;
    double largura() const;
    double altura() const;
    double esquerda() const;
    double topo() const;
    int colunas() const;
    double barraAltura() const;
    double barraLargura() const;
    double barraFina() const;
    QString porta() const;
    QString modelo() const;
    QString dpi() const;
    QString backfeed() const;
    QString invertido() const;
    QString orientacao() const;
    int avancoFeed() const;
    int espacoTexto() const;

    bool operator==(const Etiqueta &) const = default;

private:
    std::array<QVariant, NumColunas> m_valores;
};
