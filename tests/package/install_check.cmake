# Installs the build into a fresh prefix and checks the result as a desktop would see it.
# Called with BUILD_DIR, PREFIX, APP_ID, FOLDER, BINDIR and DATADIR.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/${FOLDER}/tessary")
set(launcher "${PREFIX}/${BINDIR}/tessary")
set(desktop "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
foreach(required IN ITEMS "${program}" "${PREFIX}/${FOLDER}/txry.qch" "${launcher}" "${desktop}"
                          "${metainfo}")
  if(NOT EXISTS "${required}")
    message(FATAL_ERROR "not installed: ${required}")
  endif()
endforeach()
foreach(runnable IN ITEMS "${launcher}" "${program}")
  execute_process(COMMAND test -x "${runnable}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "not executable: ${runnable}")
  endif()
endforeach()

# The launcher must lead to the installed program, wherever the prefix is.
file(READ "${launcher}" script)
if(NOT script MATCHES "exec \"\\$here/([^\"]+)\"")
  message(FATAL_ERROR "launcher does not exec a path beside itself:\n${script}")
endif()
get_filename_component(target "${PREFIX}/${BINDIR}/${CMAKE_MATCH_1}" REALPATH)
get_filename_component(expected "${program}" REALPATH)
if(NOT target STREQUAL expected)
  message(FATAL_ERROR "launcher leads to ${target}, not ${expected}")
endif()

# Every music file of the build lies beside the installed program.
file(GLOB built_music "${BUILD_DIR}/*.mid")
foreach(piece IN LISTS built_music)
  get_filename_component(name "${piece}" NAME)
  if(NOT EXISTS "${PREFIX}/${FOLDER}/${name}")
    message(FATAL_ERROR "music not installed beside the program: ${name}")
  endif()
endforeach()

# The desktop entry names its icon by the application's id; the theme must hold it.
file(GLOB icons "${PREFIX}/${DATADIR}/icons/hicolor/*/apps/${APP_ID}.*")
if(NOT icons)
  message(FATAL_ERROR "no icon ${APP_ID} in the hicolor theme")
endif()

execute_process(COMMAND desktop-file-validate "${desktop}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate:\n${out}")
endif()
message(STATUS "installed and valid:\n${out}")
