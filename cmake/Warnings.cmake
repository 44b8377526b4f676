# treadline_warnings(target): the project's warning set; errors in CI.
function(treadline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wdouble-promotion -Wshadow=local
                                           -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  if(TREADLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
