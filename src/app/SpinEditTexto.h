#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin edit without bounds whose text the operator may type freely; leaving it
// empty sets it to "1". The text is read as a number only when it is saved.
class SpinEditTexto final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinEditTexto)

public:
    explicit SpinEditTexto(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *editor() const { return m_editor; }

signals:
    void textChanged(const QString &text);

private:
    void step(int delta);

    QLineEdit *m_editor;
    QToolButton *m_up;
    QToolButton *m_down;
};
