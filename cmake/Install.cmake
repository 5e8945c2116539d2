# The installed game finds its catalogue from its own place, so the prefix can be anywhere.
install(TARGETS quimbor quimbor-server DESTINATION bin)
install(DIRECTORY ${QUIMBOR_CATALOGUE}/ DESTINATION share/quimbor/catalogue PATTERN ".*" EXCLUDE)
install(FILES packaging/quimbor.desktop DESTINATION share/applications)
install(FILES ${QUIMBOR_CATALOGUE}/sprites/mascot/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quimbor.png)
install(FILES docs/credits.md docs/guia-docente.md DESTINATION share/doc/quimbor)
