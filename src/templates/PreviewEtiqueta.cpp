#include "PreviewEtiqueta.h"

#include "ConfigIni.h"
#include "Cp1252.h"
#include "Erro.h"
#include "FilaImpressao.h"
#include "ImpressaoFila.h"
#include "Paths.h"
#include "RenderizadorServico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

PreviewEtiqueta::PreviewEtiqueta(Editor editor, FilaImpressao &fila, RenderizadorServico &servico)
    : m_editor(std::move(editor))
    , m_fila(fila)
    , m_servico(servico)
{ }

QString PreviewEtiqueta::arquivoImagem()
{
    return Paths::join(Paths::join(Paths::programFolder(), u"Tmp"_s), u"imgTemp.png"_s);
}

void PreviewEtiqueta::PreencheFilaExemplo(
    FilaImpressao &fila, const QString &colunas, const DadosConfig &dados)
{
    fila.limpar();
    bool numero = false;
    const int quantidade = colunas.trimmed().toInt(&numero);
    if (!numero)
        throw Erro(u"\"%1\" não é um número inteiro válido."_s.arg(colunas));
    for (int seq = 1; seq <= quantidade; ++seq) {
        ItemFila item;
        item.Seq = seq;
        item.pagina = 1;
        item.EMPRESA = dados.nomeEmpresa;
        item.COMPLEMENTO = dados.complemento;
        item.PRODUTO = u"EX PRODUTO DE TESTE"_s;
        item.VALOR = u"0,00"_s;
        item.VALOR_ATACADO = u"0,00"_s;
        item.CODBARRAS = u"7898681780522"_s;
        item.CODINTERNO = u"12345"_s;
        item.COR = u"Azul"_s;
        item.TAMANHO = u"10"_s;
        item.SIGLA = u"KG"_s;
        item.INF1 = dados.informacao1;
        item.INF2 = dados.informacao2;
        item.INF3 = dados.informacao3;
        item.qtdimp = 3;
        item.DATACADASTRO = u"01/01/2024"_s;
        item.PROMOVALORVAREJO = 10.5;
        fila.adicionar(std::move(item));
    }
}

QString PreviewEtiqueta::zplDoArquivo(const QString &arquivo)
{
    QFile comandos(arquivo);
    if (!comandos.open(QIODevice::ReadOnly))
        throw Erro(u"Não foi possível ler o arquivo %1."_s.arg(arquivo));
    // The file port writes the commands in the writer's single-byte code page.
    QString texto = Cp1252::decode(comandos.readAll());
    texto.replace(u"\r\n"_s, u"\n"_s);
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    return texto.split(u'\n').join(u"\r\n"_s);
}

void PreviewEtiqueta::frmPreVisualizarEtiquetas()
{
    if (!m_servico.CheckInternet()) {
        m_editor.legenda(u"Pré-visualização da Etiqueta - Sem conexão de Internet"_s);
        throw AbortoSilencioso();
    }
    m_editor.legenda(u"Pré-visualização da Etiqueta:"_s);
    QDir().mkpath(QFileInfo(arquivoImagem()).path());
    m_editor.gravarEtiqueta();

    PreencheFilaExemplo(m_fila, m_editor.colunas(), m_editor.dados());
    m_editor.imprimirAmostra();

    // From here on the sample items leave the queue whatever happens.
    const auto esvaziaFila = qScopeGuard([this] {
        m_fila.limpar();
        m_editor.atualizaContador(m_fila.rowCount());
    });
    const QString zpl = zplDoArquivo(ImpressaoFila::arquivoPreview());
    try {
        mostraResposta(m_servico.baixarPreview(zpl, m_editor.dpi()), zpl);
    } catch (const Erro &) {
        m_servico.abrirNoNavegador(m_servico.enderecoRequisicao(m_editor.dpi()), zpl);
    }
}

void PreviewEtiqueta::mostraResposta(const QByteArray &png, const QString &zpl)
{
    if (png.isEmpty())
        return;
    const QString arquivo = arquivoImagem();
    QFile::remove(arquivo);
    QFile imagem(arquivo);
    if (imagem.open(QIODevice::WriteOnly))
        imagem.write(png);
    imagem.close();
    if (QFileInfo::exists(arquivo))
        m_editor.mostrarImagem(arquivo);
    else
        m_servico.abrirNoNavegador(m_servico.enderecoRequisicao(m_editor.dpi()), zpl);
}
