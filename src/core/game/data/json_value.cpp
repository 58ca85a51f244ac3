#include "game/data/json_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

JsonValue& JsonValue::push(JsonValue v) {
    items_.push_back(std::move(v));
    return items_.back();
}

JsonValue& JsonValue::set(const std::string& key, JsonValue v) {
    for (auto& m : members_)
        if (m.first == key) return m.second = std::move(v);
    members_.emplace_back(key, std::move(v));
    return members_.back().second;
}

const JsonValue* JsonValue::find(const std::string& key) const {
    for (const auto& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

namespace {

void writeNumber(std::string& out, double v) {
    char buffer[32];
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // The shortest form that reads back to the same double.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
        if (std::strtod(buffer, nullptr) == v) break;
    }
    out += buffer;
}

void writeText(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

bool isScalarArray(const std::vector<JsonValue>& items) {
    for (const JsonValue& v : items)
        if (v.kind() == JsonValue::Kind::Array || v.kind() == JsonValue::Kind::Object) return false;
    return true;
}

}  // namespace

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

std::string JsonValue::write() const {
    std::string out;
    writeTo(out, 0);
    out += '\n';
    return out;
}

namespace {

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    JsonParseResult run() {
        JsonParseResult result;
        JsonValue v;
        if (value(v, 0)) {
            skipBlanks();
            if (pos_ == s_.size()) {
                result.value = std::move(v);
                return result;
            }
            fail("unexpected text after the document");
        }
        result.error = "line " + std::to_string(line()) + ": " + error_;
        return result;
    }

private:
    static constexpr int kMaxDepth = 64;

    bool fail(const std::string& message) {
        if (error_.empty()) error_ = message;
        return false;
    }
    int line() const {
        int n = 1;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i) n += s_[i] == '\n';
        return n;
    }
    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }
    bool literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (s_.compare(pos_, n, word) != 0) return fail("unknown word");
        pos_ += n;
        return true;
    }

    bool value(JsonValue& out, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        skipBlanks();
        if (pos_ >= s_.size()) return fail("unexpected end of text");
        char c = s_[pos_];
        if (c == '{') return object(out, depth);
        if (c == '[') return array(out, depth);
        if (c == '"') {
            std::string t;
            if (!text(t)) return false;
            out = JsonValue::text(std::move(t));
            return true;
        }
        if (c == 't') return literal("true") && (out = JsonValue::boolean(true), true);
        if (c == 'f') return literal("false") && (out = JsonValue::boolean(false), true);
        if (c == 'n') return literal("null") && (out = JsonValue(), true);
        return number(out);
    }

    bool number(JsonValue& out) {
        const char* start = s_.c_str() + pos_;
        char* end = nullptr;
        double v = std::strtod(start, &end);
        if (end == start || !std::isfinite(v)) return fail("expected a value");
        pos_ += static_cast<size_t>(end - start);
        out = JsonValue::number(v);
        return true;
    }

    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool text(std::string& out) {
        ++pos_;  // opening quote
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (pos_ + 4 > s_.size()) return fail("short \\u escape");
                    unsigned code = 0;
                    for (int i = 0; i < 4; ++i) {
                        char h = s_[pos_++];
                        code <<= 4;
                        if (h >= '0' && h <= '9')
                            code |= h - '0';
                        else if (h >= 'a' && h <= 'f')
                            code |= h - 'a' + 10;
                        else if (h >= 'A' && h <= 'F')
                            code |= h - 'A' + 10;
                        else
                            return fail("bad \\u escape");
                    }
                    appendUtf8(out, code);
                    break;
                }
                default: return fail("bad escape");
            }
        }
        return fail("unterminated text");
    }

    bool array(JsonValue& out, int depth) {
        ++pos_;
        out = JsonValue::array();
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!value(item, depth + 1)) return false;
            out.push(std::move(item));
            skipBlanks();
            if (pos_ >= s_.size()) return fail("unterminated array");
            char c = s_[pos_++];
            if (c == ']') return true;
            if (c != ',') return fail("expected ',' or ']'");
        }
    }

    bool object(JsonValue& out, int depth) {
        ++pos_;
        out = JsonValue::object();
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipBlanks();
            if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a key");
            std::string key;
            if (!text(key)) return false;
            skipBlanks();
            if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected ':'");
            ++pos_;
            JsonValue member;
            if (!value(member, depth + 1)) return false;
            out.set(key, std::move(member));
            skipBlanks();
            if (pos_ >= s_.size()) return fail("unterminated object");
            char c = s_[pos_++];
            if (c == '}') return true;
            if (c != ',') return fail("expected ',' or '}'");
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

JsonParseResult ParseJson(const std::string& text) { return Parser(text).run(); }
