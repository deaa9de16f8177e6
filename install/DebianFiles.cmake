# Run by CPack on the staged files before it packs them, for what Debian asks
# of a package beyond `cmake --install`: man pages and changelog compressed
# with gzip -9n (no name or time stamp: the package is the same whenever it is
# built), no comment sections in the programs, the fonts' licence in the
# copyright file alone, and lintian's overrides.
find_program(GZIP gzip REQUIRED)
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE staged_texts
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/en/man1/*.1
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/lobara/changelog)
foreach(text IN LISTS staged_texts)
    execute_process(COMMAND ${GZIP} -9nf ${text} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB_RECURSE staged_programs
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/lobara-render
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/lobara/lobara
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/lobara/print/lobara-print.so)
foreach(program IN LISTS staged_programs)
    execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB_RECURSE font_licences
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/lobara/fonts/LICENSE
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/lobara/fonts/GPL-2)
file(REMOVE ${font_licences})

file(GLOB doc_folder LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/lobara)
get_filename_component(share ${doc_folder}/../.. ABSOLUTE)
file(MAKE_DIRECTORY ${share}/lintian/overrides)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides ${share}/lintian/overrides/lobara)
