set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# The same flags everywhere, so that one precompiled header serves every target.
add_compile_options(-fPIC -fvisibility=hidden -fvisibility-inlines-hidden
                    -Wall -Wextra -Wno-missing-field-initializers)
if("$ENV{CI}")
    add_compile_options(-Werror)
endif()
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

set(HX_PRECOMPILED_HEADERS
    <algorithm> <functional> <memory> <optional> <variant> <vector>
    <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QDir> <QLabel>
    <QLineEdit> <QListWidget> <QPainter> <QPlainTextEdit> <QPushButton> <QSpinBox> <QTreeWidget> <QUrl>)

# hx_precompile(NAME HEADER...): a target whose precompiled header others reuse.
function(hx_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
hx_precompile(precompiled ${HX_PRECOMPILED_HEADERS})

# hx_library(NAME SOURCES file... [LINKS target...]): the static library of one folder.
function(hx_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
