#include "InteracaoConsole.h"

#include "Erro.h"

#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

InteracaoConsole::InteracaoConsole(std::optional<QString> respostaControle)
    : m_respostaControle(std::move(respostaControle))
{ }

std::optional<QString> InteracaoConsole::pedirTexto(const QString &, const QString &)
{
    // An unattended run has nobody to ask.
    if (!m_respostaControle)
        throw Erro(u"O Controle de Impressão está ativo: informe quantos itens imprimir com "
                   u"--itens N."_s);
    return m_respostaControle;
}

void InteracaoConsole::mensagem(const QString &titulo, const QString &texto)
{
    QTextStream err(stderr);
    const QString semBrancos = titulo.trimmed();
    if (!semBrancos.isEmpty())
        err << semBrancos << u": "_s;
    err << texto << Qt::endl;
}

bool InteracaoConsole::progresso(int, int)
{
    return true;
}
