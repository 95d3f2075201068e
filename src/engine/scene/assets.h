#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace driftline {

/// Named things that are made once and shared for the rest of the run. Each type has its own names.
class Assets {
public:
    /// `make` returns a T, and is called at the first Load.
    template <class T, class Make>
    static void Register(std::string_view name, Make make) {
        Add(typeid(T), name, [make] { return std::shared_ptr<T>(new T(make())); });
    }

    /// Logs an error and gives null for a name that was never registered.
    template <class T>
    static T* Load(std::string_view name) {
        return static_cast<T*>(Find(typeid(T), name).get());
    }

    /// For an asset that the game cannot do without: after the error a default T stands in for it.
    template <class T>
    static T& Require(std::string_view name) {
        if (T* asset = Load<T>(name)) {
            return *asset;
        }
        Register<T>(name, [] { return T{}; });
        return *Load<T>(name);
    }

    template <class T>
    static bool Has(std::string_view name) {
        return Contains(typeid(T), name);
    }

    /// Content's cache for meshes, textures, materials and sounds: `make` runs once for each name.
    template <class T, class Make>
    static std::shared_ptr<T> Shared(std::string_view name, Make make) {
        if (!Has<T>(name)) {
            Register<T>(name, std::move(make));
        }
        return std::static_pointer_cast<T>(Find(typeid(T), name));
    }

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    static void Add(const std::type_info& type, std::string_view name, Factory make);
    static bool Contains(const std::type_info& type, std::string_view name);
    static std::shared_ptr<void> Find(const std::type_info& type, std::string_view name);
};

}  // namespace driftline
