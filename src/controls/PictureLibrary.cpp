/*
 * Loads the picture library from the program directory, but only after checking that the file is a
 * whole shared object for the running machine. IsWholeElfFile reads the ELF header and then the
 * program header table, and tests every offset and length against the file size with Inside. A
 * truncated file is refused there, before QLibrary ever maps it. Load always unloads first, and
 * the destructor unloads as well, so one object holds at most one loaded library.
 */
#include "controls/PictureLibrary.h"

#include <QFile>

#include <cstring>

#include <elf.h>
#include <link.h>

namespace {

// The word size and byte order the program itself was built for; a library built for another word
// size or byte order is refused before loading.
constexpr unsigned char kNativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kNativeData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// Written so that no sum of the file's numbers can overflow.
bool Inside(quint64 offset, quint64 length, quint64 fileSize)
{
    // Testing offset + length <= fileSize could wrap around for huge header values. Subtracting
    // only after offset <= fileSize cannot wrap. Example: offset 100, length 50, fileSize 120
    // gives 50 <= 20, which is false.
    return offset <= fileSize && length <= fileSize - offset;
}

// The bytes at offset, empty when the file holds fewer.
QByteArray ReadAt(QFile& file, qint64 offset, qint64 length)
{
    if (!file.seek(offset))
        return {};
    QByteArray bytes = file.read(length);
    // A short read gives an empty array, which every caller treats as failure.
    return bytes.size() == length ? bytes : QByteArray();
}

} // namespace

CPictureLibrary::~CPictureLibrary()
{
    Unload();
}

bool CPictureLibrary::Load(const QString& progDir)
{
    // Unloading first means a failed Load never leaves an older library in place.
    Unload();
    const QString path = progDir + FileName();
    if (!IsWholeElfFile(path))
        return false;
    m_library.setFileName(path);
    return m_library.load();
}

bool CPictureLibrary::IsWholeElfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The one size every later bounds check is measured against.
    const quint64 fileSize = quint64(file.size());

    ElfW(Ehdr) header;
    const QByteArray headerBytes = ReadAt(file, 0, sizeof header);
    if (headerBytes.isEmpty())
        return false;
    std::memcpy(&header, headerBytes.constData(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kNativeClass
        || header.e_ident[EI_DATA] != kNativeData || header.e_ident[EI_VERSION] != EV_CURRENT
        || header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0
        || !Inside(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr)), fileSize))
        return false;
    // The section headers are not loaded, but a file cut before them is cut all the same.
    if (header.e_shoff != 0
        && (header.e_shentsize != sizeof(ElfW(Shdr))
            || !Inside(header.e_shoff, qMax<quint64>(header.e_shnum, 1) * sizeof(ElfW(Shdr)), fileSize)))
        return false;

    // e_phnum is checked nonzero above, so a valid table is never empty. An empty result therefore
    // means only a short read.
    const QByteArray table = ReadAt(file, qint64(header.e_phoff), qint64(header.e_phnum) * qint64(sizeof(ElfW(Phdr))));
    if (table.isEmpty())
        return false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, table.constData() + i * sizeof segment, sizeof segment);
        // Only PT_LOAD segments are mapped from the file, so only their file ranges are checked.
        if (segment.p_type == PT_LOAD && !Inside(segment.p_offset, segment.p_filesz, fileSize))
            return false;
    }
    return true;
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
