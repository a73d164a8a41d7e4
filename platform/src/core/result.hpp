#pragma once

#include <meridel/result.hpp>
#include <string>
#include <utility>

namespace meridel::platform {

/// A failure as a value: a short machine word for answers plus a sentence for people.
struct Failure {
    std::string word;
    std::string detail;
};

template <typename T>
using Result = meridel::Result<T, Failure>;
using meridel::Done;

inline Failure fail(std::string word, std::string detail = {}) {
    return Failure{std::move(word), std::move(detail)};
}

}  // namespace meridel::platform
