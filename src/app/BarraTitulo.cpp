#include "BarraTitulo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

class ArrasteJanela final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (QWindow *window = widget->window()->windowHandle())
                window->startSystemMove();
        }
        return false;
    }
};

} // namespace

BarraTitulo::BarraTitulo(const QString &titulo, QWidget *parent)
    : QWidget(parent)
    , m_titulo(new QLabel(titulo, this))
    , m_fechar(new QToolButton(this))
{
    setObjectName(u"BarraTitulo"_s);
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(36);
    m_fechar->setObjectName(u"Fechar"_s);
    m_fechar->setText(u"✕"_s);
    m_fechar->setCursor(Qt::PointingHandCursor);
    m_fechar->setToolTip(u"Fechar"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 6, 0);
    layout->addWidget(m_titulo);
    layout->addStretch();
    layout->addWidget(m_fechar);
    connect(m_fechar, &QToolButton::clicked, this, &BarraTitulo::fecharClicado);
}

void BarraTitulo::adicionar(QWidget *widget, int stretch)
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->insertWidget(row->count() - 1, widget, stretch);
}

void BarraTitulo::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_inicioArraste = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    if (QWindow *handle = window()->windowHandle(); handle && handle->startSystemMove())
        m_inicioArraste = {};
}

void BarraTitulo::mouseMoveEvent(QMouseEvent *event)
{
    // Platforms without a system move: follow the mouse ourselves.
    if ((event->buttons() & Qt::LeftButton) && !m_inicioArraste.isNull())
        window()->move(event->globalPosition().toPoint() - m_inicioArraste);
}

void arrastaJanela(QWidget *widget)
{
    widget->installEventFilter(new ArrasteJanela(widget));
}
