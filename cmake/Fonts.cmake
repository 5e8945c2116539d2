# The two fonts go from their packages into the catalogue, where the game and the content build read them.
find_file(QUIMBOR_PRINT_FONT Andika-Regular.ttf PATHS /usr/share/fonts/truetype/andika REQUIRED)
configure_file(${QUIMBOR_PRINT_FONT} ${QUIMBOR_CATALOGUE}/fonts/print.ttf COPYONLY)
configure_file(node_modules/@fontsource/playwrite-cl/files/playwrite-cl-latin-400-normal.woff
               ${QUIMBOR_CATALOGUE}/fonts/cursive.woff COPYONLY)
