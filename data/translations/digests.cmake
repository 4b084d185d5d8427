# Writes the SHA-256 of each translation file the build ships, by its name, as the C++ table
# the programs check their translations against (cmake -DFILES=a.qm;b.qm -DOUTPUT=x.cpp -P).
set(rows "")
foreach(file IN LISTS FILES)
    file(SHA256 "${file}" digest)
    get_filename_component(name "${file}" NAME)
    string(APPEND rows "        {\"${name}\", \"${digest}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Written by the build from the translations it ships.
#include \"platform/translationcheck.h\"

namespace korvala {

std::span<const ShippedTranslation> shippedTranslations() {
    static constexpr ShippedTranslation kFiles[] = {
${rows}    };
    return kFiles;
}

} // namespace korvala
")
