/*
 * Parses JSON text into a shared document and hands out nodes that each point at one value inside
 * it, together with the path that led there. Indexing and listing step to inner values, and the
 * Into overloads check a value's type before they convert it. A mismatch ends in Fail, which
 * builds its message from the document's name and the path. Lookups by key also leave a mark in
 * the document, and RejectUnreadFields compares those marks with what the file holds, so it has to
 * run after the reading.
 */
#include "engine/core/data_node.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

namespace driftline {

using Json = nlohmann::ordered_json;

// Shared by the nodes of one parse. The set holds addresses inside root, so root must not change
// once nodes exist.
struct DataNode::Document {
    std::string name;
    Json root;
    std::unordered_set<const Json*> fieldsRead;
};

// Holding the document keeps alive the tree that value points into, so a node may outlive the one
// it came from.
struct DataNode::Place {
    std::shared_ptr<Document> document;
    const Json* value;
    std::string path;

    DataNode Below(const Json& inner, std::string innerPath) const {
        return DataNode(std::make_shared<Place>(Place{document, &inner, std::move(innerPath)}));
    }

    // At the root the key stands alone; below "body", the key "mass" gives "body.mass".
    std::string PathOf(std::string_view key) const {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }
};

// Climbs from the program's own folder and stops at the first one that contains assets: for
// /games/bin/app it tries /games/bin, /games and then /. If the link cannot be read the path is
// empty, the loop is skipped, and the result is relative to the working directory.
std::string AssetFolder() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets", ignored)) {
            return folder / "assets";
        }
    }
    return "assets";
}

DataNode DataNode::LoadAsset(std::string_view relativePath) {
    const std::string name = fmt::format("assets/{}", relativePath);
    const std::ifstream file(std::filesystem::path(AssetFolder()) / relativePath);
    if (!file) {
        throw DataError(name + ": the file cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), name);
}

DataNode DataNode::Parse(std::string_view text, std::string_view sourceName) {
    auto document = std::make_shared<Document>();
    document->name = sourceName;
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: not valid JSON: {}", sourceName, error.what()));
    }
    return DataNode(std::make_shared<Place>(Place{document, &document->root, ""}));
}

// Throws for anything but an object instead of answering false. Asking does not mark the field as
// read; only operator[] does.
bool DataNode::Has(std::string_view key) const {
    if (!place->value->is_object()) {
        Fail("an object");
    }
    return place->value->contains(std::string(key));
}

DataNode DataNode::operator[](std::string_view key) const {
    if (!Has(key)) {
        Fail(fmt::format("a field \"{}\"", key));
    }
    const Json& field = place->value->at(std::string(key));
    // The mark is the value's address, not its key, so fields of the same name in different
    // objects are told apart.
    place->document->fieldsRead.insert(&field);
    return place->Below(field, place->PathOf(key));
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) {
        Fail("a list");
    }
    std::vector<DataNode> items;
    for (const Json& item : *place->value) {
        // The size before the push is the index of this item, so the first one is named
        // "wheels[0]".
        items.push_back(place->Below(item, fmt::format("{}[{}]", place->path, items.size())));
    }
    return items;
}

std::vector<std::string> DataNode::Keys() const {
    if (!place->value->is_object()) {
        Fail("an object");
    }
    std::vector<std::string> keys;
    for (const auto& field : place->value->items()) {
        keys.push_back(field.key());
    }
    return keys;
}

bool DataNode::IsText() const {
    return place->value->is_string();
}

bool DataNode::IsList() const {
    return place->value->is_array();
}

// Goes down through lists and objects and throws at the first unmarked field. Reading an object
// does not cover its contents: each field inside needs its own lookup.
void DataNode::RejectUnreadFields() const {
    if (IsList()) {
        std::ranges::for_each(Items(), &DataNode::RejectUnreadFields);
    } else if (place->value->is_object()) {
        for (const std::string& key : Keys()) {
            // This test must come before the descent, because the descent goes through operator[],
            // which marks the field itself.
            if (!place->document->fieldsRead.contains(&place->value->at(key))) {
                throw DataError(
                    fmt::format("{}: {}: unknown field", place->document->name, place->PathOf(key)));
            }
            (*this)[key].RejectUnreadFields();
        }
    }
}

// The path is left out at the root: "a.json: expected an object", but "a.json: body.mass: expected
// a number".
void DataNode::Fail(std::string_view expected) const {
    const std::string field = place->path.empty() ? "" : place->path + ": ";
    throw DataError(fmt::format("{}: {}expected {}", place->document->name, field, expected));
}

void DataNode::Into(bool& field) const {
    if (!place->value->is_boolean()) {
        Fail("true or false");
    }
    field = place->value->get<bool>();
}

void DataNode::Into(int& field) const {
    // The comparison catches narrowing: 4294967297 would become 1, which differs from the stored
    // number. 3.0 is refused too, since JSON parsing stores it as a floating-point number.
    if (!place->value->is_number_integer() || *place->value != place->value->get<int>()) {
        Fail("a whole number");
    }
    field = place->value->get<int>();
}

void DataNode::Into(float& field) const {
    // Whole numbers are accepted as well. The finite test is made after the conversion, as 1e39
    // fits a double but not a float.
    if (!place->value->is_number() || !std::isfinite(place->value->get<float>())) {
        Fail("a number");
    }
    field = place->value->get<float>();
}

void DataNode::Into(std::string& field) const {
    if (!IsText()) {
        Fail("a text");
    }
    field = place->value->get<std::string>();
}

void DataNode::Into(Vec2& field) const {
    const std::vector<float> numbers = Numbers(2);
    field = {numbers[0], numbers[1]};
}

void DataNode::Into(Vec3& field) const {
    const std::vector<float> numbers = Numbers(3);
    field = {numbers[0], numbers[1], numbers[2]};
}

// Six digits get an opaque alpha: "#ff8800" becomes "#ff8800ff", whose upper 24 bits are the
// colour and whose low byte, 255, gives an alpha of 1. A value that is not text turns into an
// empty string and fails the length test.
void DataNode::Into(Color& field) const {
    std::string text = IsText() ? As<std::string>() : "";
    if (text.size() == 7) {
        text += "ff";
    }
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the indexing stays in range. Parsing must reach the end,
    // which refuses "#ff88zz00".
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        Fail("a colour such as \"#ff8800\"");
    }
    field = Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255.0f);
}

// Each key is read as a Vec2, so an entry without exactly two numbers throws before the field is
// touched.
void DataNode::Into(Curve& field) const {
    std::vector<CurveKey> keys;
    for (const Vec2 key : As<std::vector<Vec2>>()) {
        keys.push_back({key.x, key.y});
    }
    field = Curve::Smooth(std::move(keys));
}

// Checks the length up front, so callers may index the result without tests of their own.
std::vector<float> DataNode::Numbers(std::size_t count) const {
    if (!IsList() || place->value->size() != count) {
        Fail(fmt::format("a list of {} numbers", count));
    }
    return As<std::vector<float>>();
}

// The position in the list becomes the enumerator's value: "rear" among "front", "rear" gives 1.
// Reordering the names without the enumeration would silently change what files mean.
int DataNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto* found = IsText() ? std::ranges::find(names, As<std::string>()) : names.end();
    if (found == names.end()) {
        Fail(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace driftline
