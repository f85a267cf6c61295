#include "controls/PictureLibrary.h"

CPictureLibrary::~CPictureLibrary()
{
    Unload();
}

bool CPictureLibrary::Load(const QString& progDir)
{
    Unload();
    m_library.setFileName(progDir + FileName());
    return m_library.load();
}

void CPictureLibrary::Unload()
{
    if (m_library.isLoaded())
        m_library.unload();
}

QString CPictureLibrary::FileName()
{
    return QStringLiteral("libtovik.so");
}

QString CPictureLibrary::LoadError()
{
    return QStringLiteral("Fehler beim Laden der %1").arg(FileName());
}
