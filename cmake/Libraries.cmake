find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LIBS REQUIRED
  luajit protobuf sdl2 glesv2 egl freetype2 imgui openal sndfile libcurl cpp-httplib openssl pugixml
  libzip zlib libzstd libbrotlidec libbrotlienc libpng libjpeg icu-uc icu-i18n fmt libdw)

# Every target compiles with the same flags, which lets all of them use one precompiled header.
include_directories(${PROJECT_SOURCE_DIR}/src)
include_directories(SYSTEM ${LIBS_INCLUDE_DIRS})
add_compile_options(${LIBS_CFLAGS_OTHER})
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

add_library(tolvo_libraries INTERFACE)
target_link_libraries(tolvo_libraries INTERFACE
  -Wl,--as-needed lua5.1-lpeg lua5.1-socket lua5.1-cjson simdjson ${LIBS_LIBRARIES}
  Threads::Threads ${CMAKE_DL_LIBS})

# With a JDK the native side can be a Java machine. Only the tests link against one.
find_package(Java COMPONENTS Development)
if(Java_FOUND)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
  cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
  find_package(JNI COMPONENTS JVM)
endif()
