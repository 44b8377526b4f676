# Every sound recipe (assets/sound/**.json) becomes a WAV under the build's asset folder, with the same
# relative path: assets/sound/music/arcade.json -> ${TREADLINE_ASSET_BUILD}/sound/music/arcade.wav.
# One command a recipe, so that changing a recipe rebuilds only its sound; changing the synthesiser
# rebuilds them all. A broken recipe fails the build with the file and the field.
file(GLOB_RECURSE SOUND_RECIPES CONFIGURE_DEPENDS ${TREADLINE_ASSET_SOURCE}/sound/*.json)

set(SOUND_FILES)
foreach(recipe ${SOUND_RECIPES})
  file(RELATIVE_PATH relative ${TREADLINE_ASSET_SOURCE} ${recipe})
  string(REGEX REPLACE "\\.json$" ".wav" relative_wav ${relative})
  set(output ${TREADLINE_ASSET_BUILD}/${relative_wav})
  add_custom_command(
    OUTPUT ${output}
    COMMAND sound_build --quiet ${recipe} -o ${output}
    DEPENDS ${recipe} sound_build
    COMMENT "Rendering ${relative}"
    VERBATIM)
  list(APPEND SOUND_FILES ${output})
endforeach()

# Game targets depend on this to have every sound in place.
add_custom_target(sounds ALL DEPENDS ${SOUND_FILES})
