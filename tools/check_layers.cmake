# Checks the order of the program's folders: a file includes headers of its own folder and of lower ones only.
#   cmake -DSOURCE_DIR=src -P tools/check_layers.cmake
# The engine stands at the bottom; the game folders stand above it in LAYER_ORDER, lowest first; the host, the
# player's program and the driver stand above the game. A file that includes a header of a higher folder fails the
# check with a message naming both files. The check then proves that the folders include one another without a
# cycle, so that the order written in docs/architecture.md is the order of the code. No upward include is let pass:
# a call that must go up goes through a hook that the lower folder declares (docs/architecture.md, "Calls upward").
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: give -DSOURCE_DIR=the source folder")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Lowest first. Each entry is one rank; folders joined by '+' share a rank and may not include one another.
set(LAYER_ORDER
    engine
    framework
    data
    platform
    online
    ads
    events
    core
    weapons
    enemies
    commander
    screens
    host
    app
    drive)

string(REPLACE ";" " < " order_text "${LAYER_ORDER}")
set(rank 0)
set(known_folders)
foreach(entry ${LAYER_ORDER})
  string(REPLACE "+" ";" peers "${entry}")
  foreach(folder ${peers})
    set(rank_${folder} ${rank})
    list(APPEND known_folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The folder of a path below SOURCE_DIR, or empty when it is none of ours.
function(folder_of path out)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(DEFINED rank_${top})
    set(${out} "${top}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources LIST_DIRECTORIES false "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h.in")
set(failures 0)
set(edges)
foreach(source ${sources})
  folder_of("${source}" from)
  if(NOT from)
    continue()
  endif()
  get_filename_component(source_dir "${source}" DIRECTORY)
  file(STRINGS "${source}" include_lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${include_lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    # A quoted include is looked for beside the file first, then from the top of the source folder.
    if(EXISTS "${source_dir}/${header}")
      get_filename_component(target "${source_dir}/${header}" ABSOLUTE)
    else()
      set(target "${SOURCE_DIR}/${header}")
    endif()
    folder_of("${target}" to)
    if(NOT to OR to STREQUAL from)
      continue()
    endif()
    if(NOT rank_${to} LESS rank_${from})
      file(RELATIVE_PATH source_rel "${SOURCE_DIR}/.." "${source}")
      file(RELATIVE_PATH target_rel "${SOURCE_DIR}/.." "${target}")
      list(APPEND edges "${from}>${to}")
      message(NOTICE "${source_rel} includes ${target_rel}: ${to} does not stand below ${from}")
      math(EXPR failures "${failures} + 1")
    else()
      list(APPEND edges "${from}>${to}")
    endif()
  endforeach()
endforeach()

# No cycle: take away, again and again, every folder that includes no folder still left. A cycle is what remains.
list(REMOVE_DUPLICATES edges)
set(left ${known_folders})
set(removed_one TRUE)
while(removed_one)
  set(removed_one FALSE)
  foreach(folder ${left})
    set(includes_left FALSE)
    foreach(edge ${edges})
      if(edge MATCHES "^${folder}>(.+)$")
        list(FIND left "${CMAKE_MATCH_1}" at)
        if(NOT at EQUAL -1)
          set(includes_left TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT includes_left)
      list(REMOVE_ITEM left ${folder})
      set(removed_one TRUE)
    endif()
  endforeach()
endwhile()
if(left)
  string(REPLACE ";" ", " cycle "${left}")
  message(NOTICE "these folders include one another in a cycle, or include one that does: ${cycle}")
  math(EXPR failures "${failures} + 1")
endif()

list(LENGTH sources file_count)
list(LENGTH edges edge_count)
if(failures GREATER 0)
  message(FATAL_ERROR "check_layers: ${failures} fault(s); a file includes only its own folder and lower ones, "
                      "in this order, lowest first: ${order_text}")
endif()
message(STATUS "check_layers: ${file_count} files, ${edge_count} links between folders, all downward, no cycle")
