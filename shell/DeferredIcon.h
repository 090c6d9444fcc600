#pragma once
// Icons made only when first drawn or measured. A QIcon made from an SVG file reads and
// parses it at once, and most of the program's windows are built at start but shown later,
// if ever: their icons need not cost the start.
#include <QIcon>
#include <functional>

namespace barwick {

// How the icon answers QIcon::actualSize before it is made.
enum class DeferredSize {
    Load,     // it makes the icon and asks it
    AsAsked,  // the size asked for, for icons that come in every size
};

// make is called once, at the icon's first use, on the thread that uses it.
QIcon DeferredIcon(std::function<QIcon()> make, DeferredSize size = DeferredSize::Load);

// Our own artwork: an SVG file, usually a resource, that exists.
QIcon ArtworkIcon(const QString& file);

}  // namespace barwick
