#include "Mensagem.h"

#include <QAbstractButton>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon iconOf(TipoDialogo type)
{
    switch (type) {
    case TipoDialogo::Aviso:
        return QMessageBox::Warning;
    case TipoDialogo::Erro:
        return QMessageBox::Critical;
    case TipoDialogo::Informacao:
        return QMessageBox::Information;
    case TipoDialogo::Confirmacao:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int resultCodeOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return ResultadoDialogo::Sim;
    case QMessageBox::No:
        return ResultadoDialogo::Nao;
    case QMessageBox::Cancel:
        return ResultadoDialogo::Cancelar;
    case QMessageBox::Abort:
        return 3;
    case QMessageBox::Retry:
        return 4;
    case QMessageBox::Ignore:
        return 5;
    case QMessageBox::YesToAll:
        return 10;
    case QMessageBox::NoToAll:
        return 9;
    default:
        return ResultadoDialogo::Ok;
    }
}

} // namespace

int Mensagem(const QString &Msg, const QString &Title, TipoDialogo DlgType,
    QMessageBox::StandardButtons Buttons, const QStringList &Captions, QWidget *parent)
{
    return Dialogos::mostrar(parent, {DlgType, Title, Msg, Buttons, Captions});
}

Dialogos::Resposta &Dialogos::substituto()
{
    static Resposta answer;
    return answer;
}

void Dialogos::substituir(Resposta resposta)
{
    substituto() = std::move(resposta);
}

int Dialogos::mostrar(QWidget *parent, const Pedido &pedido)
{
    if (substituto())
        return substituto()(pedido);

    QMessageBox box(iconOf(pedido.tipo), pedido.titulo, pedido.texto, pedido.botoes, parent);
    // Buttons in the order they were created, as the captions are given.
    QList<QAbstractButton *> buttons;
    for (QPushButton *child : box.findChildren<QPushButton *>())
        buttons.append(child);
    // The button box lays the widened buttons out; no manual moving is needed.
    for (qsizetype i = 0; i < buttons.size() && i < pedido.legendas.size(); ++i) {
        QAbstractButton *button = buttons[i];
        button->setText(pedido.legendas[i]);
        const int extra = 3 * static_cast<int>(pedido.legendas[i].size());
        button->setMinimumWidth(button->sizeHint().width() + extra);
    }
    box.exec();
    return resultCodeOf(box.standardButton(box.clickedButton()));
}

void Dialogos::aviso(QWidget *parent, const QString &titulo, const QString &texto)
{
    mostrar(parent, {TipoDialogo::Aviso, titulo, texto, QMessageBox::Ok, {}});
}

void Dialogos::erro(QWidget *parent, const QString &titulo, const QString &texto)
{
    mostrar(parent, {TipoDialogo::Erro, titulo, texto, QMessageBox::Ok, {}});
}

void Dialogos::informacao(QWidget *parent, const QString &titulo, const QString &texto)
{
    mostrar(parent, {TipoDialogo::Informacao, titulo, texto, QMessageBox::Ok, {}});
}

bool Dialogos::confirmar(QWidget *parent, const QString &titulo, const QString &texto)
{
    return mostrar(parent,
               {TipoDialogo::Confirmacao, titulo, texto, QMessageBox::Yes | QMessageBox::No, {}})
        == ResultadoDialogo::Sim;
}
