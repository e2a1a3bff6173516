# All libraries come from Debian's packages (the digfall script installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

if(DIGFALL_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DIGFALL_BENCH)
  find_package(benchmark REQUIRED)
endif()
