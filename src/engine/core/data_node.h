#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/vector.h"

namespace driftline {

/// Names the file, the field and what was expected there. Nothing in a frame catches it: it stops the game.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it came from. Whatever does not fit throws DataError.
class DataNode {
public:
    /// A file below assets/, such as "cars/target.json".
    static DataNode LoadAsset(std::string_view relativePath);
    static DataNode Parse(std::string_view text, std::string_view sourceName);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    /// In the order of the file.
    std::vector<std::string> Keys() const;
    bool IsText() const;
    bool IsList() const;

    /// bool, int, float, std::string, Vec2 and Vec3 as [x, y, z], Color as "#rrggbb" or "#rrggbbaa", a
    /// smooth Curve as [[time, value], ...], or a std::vector of any of them.
    template <class T>
    T As() const {
        T result{};
        Into(result);
        return result;
    }

    /// An enumerator from its name; the names are listed in the order of the enumeration.
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    /// Leaves the field as it is when the key is absent, so a file states only what differs.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (Has(key)) {
            (*this)[key].Into(field);
        }
    }

    template <class Enum>
    void ReadEnum(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) const {
        if (Has(key)) {
            field = (*this)[key].AsEnum<Enum>(names);
        }
    }

    /// Call it after reading: a field at or below this node that nobody asked for is most likely misspelt.
    void RejectUnreadFields() const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Document;
    struct Place;

    explicit DataNode(std::shared_ptr<const Place> place) : place(std::move(place)) {}

    void Into(bool& field) const;
    void Into(int& field) const;
    void Into(float& field) const;
    void Into(std::string& field) const;
    void Into(Vec2& field) const;
    void Into(Vec3& field) const;
    void Into(Color& field) const;
    void Into(Curve& field) const;

    template <class T>
    void Into(std::vector<T>& field) const {
        field.clear();
        for (const DataNode& item : Items()) {
            field.push_back(item.As<T>());
        }
    }

    std::vector<float> Numbers(std::size_t count) const;
    int IndexAmong(std::initializer_list<std::string_view> names) const;

    std::shared_ptr<const Place> place;
};

/// The assets folder nearest above the running program, wherever it was started from.
std::string AssetFolder();

}  // namespace driftline
