# One atlas per art set: assets/art/<set>/*.svg -> ${TREADLINE_ASSET_BUILD}/atlas/<set>.json and
# its PNG pages. Each set is its own command, so editing one SVG rebuilds only that set's atlas.
set(TREADLINE_ATLAS_DIR ${TREADLINE_ASSET_BUILD}/atlas)
file(GLOB ART_SETS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${TREADLINE_ASSET_SOURCE}/art/*)

set(ATLAS_OUTPUTS)
foreach(set_dir ${ART_SETS})
  if(NOT IS_DIRECTORY ${set_dir})
    continue()
  endif()
  get_filename_component(set_name ${set_dir} NAME)
  file(GLOB set_parts CONFIGURE_DEPENDS ${set_dir}/*.svg)
  if(NOT set_parts)
    continue()
  endif()
  set(set_inputs ${set_parts})
  if(EXISTS ${set_dir}/atlas.json)
    list(APPEND set_inputs ${set_dir}/atlas.json)
  endif()
  # The index is written last, so its time stamp stands for the whole set.
  set(set_index ${TREADLINE_ATLAS_DIR}/${set_name}.json)
  add_custom_command(
    OUTPUT ${set_index}
    COMMAND atlas_build --set ${set_name} --source ${set_dir} --output ${TREADLINE_ATLAS_DIR}
    DEPENDS atlas_build ${set_inputs}
    COMMENT "Atlas ${set_name}"
    VERBATIM)
  list(APPEND ATLAS_OUTPUTS ${set_index})
endforeach()

add_custom_target(atlases ALL DEPENDS ${ATLAS_OUTPUTS})
