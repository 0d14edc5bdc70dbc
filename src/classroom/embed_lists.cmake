# Writes the word lists of DATA (keywords.txt, phrases.txt, texts.txt) into OUTPUT as
# C++ raw string literals, so that the program carries them without any file beside it.
#   cmake -DOUTPUT=built_in_lists.cpp -DDATA=data -P embed_lists.cmake
set(text "// Generated from data/ by embed_lists.cmake; do not edit.\n")
string(APPEND text "#include \"classroom/word_lists.h\"\n\nnamespace classroom::built_in {\n\n")
foreach(list keywords phrases texts)
    file(READ ${DATA}/${list}.txt content)
    string(FIND "${content}" ")vic\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${DATA}/${list}.txt holds the literal's end mark )vic\"")
    endif()
    string(APPEND text "extern const std::string_view ${list};\n")
    string(APPEND text "const std::string_view ${list} = R\"vic(${content})vic\";\n\n")
endforeach()
string(APPEND text "} // namespace classroom::built_in\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
