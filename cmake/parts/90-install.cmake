# Installation: the program lies in a folder of its own together with its music and help file,
# since it looks for them beside its program file; a launcher puts it on the PATH. The desktop
# entry, the icon and the AppStream metainfo make it a regular desktop application.
set(TESSARY_APP_ID "com.bluvane.Tessary")
set(TESSARY_INSTALL_FOLDER "${CMAKE_INSTALL_LIBDIR}/tessary" CACHE STRING
    "Folder, relative to the prefix, that holds the program with its music and help file")

function(tessary_define_install)
  # The game opens its help file from its own folder, so the two are built together.
  add_dependencies(tessary tessary_helpfile)

  set(folder "${TESSARY_INSTALL_FOLDER}")
  install(TARGETS tessary RUNTIME DESTINATION "${folder}")
  install(FILES "${CMAKE_BINARY_DIR}/txry.qch" DESTINATION "${folder}")
  # The music is copied into the build folder by the build; take what is there when installing,
  # and fall back on the sources when the build holds none.
  install(CODE "
    file(GLOB tessary_music \"${CMAKE_BINARY_DIR}/*.mid\")
    if(NOT tessary_music)
      file(GLOB tessary_music \"${CMAKE_SOURCE_DIR}/assets/music/*.mid\")
    endif()
    if(tessary_music)
      file(INSTALL \${tessary_music} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\")
    endif()")

  # The launcher reaches the program by a path relative to itself, so the installed tree can be
  # moved or installed under any prefix.
  if(IS_ABSOLUTE "${folder}")
    set(TESSARY_LAUNCHER_EXEC "\"${folder}/tessary\"")
  else()
    file(RELATIVE_PATH relative "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${folder}/tessary")
    set(TESSARY_LAUNCHER_EXEC "\"$here/${relative}\"")
  endif()
  set(staging "${CMAKE_BINARY_DIR}/install-files")
  configure_file("${CMAKE_SOURCE_DIR}/assets/install/tessary.sh.in" "${staging}/tessary" @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/assets/install/tessary.desktop.in"
                 "${staging}/${TESSARY_APP_ID}.desktop" @ONLY)
  configure_file("${CMAKE_SOURCE_DIR}/assets/install/tessary.metainfo.xml.in"
                 "${staging}/${TESSARY_APP_ID}.metainfo.xml" @ONLY)
  install(PROGRAMS "${staging}/tessary" DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${staging}/${TESSARY_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${staging}/${TESSARY_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  install(FILES "${CMAKE_SOURCE_DIR}/assets/install/tessary.6"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

  # Icons: the scalable picture and every square PNG, each under the size its header gives.
  set(icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
  if(EXISTS "${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg")
    install(FILES "${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg"
            DESTINATION "${icons}/scalable/apps" RENAME "${TESSARY_APP_ID}.svg")
  endif()
  file(GLOB pngs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/pictures/icon*.png")
  foreach(png IN LISTS pngs)
    file(READ "${png}" header LIMIT 24 HEX)
    string(LENGTH "${header}" headerLength)
    if(NOT headerLength EQUAL 48 OR NOT header MATCHES "^89504e470d0a1a0a........49484452")
      message(WARNING "install: ${png} is not a PNG picture; left out")
      continue()
    endif()
    string(SUBSTRING "${header}" 32 8 widthHex)
    string(SUBSTRING "${header}" 40 8 heightHex)
    math(EXPR width "0x${widthHex}")
    math(EXPR height "0x${heightHex}")
    if(width EQUAL height AND width GREATER 0)
      install(FILES "${png}" DESTINATION "${icons}/${width}x${width}/apps"
              RENAME "${TESSARY_APP_ID}.png")
    endif()
  endforeach()

  # Installs into a folder of the build and lets the desktop's own tools judge the result.
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_test(NAME install_validates
           COMMAND ${CMAKE_COMMAND}
                   -D BUILD_DIR=${CMAKE_BINARY_DIR}
                   -D PREFIX=${CMAKE_BINARY_DIR}/install-test
                   -D APP_ID=${TESSARY_APP_ID}
                   -D FOLDER=${folder}
                   -D BINDIR=${CMAKE_INSTALL_BINDIR}
                   -D DATADIR=${CMAKE_INSTALL_DATADIR}
                   -P ${CMAKE_SOURCE_DIR}/tests/package/install_check.cmake)
endfunction()

# The program target may be defined by a part that comes later in the list; decide once every
# part has been read.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessary_define_install)
