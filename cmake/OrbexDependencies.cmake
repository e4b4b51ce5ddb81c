# Every library comes from Debian's packages, found through CMake's own modules,
# the packages' config files or pkg-config; no path is hard-coded.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Xml Test SerialPort)
find_package(PostgreSQL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(PODOFO REQUIRED IMPORTED_TARGET libpodofo)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# The containers of word-processor templates (ODT, DOCX) are read and rewritten in place.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# zint ships no CMake or pkg-config files on Debian, cpp-httplib no CMake files.
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
add_library(zint::zint UNKNOWN IMPORTED)
set_target_properties(zint::zint PROPERTIES IMPORTED_LOCATION ${ZINT_LIBRARY}
                      INTERFACE_INCLUDE_DIRECTORIES ${ZINT_INCLUDE_DIR})

find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(httplib::httplib INTERFACE IMPORTED)
set_target_properties(httplib::httplib PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${HTTPLIB_INCLUDE_DIR})
# Debian's cpp-httplib is a compiled library (its header only declares) built
# with TLS, zlib and brotli on; those switches change its class layouts, so
# every user must compile with the same ones.
find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
set_target_properties(httplib::httplib PROPERTIES
  INTERFACE_LINK_LIBRARIES "${HTTPLIB_LIBRARY};Threads::Threads"
  INTERFACE_COMPILE_DEFINITIONS "CPPHTTPLIB_OPENSSL_SUPPORT;CPPHTTPLIB_ZLIB_SUPPORT;CPPHTTPLIB_BROTLI_SUPPORT")

find_package(Threads REQUIRED)
