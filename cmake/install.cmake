# The installed layout and the Debian package made from it:
#   bin/mathmeadow                        the program
#   lib/ARCH/mathmeadow/libmathmeadow_video.so  video decoding, loaded on the first video
#   share/mathmeadow/                     art/, sounds/, media/, fonts/ (links to the font package)
#   share/applications, share/metainfo, share/icons/hicolor/{scalable,SIZExSIZE}/apps, share/man/man6,
#   share/doc/mathmeadow (copyright, changelog, README)
# The program finds its parts relative to its own folder. The build tree mirrors the
# layout around the built program, so it runs there with the same relative paths.
include(GNUInstallDirs)

set(MM_APP_ID "org.example.mathmeadow")
set(MM_DATA_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/mathmeadow")
# A private module: in the multiarch library folder where there is one (then no ldconfig is needed).
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(MM_MODULE_INSTALL_DIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/mathmeadow")
else()
  set(MM_MODULE_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/mathmeadow")
endif()
set(MM_FONT_DIR "/usr/share/fonts/truetype/andika")  # the fonts-sil-andika package's
set(MM_RELEASE_DATE "2026-12-23")

file(RELATIVE_PATH MM_ASSETS_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${MM_DATA_INSTALL_DIR}")
file(RELATIVE_PATH MM_MODULE_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${MM_MODULE_INSTALL_DIR}")
target_compile_definitions(mathmeadow PRIVATE MM_ASSETS_FROM_BIN="${MM_ASSETS_FROM_BIN}"
                                              MM_VIDEO_MODULE_FROM_BIN="${MM_MODULE_FROM_BIN}")

# The build tree's mirror: the source's assets, and the module built where it would be installed.
get_target_property(mm_program_dir mathmeadow BINARY_DIR)
cmake_path(SET mm_build_assets NORMALIZE "${mm_program_dir}/${MM_ASSETS_FROM_BIN}")
cmake_path(GET mm_build_assets PARENT_PATH mm_build_share)
file(MAKE_DIRECTORY "${mm_build_share}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets" "${mm_build_assets}" SYMBOLIC)
cmake_path(SET mm_build_modules NORMALIZE "${mm_program_dir}/${MM_MODULE_FROM_BIN}")
set_target_properties(mathmeadow_video PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${mm_build_modules}")

# The metainfo's releases, from the changelog's entries (newest first, as AppStream wants).
set(MM_RELEASES "")
file(STRINGS "${CMAKE_SOURCE_DIR}/packaging/changelog" mm_changelog_lines REGEX "^(mathmeadow \\(| -- )")
set(mm_month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10 Nov 11 Dec 12)
foreach(line IN LISTS mm_changelog_lines)
  if(line MATCHES "^mathmeadow \\(([^)]+)\\)")
    set(mm_release_version "${CMAKE_MATCH_1}")
  elseif(line MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(mm_day "${CMAKE_MATCH_1}")
    set(mm_year "${CMAKE_MATCH_3}")
    list(FIND mm_month_numbers "${CMAKE_MATCH_2}" mm_at)
    math(EXPR mm_at "${mm_at} + 1")
    list(GET mm_month_numbers ${mm_at} mm_month)
    if(mm_day LESS 10)
      set(mm_day "0${mm_day}")
    endif()
    string(APPEND MM_RELEASES "    <release version=\"${mm_release_version}\" date=\"${mm_year}-${mm_month}-${mm_day}\"/>\n")
  endif()
endforeach()
# The screenshots in docs/ (tools/make_screenshots.sh), each with its caption.
set(MM_SCREENSHOTS "")
set(mm_screenshot_type default)
foreach(shot "launcher|The title screen"
             "topics|The topics screen: nine games to choose from"
             "question|Birds on the tree: how many birds are there now?"
             "honey_numbers|Honey numbers: build 419 from hundreds, tens and ones"
             "skip_counting|Skip counting: the frog hops from 12 to 20 in jumps of 2"
             "number_kit|Number kit: shoot the comet whose fact makes the rocket's number")
  string(REPLACE "|" ";" shot "${shot}")
  list(GET shot 0 mm_shot_file)
  list(GET shot 1 mm_shot_caption)
  string(APPEND MM_SCREENSHOTS "    <screenshot type=\"${mm_screenshot_type}\">\n"
                               "      <caption>${mm_shot_caption}</caption>\n"
                               "      <image type=\"source\" width=\"1280\" height=\"720\">${MM_WEBSITE}/docs/${mm_shot_file}.png</image>\n"
                               "    </screenshot>\n")
  set(mm_screenshot_type extra)
endforeach()
# The copyright file carries the pictures' licence in full, in the machine-readable layout
# (each line indented, a blank line as " .").
file(READ "${CMAKE_SOURCE_DIR}/assets/LICENSE" MM_ASSETS_LICENSE)
string(REGEX REPLACE "\n+$" "" MM_ASSETS_LICENSE "${MM_ASSETS_LICENSE}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" MM_ASSETS_LICENSE "${MM_ASSETS_LICENSE}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" MM_ASSETS_LICENSE "${MM_ASSETS_LICENSE}")
string(REPLACE "\n" "\n " MM_ASSETS_LICENSE " ${MM_ASSETS_LICENSE}")

# Text files made from templates, and the man page from the program's own --help and
# the sections it lacks (packaging/mathmeadow.h2m.in).
set(MM_WINDOW_CLASS mathmeadow)  # frontend/sdl/window_setup.h's kWindowClass
set(mm_made "${CMAKE_BINARY_DIR}/packaging")
foreach(file ${MM_APP_ID}.desktop ${MM_APP_ID}.metainfo.xml copyright mathmeadow.h2m)
  configure_file("${CMAKE_SOURCE_DIR}/packaging/${file}.in" "${mm_made}/${file}" @ONLY)
endforeach()
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog" "${mm_made}/changelog" COPYONLY)
find_program(MM_HELP2MAN help2man REQUIRED)
find_program(MM_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT "${mm_made}/mathmeadow.6.gz" "${mm_made}/changelog.gz"
  COMMAND "${MM_HELP2MAN}" --section=6 --no-info --include "${mm_made}/mathmeadow.h2m"
          --output "${mm_made}/mathmeadow.6" $<TARGET_FILE:mathmeadow>
  COMMAND "${MM_GZIP}" -9nf "${mm_made}/mathmeadow.6"
  COMMAND "${MM_GZIP}" -9nkf "${mm_made}/changelog"
  DEPENDS mathmeadow "${mm_made}/changelog" "${mm_made}/mathmeadow.h2m"
  COMMENT "Writing the man page and the compressed changelog"
  VERBATIM)
add_custom_target(mathmeadow_docs ALL DEPENDS "${mm_made}/mathmeadow.6.gz" "${mm_made}/changelog.gz")

# Release builds (with debug information or not) install a stripped program and module;
# the build tree keeps its debug information. Debug builds install theirs unstripped.
install(CODE "if(NOT CMAKE_INSTALL_CONFIG_NAME STREQUAL \"Debug\")
  set(CMAKE_INSTALL_DO_STRIP TRUE)
endif()")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS mathmeadow RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS mathmeadow_video LIBRARY DESTINATION "${MM_MODULE_INSTALL_DIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${MM_DATA_INSTALL_DIR}"
        PATTERN palette.txt EXCLUDE PATTERN fonts EXCLUDE PATTERN LICENSE EXCLUDE)
# The font links point into the font package: relative where it shares the prefix (/usr), absolute elsewhere.
install(CODE "
  set(fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${MM_DATA_INSTALL_DIR}/fonts\")
  set(target \"${MM_FONT_DIR}\")
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(RELATIVE_PATH target \"/usr/${MM_DATA_INSTALL_DIR}/fonts\" \"${MM_FONT_DIR}\")
  endif()
  file(MAKE_DIRECTORY \"\${fonts}\")
  foreach(face Andika-Regular.ttf Andika-Bold.ttf)
    message(STATUS \"Installing: \${fonts}/\${face} -> \${target}/\${face}\")
    file(CREATE_LINK \"\${target}/\${face}\" \"\${fonts}/\${face}\" SYMBOLIC)
  endforeach()")
install(FILES "${mm_made}/${MM_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${mm_made}/${MM_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/mathmeadow.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${MM_APP_ID}.svg")
foreach(size 16 32 48 64 128 256)  # tools/make_icons.sh
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/icons/mathmeadow-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${MM_APP_ID}.png")
endforeach()
install(FILES "${mm_made}/mathmeadow.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${mm_made}/copyright" "${mm_made}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mathmeadow")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mathmeadow" RENAME README)

# cpack (or cpack --preset release) makes mathmeadow_VERSION_ARCH.deb from the rules above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathmeadow)
set(CPACK_PACKAGE_VENDOR "The Math Meadow authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics games for children of four to eight")
set(CPACK_PACKAGE_DESCRIPTION "Math Meadow gathers small mathematics games for young children under one
launcher: counting birds on a tree, building numbers from hundreds, tens and
ones, skip counting on a hundred board, counting a tortoise's spots, measuring
in hand spans, times tables with a rocket and comets, and shape puzzles.
It is played by touch or with a mouse, needs no reading beyond numbers, and
runs offline: the only thing it opens outside itself is the maker's website,
in the system browser, when a grown-up presses the globe button.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Math Meadow maintainers <maintainers@mathmeadow.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MM_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# shlibdeps finds every linked library (SDL_mixer among them); the font is only read.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
