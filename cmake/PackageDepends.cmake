# Read by cpack. dpkg-shlibdeps names, for each package, the Debian packages of the libraries that its program links to,
# which are added to those it depends on already. CPack's own way to run it, CPACK_DEBIAN_PACKAGE_SHLIBDEPS, first runs
# `file` on every file of the package to find the programs: on the catalogue's 14 000 files, that takes minutes.
set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
# It wants to be in a source package, if an empty one.
file(WRITE ${work}/debian/control "")
set(programs ${CPACK_QUIMBOR_PROGRAMS})
while(programs)
  list(POP_FRONT programs component program)
  # It warns that the program is not yet where the package puts it.
  execute_process(COMMAND dpkg-shlibdeps -O ${program} WORKING_DIRECTORY ${work} OUTPUT_VARIABLE found
                  ERROR_VARIABLE warnings RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${warnings}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=|\n" "" found "${found}")
  set(depends CPACK_DEBIAN_${component}_PACKAGE_DEPENDS)
  if(${depends})
    set(${depends} "${${depends}}, ${found}")
  else()
    set(${depends} "${found}")
  endif()
endwhile()
