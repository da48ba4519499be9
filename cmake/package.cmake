# The Debian package (make deb): the files of cmake --install under /usr, built by CPack's DEB
# generator; its dependencies found by dpkg-shlibdeps from the programs' shared libraries.
# Include after the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zewp-tutorial)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Whoever builds the package names themselves as its maintainer, as "Name <address>":
#   cmake -B build -DZEWP_PACKAGE_MAINTAINER="Jo Builder <jo@example.net>"
set(ZEWP_PACKAGE_MAINTAINER "ZEWP tutorial developers <zewp-tutorial@example.org>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(CPACK_PACKAGE_CONTACT "${ZEWP_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEWP_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven tutorial for the ZEWP word processor")
# The long description, below the summary (CPack indents its lines for the control file).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The tutorial teaches the ZEWP word processor by simulation on an 80 by 25
text screen in the terminal: it paints screens that look like the word
processor's own, explains them in boxed notes and asks the learner to press
the very keys the word processor would need.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound library is loaded only when a tone is played; without it the terminal bell rings.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libasound2)
include(CPack)

# Its test builds it, checks it against the install layout and plays a hand-over in a copy
# unpacked with dpkg-deb; where Debian's tools are missing there is nothing to test it with.
if(ZEWP_BUILD_TESTS AND TARGET unpacked_set_test)
  find_program(DPKG_DEB dpkg-deb)
  find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(FILE_COMMAND file)
  if(DPKG_DEB AND DPKG_SHLIBDEPS AND FILE_COMMAND)
    add_test(NAME debian_package
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/deb_test.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                     $<TARGET_FILE:unpacked_set_test> ${ZEWP_PROGRAMS})
    set_tests_properties(debian_package PROPERTIES TIMEOUT 120)
  else()
    message(STATUS "dpkg-deb, dpkg-shlibdeps or file not found: the Debian package is not tested")
  endif()
endif()
