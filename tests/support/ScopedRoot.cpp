#include "ScopedRoot.h"

#include <QtGlobal>

ScopedRoot::ScopedRoot()
    : m_previous(qgetenv("RAVELTO_ROOT"))
{
    qputenv("RAVELTO_ROOT", m_folder.path().toLocal8Bit());
}

ScopedRoot::~ScopedRoot()
{
    qputenv("RAVELTO_ROOT", m_previous);
}
