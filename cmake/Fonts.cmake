# The font files Lobara ships (fonts/), and where they go: every program of
# the build finds them in a fonts/ folder beside itself.
set(LOBARA_FONT_FILES
    ${PROJECT_SOURCE_DIR}/fonts/LiberationSansNarrow-Regular.ttf
    ${PROJECT_SOURCE_DIR}/fonts/LiberationSansNarrow-Bold.ttf
    ${PROJECT_SOURCE_DIR}/fonts/LICENSE
    ${PROJECT_SOURCE_DIR}/fonts/GPL-2
)

# lobara_ship_fonts(): copies the font files into fonts/ of the current build folder.
function(lobara_ship_fonts)
    foreach(file IN LISTS LOBARA_FONT_FILES)
        get_filename_component(name ${file} NAME)
        configure_file(${file} ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name} COPYONLY)
    endforeach()
endfunction()
