# The layers, lowest first. Includes point down only.

# Every layer that a fuzz target tries takes the fuzzer's coverage feedback, in the check build alone.
hall_layer(engine FOLDERS src/engine PREFIX standard FLAGS ${HALL_HOT_PATH} ${HALL_FUZZ_COVERAGE}
           LINKS lib::fmt
           USES lib::log lib::sdl lib::gl lib::fonts lib::curl lib::sodium lib::zip lib::lua lib::lpeg lib::ffi
                lib::protobuf)

hall_messages(messages protocol)
hall_layer(protocol FOLDERS src/protocol LINKS messages lib::fmt FLAGS ${HALL_FUZZ_COVERAGE})

hall_layer(core_base FOLDERS src/core/base LINKS engine protocol USES lib::crypto lib::sodium lib::pcre2)
hall_layer(net FOLDERS src/net LINKS core_base)

hall_messages(rows resources)
hall_layer(resources FOLDERS src/resources LINKS core_base rows USES lib::sodium FLAGS ${HALL_FUZZ_COVERAGE})

hall_layer(core_services FOLDERS src/core/services LINKS net resources)
hall_layer(ui FOLDERS src/ui LINKS core_services USES lib::qrencode)
hall_layer(core_flow FOLDERS src/core/flow LINKS ui USES lib::sodium)
hall_layer(lobby_data FOLDERS src/lobby/data LINKS core_flow)

hall_subfolders(features src/lobby)
list(REMOVE_ITEM features data)
list(TRANSFORM features PREPEND src/lobby/)
hall_layer(lobby FOLDERS ${features} LINKS lobby_data)

# What a table of any family does lies below the families. A game sees its family's common/ and no other game.
hall_layer(games_common FOLDERS src/games/common LINKS lobby)
add_library(games INTERFACE)
target_link_libraries(games INTERFACE games_common)
hall_subfolders(families src/games)
list(REMOVE_ITEM families common)
foreach(family IN LISTS families)
  hall_layer(${family}_common FOLDERS src/games/${family}/common LINKS games_common)
  target_link_libraries(games INTERFACE ${family}_common)
  hall_subfolders(members src/games/${family})
  list(REMOVE_ITEM members common)
  foreach(game IN LISTS members)
    hall_layer(${family}_${game} FOLDERS src/games/${family}/${game} LINKS ${family}_common)
    target_link_libraries(games INTERFACE ${family}_${game})
    get_property(rank GLOBAL PROPERTY HALL_RANK_${family}_${game})
    set_property(GLOBAL PROPERTY HALL_RANK_games ${rank})
  endforeach()
endforeach()

hall_layer(app FOLDERS src/app LINKS games USES lib::sdl)

# Beside the client, which never includes them. The sandbox shares the tables and the rules of the games.
hall_layer(sandbox FOLDERS sandbox LINKS games USES lib::httplib lib::crypto lib::sodium)

# Each family's skeleton game under tests/, the start of a new game of the family: its client side, its server
# and the one list of them, tests/games/skeletons/. Only the journeys' driver links them.
set(skeletons)
foreach(family IN LISTS families)
  set(skeleton tests/games/${family}/skeleton)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${skeleton}/src)
    hall_layer(${family}_skeleton FOLDERS ${skeleton}/src LINKS ${family}_common)
    hall_layer(${family}_skeleton_server FOLDERS ${skeleton}/sandbox LINKS sandbox ${family}_skeleton)
    list(APPEND skeletons ${family}_skeleton ${family}_skeleton_server)
  endif()
endforeach()
hall_layer(skeletons FOLDERS tests/games/skeletons LINKS sandbox ${skeletons})
hall_layer(drive FOLDERS tools/drive LINKS app sandbox skeletons USES lib::lua lib::sdl)
