# Cross-builds for 64-bit Windows with Debian's mingw-w64 (posix threads), every program
# linked statically so that it runs alone, and runs the programs under wine.
#
# NORVAK_WINDOWS_ONEK names the prefix of the libraries scripts/windows-deps built.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NORVAK_WINDOWS_ONEK)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${NORVAK_WINDOWS_ONEK})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${NORVAK_WINDOWS_ONEK}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Static libraries bring their own dependencies only through pkg-config's private lists.
set(PKG_CONFIG_ARGN --static)

# ICU linked statically must be told so, and its static libraries carry an "s" before
# their names.
set(ICU_ROOT ${NORVAK_WINDOWS_ONEK})
set(ICU_UC_LIBRARY_RELEASE ${NORVAK_WINDOWS_ONEK}/lib/libsicuuc.a CACHE FILEPATH "")
set(ICU_DATA_LIBRARY_RELEASE ${NORVAK_WINDOWS_ONEK}/lib/libsicudt.a CACHE FILEPATH "")
# zlib (Debian's libz-mingw-w64-dev) also comes as an import library of a DLL; the static
# one is wanted.
set(ZLIB_USE_STATIC_LIBS TRUE)
set(CMAKE_C_FLAGS_INIT "-DU_STATIC_IMPLEMENTATION")
set(CMAKE_CXX_FLAGS_INIT "-DU_STATIC_IMPLEMENTATION")
# g++ 12's static libstdc++ defines type_info::operator== twice once C++23 code links it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--allow-multiple-definition")
