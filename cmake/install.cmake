# Installation: the programs of the set (ZEWP_PROGRAMS, from the program table) side by side in
# libexec/zewp-tutorial (a hand-over starts the next program from the directory of the running one, found through
# /proc/self/exe, so the link below still finds its siblings), the command zewp-tutorial as a
# relative link to the start program, the man page, and the changelog and copyright in the doc
# directory. Include at the end of the root CMakeLists.txt, after the programs are defined.
include(GNUInstallDirs)

set(ZEWP_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zewp-tutorial)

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
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zewp-tutorial)

if(ZEWP_BUILD_TESTS)
  add_test(NAME install_into_a_prefix
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/standins/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                   ${ZEWP_PROGRAMS})
endif()
