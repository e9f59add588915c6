#include "ConfigIni.h"
#include "Erro.h"
#include "TDmPrincipal.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Zadozuvod"_s);
    QApplication::setApplicationDisplayName(u"Zadozuvod"_s);

    TDmPrincipal dataModule;
    DadosConfig dados;
    LeIni(ConfigIni(), dados);

    QString databaseState;
    try {
        dataModule.Conexao();
        dataModule.verificaEstrutura();
        databaseState = u"Banco de dados aberto: %1"_s.arg(dataModule.settings().database);
    } catch (const Erro &error) {
        databaseState = error.mensagem();
    }

    QWidget window;
    window.setWindowTitle(u"Zadozuvod"_s);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(databaseState, &window));
    layout->addWidget(new QLabel(u"Empresa: %1"_s.arg(dados.nomeEmpresa), &window));
    window.resize(805, 200);
    window.show();
    return QApplication::exec();
}
