#pragma once
// A UTF-16 XML document parsed with expat. The document node stands for the root element: its
// attributes and children are the root element's, and the root's own name is not kept.
#include "base/utf.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct FileBlock;

class cXmlNode {
public:
    using AttributeMap = std::map<std::u16string, std::u16string>;
    using ChildMap = std::multimap<std::string, std::unique_ptr<cXmlNode>>;

    cXmlNode() = default;
    // Parses the UTF-16 bytes at once. A malformed document keeps what was read before the
    // error; bytes that are not UTF-16 give an empty document. `sourceName` only names the
    // document in the log line of a parse error.
    cXmlNode(const void* data, size_t size, const std::string& sourceName = {});
    explicit cXmlNode(const FileBlock& block, const std::string& sourceName = {});
    cXmlNode(const cXmlNode&) = delete;
    cXmlNode& operator=(const cXmlNode&) = delete;
    virtual ~cXmlNode();

    // Appends every child named `name` whose attributes hold every pair of `required`.
    std::vector<const cXmlNode*>& findChildrenWithAttributes(const std::string& name, const AttributeMap& required,
                                                             std::vector<const cXmlNode*>& out) const;
    // Appends every child named `name` in document order; returns how many there are.
    int findChildren(const std::string& name, std::vector<const cXmlNode*>& out) const;
    // The first child named `name`, or false when there is none.
    bool findChild(const std::string& name, const cXmlNode*& outNode) const;
    int countChildren(const std::string& name) const;

    const AttributeMap& attributes() const { return attributes_; }
    // The attribute's value, empty when the attribute is missing.
    std::u16string getAttribute(const char16_t* name) const;
    std::u16string getAttribute(const std::u16string& name) const;

    // All character data directly inside the element, in document order.
    const std::u16string& text() const { return text_; }
    std::string textAsString() const;

    const ChildMap& children() const { return children_; }

    // The name the document was parsed under, for log lines about its values; empty when none.
    const std::string& sourceName() const;

private:
    friend struct XmlParse;
    AttributeMap attributes_;
    ChildMap children_;
    std::u16string text_;
    std::shared_ptr<const std::string> source_;  // shared by every node of the document
};

// Read a leading decimal number (after optional white space) into `target`. An empty text, one
// that does not begin with a number, or a number out of range leaves `target` unchanged.
void wideToInt(int& target, const std::u16string& text);
void wideToDouble(double& target, const std::u16string& text);
