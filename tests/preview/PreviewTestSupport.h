#pragma once

#include "RenderServer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// The rendering service on 127.0.0.1 for one test, and LabelaryBaseUrl pointing
// at it (or at a path of it, to make every request fail).
class ServicoDeTeste final
{
public:
    ServicoDeTeste();
    ~ServicoDeTeste();
    ServicoDeTeste(const ServicoDeTeste &) = delete;
    ServicoDeTeste &operator=(const ServicoDeTeste &) = delete;

    QString base() const; // "http://127.0.0.1:PORT/"
    void apontarPara(const QString &caminho); // LabelaryBaseUrl = base() + caminho
    void parar();

private:
    RenderServer m_servidor;
    QByteArray m_anterior;
};

// Catches the web addresses the program hands to the operating system.
class NavegadorGravado final : public QObject
{
    Q_OBJECT

public:
    NavegadorGravado();
    ~NavegadorGravado() override;

    QList<QUrl> enderecos;

public slots:
    void abrir(const QUrl &endereco);
};

// What pdfinfo and pdftotext read in a PDF document.
int paginasPdf(const QByteArray &pdf);
QString textoPdf(const QByteArray &pdf);
