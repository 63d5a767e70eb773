#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace flonk {

// A compiled Perl-style pattern over UTF-8 text. "\w", "\b", "\d" and "\s" know every alphabet.
// A malformed pattern throws; malformed bytes in a text count as U+FFFD.
class Regex {
public:
    enum class Case { Sensitive, Ignored };

    explicit Regex(std::string_view pattern, Case letterCase = Case::Sensitive);

    // Whether the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    // The text with every match replaced. "$1" in the replacement is the first group, "$$" a dollar.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace flonk
