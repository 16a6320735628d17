# Third-party libraries. tools/setup/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt pugixml)
pkg_check_modules(Native REQUIRED IMPORTED_TARGET
    sdl2 libmpg123 SDL2_image glesv2 egl cairo pangocairo pangoft2 fontconfig
    sqlite3 zlib libzstd libmd libcurl icu-uc icu-i18n libjxr)
