#include "SpinEditTexto.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SpinEditTexto::SpinEditTexto(QWidget *parent)
    : QWidget(parent)
    , m_editor(new QLineEdit(this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setFixedSize(18, 12);
    m_down->setFixedSize(18, 12);
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(m_editor);
    row->addLayout(arrows);

    connect(m_editor, &QLineEdit::textChanged, this, &SpinEditTexto::textChanged);
    connect(m_editor, &QLineEdit::editingFinished, this, [this] {
        if (m_editor->text().isEmpty())
            m_editor->setText(u"1"_s);
    });
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

QString SpinEditTexto::text() const
{
    return m_editor->text();
}

void SpinEditTexto::setText(const QString &text)
{
    m_editor->setText(text);
}

void SpinEditTexto::step(int delta)
{
    bool ok = false;
    const int value = m_editor->text().toInt(&ok);
    m_editor->setText(QString::number((ok ? value : 0) + delta));
}
