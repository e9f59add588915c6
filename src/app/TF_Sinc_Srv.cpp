#include "TF_Sinc_Srv.h"

#include "AppStyle.h"
#include "Mensagem.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void fixarFormatosDoProcesso()
{
    // Brazilian Portuguese has exactly these separators and formats.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

TF_Sinc_Srv::TF_Sinc_Srv(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"F_Sinc_Srv"_s);
    setWindowTitle(u"Sincronização"_s);
    AppStyle::semBorda(this);
    setFixedSize(620, 269);

    auto *panel = new QWidget(this);
    panel->setObjectName(u"FundoLogin"_s);
    panel->setAttribute(Qt::WA_StyledBackground);

    auto *logo = new QLabel(u"Zadozuvod"_s, panel);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(u"font-size: 24pt; font-weight: bold;"_s);
    lblAguarde = new QLabel(u"Aguarde... Sincronizando tabelas"_s, panel);
    lblAguarde->setObjectName(u"lblAguarde"_s);
    lblAguarde->setAlignment(Qt::AlignCenter);
    lblAguarde->setStyleSheet(u"font-weight: bold;"_s);
    lblCount = new QLabel(u"(1/1)"_s, panel);
    lblCount->setObjectName(u"lblCount"_s);
    lblCount->setAlignment(Qt::AlignCenter);
    PGBar = new QProgressBar(panel);
    PGBar->setObjectName(u"PGBar"_s);
    PGBar->setRange(0, 1);
    PGBar->setValue(1);
    PGBar->setTextVisible(false);
    lblLogs = new QLabel(u"Salvando Logs..."_s, panel);
    lblLogs->setObjectName(u"lblLogs"_s);
    lblLogs->setAlignment(Qt::AlignCenter);
    lblLogs->hide();

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(30, 20, 30, 20);
    column->addWidget(logo);
    column->addWidget(lblAguarde);
    column->addWidget(lblCount);
    column->addWidget(PGBar);
    column->addWidget(lblLogs);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
}

void TF_Sinc_Srv::atualizarTela()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Sinc_Srv::aguarde(const QString &fase)
{
    lblAguarde->setText(fase);
    atualizarTela();
}

void TF_Sinc_Srv::contagem(const QString &texto)
{
    lblCount->setText(texto);
    atualizarTela();
}

void TF_Sinc_Srv::progresso(int posicao, int maximo)
{
    PGBar->setRange(0, qMax(1, maximo));
    PGBar->setValue(posicao);
    // Repainting for every record would cost more than the record itself.
    if (maximo <= 100 || posicao % 50 == 0 || posicao == maximo)
        atualizarTela();
}

void TF_Sinc_Srv::salvandoLogs(bool visivel)
{
    lblLogs->setVisible(visivel);
    atualizarTela();
}

void TF_Sinc_Srv::aviso(const QString &titulo, const QString &texto)
{
    Dialogos::aviso(this, titulo, texto);
}
