# The layers of the App library and what each may include, checked at every build (cmake -P).
# A file belongs to the layer of its first folder below app/; the files directly in app/ are the
# start-up. A file includes only its own layer and those below it:
#
#   data < core < l10n < widgets, state < features < application < start-up
#
# Shared components show localised texts and dates, so l10n lies beneath widgets; state and widgets
# stand side by side and do not include one another. The one upward use
# allowed: data's event dates use core/util/lunar_util (they need the lunar calendar).
#
# Expects APP_DIR (the app/ folder) and STAMP (touched when every file keeps the rules).
cmake_minimum_required(VERSION 3.25)

set(allowed_data data)
set(allowed_core data core)
set(allowed_state data core state)
set(allowed_l10n data core l10n)
set(allowed_widgets data core l10n widgets)
set(allowed_features data core state l10n widgets features)
set(allowed_application data core state l10n widgets features application)
set(allowed_startup data core state l10n widgets features application)
set(known_layers data core state l10n widgets features application)
set(upward_exceptions "data:core/util/lunar_util.h")

file(GLOB_RECURSE sources RELATIVE ${APP_DIR} ${APP_DIR}/*.h ${APP_DIR}/*.cpp)
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+/" first ${source})
  if(first)
    string(REGEX REPLACE "/$" "" layer ${first})
  else()
    set(layer startup)
  endif()
  if(NOT DEFINED allowed_${layer})
    continue() # assets and other folders hold no C++ of a layer
  endif()
  file(STRINGS ${APP_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target_layer "${included}")
    if(NOT target_layer IN_LIST known_layers OR included STREQUAL target_layer)
      continue() # not a file of a layer (a library header, a bare generated name)
    endif()
    if(target_layer IN_LIST allowed_${layer} OR "${layer}:${included}" IN_LIST upward_exceptions)
      continue()
    endif()
    string(APPEND violations "  app/${source} (${layer}) includes ${included} (${target_layer})\n")
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes across the layers' order (see app/layers.cmake):\n${violations}")
endif()
file(TOUCH ${STAMP})
