# Fails when a file under engine/ includes a project header from outside
# engine/: the engine knows nothing of the game, the application, the tests or
# the benchmarks. Reads the sources only; nothing is compiled.
#
#   cmake -DSOURCE_DIR=<checkout> -P tools/check_engine_boundary.cmake
#
# A quoted include names an engine header ("engine/core/World.h"), a file
# beside the includer, or a library header; an include that resolves to a
# file of the checkout outside engine/ is reported, quoted or not.
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

# Where a project include could be found, besides the includer's own folder:
# the include folders the targets give (the checkout root for engine/, src/
# for the game, the test and app folders for theirs).
set(roots "${SOURCE_DIR}" "${SOURCE_DIR}/src" "${SOURCE_DIR}/app"
          "${SOURCE_DIR}/tests" "${SOURCE_DIR}/tests/engine" "${SOURCE_DIR}/tests/src"
          "${SOURCE_DIR}/bench")

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.hpp"
     "${SOURCE_DIR}/engine/*.cpp" "${SOURCE_DIR}/engine/*.inl")
list(SORT files)

set(violations 0)
foreach(file IN LISTS files)
  get_filename_component(folder "${SOURCE_DIR}/${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(found "")
    foreach(base IN ITEMS "${folder}" ${roots})
      get_filename_component(candidate "${base}/${name}" ABSOLUTE)
      if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
        set(found "${candidate}")
        break()
      endif()
    endforeach()
    if(found STREQUAL "")
      continue()  # a library's header
    endif()
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${found}")
    if(NOT relative MATCHES "^engine/" OR relative MATCHES "^\\.\\./")
      message("${file}: includes ${name} (${relative}), which is outside engine/")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) from engine/ reach outside it")
endif()
message("engine/: ${count} files, every project include inside engine/")
