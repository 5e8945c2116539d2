# The installed game finds its catalogue from its own place, so the prefix can be anywhere.
install(TARGETS quimbor DESTINATION bin COMPONENT game)
install(DIRECTORY ${QUIMBOR_CATALOGUE}/ DESTINATION share/quimbor/catalogue COMPONENT game PATTERN ".*" EXCLUDE)
install(FILES packaging/quimbor/quimbor.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${QUIMBOR_CATALOGUE}/sprites/mascot/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quimbor.png
        COMPONENT game)
install(FILES docs/credits.md docs/guia-docente.md packaging/quimbor/copyright DESTINATION share/doc/quimbor COMPONENT game)

install(TARGETS quimbor-server DESTINATION bin COMPONENT server)
install(FILES docs/server.md packaging/quimbor-server/copyright DESTINATION share/doc/quimbor-server COMPONENT server)
# Only the package runs the server as a service: the unit names the packaged program, and its settings live in /etc.
install(FILES packaging/quimbor-server/quimbor-server.service DESTINATION lib/systemd/system COMPONENT server
        EXCLUDE_FROM_ALL)
install(FILES packaging/quimbor-server/quimbor-server.conf DESTINATION /etc/quimbor-server COMPONENT server
        EXCLUDE_FROM_ALL)
