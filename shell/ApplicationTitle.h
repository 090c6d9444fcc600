#pragma once
// The application's title: the main window's caption and the general error report's. It is
// deliberately not Qt's application display name, which the X11 integration appends to every
// window's title ("Warning — Make a Codabar bar code"); each window shows its caption alone.
namespace barwick {

inline constexpr char kApplicationTitle[] = "Make a Codabar bar code";

}  // namespace barwick
