# Installs the build into a fresh prefix and runs the installed game from a
# working directory outside both the checkout and the build tree: it must find
# its content beside itself, and the desktop entry and icons must be in place.
# Run as: cmake -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -P InstallTest.cmake
set(prefix "${WORK_DIR}/prefix")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file IN ITEMS
    bin/sniper
    share/sniper/content/templates
    share/sniper/content/scenes
    share/sniper/content/fonts/DejaVuSans.ttf
    share/applications/sniper.desktop
    share/icons/hicolor/48x48/apps/sniper.png
    share/icons/hicolor/128x128/apps/sniper.png
    share/icons/hicolor/256x256/apps/sniper.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The build tree's pointer to the checkout stays out of the installed tree.
if(EXISTS "${prefix}/bin/sniper-content-dir")
  message(FATAL_ERROR "the build tree's sniper-content-dir was installed")
endif()

function(run_installed expect_regex)
  execute_process(COMMAND "${prefix}/bin/sniper" ${ARGN}
                  WORKING_DIRECTORY "${elsewhere}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sniper ${ARGN}: status ${status}\n${all}")
  endif()
  if(NOT all MATCHES "${expect_regex}")
    message(FATAL_ERROR "sniper ${ARGN}: output does not match '${expect_regex}':\n${all}")
  endif()
  if(all MATCHES "(error|warning): ")
    message(FATAL_ERROR "sniper ${ARGN}: reported a problem:\n${all}")
  endif()
endfunction()

run_installed("^${VERSION}\n$" --version)
string(REPLACE "+" "\\+" prefix_regex "${prefix}")
run_installed("default: ${prefix_regex}/share/sniper/content\\)" --help)
run_installed("" --headless --frames 60 --no-sound --data-dir "${WORK_DIR}/data")
run_installed("" check-content)
if(NOT EXISTS "${WORK_DIR}/data/sniper.log")
  message(FATAL_ERROR "the installed game wrote no log into its data folder")
endif()
message(STATUS "installed game runs from ${elsewhere}")
