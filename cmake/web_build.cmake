# The browser build (emcmake cmake): the game, the framework and the web backend, nothing else. The
# pictures and sounds are made by a native build's tools; scripts/build-web.sh puts them beside the
# page.
# -O2: as fast as -O3 here, and a smaller .wasm to download.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
string(REPLACE "-O3" "-O2" CMAKE_C_FLAGS_RELEASE "${CMAKE_C_FLAGS_RELEASE}")
add_link_options($<$<CONFIG:Release>:-O2>)

# Debian's emcc runs its JavaScript tools with node, which finds their modules only through
# NODE_PATH: every compile and link of this tree sets it, so that a plain `cmake --build` of the
# tree works from any shell (a launcher given already, such as ccache, still runs after it).
set(PLATEWISE_NODE_PATH "/usr/share/nodejs" CACHE PATH "Where node finds the modules emscripten's tools use")
foreach(step C_COMPILER CXX_COMPILER C_LINKER CXX_LINKER)
    set(CMAKE_${step}_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${PLATEWISE_NODE_PATH} ${CMAKE_${step}_LAUNCHER})
endforeach()

include(platform/shared_sources.cmake)

# The sounds' decoder: stb_vorbis of Debian's libstb-dev, its implementation inside its header.
# emcc searches no system include folder, so the header is copied into a folder of the build's own.
set(stb_vorbis_header /usr/include/stb/stb_vorbis.h)
if(NOT EXISTS ${stb_vorbis_header})
    message(FATAL_ERROR "${stb_vorbis_header} is missing: install libstb-dev (bash scripts/deps.sh)")
endif()
configure_file(${stb_vorbis_header} ${CMAKE_BINARY_DIR}/third_party/stb_vorbis.h COPYONLY)
add_library(platewise_stb_vorbis STATIC platform/web/stb_vorbis.c)
target_include_directories(platewise_stb_vorbis SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/third_party)
# Someone else's code: its warnings are not ours to fix.
target_compile_options(platewise_stb_vorbis PRIVATE -w)
add_library(platewise_platform STATIC
    ${platewise_platform_shared_sources}
    platform/web/web_assets.cpp
    platform/web/web_frame_renderer.cpp
    platform/web/web_key_input.cpp
    platform/web/web_log.cpp
    platform/web/web_platform.cpp
    platform/web/web_pointer_input.cpp
    platform/web/store_loss_notice.cpp
    platform/web/web_preferences.cpp
    platform/web/vorbis_clip_library.cpp
)
target_include_directories(platewise_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platewise_platform PUBLIC platewise_options PRIVATE platewise_stb_vorbis)

add_subdirectory(framework)
add_subdirectory(game)
add_subdirectory(solver)

add_executable(platewise
    app/trace/draw_list_writer.cpp
    app/trace/float_text.cpp
    app/trace/game_trace.cpp
    app/trace/json_writer.cpp
    app/board_news_text.cpp
    app/options.cpp
    app/replay/replay_file.cpp
    app/replay/replay_recorder.cpp
    app/replay/replay_start.cpp
    app/replay/session_recorder.cpp
    app/trace/trace_writer.cpp
    app/replay/replay_compact.cpp
    app/web/web_game_screen.cpp
    app/web/web_link_exports.cpp
    app/web/web_main.cpp
    app/web/web_runner.cpp
    app/web/web_sounds.cpp
    app/web/web_watch_exports.cpp
    app/web/web_watch_runner.cpp
    platform/files/named_files.cpp
)
target_link_libraries(platewise PRIVATE platewise_game platewise_solver)
set(web_library ${PROJECT_SOURCE_DIR}/platform/web/platewise_library.js)
target_link_options(platewise PRIVATE
    --js-library ${web_library}
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sMIN_WEBGL_VERSION=1
    -sMAX_WEBGL_VERSION=2
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall
    -sFILESYSTEM=0)
set_target_properties(platewise PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web_library})

# The page, its styles and its scripts (platewise_page.js and the page's modules, page_*.js) go beside the
# game's code.
file(GLOB page_modules RELATIVE ${PROJECT_SOURCE_DIR}/platform/web CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/web/page_*.js)
foreach(file index.html platewise.css platewise_page.js ${page_modules})
    configure_file(${PROJECT_SOURCE_DIR}/platform/web/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
