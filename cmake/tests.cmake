# One CTest test per file under tests/, named by its folder and stem. tests.txt tells ./hall which targets
# each of them needs, so that a filtered run builds no more than that.
enable_testing()
set(HALL_FUZZ_RUNS 20000 CACHE STRING "Inputs per fuzz target in a test run")
set(index "")

# The layers under test in each folder of tests/.
set(under_test_engine engine)
set(under_test_protocol protocol)
set(under_test_net net)
set(under_test_resources resources)
set(under_test_core core_flow)
set(under_test_ui ui)
set(under_test_lobby lobby)
set(under_test_games games)
set(under_test_app app)
set(under_test_sandbox sandbox lib::httplib)
set(under_test_tools engine drive)

# A journey's share, where `share` is set ("K/N"), is the test NAME/K, run with HALL_SHARE=K/N.
macro(hall_test file suffix needs)
  string(REGEX REPLACE "^tests/(.*)${suffix}$" "\\1" name ${file})
  if(${suffix} MATCHES "fuzz")
    string(APPEND name "_fuzz")
  endif()
  set(environment "HALL_BUILD=${CMAKE_BINARY_DIR}")
  if(share)
    string(REGEX REPLACE "/.*" "" part ${share})
    string(APPEND name "/${part}")
    list(APPEND environment "HALL_SHARE=${share}")
  endif()
  add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
  string(APPEND index "${name} ${needs}\n")
endmacro()
set(share "")

hall_layer(test_support FOLDERS tests/support LINKS engine lib::gtest USES lib::httplib PREFIX standard messages tests)

hall_subfolders(folders tests)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE units CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/${folder}/*_test.cpp)
  if(units)
    add_executable(${folder}_tests tests/support/main.cpp ${units})
    target_link_libraries(${folder}_tests PRIVATE ${under_test_${folder}} test_support lib::sodium lib::zip)
    hall_layer_identity(${CMAKE_BINARY_DIR}/include/tests_${folder} tests/${folder} 99 tests)
    target_include_directories(${folder}_tests BEFORE PRIVATE ${CMAKE_BINARY_DIR}/include/tests_${folder})
    hall_layer_rules(${folder}_tests)
    hall_prefix(${folder}_tests HEADERS standard messages tests)
    foreach(file IN LISTS units)
      hall_test(${file} "_test.cpp" ${folder}_tests ${folder}_tests ${file})
    endforeach()
  endif()

  file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/${folder}/*_fuzz.cpp)
  if(HALL_FUZZ_COVERAGE)
    foreach(file IN LISTS fuzzers)
      cmake_path(GET file STEM target)
      hall_program(${target} ${file} ${under_test_${folder}})
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
      hall_test(${file} "_fuzz.cpp" ${target}
                ${CMAKE_COMMAND} -D FUZZER=$<TARGET_FILE:${target}> -D CORPUS=${CMAKE_BINARY_DIR}/fuzz/${target}
                -D RUNS=${HALL_FUZZ_RUNS} -D ARTIFACTS=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/run_fuzz.cmake)
    endforeach()
  endif()

  file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/${folder}/*.journey.lua)
  foreach(file IN LISTS journeys)
    # A long journey names its shares on a line of its own, "-- shares: N": it is N tests that run side by side,
    # each playing its share of the journey's cases. So a journey that changes is read again (in a second or so).
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} shares REGEX "^-- shares: [0-9]+$" LIMIT_COUNT 1)
    string(REGEX REPLACE "^-- shares: " "" shares "${shares}")
    if(shares)
      foreach(k RANGE 1 ${shares})
        set(share "${k}/${shares}")
        hall_test(${file} ".journey.lua" "hall-drive drive-content" hall-drive ${file})
      endforeach()
      set(share "")
    else()
      hall_test(${file} ".journey.lua" "hall-drive drive-content" hall-drive ${file})
    endif()
  endforeach()
endforeach()

add_dependencies(tools_tests hall-pack)

# A wrong include across layers stops the build with the rule that it breaks and the two layers.
add_test(NAME tools/layer_rules
         COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${CMAKE_BINARY_DIR}/include/lobby
                 -idirafter ${CMAKE_BINARY_DIR}/traps ${PROJECT_SOURCE_DIR}/tests/tools/wrong_include.cpp)
set_tests_properties(tools/layer_rules PROPERTIES PASS_REGULAR_EXPRESSION
  "layer \"lobby\" includes \"app/features.h\" of the layer \"app\" above it: includes point down only")
string(APPEND index "tools/layer_rules lobby\n")

file(WRITE ${CMAKE_BINARY_DIR}/tests.txt "${index}")
