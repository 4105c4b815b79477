# The benchmark's short form ends well and prints every figure. The figures
# themselves depend on the machine and are not judged here.
execute_process(COMMAND bash ${RUN} ${BUILD_DIR} --short OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)
message("${report}")

set(number "[0-9]+\\.[0-9]+")
set(figures
  "cold start[^\n]* ${number} ms"
  "with the title's texts[^\n]*ratio ${number}"
  "without text[^\n]*ratio ${number}"
  "scoring press: ${number} us"
  "variant 1: ${number} MiB"
  "variant 2: ${number} MiB")
foreach(page 3 4 5 6 7 8 9 10 11 13 14 15 16 17 18 19 20 21)
  list(APPEND figures "Form${page} +-> next +${number} ms")
endforeach()
foreach(figure IN LISTS figures)
  if(NOT report MATCHES "${figure}")
    message(FATAL_ERROR "The benchmark does not print: ${figure}")
  endif()
endforeach()
