# Compiler and linker flags. They are plain lists, because the prefix headers are compiled with them too.
set(HALL_FLAVOUR release CACHE STRING "release, check or tsan")

set(HALL_FLAGS -std=c++20 -g1 -pthread -ffp-contract=off -fdebug-compilation-dir=. -DFMT_SHARED
               -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
set(HALL_SANITIZE "")
set(HALL_FUZZ_COVERAGE "")
set(HALL_HOT_PATH "")  # For the code that every frame of every journey runs through.

if(HALL_FLAVOUR STREQUAL "release")
  list(APPEND HALL_FLAGS -O2 -DNDEBUG)
elseif(HALL_FLAVOUR STREQUAL "check")
  set(HALL_SANITIZE -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  set(HALL_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
  set(HALL_HOT_PATH -O1 -fno-omit-frame-pointer)
  list(APPEND HALL_FLAGS -D_GLIBCXX_ASSERTIONS)
elseif(HALL_FLAVOUR STREQUAL "tsan")
  set(HALL_SANITIZE -fsanitize=thread)
else()
  message(FATAL_ERROR "Unknown HALL_FLAVOUR: ${HALL_FLAVOUR}")
endif()

add_compile_options(${HALL_FLAGS} ${HALL_SANITIZE})
add_link_options(-fuse-ld=mold -pthread ${HALL_SANITIZE})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, which saves copying them at every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(DEFINED ENV{XDG_CACHE_HOME})
  set(HALL_CACHE $ENV{XDG_CACHE_HOME}/game-hall)
else()
  set(HALL_CACHE $ENV{HOME}/.cache/game-hall)
endif()
set(HALL_NOTO ${HALL_CACHE}/node_modules/@iconify-json/noto)
