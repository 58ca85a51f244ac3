// Any bytes as an XML document: parsing and every query over the tree must not fault.
#include "resources/xml.h"

#include <cstddef>
#include <cstdint>

namespace {
// Walks the whole tree depth first, so the recursion goes as deep as the document nests.
void visit(const cXmlNode& node) {
    int number = 0;
    double real = 0;
    for (const auto& [name, value] : node.attributes()) {
        wideToInt(number, value);
        wideToDouble(real, value);
        // A lookup by name must give back the value the attribute list holds.
        if (node.getAttribute(name) != value) __builtin_trap();
        wideToNarrow(name);
    }
    wideToInt(number, node.text());
    wideToDouble(real, node.text());
    node.textAsString();
    for (const auto& [name, child] : node.children()) {
        std::vector<const cXmlNode*> same;
        // Both ways of counting the children with this name must agree.
        if (node.findChildren(name, same) != node.countChildren(name)) __builtin_trap();
        // The children's list is reused and its result is not checked: this query only has to run.
        node.findChildrenWithAttributes(name, child->attributes(), same);
        visit(*child);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cXmlNode document(data, size, "fuzz");
    visit(document);
    return 0;
}
