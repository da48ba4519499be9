# What an install from this build put in place, so that `make uninstall` (tools/uninstall) can take
# exactly that away again: the files, and the folders that were not there before it, in
# BUILD_DIR/install_record.txt. Included by the install script (install.cmake) before anything
# is installed; a staged install (DESTDIR, as the Debian package's) is no install and leaves no
# record.

# The folders given (relative to the prefix, or absolute), and each of their parents, that do not
# exist yet: those the install is about to make, in zewp_new_folders.
function(zewp_note_new_folders)
  set(new "")
  foreach(folder IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    cmake_path(SET folder NORMALIZE "$ENV{DESTDIR}${folder}")
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
    # The install script runs without the project's policies: no IN_LIST.
    list(FIND new "${folder}" known)
    while(NOT EXISTS "${folder}" AND known EQUAL -1)
      list(APPEND new "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
      list(FIND new "${folder}" known)
    endwhile()
  endforeach()
  set(zewp_new_folders ${new} PARENT_SCOPE)
endfunction()

# The record of what was installed: "prefix P", then a "file F" line for each file installed, then
# a "folder D" line for each folder made, every folder before its parent. Installed again into the
# same prefix, the record keeps what the earlier install made as well.
function(zewp_write_install_record record)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  set(files ${CMAKE_INSTALL_MANIFEST_FILES})
  set(folders ${zewp_new_folders})
  if(EXISTS "${record}")
    # Read whole: file(STRINGS) would split a line at a letter beyond ASCII.
    file(READ "${record}" text)
    string(REGEX MATCHALL "[^\n]+" lines "${text}")
    list(POP_FRONT lines first)
    if("${first}" STREQUAL "prefix ${CMAKE_INSTALL_PREFIX}")
      foreach(line IN LISTS lines)
        if(line MATCHES "^file (.*)$")
          list(APPEND files "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^folder (.*)$")
          list(APPEND folders "${CMAKE_MATCH_1}")
        endif()
      endforeach()
    endif()
  endif()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES folders)
  # A folder's path is a beginning of its children's, so backwards it comes after them.
  list(SORT folders ORDER DESCENDING)
  set(text "prefix ${CMAKE_INSTALL_PREFIX}\n")
  foreach(file IN LISTS files)
    string(APPEND text "file ${file}\n")
  endforeach()
  foreach(folder IN LISTS folders)
    string(APPEND text "folder ${folder}\n")
  endforeach()
  # Removed first: a record left by an install as root is replaced, not written through.
  file(REMOVE "${record}")
  file(WRITE "${record}" "${text}")
endfunction()
