# sniper_target_options(<target>): the one place that sets the language level,
# warnings and sanitizers for every project target.
function(sniper_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(SNIPER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SNIPER_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
