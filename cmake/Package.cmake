# `cpack` makes the Debian packages quimbor and quimbor-server; scripts/package runs it.
file(STRINGS src/support/version.h version REGEX "kVersion")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/support/version.h)
string(REGEX MATCH "[0-9.]+" CPACK_PACKAGE_VERSION "${version}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Quimbor developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game server)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# cpack reads this when it starts, to have dpkg-shlibdeps name the libraries that each program links to.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake)
set(CPACK_QUIMBOR_PROGRAMS GAME ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quimbor
                           SERVER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/quimbor-server)
# The catalogue is mostly pictures and sounds that are compressed already: a fast method loses little.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
set(CPACK_THREADS 0)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quimbor)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_COMPONENT_GAME_DESCRIPTION "A game that teaches children of five to seven to read and write in Spanish
A fox cub talks them through short activities: tales that light up as they are read, letters to trace, rhymes,
riddles and jigsaws. Results go to the school's own server, in the package quimbor-server.")
# The game opens its video and network libraries when it first needs them, so dpkg-shlibdeps cannot see them: the
# packages that hold them here are required as well.
foreach(library IN LISTS ffmpeg_LINK_LIBRARIES curl_LINK_LIBRARIES)
  file(REAL_PATH ${library} file)
  get_filename_component(file ${file} NAME)
  execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  list(APPEND opened ${owner})
endforeach()
list(JOIN opened ", " CPACK_DEBIAN_GAME_PACKAGE_DEPENDS)

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quimbor-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "The school's results server for the game Quimbor
It logs a school's pupils in and keeps their results in one SQLite file, and runs as the service quimbor-server.")
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS adduser)
# Results are read, and the database backed up, with sqlite3.
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS sqlite3)
set(maintainer ${CMAKE_SOURCE_DIR}/packaging/quimbor-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${maintainer}/postinst ${maintainer}/prerm ${maintainer}/postrm
                                              ${maintainer}/conffiles)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
