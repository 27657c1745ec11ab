#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/TypeInfo.h"

namespace content {

/// Every component type a scene file may name: type name -> how to make one, its
/// fields and the operations a button may call. Built once from the runtime's
/// and each game folder's type lists; tests may add their own types.
class ComponentRegistry {
public:
    /// An operation a button can call, found by its "Type.Op" name.
    struct Operation {
        const platform::TypeInfo* type = nullptr;
        const platform::OperationCall* call = nullptr;
    };

    ComponentRegistry() = default;
    /// A registry of these types; a name given twice is a programming fault (std::logic_error).
    explicit ComponentRegistry(std::vector<platform::TypeInfo> types);

    /// The runtime's and the game's types, built on first use and shared.
    static std::shared_ptr<const ComponentRegistry> Game();
    /// The list the game registry is built from (tests extend it with their own types).
    static std::vector<platform::TypeInfo> GameTypes();

    /// Adds a type; a name already present throws std::logic_error.
    void Add(platform::TypeInfo type);
    /// The type of that name, or null.
    const platform::TypeInfo* Find(const std::string& name) const;
    /// The operation "Type.Op". `type` is set when the type is known, `call` only
    /// when the operation is known too.
    Operation FindOperation(const std::string& qualifiedName) const;
    size_t size() const { return _types.size(); }

private:
    std::map<std::string, platform::TypeInfo> _types;
};

}  // namespace content
