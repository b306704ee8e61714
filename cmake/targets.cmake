# How a folder becomes a target.

# hall_messages(<target> <folder under src> [LINKS ...]): the code generated from the folder's .proto files.
function(hall_messages target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
  set(out ${CMAKE_BINARY_DIR}/generated/${target})
  file(MAKE_DIRECTORY ${out})
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/${folder}/*.proto)
  set(sources ${HALL_EMPTY_SOURCE})
  foreach(schema IN LISTS schemas)
    string(REGEX REPLACE "\\.proto$" ".pb" stem ${out}/${schema})
    add_custom_command(
      OUTPUT ${stem}.cc ${stem}.h
      COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/src --cpp_out=${out} ${schema}
      DEPENDS src/${schema}
      COMMENT "Generating ${schema}")
    list(APPEND sources ${stem}.cc)
  endforeach()
  # Objects rather than an archive, so that a message which only scripts name is still linked in.
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} SYSTEM PUBLIC ${out})
  target_link_libraries(${target} PUBLIC lib::protobuf ${arg_LINKS} INTERFACE $<TARGET_OBJECTS:${target}>)
  target_compile_options(${target} PRIVATE -w)
  hall_prefix(${target} HEADERS standard messages FLAGS -fno-sanitize=undefined)
endfunction()

# hall_layer(<target> FOLDERS <folders>... [LINKS <public>...] [USES <private>...] [PREFIX ...] [FLAGS ...])
# A layer's include path holds links to its own folders alone, so it sees only the layers that it links.
function(hall_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS;USES;PREFIX;FLAGS")
  set(view ${CMAKE_BINARY_DIR}/include/${target})
  set(sources ${HALL_EMPTY_SOURCE})
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${found})
    string(REGEX REPLACE "^src/" "" name ${folder})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
  if(NOT arg_PREFIX)
    set(arg_PREFIX standard messages)
  endif()
  hall_prefix(${target} HEADERS ${arg_PREFIX} FLAGS ${arg_FLAGS})
endfunction()

# hall_program(<target> <main source> <layers>...)
function(hall_program target source)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARGN})
  hall_prefix(${target} HEADERS standard messages)
endfunction()

# hall_subfolders(<result> <folder>): the names of the folder's direct subfolders.
function(hall_subfolders result folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# Lets a folder of headers alone be a library like any other.
set(HALL_EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${HALL_EMPTY_SOURCE} CONTENT "")
