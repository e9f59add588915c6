#include "ValorDigitadoEdit.h"

#include "ValorDigitado.h"

#include <QKeyEvent>
#include <QLineEdit>

ValorDigitadoEdit::ValorDigitadoEdit(QLineEdit *edit)
    : QObject(edit)
{
    edit->installEventFilter(this);
}

void ValorDigitadoEdit::FormataValorDigitado(QLineEdit *edit)
{
    new ValorDigitadoEdit(edit);
}

bool ValorDigitadoEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(event);
    if (tecla->text().isEmpty())
        return false; // arrows, function keys: not typed characters
    const ValorDigitado::Tecla resultado
        = ValorDigitado::FormataValorDigitado(edit->text(), tecla->text().at(0));
    if (resultado.novoTexto)
        edit->setText(*resultado.novoTexto);
    return !resultado.repassar;
}
