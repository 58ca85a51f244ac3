#pragma once
// A small JSON document model for the level tool: objects keep their key order, numbers are
// doubles, text is UTF-8 as written.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue number(double v);
    static JsonValue text(std::string v);
    static JsonValue boolean(bool v);
    static JsonValue array();
    static JsonValue object();

    Kind kind() const { return kind_; }
    double asNumber() const { return number_; }
    const std::string& asText() const { return text_; }
    bool asBool() const { return bool_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

    JsonValue& push(JsonValue v);
    JsonValue& set(const std::string& key, JsonValue v);
    const JsonValue* find(const std::string& key) const;

    // Compact text with two-space indentation for objects and arrays of objects.
    std::string write() const;

private:
    void writeTo(std::string& out, int depth) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    bool bool_ = false;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

struct JsonParseResult {
    std::optional<JsonValue> value;
    std::string error;  // with the line number, when value is empty
};

JsonParseResult ParseJson(const std::string& text);
