#pragma once

#include <QString>

// The operating system's "open" action for a document.
class AbridorDocumento
{
public:
    virtual ~AbridorDocumento() = default;
    // The answer of the system is not checked.
    virtual void abrir(const QString &arquivo) = 0;
};

// The desktop's default program for the file's kind (xdg-open).
class AbridorDocumentoSistema final : public AbridorDocumento
{
public:
    void abrir(const QString &arquivo) override;
};
