# Installation: the programs of the set (ZEWP_PROGRAMS, from the program table) side by side in
# libexec/zewp-tutorial (a hand-over starts the next program from the directory of the running one, found through
# /proc/self/exe, so the link below still finds its siblings), the command zewp-tutorial as a
# relative link to the start program, the man page, and the changelog and copyright in the doc
# directory; and a record of what was installed, which `make uninstall` takes away again. `make
# programs` builds all of it. Include at the end of the root CMakeLists.txt, after the programs
# are defined.
include(GNUInstallDirs)

set(ZEWP_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zewp-tutorial)
set(zewp_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/zewp-tutorial)

# Before anything is installed: CMake's manifest of an earlier install is removed, so that an
# install as root (sudo cmake --install) leaves none that the build's owner cannot replace at the
# next install or `make deb`; and the folders about to be made are noted for the record.
install(CODE "
  file(REMOVE \"${CMAKE_BINARY_DIR}/install_manifest.txt\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_record.cmake\")
  zewp_note_new_folders(\"${ZEWP_PROGRAM_DIR}\" \"${CMAKE_INSTALL_BINDIR}\" \"${CMAKE_INSTALL_MANDIR}/man1\"
                        \"${zewp_doc_dir}\")
")

install(TARGETS ${ZEWP_PROGRAMS} RUNTIME DESTINATION ${ZEWP_PROGRAM_DIR})
foreach(program ${ZEWP_PROGRAMS})
  # Stripped, and without the compilers' names and versions, which nothing reads, as Debian
  # installs programs: the same files as the package's, whether installed by hand or by it.
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --strip-all --remove-section=.comment
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZEWP_PROGRAM_DIR}/${program}\")")
endforeach()
# The command starts the first program of the table, the start program.
list(GET ZEWP_PROGRAMS 0 zewp_start_program)

# The link's target relative to the directory of the link, so the installed tree can be moved.
file(RELATIVE_PATH zewp_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ZEWP_PROGRAM_DIR}/${zewp_start_program})
install(CODE "
  set(zewp_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zewp-tutorial\")
  message(STATUS \"Installing: \${zewp_link} -> ${zewp_link_target}\")
  get_filename_component(zewp_link_dir \"\${zewp_link}\" DIRECTORY)
  file(MAKE_DIRECTORY \"\${zewp_link_dir}\")
  file(REMOVE \"\${zewp_link}\")
  file(CREATE_LINK \"${zewp_link_target}\" \"\${zewp_link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${zewp_link}\")
")

# The man page and the changelog compressed as Debian has them (gzip -9n: no name, no time, so
# that two builds give the same bytes); the copyright file beside the changelog.
find_program(GZIP gzip REQUIRED)
function(zewp_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9n -c ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
zewp_gzip(${PROJECT_SOURCE_DIR}/docs/zewp-tutorial.1 ${CMAKE_BINARY_DIR}/zewp-tutorial.1.gz)
zewp_gzip(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_target(zewp_compressed_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/zewp-tutorial.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)

install(FILES ${CMAKE_BINARY_DIR}/zewp-tutorial.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${zewp_doc_dir})

# Last: what this install put in place, for make uninstall.
install(CODE "zewp_write_install_record(\"${CMAKE_BINARY_DIR}/install_record.txt\")")

# Its test builds the programs afresh with `make programs` in a copy of the checkout, as a user
# would before installing: a build of its own, so it runs with the end-to-end tests.
if(ZEWP_BUILD_TESTS AND ZEWP_BUILD_E2E)
  add_test(NAME install_into_a_prefix
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/install_test.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                   ${ZEWP_PROGRAMS})
  set_tests_properties(install_into_a_prefix PROPERTIES LABELS e2e TIMEOUT 600)
endif()
