# meridel_desktop_inputs(<target> PROFILE <profile.json> DIST <portal build folder>
#                        [DIST_DEPENDS <files>...] [CERT <pem>] [CERT_DEPENDS <files or targets>...]
#                        [UPDATE_KEY <minisign public key file>] [UPDATE_KEY_DEPENDS <files>...])
#
# Creates the static library <target> holding everything a desktop host compiles in from outside
# src/: the built-in configuration texts (config/app.json, config/capabilities/main.json, the
# deployment profile, the trusted certificate of the portal host), the brotli asset store of the
# portal build with its perfect-hash lookup, the script hashes and the icon pixels. UPDATE_KEY
# names a minisign public key made on this machine (local testing and tests only) that replaces
# the profile's update key.
# Without DIST_DEPENDS the portal build must already exist and its files are globbed.
function(meridel_desktop_inputs target)
  cmake_parse_arguments(ARG "" "PROFILE;DIST;CERT;UPDATE_KEY"
                        "DIST_DEPENDS;CERT_DEPENDS;UPDATE_KEY_DEPENDS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(tools_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  file(MAKE_DIRECTORY ${out})

  if(NOT ARG_DIST_DEPENDS)
    if(NOT EXISTS ${ARG_DIST}/index.html)
      message(FATAL_ERROR "No portal build in ${ARG_DIST}: run scripts/build first")
    endif()
    file(GLOB_RECURSE ARG_DIST_DEPENDS CONFIGURE_DEPENDS ${ARG_DIST}/*)
  endif()
  if(ARG_CERT AND NOT ARG_CERT_DEPENDS AND NOT EXISTS ${ARG_CERT})
    message(FATAL_ERROR "Trusted certificate ${ARG_CERT} does not exist")
  endif()

  set(config_dir ${CMAKE_SOURCE_DIR}/config)
  set(icons ${CMAKE_SOURCE_DIR}/icons/32x32.png ${CMAKE_SOURCE_DIR}/icons/tray.png)

  add_custom_command(
    OUTPUT ${out}/config_texts.cpp
    COMMAND ${CMAKE_COMMAND} -DAPP=${config_dir}/app.json
            -DCAPABILITY=${config_dir}/capabilities/main.json -DPROFILE=${ARG_PROFILE}
            -DCERT=${ARG_CERT} -DUPDATE_KEY=${ARG_UPDATE_KEY} -DOUT=${out}/config_texts.cpp
            -P ${tools_dir}/EmbedConfigTexts.cmake
    DEPENDS ${tools_dir}/EmbedConfigTexts.cmake ${config_dir}/app.json
            ${config_dir}/capabilities/main.json ${ARG_PROFILE} ${ARG_CERT} ${ARG_CERT_DEPENDS}
            ${ARG_UPDATE_KEY} ${ARG_UPDATE_KEY_DEPENDS}
    COMMENT "Embedding the configuration of ${target}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}/asset_table.cpp
    COMMAND meridel-embed-gen assets ${ARG_DIST} ${out}/asset_table.gperf
    COMMAND ${MERIDEL_GPERF} --output-file=${out}/asset_table.cpp ${out}/asset_table.gperf
    DEPENDS meridel-embed-gen ${ARG_DIST_DEPENDS}
    COMMENT "Compressing the portal build ${ARG_DIST} into the asset store of ${target}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}/script_hashes.cpp
    COMMAND meridel-embed-gen hashes ${ARG_DIST} ${out}/script_hashes.gperf
    COMMAND ${MERIDEL_GPERF} --output-file=${out}/script_hashes.cpp ${out}/script_hashes.gperf
    DEPENDS meridel-embed-gen ${ARG_DIST_DEPENDS}
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}/icon_pixels.cpp
    COMMAND meridel-embed-gen icons ${icons} ${out}/icon_pixels.cpp
    DEPENDS meridel-embed-gen ${icons}
    VERBATIM)

  add_library(${target} STATIC ${out}/config_texts.cpp ${out}/asset_table.cpp
                                ${out}/script_hashes.cpp ${out}/icon_pixels.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/lib)
  # gperf's hash function leaves its key unread when lengths alone tell the keys apart.
  set_source_files_properties(${out}/asset_table.cpp ${out}/script_hashes.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-unused-parameter)
endfunction()
