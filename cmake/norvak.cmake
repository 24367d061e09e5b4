# norvak_paket(<ad> [BAGIMLI <hedef>...] [TEST_BAGIMLI <hedef>...] [TEST_DESTEK <kaynak>...]
#              [YAVAS <süzgeç>] [PROGRAM <program> <kaynak>])
#
# One static library norvak_<ad> from the sources of the folder and its sub-folders,
# and one GoogleTest executable <ad>_test from their *_test.cpp files. Other packages
# reach the library only as "<ad>/<ad>.h" from src/. Sources under posix/ or windows/
# join only when building for that system.
#
# Every test program starts in temel's test main (temel/ana_test.cpp), which runs it in
# its own folder; NORVAK_TESTDATA names the package's testdata/ relative to there.
#
# BAGIMLI packages (norvak_*) are linked PUBLIC: a public header names their types.
# Third-party libraries are linked PRIVATE, so they do not leak to the packages that
# use this one; a package whose public header shows a library's type links that
# library PUBLIC itself, next to this call, saying why. The package's own tests see
# everything the package links. TEST_BAGIMLI targets are linked into the tests alone,
# for tests that carry the package's output on into another package. TEST_DESTEK names
# the sources of test helpers (x_test.cpp beside its x_test.h), compiled once into
# norvak_<ad>_test_destek for the package's tests, other packages' tests and the
# benchmarks. YAVAS names the
# tests (a GoogleTest filter such as "Suite.A*:Suite.B") that take long under the
# sanitizers: they get the CTest label "yavas", so that an edit loop can leave them out
# with `ctest -LE yavas`. PROGRAM names an executable built from one source of the folder
# over the library; that source stays out of the library. Without NORVAK_TESTS neither
# the tests nor their helpers are defined: a package's lines about them ask
# if(TARGET ...) first.
function(norvak_paket ad)
  cmake_parse_arguments(P "" "YAVAS" "BAGIMLI;TEST_BAGIMLI;TEST_DESTEK;PROGRAM" ${ARGN})
  file(GLOB_RECURSE kaynaklar CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE testler CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM kaynaklar ${testler})
  list(FILTER kaynaklar EXCLUDE REGEX "/testdata/")
  # Each system's calls sit in a folder of their own; only the building system's join.
  list(FILTER kaynaklar EXCLUDE REGEX "/(posix|windows)/")
  if(WIN32)
    file(GLOB_RECURSE sistemin CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp)
  else()
    file(GLOB_RECURSE sistemin CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/posix/*.cpp)
  endif()
  list(APPEND kaynaklar ${sistemin})
  if(P_PROGRAM)
    list(GET P_PROGRAM 0 program)
    list(GET P_PROGRAM 1 program_kaynagi)
    set(program_kaynagi ${CMAKE_CURRENT_SOURCE_DIR}/${program_kaynagi})
    list(REMOVE_ITEM kaynaklar ${program_kaynagi})
  endif()
  list(TRANSFORM P_TEST_DESTEK PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(P_TEST_DESTEK)
    list(REMOVE_ITEM testler ${P_TEST_DESTEK})
  endif()

  # Windows' headers bring macros (min, max, ERROR ...) and an order of their own
  # (winsock2.h before windows.h) that would reach the sources after them in a unit: each
  # system's own sources, and any other that includes those headers, compile alone.
  set_source_files_properties(${sistemin} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  foreach(dosya IN LISTS kaynaklar testler P_TEST_DESTEK)
    file(STRINGS ${dosya} windows_basligi REGEX "^#include <(windows|winsock2)\\.h>")
    if(windows_basligi)
      set_source_files_properties(${dosya} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()

  set(paketler ${P_BAGIMLI})
  list(FILTER paketler INCLUDE REGEX "^norvak_")
  set(kutuphaneler ${P_BAGIMLI})
  list(FILTER kutuphaneler EXCLUDE REGEX "^norvak_")

  # A package whose sources are still to come is its headers alone.
  if(kaynaklar)
    add_library(norvak_${ad} STATIC ${kaynaklar})
    target_include_directories(norvak_${ad} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(norvak_${ad} PUBLIC ${paketler} PRIVATE ${kutuphaneler})
  else()
    add_library(norvak_${ad} INTERFACE)
    target_include_directories(norvak_${ad} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(norvak_${ad} INTERFACE ${P_BAGIMLI})
  endif()

  if(P_PROGRAM)
    add_executable(${program} ${program_kaynagi})
    target_link_libraries(${program} PRIVATE norvak_${ad})
  endif()

  if(NOT NORVAK_TESTS)
    return()
  endif()
  if(P_TEST_DESTEK)
    add_library(norvak_${ad}_test_destek STATIC ${P_TEST_DESTEK})
    target_link_libraries(norvak_${ad}_test_destek PUBLIC norvak_${ad} PRIVATE ${kutuphaneler})
    norvak_test_kodu(norvak_${ad}_test_destek)
    set(destek norvak_${ad}_test_destek)
  endif()

  if(testler)
    add_executable(${ad}_test ${testler})
    norvak_test_kodu(${ad}_test)
    target_link_libraries(${ad}_test PRIVATE norvak_${ad} ${destek} ${kutuphaneler}
                          ${P_TEST_BAGIMLI} norvak_temel_test_destek)
    norvak_test_verisi(${ad}_test NORVAK_TESTDATA ${CMAKE_CURRENT_SOURCE_DIR}/testdata)
    if(CMAKE_CROSSCOMPILING)
      # Under an emulator (wine) each process costs a start of it: one run of the whole
      # program, rather than one per test.
      add_test(NAME ${ad}_test COMMAND ${ad}_test)
    elseif(P_YAVAS)
      gtest_discover_tests(${ad}_test DISCOVERY_TIMEOUT 60 TEST_FILTER "-${P_YAVAS}")
      gtest_discover_tests(${ad}_test DISCOVERY_TIMEOUT 60 TEST_FILTER "${P_YAVAS}"
                           PROPERTIES LABELS yavas)
    else()
      gtest_discover_tests(${ad}_test DISCOVERY_TIMEOUT 60)
    endif()
  endif()
endfunction()

# norvak_test_kodu(<hedef>)
#
# A test's own code only drives the package's, so in an optimised build (the Windows
# one, whose tests run the program's own optimised packages) it is compiled unoptimised:
# optimising it took more than half of that build's time.
function(norvak_test_kodu hedef)
  target_compile_options(${hedef} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

# norvak_test_verisi(<test> <tanım> <klasör>)
#
# Defines <tanım> in the test program as the path of a fixture folder relative to the
# program's own folder, where it runs (see temel/ana_test.cpp), so that the path holds on
# any system and wherever the build tree is.
function(norvak_test_verisi test tanim klasor)
  file(RELATIVE_PATH yol ${CMAKE_CURRENT_BINARY_DIR} ${klasor})
  target_compile_definitions(${test} PRIVATE ${tanim}="${yol}")
endfunction()

# norvak_gom(<hedef> ISIM_ALANI <ad alanı> ISLEV <işlev> KOK <klasör> DOSYALAR <yol>...)
#
# Embeds files into the target at build time: a generated source defines, in the
# namespace given,
#   std::optional<std::string_view> <işlev>(std::string_view yol);
# which gives a file's bytes by its path under KOK ("varlik/betik.js" style, "/"
# separated), and nothing for any other path. The caller declares that function in a
# header of its own. A changed file is embedded again on the next build.
set(NORVAK_GOM_BETIGI ${CMAKE_CURRENT_LIST_DIR}/gom.cmake)
function(norvak_gom hedef)
  cmake_parse_arguments(G "" "ISIM_ALANI;ISLEV;KOK" "DOSYALAR" ${ARGN})
  set(cikti ${CMAKE_CURRENT_BINARY_DIR}/${G_ISLEV}_gomulu.cpp)
  set(girdiler)
  foreach(yol IN LISTS G_DOSYALAR)
    list(APPEND girdiler ${G_KOK}/${yol})
  endforeach()
  # A list cannot cross the command line as one argument; the script splits it again.
  string(REPLACE ";" "|" dosyalar "${G_DOSYALAR}")
  add_custom_command(
    OUTPUT ${cikti}
    COMMAND ${CMAKE_COMMAND} -DCIKTI=${cikti} -DISIM_ALANI=${G_ISIM_ALANI} -DISLEV=${G_ISLEV}
            -DKOK=${G_KOK} -DDOSYALAR=${dosyalar} -P ${NORVAK_GOM_BETIGI}
    DEPENDS ${girdiler} ${NORVAK_GOM_BETIGI}
    COMMENT "Embedding ${G_ISLEV}"
    VERBATIM)
  target_sources(${hedef} PRIVATE ${cikti})
  # Its byte arrays compile quickly alone and would only lengthen a unit.
  set_source_files_properties(${cikti} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
