#include "EtqScript.h"

#include <Erro.h>
#include <QCoreApplication>
#include <QFile>
#include <TRvtETQ.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const char kAjuda[] = R"(Uso: zadozuvod-etq [--help] [ARQUIVO]

Executa um roteiro de comandos da impressora de etiquetas (TRvtETQ), lido de
ARQUIVO ou da entrada padrão, a partir de um componente recém-criado (Modelo
etqNenhum, Porta "LPT1", Unidade etqDecimoDeMilimetros, Temperatura 10 ...).

Uma operação por linha: o nome da propriedade ou da operação seguido dos
argumentos separados por espaços. Linhas vazias e linhas iniciadas por # são
ignoradas.
  textos      entre aspas, com os escapes \" \\ \r \n e \xHH ("A\xE7a\xED")
  enumerações pelo nome do membro: etqZPLII, orNormal, barCODE128, becSIM, pce850
  booleanos   true ou false
  inteiros    em decimal

Propriedades (Nome valor):
  PaginaDeCodigo Unidade Modelo BackFeed LimparMemoria Temperatura Velocidade
  Origem DPI Avanco Guilhotina MargemEsquerda DeteccaoEtiqueta ArqLOG Porta Ativo

Operações:
  Ativar | Desativar | IniciarEtiqueta | DefinirCorPadrao
  FinalizarEtiqueta copias avanco
  Imprimir copias avanco
  GerarStreamBase64 copias avanco          (escreve o Base64 na saída padrão)
  ImprimirTexto orientacao fonte multH multV vertical horizontal "texto" subfonte reverso
      fonte entre aspas ("0") ou inteira (0..9, 10 = "A" ...)
  ImprimirBarras orientacao tipo larga fina vertical horizontal "texto" altura exibe
      tipo barCODE128 ...: larga e fina inteiras;
      tipo entre aspas ("C"): larga e fina inteiras, ou entre aspas ("3", "A")
  ImprimirQRCode vertical horizontal "texto" modulo nivel tipo
  ImprimirLinha vertical horizontal largura altura
  ImprimirCaixa vertical horizontal largura altura espVertical espHorizontal canto
  ImprimirImagem multiplicador vertical horizontal "nome"
  CarregarImagem "arquivo" "nome" flipped ["tipo"]
  ApagarImagem "nome"                       ("*" apaga todas)
  DefinirCor frente opacidade fundo opacidade
  DefinirCor R G B opacidade R G B opacidade
  DefinirDimensoes largura altura espacoEntreEtiquetas espacoEsquerda
  ComandoGravaRFIDASCII "valor" | ComandoGravaRFIDHexaDecimal "valor"
  GravarLog "texto" traduz

Portas: um caminho terminado em .txt (relativo à pasta atual) ou "FILE:caminho"
grava em arquivo; "TCP:host:porta" envia por rede; "NULL" descarta.

Uma operação que falha escreve a mensagem na saída de erro e termina com
código 1; o que já foi enviado continua enviado.
)";

void escreverErro(const QString &mensagem)
{
    const QByteArray bytes = mensagem.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacao(argc, argv);
    const QStringList argumentos = aplicacao.arguments().mid(1);
    if (argumentos.contains(u"--help"_s) || argumentos.contains(u"-h"_s)) {
        std::fputs(kAjuda, stdout);
        return 0;
    }
    if (argumentos.size() > 1) {
        escreverErro(u"Uso: zadozuvod-etq [--help] [ARQUIVO]"_s);
        return 1;
    }

    QFile entrada;
    if (argumentos.isEmpty() || argumentos.first() == u"-"_s) {
        if (!entrada.open(stdin, QIODevice::ReadOnly)) {
            escreverErro(u"Não foi possível ler a entrada padrão"_s);
            return 1;
        }
    } else {
        entrada.setFileName(argumentos.first());
        if (!entrada.open(QIODevice::ReadOnly)) {
            escreverErro(u"Arquivo "_s + argumentos.first() + u" não encontrado"_s);
            return 1;
        }
    }
    const QString script = QString::fromUtf8(entrada.readAll());

    TRvtETQ etq;
    EtqScript roteiro(etq, [](const QByteArray &saida) {
        std::fwrite(saida.constData(), 1, size_t(saida.size()), stdout);
        std::fflush(stdout);
    });
    try {
        roteiro.executar(script);
    } catch (const Erro &erro) {
        escreverErro(erro.mensagem());
        return 1;
    } catch (const ErroScript &erro) {
        escreverErro(erro.mensagem());
        return 1;
    }
    return 0;
}
