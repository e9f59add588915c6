#include "InteracaoConsole.h"

#include <QTextStream>
#include <cstdio>

using namespace Qt::StringLiterals;

InteracaoConsole::InteracaoConsole(std::optional<QString> respostaControle)
    : m_respostaControle(std::move(respostaControle))
{ }

std::optional<QString> InteracaoConsole::pedirTexto(const QString &titulo, const QString &rotulo)
{
    if (m_respostaControle)
        return m_respostaControle;
    QTextStream err(stderr);
    err << titulo << u": "_s << rotulo << Qt::endl;
    QTextStream in(stdin);
    QString resposta;
    // End of input cancels, as the input box's "Cancel" does.
    if (!in.readLineInto(&resposta))
        return std::nullopt;
    return resposta;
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
