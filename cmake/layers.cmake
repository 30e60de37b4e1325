# The layer rule, checked on every build: each layer includes only the layers
# below it, Box2D and SQLite stay inside platform/'s sources and SDL and FFmpeg inside
# frontend/sdl/ (tests and benchmarks may reach them too); the engine itself
# (platform/engine.h, platform/detail/) is no game's, shell's or scene's business.
# A project header included in angle brackets counts as included in quotes.
# Run as: cmake -DROOT=<source tree> -P layers.cmake (fails with one line per wrong include).
if(NOT ROOT)
  message(FATAL_ERROR "layers.cmake needs -DROOT=<source tree>")
endif()

# Folder (relative to ROOT) and the quoted include prefixes its files may use.
set(rules
  "platform|platform/"
  "frontend/headless|platform/,frontend/headless/"
  "frontend/sdl|platform/,frontend/sdl/"
  "frontend/web|platform/,frontend/web/"
  "games/common|platform/,games/common/"
  "shell|platform/,games/common/,shell/"
  "scenes|platform/,games/,shell/,scenes/"
  "app|platform/,frontend/,scenes/,app/"
  "fuzz|platform/,frontend/headless/,scenes/,app/headless_app.h,fuzz/"
  "bench|platform/,frontend/,games/,shell/,scenes/,app/headless_app.h,bench/,tests/support/"
  "tests|platform/,frontend/,games/,shell/,scenes/,app/,tests/")
set(project_folders "platform|frontend|games|shell|scenes|app|fuzz|bench|tests")
# Folders that reach SDL and FFmpeg besides frontend/sdl/: the tests and benchmarks of it.
set(sdl_also "^(tests|bench)/")

set(wrong "")
function(check_file file allowed)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" target "${line}")
    set(path "")
    if(target MATCHES "^\"(.*)\"$")
      set(path "${CMAKE_MATCH_1}")
    elseif(target MATCHES "^<((${project_folders})/.*)>$")
      set(path "${CMAKE_MATCH_1}")
    endif()
    if(path)
      set(ok FALSE)
      foreach(prefix IN LISTS allowed)
        string(FIND "${path}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        list(APPEND wrong "${rel}: ${target} is not a layer it may use")
      elseif(path MATCHES "^platform/(engine\\.h|detail/)" AND rel MATCHES "^(games|shell|scenes)/")
        list(APPEND wrong "${rel}: ${target}: the engine's own parts belong to platform/ and the hosts")
      endif()
    elseif(target MATCHES "^<box2d/" AND NOT (rel MATCHES "^platform/" AND rel MATCHES "\\.cpp$"))
      list(APPEND wrong "${rel}: ${target}: Box2D belongs inside platform/'s sources")
    elseif(target MATCHES "^<sqlite3" AND NOT (rel MATCHES "^platform/" AND rel MATCHES "\\.cpp$") AND NOT rel MATCHES "${sdl_also}")
      list(APPEND wrong "${rel}: ${target}: SQLite belongs inside platform/'s sources")
    elseif(target MATCHES "^<(SDL|libav|libsw)" AND NOT rel MATCHES "^frontend/sdl/" AND NOT rel MATCHES "${sdl_also}")
      list(APPEND wrong "${rel}: ${target}: SDL and FFmpeg belong inside frontend/sdl/")
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 dir)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(file IN LISTS files)
    # The check's own fixture is a small tree of wrong includes, checked on its own.
    if(NOT file MATCHES "^${ROOT}/tests/layers/")
      check_file("${file}" "${allowed}")
    endif()
  endforeach()
endforeach()

# Each game: platform/, games/common/ and its own folder.
file(GLOB games LIST_DIRECTORIES true "${ROOT}/games/*")
foreach(game IN LISTS games)
  get_filename_component(name "${game}" NAME)
  if(NOT IS_DIRECTORY "${game}" OR name STREQUAL "common")
    continue()
  endif()
  file(GLOB_RECURSE files "${game}/*.h" "${game}/*.cpp")
  foreach(file IN LISTS files)
    check_file("${file}" "platform/;games/common/;games/${name}/")
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n" report)
  message(FATAL_ERROR "Includes across the layers:\n${report}")
endif()
