# Warnings and sanitizers shared by every target of the project.
add_library(platewise_options INTERFACE)
target_compile_features(platewise_options INTERFACE cxx_std_20)
target_compile_options(platewise_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(PLATEWISE_WERROR)
    target_compile_options(platewise_options INTERFACE -Werror)
endif()
if(PLATEWISE_SANITIZE)
    target_compile_options(platewise_options INTERFACE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined)
    target_link_options(platewise_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
