#include "AppStyle.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

void AppStyle::aplicar(QApplication &application)
{
    application.setStyleSheet(uR"(
QWidget#BarraTitulo { background-color: rgb(25, 40, 56); }
QWidget#BarraTitulo QLabel { color: white; font-weight: bold; }
QPushButton[painel="true"] {
    background-color: rgb(41, 181, 158); color: black; font-weight: bold;
    border: none; padding: 6px 14px;
}
QPushButton[painel="true"]:pressed { background-color: rgb(31, 150, 130); }
QPushButton[painel="true"]:disabled { background-color: rgb(160, 200, 190); color: rgb(80, 80, 80); }
QToolButton#Fechar { color: white; background: transparent; border: none; font-weight: bold; }
QWidget#FundoLogin { background-color: rgb(25, 40, 56); }
QWidget#FundoLogin QLabel { color: white; }
QLineEdit#ed_codigo, QLineEdit#ed_senha {
    border: none; border-bottom: 1px solid white; background: transparent;
    color: white; font-weight: bold; font-size: 14pt;
}
QLabel#pnNomeUsuario { color: white; }
QWidget#BarraInferior { background-color: rgb(25, 40, 56); }
)"_s);
}

void AppStyle::painel(QWidget *button)
{
    button->setProperty("painel", true);
    button->setCursor(Qt::PointingHandCursor);
}

void AppStyle::semBorda(QWidget *window)
{
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
}
