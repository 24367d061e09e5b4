# norvak_paket(<ad> [BAGIMLI <hedef>...] [TEST_BAGIMLI <hedef>...])
#
# One static library norvak_<ad> from the folder's sources and one GoogleTest
# executable <ad>_test from its *_test.cpp files. The library's public headers are
# reached as "<ad>/<ad>.h" from src/. TEST_BAGIMLI targets are linked into the tests
# alone, for tests that carry the package's output on into another package.
function(norvak_paket ad)
  cmake_parse_arguments(P "" "" "BAGIMLI;TEST_BAGIMLI" ${ARGN})
  file(GLOB kaynaklar CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB testler CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM kaynaklar ${testler})

  # A package whose sources are still to come is its headers alone.
  if(kaynaklar)
    add_library(norvak_${ad} STATIC ${kaynaklar})
    set(kapsam PUBLIC)
  else()
    add_library(norvak_${ad} INTERFACE)
    set(kapsam INTERFACE)
  endif()
  target_include_directories(norvak_${ad} ${kapsam} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(norvak_${ad} ${kapsam} ${P_BAGIMLI})

  if(testler)
    add_executable(${ad}_test ${testler})
    target_link_libraries(${ad}_test PRIVATE norvak_${ad} ${P_TEST_BAGIMLI} GTest::gmock
                          GTest::gtest_main)
    target_compile_definitions(${ad}_test PRIVATE
      NORVAK_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    gtest_discover_tests(${ad}_test DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
