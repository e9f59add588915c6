#pragma once

#include <QObject>

class QLineEdit;

// Attaches the price key filter (ValorDigitado) to an edit box; the filter
// belongs to the box.
class ValorDigitadoEdit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ValorDigitadoEdit)

public:
    static void FormataValorDigitado(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ValorDigitadoEdit(QLineEdit *edit);
};
