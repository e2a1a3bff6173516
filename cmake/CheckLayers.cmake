# Fails when code includes a layer above its own: engine code and its tests never include
# framework/ or game/, framework code and its tests never include game/. ctest runs it as
# layer_includes:  cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<source folder>")
endif()

set(violations "")
function(check_folder folder above)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${above})/")
    foreach(hit ${hits})
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      string(STRIP "${hit}" hit)
      list(APPEND violations "${name}: ${hit}")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check_folder(engine "framework|game")
check_folder(tests/engine "framework|game")
check_folder(framework "game")
check_folder(tests/framework "game")

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes of a layer above:\n  ${text}")
endif()
message(STATUS "Layers hold: engine includes no framework/ or game/, framework no game/")
