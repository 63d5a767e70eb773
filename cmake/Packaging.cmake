# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The program finds its assets in
# share/flonk beside its folder, wherever the tree was put.
install(TARGETS flonk DESTINATION bin)
install(DIRECTORY ${FLONK_BAKED_ASSETS}/ DESTINATION share/flonk PATTERN ".*" EXCLUDE)
install(FILES packaging/flonk.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME flonk.svg)
install(FILES README.md packaging/copyright DESTINATION share/doc/flonk)

# The font ships with the game, and the sound font's instruments are heard in it.
install(FILES /usr/share/doc/fonts-comfortaa/copyright DESTINATION share/doc/flonk RENAME licence-comfortaa)
install(FILES /usr/share/doc/fluidr3mono-gm-soundfont/copyright DESTINATION share/doc/flonk RENAME licence-fluidr3)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The flOnk! team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual match-three puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Seventy chapters, rematches against a computer opponent, a level editor, timed events and an arcade.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri, ca-certificates")
include(CPack)
