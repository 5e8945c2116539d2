#pragma once

#include <nlohmann/ordered_map.hpp>
#include <stdexcept>
#include <vector>

#include "engine/scene/data.h"

namespace quimbor {

// A dictionary that keeps its order and is stored with its component as two lists: `{keys: [x, y], values: [1, 2]}`.
template <class TKey, class TValue>
class SerializableDictionary : public nlohmann::ordered_map<TKey, TValue> {
public:
    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary&) = default;
    // The entries' keys are constant, so they are replaced and not assigned.
    SerializableDictionary& operator=(SerializableDictionary other) {
        this->swap(other);
        keys.swap(other.keys);
        values.swap(other.values);
        return *this;
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;

    // Fills the lists from the dictionary.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Fills the dictionary from the lists.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) throw std::runtime_error("Keys count and values count do not math.");
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], TValue(values[i])).second) throw std::runtime_error("a key is given twice");
        }
    }
};

template <class TKey, class TValue>
void Read(const Data& data, SerializableDictionary<TKey, TValue>& dictionary) {
    data.Unpack("keys", dictionary.keys, "values", dictionary.values);
    dictionary.OnAfterDeserialize();
}

}  // namespace quimbor
