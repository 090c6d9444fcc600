# The Debian package, built by `make package` from what `cmake --install` lays out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME barwick)
set(CPACK_PACKAGE_VENDOR "Vellary Fonts")
set(CPACK_PACKAGE_CONTACT "Vellary Fonts <support@vellary.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Codabar bar code utility with its own bar code fonts")
# The summary is the first line of the package description; CPack indents this body under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Barwick checks the data of a Codabar bar code and shows it set in one of the
twelve Tarnwick bar code fonts, which it installs. It copies the bar code to
the clipboard as rich text that keeps the font, prints a sample page, exports
BMP, GIF, JPG and PNG pictures and SVG, PDF and EPS vector pictures, and opens
label sheets in the word processor.
The barwick-cli command checks data and makes pictures from scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://barwick.example/")
# Libraries as the binaries need them, plus what the program starts or loads by name: the
# font cache, the faces the sample page names ("Arial", "Courier New"), the desktop opener,
# Qt's display and SVG plugins; the word processor for the label sheets, the help and PDF
# viewers and CUPS with its PDF printer are welcome but not needed for the rest.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fontconfig, fonts-liberation, xdg-utils, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer, xchm, xpdf | pdf-viewer, cups, printer-driver-cups-pdf")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/install/debian/postinst ${CMAKE_SOURCE_DIR}/install/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
