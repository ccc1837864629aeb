# `cmake --install` lays the game out as a Linux desktop expects: the program in bin/, its data in
# share/haulbound/assets (found from the program's own folder), the desktop entry, the metainfo and
# the icons where menus and software centres look.

install(TARGETS haulbound RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/haulbound/assets
  PATTERN README.md EXCLUDE)

set(packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
configure_file(${packaging}/haulbound.desktop.in ${PROJECT_BINARY_DIR}/${HB_APP_ID}.desktop @ONLY)
configure_file(${packaging}/haulbound.metainfo.xml.in ${PROJECT_BINARY_DIR}/${HB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${HB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${HB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# One picture in every size (tools/make_icon.py), also the window's icon.
file(GLOB icons RELATIVE ${PROJECT_SOURCE_DIR}/assets/icons ${PROJECT_SOURCE_DIR}/assets/icons/*x*.png)
foreach(icon ${icons})
  string(REPLACE ".png" "" size ${icon})
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${icon}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps RENAME ${HB_APP_ID}.png)
endforeach()
