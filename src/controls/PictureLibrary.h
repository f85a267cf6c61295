#pragma once

#include <QLibrary>
#include <QString>

// The picture library of the program directory, loaded for as long as this object
// lives or until Unload: meanwhile its pictures are the resources ":/BILD/<id>"
// that CPicture::LoadFromResource reads.
class CPictureLibrary
{
public:
    static constexpr int kPictureCount = 121;
    static constexpr int kFirstId = 101; // picture n is id n + 100

    CPictureLibrary() = default;
    ~CPictureLibrary();
    CPictureLibrary(const CPictureLibrary&) = delete;
    CPictureLibrary& operator=(const CPictureLibrary&) = delete;

    // progDir ends with "/". False when the file is missing, damaged or does not load.
    bool Load(const QString& progDir);
    void Unload();
    bool IsLoaded() const { return m_library.isLoaded(); }

    static QString FileName();  // "libtovik.so"
    static QString LoadError(); // the message for a library that did not load

    // Whether the file is a shared object of this machine whose headers and loadable
    // segments all lie inside it. The loader maps a truncated file's segments beyond its
    // end, and the first read there kills the program with a bus error.
    static bool IsWholeElfFile(const QString& path);

private:
    QLibrary m_library;
};
