# norvak_paket(<ad> [BAGIMLI <hedef>...] [TEST_BAGIMLI <hedef>...])
#
# One static library norvak_<ad> from the sources of the folder and its sub-folders,
# and one GoogleTest executable <ad>_test from their *_test.cpp files. Other packages
# reach the library only as "<ad>/<ad>.h" from src/.
#
# BAGIMLI packages (norvak_*) are linked PUBLIC: a public header names their types.
# Third-party libraries are linked PRIVATE, so they do not leak to the packages that
# use this one; a package whose public header shows a library's type links that
# library PUBLIC itself, next to this call, saying why. The package's own tests see
# everything the package links. TEST_BAGIMLI targets are linked into the tests alone,
# for tests that carry the package's output on into another package.
function(norvak_paket ad)
  cmake_parse_arguments(P "" "" "BAGIMLI;TEST_BAGIMLI" ${ARGN})
  file(GLOB_RECURSE kaynaklar CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE testler CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM kaynaklar ${testler})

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

  if(testler)
    add_executable(${ad}_test ${testler})
    target_link_libraries(${ad}_test PRIVATE norvak_${ad} ${kutuphaneler} ${P_TEST_BAGIMLI}
                          GTest::gmock GTest::gtest_main)
    target_compile_definitions(${ad}_test PRIVATE
      NORVAK_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    gtest_discover_tests(${ad}_test DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
