# Installation: the five programs of the set side by side in libexec/zewp-tutorial (a hand-over
# starts the next program from the directory of the running one, found through /proc/self/exe,
# so the link below still finds its siblings), the command zewp-tutorial as a relative link to the
# start program, and the man page. Include at the end of the root CMakeLists.txt, after the
# programs are defined.
include(GNUInstallDirs)

set(ZEWP_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zewp-tutorial)

install(TARGETS ${ZEWP_PROGRAMS} RUNTIME DESTINATION ${ZEWP_PROGRAM_DIR})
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

install(FILES ${PROJECT_SOURCE_DIR}/docs/zewp-tutorial.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(ZEWP_BUILD_TESTS)
  add_test(NAME install_into_a_prefix
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/standins/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
endif()
