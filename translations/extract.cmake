# Extracts every marked text of src/ into a catalogue template, as xgettext reads
# the marks of runtime/translate.h: tr(text), trc(context, text) and
# trn(singular, plural, n), with %1 .. %9 as placeholders (Qt's format).
#   cmake -DXGETTEXT=<xgettext> -DROOT=<source folder> -DOUTPUT=<template> -DVERSION=<x.y.z>
#         -P extract.cmake
foreach(variable IN ITEMS XGETTEXT ROOT OUTPUT VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "extract.cmake needs -D${variable}=...")
    endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/src/*.cpp ${ROOT}/src/*.h)
list(SORT sources)
execute_process(
    COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --qt
            --keyword --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=trNoop
            --add-comments=TRANSLATORS: --add-location=file
            --package-name=vic-code --package-version=${VERSION}
            --copyright-holder=VIC-Code-Entwicklung
            --msgid-bugs-address=vic-code@users.noreply.example.org
            --output=${OUTPUT} ${sources}
    WORKING_DIRECTORY ${ROOT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "xgettext failed")
endif()
