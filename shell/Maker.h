#pragma once
// The maker's name, contact lines and web addresses, shown by the About window, the update
// reminder and the main window's web link, and printed on the sample page. The maker is
// fictitious; its addresses use reserved example names and numbers.
namespace barwick {

inline constexpr char kMakerName[] = "Vellary Fonts";
inline constexpr char kMakerStreetAddress[] = "12 Quarry Lane";
inline constexpr char kMakerTownAndPostalCode[] = "Hollin Bridge, Northshire NS1 0XA";
inline constexpr char kMakerPostalAddress[] = "12 Quarry Lane, Hollin Bridge, Northshire NS1 0XA";
inline constexpr char kMakerTelephone[] = "+1 555 0100";
inline constexpr char kMakerTelephoneAndFax[] = "Tel: +1 555 0100   Fax: +1 555 0101";
inline constexpr char kMakerWebAddress[] = "www.vellary.example";
inline constexpr char kMakerCopyright[] = "\u00a9 2026 Vellary Fonts";

// The product's page, opened by the main window's web link.
inline constexpr char kProductPage[] = "https://barwick.example/";
// The update-check page: the version text is appended to this prefix, which ends in the
// product code and a hyphen.
inline constexpr char kUpdateCheckPrefix[] = "http://barwick.example/file/update.php?v=brwkcoda-";
// The page that sells the update.
inline constexpr char kUpdatePage[] = "https://barwick.example/update.php?p=Barwick";

}  // namespace barwick
