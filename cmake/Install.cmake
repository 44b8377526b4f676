# cmake --install build/release --prefix P: the program in P/bin, its assets in P/share/treadline
# (the program finds them there, see src/app/asset_roots.h), a desktop entry and icons.
include(GNUInstallDirs)

install(TARGETS treadline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Checked-in assets first, then the generated ones, so that a generated file wins over a source of
# the same name, as it does in the build tree's search order.
install(DIRECTORY ${TREADLINE_ASSET_SOURCE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/treadline
        PATTERN CMakeLists.txt EXCLUDE
        PATTERN "*.cmake" EXCLUDE
        PATTERN "*.sh" EXCLUDE
        PATTERN "*.py" EXCLUDE)
# The generated folder is also assets/' build folder: CMake's own files there stay behind. The asset
# build keeps its intermediate files out of it; everything else ships.
file(MAKE_DIRECTORY ${TREADLINE_ASSET_BUILD})
install(DIRECTORY ${TREADLINE_ASSET_BUILD}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/treadline
        PATTERN CMakeFiles EXCLUDE
        PATTERN "*.cmake" EXCLUDE)

set(TREADLINE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${TREADLINE_PACKAGING}/treadline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TREADLINE_PACKAGING}/treadline.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Pixel icons for desktops that want them, drawn from the SVG at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icon_pngs)
  foreach(side 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/packaging/icons/${side}/treadline.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${side}
      COMMAND ${RSVG_CONVERT} --width ${side} --height ${side} --output ${png} ${TREADLINE_PACKAGING}/treadline.svg
      DEPENDS ${TREADLINE_PACKAGING}/treadline.svg
      COMMENT "Drawing the ${side}x${side} icon")
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
    list(APPEND icon_pngs ${png})
  endforeach()
  # The window's own icon, found among the generated assets.
  set(window_icon ${TREADLINE_ASSET_BUILD}/icon.png)
  add_custom_command(OUTPUT ${window_icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/packaging/icons/128/treadline.png ${window_icon}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/icons/128/treadline.png
    COMMENT "The window icon")
  list(APPEND icon_pngs ${window_icon})
  add_custom_target(treadline_icons ALL DEPENDS ${icon_pngs})
else()
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) is missing: only the SVG icon is installed")
endif()
