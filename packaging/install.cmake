# Installed layout and the Debian packages.
#
# Two components make two packages: "cli" is vellumark-cli, the command line
# alone, which needs no Qt; "window" is vellumark, the window, which depends
# on vellumark-cli instead of carrying a second copy of it. The programs share
# one folder, where the window looks for icon.ico and logo.png beside itself;
# on Linux bin/ holds links to them.
include(GNUInstallDirs)
if(WIN32)
  set(VELLUMARK_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
else()
  set(VELLUMARK_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/vellumark)
endif()
set(VELLUMARK_DEBIAN_REVISION 1)  # the packaging's own revision of a version
set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

# Compressed as Debian wants it: the best ratio, no name or time stamp.
function(vellumark_gzip file)
  execute_process(COMMAND ${GZIP} -9n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# One page template for both programs: a line marked [cli] or [window]
# belongs to that program's page only.
function(vellumark_man_page program own other)
  file(READ ${CMAKE_SOURCE_DIR}/resources/vellumark.1.in page)
  string(REGEX REPLACE "\n\\[${other}\\][^\n]*" "" page "${page}")
  string(REPLACE "\n[${own}]" "\n" page "${page}")
  file(CONFIGURE OUTPUT ${packaging_build}/${program}.1 CONTENT "${page}" @ONLY)
  vellumark_gzip(${packaging_build}/${program}.1)
endfunction()

# What each package holds beside its program: the link in bin/ (made here and
# installed as a link, so that the manifest lists it), the manual page, the
# copyright file, the changelog and lintian's overrides.
function(vellumark_install_program_files program component)
  file(RELATIVE_PATH target /${CMAKE_INSTALL_BINDIR} /${VELLUMARK_PROGRAM_DIR}/${program})
  file(MAKE_DIRECTORY ${packaging_build}/bin)
  file(CREATE_LINK ${target} ${packaging_build}/bin/${program} SYMBOLIC)
  install(FILES ${packaging_build}/bin/${program} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  install(FILES ${packaging_build}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT ${component})
  install(FILES ${packaging_build}/copyright ${packaging_build}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${program} COMPONENT ${component})
  install(FILES ${packaging_source}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    RENAME ${program} COMPONENT ${component})
endfunction()

# A package's description: its own summary line, the paragraph both share,
# then its own paragraph.
function(vellumark_package_description package out)
  set(own_file ${packaging_source}/${package}.description)
  file(READ ${packaging_source}/description.txt shared)
  file(READ ${own_file} own)
  string(FIND "${own}" "\n" end_of_summary)
  string(SUBSTRING "${own}" 0 ${end_of_summary} summary)
  math(EXPR start_of_own "${end_of_summary} + 1")
  string(SUBSTRING "${own}" ${start_of_own} -1 own)
  set(${out} "${summary}\n${shared}\n${own}" PARENT_SCOPE)
endfunction()

install(TARGETS vellumark-cli RUNTIME DESTINATION ${VELLUMARK_PROGRAM_DIR} COMPONENT cli)
if(VELLUMARK_BUILD_UI)
  install(TARGETS vellumark RUNTIME DESTINATION ${VELLUMARK_PROGRAM_DIR} COMPONENT window)
  install(FILES ${RESOURCE_FILES} DESTINATION ${VELLUMARK_PROGRAM_DIR} COMPONENT window)
endif()

if(NOT WIN32)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${packaging_source}/changelog ${packaging_source}/copyright.in ${CMAKE_SOURCE_DIR}/LICENSE
    ${CMAKE_SOURCE_DIR}/resources/vellumark.1.in)
  find_program(GZIP gzip REQUIRED)

  # The Debian changelog is the release history; its latest entry must be the
  # version being built, and its date is the manual pages' date.
  file(READ ${packaging_source}/changelog changelog)
  string(REGEX MATCH "^vellumark \\(([^)]+)\\)" _ "${changelog}")
  if(NOT CMAKE_MATCH_1 STREQUAL "${PROJECT_VERSION}-${VELLUMARK_DEBIAN_REVISION}")
    message(FATAL_ERROR "packaging/changelog: the latest entry is for ${CMAKE_MATCH_1}, the project "
      "is version ${PROJECT_VERSION}-${VELLUMARK_DEBIAN_REVISION}; add an entry for it")
  endif()
  string(REGEX MATCH "\n -- [^\n]*  [A-Z][a-z]+, ([0-9]+ [A-Z][a-z]+ [0-9]+)" _ "${changelog}")
  set(RELEASE_DATE ${CMAKE_MATCH_1})
  configure_file(${packaging_source}/changelog ${packaging_build}/changelog.Debian COPYONLY)
  vellumark_gzip(${packaging_build}/changelog.Debian)

  # The machine-readable copyright file carries the licence's terms, taken
  # from LICENSE: its text from "Permission" on, indented one space, blank
  # lines written as " .".
  file(READ ${CMAKE_SOURCE_DIR}/LICENSE license)
  string(FIND "${license}" "Permission is hereby granted" start_of_terms)
  string(SUBSTRING "${license}" ${start_of_terms} -1 LICENSE_TERMS)
  string(STRIP "${LICENSE_TERMS}" LICENSE_TERMS)
  string(REPLACE "\n\n" "\n.\n" LICENSE_TERMS "${LICENSE_TERMS}")
  string(REPLACE "\n" "\n " LICENSE_TERMS " ${LICENSE_TERMS}")
  configure_file(${packaging_source}/copyright.in ${packaging_build}/copyright @ONLY)

  vellumark_man_page(vellumark-cli cli window)
  vellumark_install_program_files(vellumark-cli cli)
  if(VELLUMARK_BUILD_UI)
    vellumark_man_page(vellumark window cli)
    vellumark_install_program_files(vellumark window)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/vellumark.desktop
      DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT window)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/vellumark.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps COMPONENT window)
  endif()
endif()

set(CPACK_PACKAGE_NAME vellumark)
set(CPACK_PACKAGE_VENDOR Ostrevane)
set(CPACK_PACKAGE_CONTACT "Ostrevane <contact@ostrevane.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vellumark)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${packaging_source}/installed_size.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELLUMARK_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SOURCE vellumark)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the library packages, from the linked programs
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_source}/description.txt
  ${packaging_source}/vellumark-cli.description ${packaging_source}/vellumark.description)
# The general fields are the command line's: the "cli" component takes them,
# and CPack uses them alone when the window is not built and "cli" is the
# only component. The window's package sets its own.
set(CPACK_DEBIAN_PACKAGE_NAME vellumark-cli)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ca-certificates)  # for the images fetched over HTTPS
vellumark_package_description(vellumark-cli CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME vellumark-cli)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME vellumark)
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS qt6-qpa-plugins)
vellumark_package_description(vellumark CPACK_DEBIAN_WINDOW_DESCRIPTION)
set(CPACK_COMPONENT_WINDOW_DEPENDS cli)
include(CPack)
