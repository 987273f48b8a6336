// The identifiers and meta-classes of the library's own interfaces.
#include "module/Interfaces.h"

#include "TevExtension.h"

namespace {

/// Reads an identifier in registry form, without its braces.
consteval IID ParseIid(std::string_view text) {
    // Reads the digits left to right in base 16, so "1F" gives 1 * 16 + 15 = 31. Letters must be
    // upper case: the subtraction counts from 'A', and 'a' would come out as 42 instead of 10.
    const auto hex = [text](std::size_t offset, std::size_t digits) {
        std::uint32_t value = 0;
        for (const char digit : text.substr(offset, digits)) {
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'A' + 10);
        }
        return value;
    };
    // The dashes stand at 8, 13, 18 and 23 and are stepped over unread, so the fields begin at 0,
    // 9, 14 and 19. A text that ends before an offset used here fails to compile, because substr
    // throws during constant evaluation.
    IID iid{hex(0, 8), static_cast<std::uint16_t>(hex(9, 4)), static_cast<std::uint16_t>(hex(14, 4)), {}};
    for (std::size_t i = 0; i < sizeof iid.Data4; ++i) {
        // Bytes 0 and 1 come from offsets 19 and 21. From byte 2 on, one more is added to pass the
        // dash at 23, so byte 2 reads at 24 and byte 7 at 34.
        iid.Data4[i] = static_cast<std::uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    }
    return iid;
}

template <class Interface>
TevMetaClass* MetaClassOf(const char* name) {
    // Each instantiation has its own static, so no two interfaces share a meta-class.
    static TevLazyMetaClass lazy;
    return lazy.Get([name] {
        const IID& iid = Interface::ClassId();
        TevMetaClass* meta =
            vrq::internal::fct_InitMetaObjectItf(iid, TevBaseUnknown::MetaObject(), name, kVellumarkFramework);
        // Works on the object that the first call returned, so the two calls cannot change places.
        vrq::internal::fct_InitMetaObjectItfEpilog(meta, kVellumarkFramework, iid);
        return meta;
    });
}

}  // namespace

// The last definition leaves its semicolon to the place of use. As ParseIid is consteval, the
// identifier is in place before dynamic initialization starts, and ClassId can be called from
// static constructors.
#define DEFINE_INTERFACE(Interface, iid)                                                 \
    const IID& Interface::ClassId() { return IID_##Interface; }                          \
    const char* Interface::ClassName() { return MetaObject()->IsA(); }                   \
    TevMetaClass* Interface::MetaObject() { return MetaClassOf<Interface>(#Interface); } \
    const IID IID_##Interface = ParseIid(iid)

DEFINE_INTERFACE(TevIAnnInstTracker, "77062FD0-15F5-43A5-8C3E-992D56D76761");
DEFINE_INTERFACE(TevIBalloonLine, "EAD4D861-1421-4665-A41D-8A9761AB18B2");
DEFINE_INTERFACE(TevIBalloonsRep, "F29C6601-2792-437E-A000-C0D5D98168F1");
DEFINE_INTERFACE(TevIDesignTableAppExtn, "91107A53-C060-4D0B-B4BD-E5CC657DE502");
DEFINE_INTERFACE(TevIDesignTableAppExtnNavig, "45105473-4F14-4059-9281-7C82A6DA669C");
DEFINE_INTERFACE(TevIDftBOM, "FF28FF65-036A-478E-AF81-53589C448582");
DEFINE_INTERFACE(TevIDftDesignTableFactory, "91F6FF2C-52E6-43DF-BDAE-ED45B30DA41C");
DEFINE_INTERFACE(TevIDftGenBalloonsFactory, "DA0DFD7B-3F39-4AAB-A4D3-7C8092F67FBC");
DEFINE_INTERFACE(TevINumbering, "8794D913-460E-4945-8B16-9134408ED1A3");
DEFINE_INTERFACE(TevIReport, "582D7846-AFF7-47DF-8134-F60A69557D58");
DEFINE_INTERFACE(TevIReportFactory, "89570187-50C6-4AB7-B74D-E6B806783FE7");
DEFINE_INTERFACE(TevIReportLine, "5DFE6B94-DE32-4077-8C74-5BD6790F63E6");
DEFINE_INTERFACE(TevIReportRep, "93D4B8DA-262C-430E-B2AB-4E1D461F454C");
DEFINE_INTERFACE(TevIReportTable, "8AD51C20-64CE-4ADD-90E1-E42EA4BB13CB");
DEFINE_INTERFACE(TevIReportableObject, "4148AB06-8C2B-42F1-9E06-5F203B29E4C1");
DEFINE_INTERFACE(TevIReports, "BEFA038F-3AF7-4919-951E-24FFB2B79B22");
DEFINE_INTERFACE(TevITPSBalloonLinkMgt, "CE8B421D-27EF-41F7-8586-7A9086BF5123");
