# Precompiled headers. CMake's own support writes the checkout's path into them, which stops ccache from
# sharing objects between checkouts; compiled from standard input, in the root folder, they are the same
# everywhere.

# hall_prefix(<target> HEADERS <names in cmake/prefix>... [FLAGS <extra compiler flags>...])
function(hall_prefix target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;FLAGS")
  string(MAKE_C_IDENTIFIER "prefix;${arg_HEADERS};${arg_FLAGS}" name)
  set(compiled ${CMAKE_BINARY_DIR}/${name}.pch)
  if(NOT TARGET ${name})
    list(TRANSFORM arg_HEADERS REPLACE ".+" "${PROJECT_SOURCE_DIR}/cmake/prefix/\\0.h" OUTPUT_VARIABLE headers)
    add_custom_command(
      OUTPUT ${compiled}
      COMMAND cat ${headers} | ${CMAKE_CXX_COMPILER} ${HALL_FLAGS} ${HALL_SANITIZE} ${arg_FLAGS}
              -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header - -o ${compiled}
      WORKING_DIRECTORY /
      DEPENDS ${headers}
      COMMENT "Precompiling ${name}")
    add_custom_target(${name} DEPENDS ${compiled})
  endif()
  add_dependencies(${target} ${name})
  target_compile_options(${target} PRIVATE ${arg_FLAGS} "SHELL:-include-pch ${name}.pch")
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${compiled})
endfunction()
