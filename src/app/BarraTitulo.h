#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The dark bar at the top of every window: pressing the left mouse button on it
// drags the (borderless) window. It carries the title and the close image.
class BarraTitulo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarraTitulo)

public:
    explicit BarraTitulo(const QString &titulo, QWidget *parent = nullptr);

    QLabel *titulo() const { return m_titulo; }
    QToolButton *fechar() const { return m_fechar; }
    // Adds a widget before the close image (labels of the main window's bar).
    void adicionar(QWidget *widget, int stretch = 0);

signals:
    void fecharClicado();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QLabel *m_titulo;
    QToolButton *m_fechar;
    QPoint m_inicioArraste;
};

// Makes a widget drag its window like the top bar does.
void arrastaJanela(QWidget *widget);
