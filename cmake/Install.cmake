# What `cmake --install` puts under the prefix, by the GNU folder layout:
#   bin/quorin                         the program
#   lib/<arch>/quorin/                 the App library (and any other shared library of app/), private
#   share/quorin/fonts/                Pretendard, when scripts/install-deps fetched it
#   share/applications, share/metainfo, share/icons/hicolor   the desktop integration
#   share/polkit-1/actions             the owner-authentication action
#   share/doc/quorin                   copyright (licence texts) and changelog
#   <sysconf>/xdg/autostart            the reminder agent, when its entry exists
# The QML module, translations and the browser vault's page are compiled into the App library's
# resources, so they need no files of their own. The program finds everything else relative to its
# own folder (RPATH $ORIGIN/..., fonts at ../share/quorin), never by the build path.
include(GNUInstallDirs)

set(QUORIN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORIN_APP_ID org.quorin.Quorin)
set(QUORIN_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/quorin)
set(QUORIN_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorin)

# Every shared library defined below app/: the App library today, however app/ divides it later.
function(quorin_collect_shared_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quorin_collect_shared_libraries(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
quorin_collect_shared_libraries(${PROJECT_SOURCE_DIR}/app QUORIN_SHARED_LIBRARIES)

file(RELATIVE_PATH QUORIN_BIN_TO_LIB /${CMAKE_INSTALL_BINDIR} /${QUORIN_PRIVATE_LIBDIR})
set_target_properties(quorin PROPERTIES INSTALL_RPATH "$ORIGIN/${QUORIN_BIN_TO_LIB}")
set_target_properties(${QUORIN_SHARED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS quorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${QUORIN_SHARED_LIBRARIES} LIBRARY DESTINATION ${QUORIN_PRIVATE_LIBDIR} NAMELINK_SKIP)

# Pretendard: installed beside the program's data, and copied to the same place in the build tree
# (<build>/share/quorin/fonts), so the programs built here find it the way the installed one does.
# Without it the system fonts stand in (Noto CJK, a dependency of the package).
file(GLOB QUORIN_FONT_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/build-fonts/Pretendard-*.otf)
if(QUORIN_FONT_FILES)
  file(COPY ${QUORIN_FONT_FILES} DESTINATION ${PROJECT_BINARY_DIR}/share/quorin/fonts)
  install(FILES ${QUORIN_FONT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorin/fonts)
endif()

# Desktop entry, AppStream metainfo, and the icon: the SVG logo, and PNGs rendered from it.
install(FILES ${QUORIN_PACKAGING_DIR}/${QUORIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORIN_PACKAGING_DIR}/${QUORIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(QUORIN_ICON_SVG ${QUORIN_PACKAGING_DIR}/icons/${QUORIN_APP_ID}.svg)
install(FILES ${QUORIN_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(QUORIN_RSVG_CONVERT rsvg-convert)
if(QUORIN_RSVG_CONVERT)
  set(icon_files)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${PROJECT_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps/${QUORIN_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps
      COMMAND ${QUORIN_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${QUORIN_ICON_SVG}
      DEPENDS ${QUORIN_ICON_SVG} VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(quorin_icons ALL DEPENDS ${icon_files})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

# polkit reads its actions from <datadir>/polkit-1/actions.
install(FILES ${PROJECT_SOURCE_DIR}/app/assets/polkit/org.quorin.authenticate-owner.policy
  DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)

# The reminder agent starts at login from the system's autostart folder (/etc/xdg/autostart for /usr).
set(QUORIN_AUTOSTART_ENTRY ${QUORIN_PACKAGING_DIR}/autostart/quorin-reminders.desktop)
set(QUORIN_AUTOSTART_DIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart)
if(EXISTS ${QUORIN_AUTOSTART_ENTRY})
  install(FILES ${QUORIN_AUTOSTART_ENTRY} DESTINATION ${QUORIN_AUTOSTART_DIR} OPTIONAL)
endif()

# Licence texts (Quorin's and the bundled font's) and the changelog, as Debian keeps them.
configure_file(${QUORIN_PACKAGING_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/packaging/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(quorin_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
# The copyright file carries the font's licence (the SIL Open Font License) only when the font is in.
file(READ ${QUORIN_PACKAGING_DIR}/copyright QUORIN_COPYRIGHT)
if(QUORIN_FONT_FILES)
  file(READ ${PROJECT_SOURCE_DIR}/app/assets/fonts/Pretendard-OFL.txt font_licence)
  string(APPEND QUORIN_COPYRIGHT "\n\nFiles: share/quorin/fonts/Pretendard-*.otf\n\n${font_licence}")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright "${QUORIN_COPYRIGHT}")
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${QUORIN_DOCDIR})

# Everything the install rules above take from the build, for building the package alone.
add_custom_target(quorin_installable)
add_dependencies(quorin_installable quorin ${QUORIN_SHARED_LIBRARIES} quorin_changelog)
if(TARGET quorin_icons)
  add_dependencies(quorin_installable quorin_icons)
endif()
