#pragma once

#include <string>

namespace platform {

/// The persistent store of named floating-point values.
///
/// `set` and `remove` change the table in memory; `save` writes the whole table to persistent
/// storage and returns only when it is there.
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual bool has(const std::string& key) const = 0;
    /// The stored value, or 0 when the key is not stored.
    virtual float get(const std::string& key) const = 0;
    virtual void set(const std::string& key, float value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void save() = 0;
};

}  // namespace platform
