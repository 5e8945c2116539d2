find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(xcrypt REQUIRED IMPORTED_TARGET libxcrypt)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 libpng)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(ffmpeg REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswscale libswresample)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123 samplerate)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The game loads FFmpeg's libraries when it first opens a video, so it takes only their headers.
add_library(ffmpeg_headers INTERFACE)
target_include_directories(ffmpeg_headers INTERFACE $<TARGET_PROPERTY:PkgConfig::ffmpeg,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(ffmpeg_headers INTERFACE ${CMAKE_DL_LIBS})

# Likewise libcurl, when the first request is made.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE $<TARGET_PROPERTY:PkgConfig::curl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(curl_headers INTERFACE ${CMAKE_DL_LIBS})
