# Fails unless the Windows program PROGRAM imports from no DLL but those Windows ships, so
# that it runs alone on a machine where nothing else was installed. OBJDUMP lists the
# imports.
#
#   cmake -DPROGRAM=<program.exe> -DOBJDUMP=<objdump> -P windows-ithal.cmake
cmake_minimum_required(VERSION 3.25)
set(windowsun advapi32.dll bcrypt.dll kernel32.dll msvcrt.dll ntdll.dll ole32.dll shell32.dll
    user32.dll ws2_32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dokum RESULT_VARIABLE durum)
if(NOT durum EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" satirlar "${dokum}")
if(NOT satirlar)
  message(FATAL_ERROR "${PROGRAM} lists no imported DLL")
endif()
set(yabanci)
foreach(satir IN LISTS satirlar)
  string(REGEX REPLACE "DLL Name: *" "" dll "${satir}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" kucuk)
  if(NOT kucuk IN_LIST windowsun)
    list(APPEND yabanci ${dll})
  endif()
endforeach()
if(yabanci)
  message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not ship: ${yabanci}")
endif()
