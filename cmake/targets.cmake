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
  hall_layer_place(${target} "${arg_FOLDERS}" "${arg_LINKS}")
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${found})
    string(REGEX REPLACE "^src/" "" name ${folder})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)
    hall_layer_traps(${target} ${folder} ${name})
  endforeach()
  get_property(rank GLOBAL PROPERTY HALL_RANK_${target})
  get_property(kind GLOBAL PROPERTY HALL_KIND_${target})
  hall_layer_identity(${view} ${target} ${rank} ${kind})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
  hall_layer_rules(${target})
  if(NOT arg_PREFIX)
    set(arg_PREFIX standard messages)
  endif()
  hall_prefix(${target} HEADERS ${arg_PREFIX} FLAGS ${arg_FLAGS})
endfunction()

# hall_program(<target> <main source> <layers>...)
function(hall_program target source)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARGN})
  hall_layer_rules(${target})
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

# A header that a layer does not see is not simply missing: every header of every layer has a stand-in under
# build/<preset>/traps, searched after everything else, that stops the build with the rule that the include
# breaks and the two layers. The including layer names itself in the `included_from_layer.h` of its view.

# A layer's height (one above the highest layer it links) and kind: "layer", "family" (a family's common/),
# "game", or "beside" (the sandbox and the tools, which the client never includes).
function(hall_layer_place target folders links)
  set(rank 0)
  foreach(link IN LISTS links)
    get_property(below GLOBAL PROPERTY HALL_RANK_${link})
    if(NOT below STREQUAL "" AND below GREATER_EQUAL rank)
      math(EXPR rank "${below} + 1")
    endif()
  endforeach()
  list(GET folders 0 first)
  if(first STREQUAL "src/games/common")
    set(kind layer)
  elseif(first MATCHES "^src/games/[^/]+/common$")
    set(kind family)
  elseif(first MATCHES "^src/games/")
    set(kind game)
  elseif(first MATCHES "^src/")
    set(kind layer)
  else()
    set(kind beside)
  endif()
  set_property(GLOBAL PROPERTY HALL_RANK_${target} ${rank})
  set_property(GLOBAL PROPERTY HALL_KIND_${target} ${kind})
endfunction()

set(HALL_LAYER_KINDS layer family game beside tests)

# The `included_from_layer.h` of a view: what a stand-in says of the layer that includes it.
function(hall_layer_identity view name rank kind)
  list(FIND HALL_LAYER_KINDS ${kind} kind_number)
  file(CONFIGURE OUTPUT ${view}/included_from_layer.h CONTENT
"// Which layer this include path belongs to, for the stand-ins of the headers that it does not see.
#define HALL_LAYER \"${name}\"
#define HALL_LAYER_RANK ${rank}
#define HALL_LAYER_KIND ${kind_number}
")
endfunction()

function(hall_layer_traps target folder name)
  get_property(rank GLOBAL PROPERTY HALL_RANK_${target})
  get_property(kind GLOBAL PROPERTY HALL_KIND_${target})
  set(beside 0)
  set(gamey 0)
  if(kind STREQUAL "beside")
    set(beside 1)
  elseif(kind STREQUAL "family" OR kind STREQUAL "game")
    set(gamey 1)
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder} ${folder}/*.h)
  foreach(header IN LISTS headers)
    set(path ${name}/${header})
    set(it "includes \\\"${path}\\\" of the layer \\\"${target}\\\"")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/traps/${path} @ONLY CONTENT
"// Stands in for ${path} where its layer, ${target}, is out of sight (cmake/targets.cmake).
#if __has_include(\"included_from_layer.h\")
#include \"included_from_layer.h\"
#endif
#ifndef HALL_LAYER
#pragma GCC error \"this target ${it}, which it does not link (cmake/layers.cmake)\"
#elif HALL_LAYER_KIND == 4
#pragma GCC error \"\\\"\" HALL_LAYER \"\\\" ${it}: a folder of tests/ sees the layers that cmake/tests.cmake names for it, and no other\"
#elif ${beside} && HALL_LAYER_KIND != 3
#pragma GCC error \"layer \\\"\" HALL_LAYER \"\\\" ${it}: the client never includes the sandbox or the tools, which stand beside it (cmake/layers.cmake)\"
#elif HALL_LAYER_RANK < ${rank}
#pragma GCC error \"layer \\\"\" HALL_LAYER \"\\\" ${it} above it: includes point down only. Where a low layer must reach a high one, the high one registers with it from its Register function (docs/architecture.md)\"
#elif ${gamey} && (HALL_LAYER_KIND == 1 || HALL_LAYER_KIND == 2)
#pragma GCC error \"layer \\\"\" HALL_LAYER \"\\\" ${it}: a game sees its family's common/ and no other game, and a family no other family. What two games share moves to their family's common/ (docs/adding-a-game.md)\"
#else
#pragma GCC error \"layer \\\"\" HALL_LAYER \"\\\" ${it}, which lies beside it: neither links the other (cmake/layers.cmake)\"
#endif
#include \"(the layer rule above stops the build here)\"
")
  endforeach()
endfunction()

# Searched after every layer's own view, so that only a header out of sight reaches its stand-in.
function(hall_layer_rules target)
  target_compile_options(${target} PRIVATE "SHELL:-idirafter ${CMAKE_BINARY_DIR}/traps")
endfunction()
