#pragma once
// The maker's name and contact lines, shown by the About window and printed on the sample
// page. The maker is fictitious; its addresses use reserved example names and numbers.
namespace barwick {

inline constexpr char kMakerName[] = "Vellary Fonts";
inline constexpr char kMakerPostalAddress[] = "12 Quarry Lane, Hollin Bridge, Northshire NS1 0XA";
inline constexpr char kMakerTelephoneAndFax[] = "Tel: +1 555 0100   Fax: +1 555 0101";
inline constexpr char kMakerWebAddress[] = "www.vellary.example";

}  // namespace barwick
