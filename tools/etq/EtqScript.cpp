#include "EtqScript.h"

#include <Cp1252.h>
#include <Erro.h>
#include <QFile>
#include <QHash>
#include <TRvtETQ.h>

using namespace Qt::StringLiterals;

ErroScript::ErroScript(QString mensagem)
    : m_mensagem(std::move(mensagem))
    , m_utf8(m_mensagem.toUtf8())
{ }

namespace {

struct Token
{
    bool entreAspas = false;
    QString valor;
};

QList<Token> separar(const QString &linha, int numero)
{
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype tamanho = linha.size();
    while (i < tamanho) {
        if (linha[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        if (linha[i] != u'"') {
            while (i < tamanho && !linha[i].isSpace())
                token.valor += linha[i++];
            tokens.append(token);
            continue;
        }
        token.entreAspas = true;
        ++i;
        bool fechado = false;
        while (i < tamanho) {
            const QChar c = linha[i++];
            if (c == u'"') {
                fechado = true;
                break;
            }
            if (c != u'\\') {
                token.valor += c;
                continue;
            }
            if (i >= tamanho)
                break;
            const QChar escape = linha[i++];
            if (escape == u'"' || escape == u'\\') {
                token.valor += escape;
            } else if (escape == u'r') {
                token.valor += u'\r';
            } else if (escape == u'n') {
                token.valor += u'\n';
            } else if (escape == u'x') {
                bool valido = false;
                const int codigo = linha.mid(i, 2).toInt(&valido, 16);
                if (!valido || i + 2 > tamanho)
                    throw ErroScript(
                        u"Linha %1: escape \\x deve ter dois dígitos hexadecimais"_s.arg(numero));
                token.valor += QChar(char16_t(codigo));
                i += 2;
            } else {
                throw ErroScript(u"Linha %1: escape desconhecido \\%2"_s.arg(numero).arg(escape));
            }
        }
        if (!fechado)
            throw ErroScript(u"Linha %1: texto sem aspas de fechamento"_s.arg(numero));
        tokens.append(token);
    }
    return tokens;
}

class Argumentos final
{
public:
    Argumentos(QString operacao, QList<Token> tokens, int numero)
        : m_operacao(std::move(operacao))
        , m_tokens(std::move(tokens))
        , m_numero(numero)
    { }

    qsizetype quantidade() const { return m_tokens.size(); }

    void exigir(std::initializer_list<qsizetype> aceitos) const
    {
        for (const qsizetype aceito : aceitos) {
            if (aceito == m_tokens.size())
                return;
        }
        QStringList textos;
        for (const qsizetype aceito : aceitos)
            textos.append(QString::number(aceito));
        throw erro(u"espera %1 argumento(s), recebeu %2"_s.arg(textos.join(u" ou "_s))
                       .arg(m_tokens.size()));
    }

    bool entreAspas(qsizetype i) const { return m_tokens[i].entreAspas; }

    QString texto(qsizetype i) const
    {
        if (!m_tokens[i].entreAspas)
            throw erro(u"argumento %1 deve ser um texto entre aspas"_s.arg(i + 1));
        return m_tokens[i].valor;
    }

    int inteiro(qsizetype i) const
    {
        bool valido = false;
        const int valor = m_tokens[i].entreAspas ? 0 : m_tokens[i].valor.toInt(&valido, 10);
        if (!valido)
            throw erro(u"argumento %1 deve ser um número inteiro"_s.arg(i + 1));
        return valor;
    }

    uint8_t byte(qsizetype i) const
    {
        const int valor = inteiro(i);
        if (valor < 0 || valor > 255)
            throw erro(u"argumento %1 deve ser de 0 a 255"_s.arg(i + 1));
        return uint8_t(valor);
    }

    bool booleano(qsizetype i) const
    {
        if (!m_tokens[i].entreAspas && m_tokens[i].valor == u"true"_s)
            return true;
        if (!m_tokens[i].entreAspas && m_tokens[i].valor == u"false"_s)
            return false;
        throw erro(u"argumento %1 deve ser true ou false"_s.arg(i + 1));
    }

    template<typename Enum> bool ehMembro(qsizetype i) const
    {
        return !m_tokens[i].entreAspas && MembroPorNome<Enum>(m_tokens[i].valor).has_value();
    }

    template<typename Enum> Enum membro(qsizetype i) const
    {
        const auto valor
            = m_tokens[i].entreAspas ? std::nullopt : MembroPorNome<Enum>(m_tokens[i].valor);
        if (!valor) {
            QStringList nomes;
            for (const auto nome : RvtNomesMembros<Enum>::nomes)
                nomes.append(QString::fromLatin1(nome.data(), qsizetype(nome.size())));
            throw erro(u"argumento %1 deve ser um de: %2"_s.arg(i + 1).arg(nomes.join(u", "_s)));
        }
        return *valor;
    }

private:
    ErroScript erro(const QString &detalhe) const
    {
        return ErroScript(u"Linha %1: %2 %3"_s.arg(m_numero).arg(m_operacao, detalhe));
    }

    QString m_operacao;
    QList<Token> m_tokens;
    int m_numero;
};

using Saida = std::function<void(const QByteArray &)>;
using Operacao = std::function<void(TRvtETQ &, const Argumentos &, const Saida &)>;

template<typename Enum> Operacao propriedadeEnum(void (TRvtETQ::*setter)(Enum))
{
    return [setter](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({1});
        (etq.*setter)(args.template membro<Enum>(0));
    };
}

Operacao propriedadeInteira(void (TRvtETQ::*setter)(int))
{
    return [setter](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({1});
        (etq.*setter)(args.inteiro(0));
    };
}

Operacao propriedadeBooleana(void (TRvtETQ::*setter)(bool))
{
    return [setter](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({1});
        (etq.*setter)(args.booleano(0));
    };
}

Operacao propriedadeTexto(void (TRvtETQ::*setter)(const QString &))
{
    return [setter](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({1});
        (etq.*setter)(args.texto(0));
    };
}

Operacao semArgumentos(void (TRvtETQ::*operacao)())
{
    return [operacao](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({0});
        (etq.*operacao)();
    };
}

Operacao copiasEAvanco(void (TRvtETQ::*operacao)(int, int))
{
    return [operacao](TRvtETQ &etq, const Argumentos &args, const Saida &) {
        args.exigir({2});
        (etq.*operacao)(args.inteiro(0), args.inteiro(1));
    };
}

void imprimirTexto(TRvtETQ &etq, const Argumentos &args, const Saida &)
{
    args.exigir({9});
    const auto orientacao = args.membro<TRvtETQOrientacao>(0);
    if (args.entreAspas(1))
        etq.ImprimirTexto(orientacao, args.texto(1), args.inteiro(2), args.inteiro(3),
            args.inteiro(4), args.inteiro(5), args.texto(6), args.inteiro(7), args.booleano(8));
    else
        etq.ImprimirTexto(orientacao, args.inteiro(1), args.inteiro(2), args.inteiro(3),
            args.inteiro(4), args.inteiro(5), args.texto(6), args.inteiro(7), args.booleano(8));
}

void imprimirBarras(TRvtETQ &etq, const Argumentos &args, const Saida &)
{
    args.exigir({9});
    const auto orientacao = args.membro<TRvtETQOrientacao>(0);
    const auto exibe = args.membro<TRvtETQBarraExibeCodigo>(8);
    if (!args.entreAspas(1)) {
        etq.ImprimirBarras(orientacao, args.membro<TRvtTipoCodBarra>(1), args.inteiro(2),
            args.inteiro(3), args.inteiro(4), args.inteiro(5), args.texto(6), args.inteiro(7),
            exibe);
    } else if (args.entreAspas(2)) {
        etq.ImprimirBarras(orientacao, args.texto(1), args.texto(2), args.texto(3), args.inteiro(4),
            args.inteiro(5), args.texto(6), args.inteiro(7), exibe);
    } else {
        etq.ImprimirBarras(orientacao, args.texto(1), args.inteiro(2), args.inteiro(3),
            args.inteiro(4), args.inteiro(5), args.texto(6), args.inteiro(7), exibe);
    }
}

void carregarImagem(TRvtETQ &etq, const Argumentos &args, const Saida &)
{
    args.exigir({3, 4});
    QString nome = args.texto(1);
    if (args.quantidade() == 3) {
        etq.CarregarImagem(args.texto(0), nome, args.booleano(2));
        return;
    }
    const QString arquivo = args.texto(0);
    QFile imagem(arquivo);
    if (!imagem.open(QIODevice::ReadOnly))
        throw Erro(u"Arquivo "_s + arquivo + u" não encontrado"_s);
    etq.CarregarImagem(imagem.readAll(), nome, args.booleano(2), args.texto(3));
}

void definirCor(TRvtETQ &etq, const Argumentos &args, const Saida &)
{
    args.exigir({4, 8});
    if (args.quantidade() == 4) {
        etq.DefinirCor(
            uint32_t(args.inteiro(0)), args.byte(1), uint32_t(args.inteiro(2)), args.byte(3));
        return;
    }
    etq.DefinirCor(args.byte(0), args.byte(1), args.byte(2), args.byte(3), args.byte(4),
        args.byte(5), args.byte(6), args.byte(7));
}

const QHash<QString, Operacao> &operacoes()
{
    static const QHash<QString, Operacao> tabela = {
        {u"PaginaDeCodigo"_s, propriedadeEnum(&TRvtETQ::setPaginaDeCodigo)},
        {u"Unidade"_s, propriedadeEnum(&TRvtETQ::setUnidade)},
        {u"Modelo"_s, propriedadeEnum(&TRvtETQ::setModelo)},
        {u"BackFeed"_s, propriedadeEnum(&TRvtETQ::setBackFeed)},
        {u"LimparMemoria"_s, propriedadeBooleana(&TRvtETQ::setLimparMemoria)},
        {u"Temperatura"_s, propriedadeInteira(&TRvtETQ::setTemperatura)},
        {u"Velocidade"_s, propriedadeInteira(&TRvtETQ::setVelocidade)},
        {u"Origem"_s, propriedadeEnum(&TRvtETQ::setOrigem)},
        {u"DPI"_s, propriedadeEnum(&TRvtETQ::setDPI)},
        {u"Avanco"_s, propriedadeInteira(&TRvtETQ::setAvanco)},
        {u"Guilhotina"_s, propriedadeBooleana(&TRvtETQ::setGuilhotina)},
        {u"MargemEsquerda"_s, propriedadeInteira(&TRvtETQ::setMargemEsquerda)},
        {u"DeteccaoEtiqueta"_s, propriedadeEnum(&TRvtETQ::setDeteccaoEtiqueta)},
        {u"ArqLOG"_s, propriedadeTexto(&TRvtETQ::setArqLOG)},
        {u"Porta"_s, propriedadeTexto(&TRvtETQ::setPorta)},
        {u"Ativo"_s, propriedadeBooleana(&TRvtETQ::setAtivo)},
        {u"Ativar"_s, semArgumentos(&TRvtETQ::Ativar)},
        {u"Desativar"_s, semArgumentos(&TRvtETQ::Desativar)},
        {u"IniciarEtiqueta"_s, semArgumentos(&TRvtETQ::IniciarEtiqueta)},
        {u"DefinirCorPadrao"_s, semArgumentos(&TRvtETQ::DefinirCorPadrao)},
        {u"FinalizarEtiqueta"_s, copiasEAvanco(&TRvtETQ::FinalizarEtiqueta)},
        {u"Imprimir"_s, copiasEAvanco(&TRvtETQ::Imprimir)},
        {u"GerarStreamBase64"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &saida) {
                args.exigir({2});
                saida(etq.GerarStreamBase64(args.inteiro(0), args.inteiro(1)) + '\n');
            }},
        {u"ImprimirTexto"_s, imprimirTexto},
        {u"ImprimirBarras"_s, imprimirBarras},
        {u"ImprimirQRCode"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({6});
                etq.ImprimirQRCode(args.inteiro(0), args.inteiro(1), args.texto(2), args.inteiro(3),
                    args.inteiro(4), args.inteiro(5));
            }},
        {u"ImprimirLinha"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({4});
                etq.ImprimirLinha(
                    args.inteiro(0), args.inteiro(1), args.inteiro(2), args.inteiro(3));
            }},
        {u"ImprimirCaixa"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({7});
                etq.ImprimirCaixa(args.inteiro(0), args.inteiro(1), args.inteiro(2),
                    args.inteiro(3), args.inteiro(4), args.inteiro(5), args.inteiro(6));
            }},
        {u"ImprimirImagem"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({4});
                etq.ImprimirImagem(
                    args.inteiro(0), args.inteiro(1), args.inteiro(2), args.texto(3));
            }},
        {u"CarregarImagem"_s, carregarImagem},
        {u"ApagarImagem"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({1});
                etq.ApagarImagem(args.texto(0));
            }},
        {u"DefinirCor"_s, definirCor},
        {u"DefinirDimensoes"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({4});
                etq.DefinirDimensoes(
                    args.inteiro(0), args.inteiro(1), args.inteiro(2), args.inteiro(3));
            }},
        {u"ComandoGravaRFIDASCII"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({1});
                etq.ComandoGravaRFIDASCII(args.texto(0));
            }},
        {u"ComandoGravaRFIDHexaDecimal"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({1});
                etq.ComandoGravaRFIDHexaDecimal(args.texto(0));
            }},
        {u"GravarLog"_s,
            [](TRvtETQ &etq, const Argumentos &args, const Saida &) {
                args.exigir({2});
                etq.GravarLog(Cp1252::encode(args.texto(0)), args.booleano(1));
            }},
    };
    return tabela;
}

} // namespace

EtqScript::EtqScript(TRvtETQ &etq, std::function<void(const QByteArray &)> saida)
    : m_etq(etq)
    , m_saida(std::move(saida))
{ }

void EtqScript::executar(const QString &script)
{
    const QStringList linhas = script.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i)
        executarLinha(linhas[i], int(i + 1));
}

void EtqScript::executarLinha(const QString &linha, int numero)
{
    const QString limpa = linha.trimmed();
    if (limpa.isEmpty() || limpa.startsWith(u'#'))
        return;
    QList<Token> tokens = separar(limpa, numero);
    const Token nome = tokens.takeFirst();
    const auto operacao = operacoes().constFind(nome.valor);
    if (nome.entreAspas || operacao == operacoes().constEnd())
        throw ErroScript(u"Linha %1: operação desconhecida: %2"_s.arg(numero).arg(nome.valor));
    (*operacao)(m_etq, Argumentos(nome.valor, std::move(tokens), numero), m_saida);
}
