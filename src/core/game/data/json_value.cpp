/*
 * Builds, prints and parses the JsonValue tree. The factory functions set a kind and its payload,
 * and push and set grow arrays and objects. set replaces an existing key where it stands, so
 * objects keep the order in which keys were first added. write walks the tree through writeTo:
 * arrays of plain values go on one line, and anything holding an array or object goes on indented
 * lines. ParseJson feeds nlohmann::json's event parser into JsonBuilder, which assembles the tree
 * from pointers to its open containers and returns either the value or a message naming a line.
 */
#include "game/data/json_value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

JsonValue JsonValue::number(double v) {
    JsonValue j;
    j.kind_ = Kind::Number;
    j.number_ = v;
    return j;
}

JsonValue JsonValue::text(std::string v) {
    JsonValue j;
    j.kind_ = Kind::String;
    j.text_ = std::move(v);
    return j;
}

JsonValue JsonValue::boolean(bool v) {
    JsonValue j;
    j.kind_ = Kind::Bool;
    j.bool_ = v;
    return j;
}

JsonValue JsonValue::array() {
    JsonValue j;
    j.kind_ = Kind::Array;
    return j;
}

JsonValue JsonValue::object() {
    JsonValue j;
    j.kind_ = Kind::Object;
    return j;
}

// Returns a reference to the stored element. It stays valid until items_ grows again, which is why
// the builder only ever grows the innermost open container.
JsonValue& JsonValue::push(JsonValue v) {
    items_.push_back(std::move(v));
    return items_.back();
}

// Linear search over a small ordered list. A repeated key overwrites the value but keeps the key's
// first position, so setting "a" again on {"a":1,"b":2} still writes "a" before "b".
JsonValue& JsonValue::set(const std::string& key, JsonValue v) {
    for (auto& m : members_)
        if (m.first == key) return m.second = std::move(v);
    members_.emplace_back(key, std::move(v));
    return members_.back().second;
}

// Returns the first member with that key, or null when there is none. The pointer lasts only while
// members_ is unchanged.
const JsonValue* JsonValue::find(const std::string& key) const {
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

namespace {

// Numbers and texts are written as nlohmann::json writes them: the shortest form that reads back
// to the same double (whole numbers without a fraction), text escaped as JSON requires.
void writeNumber(std::string& out, double v) {
    // NaN and the infinities have no JSON form, so they print as null.
    if (!std::isfinite(v)) {
        out += "null";
    } else if (std::trunc(v) == v && std::fabs(v) < 1e15) {
        out += nlohmann::json(static_cast<int64_t>(v)).dump();
    } else {
        out += nlohmann::json(v).dump();
    }
}

void writeText(std::string& out, const std::string& s) {
    // Replace, not throw, on bytes that are not UTF-8: a dump shows what it was given.
    out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Chooses the one-line array layout: true when no item is an array or object.
bool isScalarArray(const std::vector<JsonValue>& items) {
    for (const JsonValue& v : items)
        if (v.kind() == JsonValue::Kind::Array || v.kind() == JsonValue::Kind::Object) return false;
    return true;
}

}  // namespace

// depth is this value's nesting level. Children are indented by 2*(depth+1) spaces and the closing
// bracket by 2*depth, so a top-level object's members sit two spaces in and its brace at column
// zero.
void JsonValue::writeTo(std::string& out, int depth) const {
    const std::string indent(2 * (depth + 1), ' ');
    const std::string closing(2 * depth, ' ');
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += bool_ ? "true" : "false"; break;
        case Kind::Number: writeNumber(out, number_); break;
        case Kind::String: writeText(out, text_); break;
        case Kind::Array:
            if (items_.empty()) {
                out += "[]";
            } else if (isScalarArray(items_)) {
                out += '[';
                for (size_t i = 0; i < items_.size(); ++i) {
                    if (i) out += ", ";
                    items_[i].writeTo(out, depth + 1);
                }
                out += ']';
            } else {
                out += "[\n";
                for (size_t i = 0; i < items_.size(); ++i) {
                    out += indent;
                    items_[i].writeTo(out, depth + 1);
                    out += i + 1 < items_.size() ? ",\n" : "\n";
                }
                out += closing + "]";
            }
            break;
        case Kind::Object:
            if (members_.empty()) {
                out += "{}";
                break;
            }
            out += "{\n";
            for (size_t i = 0; i < members_.size(); ++i) {
                out += indent;
                writeText(out, members_[i].first);
                out += ": ";
                members_[i].second.writeTo(out, depth + 1);
                out += i + 1 < members_.size() ? ",\n" : "\n";
            }
            out += closing + "}";
            break;
    }
}

// The final newline ends the file text after the closing bracket.
std::string JsonValue::write() const {
    std::string out;
    writeTo(out, 0);
    out += '\n';
    return out;
}

namespace {

// Builds a JsonValue from nlohmann::json's event parser: no exceptions, a depth limit, and an error
// that names the line.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Holds a reference to the parsed text, which is used only to count lines for an error, so the
    // builder must not outlive that string.
    explicit JsonBuilder(const std::string& text) : text_(text) {}

    bool null() override { return add(JsonValue()); }
    bool boolean(bool v) override { return add(JsonValue::boolean(v)); }
    // Integers are stored as doubles, so values beyond 2^53 lose their low digits.
    bool number_integer(number_integer_t v) override { return add(JsonValue::number(static_cast<double>(v))); }
    bool number_unsigned(number_unsigned_t v) override { return add(JsonValue::number(static_cast<double>(v))); }
    bool number_float(number_float_t v, const string_t&) override { return add(JsonValue::number(v)); }
    bool string(string_t& v) override { return add(JsonValue::text(std::move(v))); }
    bool binary(binary_t&) override { return fail("binary values are not JSON text"); }
    bool start_object(std::size_t) override { return open(JsonValue::object()); }
    // The key is kept until the value event that follows it, and place files that value under it.
    bool key(string_t& v) override {
        key_ = std::move(v);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonValue::array()); }
    bool end_array() override { return close(); }
    // position is the parser's byte offset. It is recorded so that result can turn it into a line
    // number.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        position_ = position;
        return fail(withoutPrefix(e.what()));
    }

    JsonParseResult result() {
        JsonParseResult r;
        if (error_.empty() && root_) {
            r.value = std::move(root_);
        } else {
            // Clamps the offset so the count never runs past the text; failAt passes text.size().
            const size_t end = std::min(position_, text_.size());
            const auto lines = std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
            r.error = "line " + std::to_string(lines + 1) + ": " + (error_.empty() ? "no document" : error_);
        }
        return r;
    }
    void failAt(std::size_t position, const std::string& message) {
        position_ = position;
        fail(message);
    }

private:
    // Opening a 65th nested array or object fails with "nested too deeply". This bounds the depth
    // of the tree that writeTo later recurses through.
    static constexpr size_t kMaxDepth = 64;

    // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." keeps
    // the part after the position (the line is ours).
    static std::string withoutPrefix(const std::string& message) {
        const size_t colon = message.find(": ");
        return colon == std::string::npos ? message : message.substr(colon + 2);
    }

    // Keeps only the first message. Returning false tells the event parser to stop.
    bool fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }

    // Places a value in the open array or object (or as the document).
    JsonValue* place(JsonValue v) {
        // With no container open, the value becomes the document itself.
        if (open_.empty()) {
            root_ = std::move(v);
            return &*root_;
        }
        JsonValue& parent = *open_.back();
        if (parent.kind() == JsonValue::Kind::Array) return &parent.push(std::move(v));
        // Inside an object, the value goes under the most recent key.
        return &parent.set(key_, std::move(v));
    }
    bool add(JsonValue v) {
        place(std::move(v));
        return true;
    }
    bool open(JsonValue v) {
        // The container is placed in its parent first, and then a pointer to it is pushed, so
        // later values land inside it.
        if (open_.size() >= kMaxDepth) return fail("nested too deeply");
        open_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    const std::string& text_;
    std::optional<JsonValue> root_;
    // The arrays and objects being filled, innermost last; a value placed in one never moves
    // while it is open, since only the innermost grows.
    std::vector<JsonValue*> open_;
    std::string key_;
    std::string error_;
    size_t position_ = 0;
};

}  // namespace

// Syntax errors reach the builder through parse_error instead of being thrown. Any other exception
// is caught and reported at the end of the text, so bad input never escapes as an exception.
JsonParseResult ParseJson(const std::string& text) {
    JsonBuilder builder(text);
    try {
        nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        // The event parser reports its errors to the builder; anything else ends here.
        builder.failAt(text.size(), e.what());
    }
    return builder.result();
}
