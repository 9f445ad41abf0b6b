# One interface target that carries the language level, the warnings and the Qt defines
# for every target of the project.
add_library(morvek_common INTERFACE)
target_compile_features(morvek_common INTERFACE cxx_std_20)
target_compile_options(morvek_common INTERFACE -Wall -Wextra)
target_compile_definitions(morvek_common INTERFACE
  QT_NO_KEYWORDS
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# morvek_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                 [DESKTOP])
# One test executable per area, registered with CTest. Window tests run offscreen and
# sound runs on SDL's dummy driver; each test process gets its own HOME, so its data root
# (the documents folder) is a temporary folder of its own. DESKTOP runs the windows on a
# virtual X server with a window manager instead (scripts/with-window-manager), skipped where
# there is none.
function(morvek_add_test)
  cmake_parse_arguments(T "DESKTOP" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE morvek_common GTest::gtest GTest::gtest_main ${T_LIBS})
  set(desktop)
  if(T_DESKTOP)
    set(desktop ${CMAKE_SOURCE_DIR}/scripts/with-window-manager)
  endif()
  add_test(NAME ${T_NAME}
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-test ${desktop} $<TARGET_FILE:${T_NAME}>)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;MORVEK_SOURCE_DIR=${CMAKE_SOURCE_DIR};MORVEK_BINARY_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 600)
  if(T_DESKTOP)
    set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# A build checked by AddressSanitizer and UndefinedBehaviorSanitizer (`./test.sh --sanitize`
# makes one in a build folder of its own): every target, the tools the build runs included.
# Undefined behaviour ends the process, so a test that meets it fails.
option(MORVEK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(MORVEK_SANITIZE)
  set(MORVEK_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${MORVEK_SANITIZER_FLAGS})
  add_link_options(${MORVEK_SANITIZER_FLAGS})
endif()

# The fuzz build (scripts/fuzz, clang): every target gets the fuzzer's coverage; only the
# engine's fuzz target is built there.
option(MORVEK_FUZZ "Build the engine's fuzz target (clang's libFuzzer)" OFF)
if(MORVEK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz build needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
