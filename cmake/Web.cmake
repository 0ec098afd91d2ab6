# The browser build (the "web" preset): the libraries come from the prefix that
# scripts/setup-web.sh builds from Debian's sources, as static libraries.
# SDL_image decodes PNG and JPEG with its own stb_image here, yet its package file still asks
# for libpng and libjpeg.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
# One thread: no -pthread, so that any static host can serve the page.
add_library(Threads::Threads INTERFACE IMPORTED)

add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The web client's requests (src/platform/net/WebClientBrowser.cpp), kept in no cache of their own, for
# every program that links the platform library.
add_link_options(-sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0)

# Makes `target` a page: zabo.html with zabo.js, zabo.wasm and zabo.data (the assets and the
# font at the paths the desktop build reads them from), and the manifest that lets a phone keep
# it on its home screen (its icons are painted by tools/asset-baker). build/web/page serves them
# as index.html, content-named copies of the three, and sw.js, the worker that keeps them.
function(zabo_web_page target)
  # The page's own texts (the tab notice, the loading screen) come from the game's table of terms.
  set(shell ${CMAKE_BINARY_DIR}/shell.html)
  set(terms ${PROJECT_SOURCE_DIR}/assets/i18n/terms.csv)
  add_custom_command(OUTPUT ${shell}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-shell.py ${PROJECT_SOURCE_DIR}/web/shell.html
            ${terms} ${shell} OpenInAnotherTab PlayInThisTab PageLoading PageStarting
            PageLoadFailed PageRetry
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web-shell.py ${PROJECT_SOURCE_DIR}/web/shell.html ${terms}
    COMMENT "Filling the page's shell with its texts")
  add_custom_target(${target}_shell DEPENDS ${shell})
  add_dependencies(${target} ${target}_shell)
  set(font /usr/share/fonts/opentype/noto)
  # The font cut to the game's characters, under the names the game opens: a few hundred kB
  # instead of 40 MB.
  set(cut ${CMAKE_BINARY_DIR}/font)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  add_custom_command(OUTPUT ${cut}/NotoSansCJK-Regular.ttc ${cut}/NotoSansCJK-Bold.ttc
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-font.sh ${cut}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web-font.sh ${texts}
    COMMENT "Cutting the font to the game's characters")
  add_custom_target(${target}_font DEPENDS ${cut}/NotoSansCJK-Regular.ttc ${cut}/NotoSansCJK-Bold.ttc)
  add_dependencies(${target} ${target}_font)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS ${shell})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sMINIFY_HTML=0
    -sMIN_WEBGL_VERSION=1
    -sEXIT_RUNTIME=0
    -lidbfs.js
    # SDL's audio built outside emscripten's ports needs these two; in a file, as the make
    # files would mangle their '$'.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json
    "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
    "SHELL:--preload-file ${cut}/NotoSansCJK-Regular.ttc@${font}/NotoSansCJK-Regular.ttc"
    "SHELL:--preload-file ${cut}/NotoSansCJK-Bold.ttc@${font}/NotoSansCJK-Bold.ttc")
  # To weigh the page that carries the desktop's baked pictures against the one that paints them
  # (bench/web_frames.js): a folder of them, preloaded where the game looks for its baked art.
  set(ZABO_WEB_BAKED_DIR "" CACHE PATH "Baked pictures the page carries (none: it paints them)")
  if(ZABO_WEB_BAKED_DIR)
    target_link_options(${target} PRIVATE
                        "SHELL:--preload-file ${ZABO_WEB_BAKED_DIR}@${PROJECT_BINARY_DIR}/baked")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${cut}/NotoSansCJK-Regular.ttc)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
               ${PROJECT_SOURCE_DIR}/web/service-worker.js ${PROJECT_SOURCE_DIR}/scripts/web-page.py)
  # The page alone, in the folder that gets served: build/web/page.
  set(page ${CMAKE_BINARY_DIR}/page)
  set(dir $<TARGET_FILE_DIR:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${dir}/${target}.html ${page}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${dir}/${target}.js ${dir}/${target}.wasm ${dir}/${target}.data
            ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${page}
    # Named by content, so that hosts may let browsers keep them for ever, compressed once here
    # (gzip and Brotli copies, which scripts/web-serve.py sends to browsers that take them), and
    # kept for offline play by the service worker the page registers.
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-page.py ${page}
            ${PROJECT_SOURCE_DIR}/web/service-worker.js)
endfunction()
