#include "Aplicacao.h"
#include "AppStyle.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Zadozuvod"_s);
    QApplication::setApplicationDisplayName(u"Zadozuvod"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    AppStyle::aplicar(application);

    Aplicacao aplicacao;
    QObject::connect(&aplicacao, &Aplicacao::encerrar, &application, &QApplication::quit);
    aplicacao.iniciar();
    return QApplication::exec();
}
