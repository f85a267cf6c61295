// The picture library holds the start pictures and nothing else: while it is loaded,
// they are Qt resources under ":/BILD/<id>"; unloading it takes them away again.

#include <QResource>

// The resource data drawn and packed at build time, kept in the library's read-only data.
asm(".section .rodata\n"
    ".balign 16\n"
    "tovik_rcc_data:\n"
    ".incbin \"" TOVIK_RCC_FILE "\"\n"
    ".previous\n");

extern "C" __attribute__((visibility("hidden"))) const unsigned char tovik_rcc_data[];

namespace {

struct CRegistration
{
    CRegistration() { QResource::registerResource(tovik_rcc_data); }
    ~CRegistration() { QResource::unregisterResource(tovik_rcc_data); }
};

const CRegistration registration;

} // namespace
