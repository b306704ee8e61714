# The programs, all in build/<preset>/bin.

hall_program(game-hall src/app/main.cpp app)
hall_program(hall-play tools/play/main.cpp app sandbox)
hall_program(hall-sandbox sandbox/main.cpp sandbox)
hall_program(hall-drive tools/drive/main.cpp drive)
add_subdirectory(tools/pack)

# A benchmark of a layer links that layer alone; the others play the whole client.
file(GLOB benchmarks CONFIGURE_DEPENDS tools/bench/*_bench.cpp)
foreach(source IN LISTS benchmarks)
  cmake_path(GET source STEM target)
  if(target STREQUAL "engine_bench")
    hall_program(${target} ${source} engine lib::gl)
  elseif(target STREQUAL "net_bench")
    hall_program(${target} ${source} net)
  elseif(target STREQUAL "ui_bench")
    hall_program(${target} ${source} ui)
  else()
    hall_program(${target} ${source} drive)
    add_dependencies(${target} content)
  endif()
endforeach()
