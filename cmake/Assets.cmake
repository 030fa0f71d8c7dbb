# Bakes assets/ into the build folder's assets/, one rule for each file so that only what changed is baked again.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(LETTERING_FONT AndikaNewBasic-B.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/andikanewbasic TTF)

set(sources ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/assets)
set(baked_files "")

add_executable(pack_sprite tools/bake/PackSprite.cpp src/engine/host/Bitmap.cpp)
target_include_directories(pack_sprite PRIVATE src)
target_link_libraries(pack_sprite PRIVATE glm::glm PkgConfig::Stb)

macro(bake output)
    cmake_path(SET folder ${baked}/${output})
    cmake_path(GET folder PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${baked}/${output} ${ARGN} COMMENT "Baking ${output}" VERBATIM)
    list(APPEND baked_files ${baked}/${output})
endmacro()

macro(bake_sprite name drawing)
    set(png ${baked}/art/${name}.png)
    set(styling ${ARGN})
    list(TRANSFORM styling PREPEND --stylesheet=)
    bake(art/${name}.png
        COMMAND ${RSVG_CONVERT} --zoom=1.5 ${styling} ${drawing} --output=${png}
        COMMAND pack_sprite ${png} ${baked}/art/${name}
        BYPRODUCTS ${baked}/art/${name}.frame ${baked}/art/${name}.small.png
        DEPENDS ${drawing} ${ARGN} ${PROJECT_SOURCE_DIR}/tools/bake/PackSprite.cpp)
    list(APPEND baked_files ${baked}/art/${name}.frame ${baked}/art/${name}.small.png)
endmacro()

# In a folder with stylesheets each drawing is baked once for each: patient/head.svg and patient/2.css give
# the sprite patient/2/head.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sources}/art ${sources}/art/*.svg)
file(GLOB_RECURSE all_stylesheets CONFIGURE_DEPENDS ${sources}/art/*.css)
foreach(drawing ${drawings})
    cmake_path(GET drawing PARENT_PATH group)
    cmake_path(GET drawing STEM stem)
    set(stylesheets ${all_stylesheets})
    list(FILTER stylesheets INCLUDE REGEX "/art/${group}/[^/]+$")
    foreach(stylesheet ${stylesheets})
        cmake_path(GET stylesheet STEM variant)
        bake_sprite(${group}/${variant}/${stem} ${sources}/art/${drawing} ${stylesheet})
    endforeach()
    if(NOT stylesheets)
        bake_sprite(${group}/${stem} ${sources}/art/${drawing})
    endif()
endforeach()

set(bake_sound ${PROJECT_SOURCE_DIR}/tools/bake/sound)
file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/sound/*.abc ${sources}/sound/*.sox)
foreach(sound ${sounds})
    cmake_path(REPLACE_EXTENSION sound ogg OUTPUT_VARIABLE ogg)
    bake(${ogg} COMMAND ${bake_sound} ${sources}/${sound} ${baked}/${ogg} DEPENDS ${sources}/${sound} ${bake_sound})
endforeach()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/data/*.json)
foreach(table ${tables})
    bake(${table} COMMAND ${CMAKE_COMMAND} -E copy ${sources}/${table} ${baked}/${table} DEPENDS ${sources}/${table})
endforeach()

bake(lettering.ttf COMMAND ${CMAKE_COMMAND} -E copy ${LETTERING_FONT} ${baked}/lettering.ttf DEPENDS ${LETTERING_FONT})

add_custom_target(assets DEPENDS ${baked_files})

# The list of every baked file, by which the game finds at start whether it is installed whole.
list(TRANSFORM baked_files REPLACE "^${baked}/" "" OUTPUT_VARIABLE contents)
list(JOIN contents "\n" contents)
file(CONFIGURE OUTPUT ${baked}/contents CONTENT "${contents}\n" @ONLY)
