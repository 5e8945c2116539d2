#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace quimbor {

// Feeds bytes to something that reads them from outside. It is made once and run many times; whatever a run throws is
// a fault. scripts/fuzz runs them under libFuzzer, and the tests replay the inputs in seeds/<name>/.
class FuzzTarget {
public:
    using Maker = std::function<std::unique_ptr<FuzzTarget>()>;

    virtual ~FuzzTarget() = default;
    virtual void Run(const std::string& input) = 0;

    static std::map<std::string, Maker>& All() {
        static std::map<std::string, Maker> targets;
        return targets;
    }

    template <class Target>
    static bool Register(const std::string& name) {
        return All().emplace(name, [] { return std::make_unique<Target>(); }).second;
    }

protected:
    static void Require(bool holds, const std::string& what) {
        if (!holds) throw std::logic_error("not so: " + what);
    }

    // What comes before the first separator, and what follows it.
    static std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
        const size_t at = text.find(separator);
        return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
    }
};

}  // namespace quimbor
