/*
 * Reads a question or answer's text as a complex number through recursive descent with one shared
 * cursor, m_at. value() starts at sum(), which handles + and -. sum() calls product(), which
 * handles *, / and side-by-side factors. product() calls signedPower(), which handles leading
 * minus and ^. signedPower() calls atom(), which reads parentheses, function calls or terms. An
 * unknown letter only sets m_failed, so reading continues and value() rejects the result at the
 * end, as it does when text is left unread.
 */
#pragma once

// Reads the readable text of a question or answer ("(2 + (2i * root(2, 3)))",
// "((log(e, 7) + iPI) + 2iPI*n) / 2", "(10 ^ 8i)") as a complex value, so
// that the complex topics' answers are checked with std::complex and not
// with the expression code that made them. A number written against letters
// ("2iPI", "8i", "2z") is one product, as the text writer means it.

#include <cctype>
#include <cmath>
#include <complex>
#include <map>
#include <optional>
#include <string>

class ComplexText
{
public:
    using C = std::complex<double>;

    // The value with the letters given (besides i, e and pi); nothing when
    // the text does not read.
    static std::optional<C> value(const std::string& text, const std::map<char, C>& letters = {})
    {
        ComplexText reader(text, letters);
        std::optional<C> v = reader.sum();
        reader.skipSpaces();
        // Three outcomes give nothing: nothing read, unread text left over, or an unknown letter
        // met on the way.
        if (!v || reader.m_at != reader.m_text.size() || reader.m_failed)
            return std::nullopt;
        return v;
    }

private:
    ComplexText(const std::string& text, const std::map<char, C>& letters)
        : m_text(text), m_letters(letters)
    {
    }

    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
    }
    // Every lookahead skips blanks first, so spaces between tokens never matter. The end of text
    // reads as '\0'.
    char peek()
    {
        skipSpaces();
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    std::optional<C> sum()
    {
        std::optional<C> v = product();
        while (v) {
            if (take('+')) {
                const auto r = product();
                if (!r)
                    return std::nullopt;
                *v += *r;
            } else if (peek() == '-') {
                ++m_at;
                const auto r = product();
                if (!r)
                    return std::nullopt;
                *v -= *r;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<C> product()
    {
        std::optional<C> v = signedPower();
        while (v) {
            if (take('*')) {
                const auto r = signedPower();
                if (!r)
                    return std::nullopt;
                *v *= *r;
            } else if (take('/')) {
                const auto r = signedPower();
                if (!r)
                    return std::nullopt;
                *v /= *r;
            } else if (peek() == '(' || std::isalnum((unsigned char)peek())) {
                const auto r = signedPower();
                if (!r)
                    return std::nullopt;
                *v *= *r;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<C> signedPower()
    {
        // The minus covers the whole power, so "-2^2" reads as -(2^2) = -4.
        if (take('-')) {
            const auto v = signedPower();
            return v ? std::optional<C>(-*v) : std::nullopt;
        }
        std::optional<C> base = atom();
        // The exponent is itself a signedPower, so "2^3^2" is 2^9 = 512 and "2^-1" reads as 0.5.
        if (base && take('^')) {
            const auto exponent = signedPower();
            if (!exponent)
                return std::nullopt;
            return power(*base, *exponent);
        }
        return base;
    }

    static C power(C base, C exponent)
    {
        // A non-negative real base with a real exponent uses real pow, avoiding a stray imaginary
        // part from the complex logarithm. Other cases take the principal value, so (-8)^(1/3)
        // gives about 1 + 1.732i, not -2.
        if (exponent.imag() == 0 && base.imag() == 0 && base.real() >= 0)
            return std::pow(base.real(), exponent.real());
        return std::exp(exponent * std::log(base));
    }

    std::optional<C> atom()
    {
        const char c = peek();
        if (c == '(') {
            ++m_at;
            const auto v = sum();
            if (!v || !take(')'))
                return std::nullopt;
            return v;
        }
        // A function call: letters directly followed by '('.
        size_t end = m_at;
        while (end < m_text.size() && std::isalpha((unsigned char)m_text[end]))
            ++end;
        if (end > m_at && end < m_text.size() && m_text[end] == '(') {
            const std::string name = m_text.substr(m_at, end - m_at);
            m_at = end + 1;
            return call(name);
        }
        return term();
    }

    std::optional<C> call(const std::string& name)
    {
        const auto first = sum();
        if (!first)
            return std::nullopt;
        std::optional<C> second;
        if (take(',')) {
            second = sum();
            if (!second)
                return std::nullopt;
        }
        if (!take(')'))
            return std::nullopt;
        // log takes the base first, so log(b, x) is ln x / ln b. root(n, x) is x^(1/n). Only ln,
        // sqrt, sin and cos take one argument; any other name, or a second argument to these,
        // gives nothing.
        if (name == "log" && second)
            return std::log(*second) / std::log(*first);
        if (name == "root" && second)
            return power(*second, 1.0 / *first);
        if (second)
            return std::nullopt;
        if (name == "ln")
            return std::log(*first);
        if (name == "sqrt")
            return power(*first, 0.5);
        if (name == "sin")
            return std::sin(*first);
        if (name == "cos")
            return std::cos(*first);
        return std::nullopt;
    }

    // A number, letters, or a number followed by letters, as one product.
    std::optional<C> term()
    {
        // Digits and dots go to stod, then each letter multiplies in: "2iPI" is 2·i·π. "PI" or
        // "pi" is matched before single letters, so "pi" never reads as p·i. 'e' is Euler's
        // number.
        skipSpaces();
        C v = 1;
        bool any = false;
        const size_t start = m_at;
        while (m_at < m_text.size() &&
               (std::isdigit((unsigned char)m_text[m_at]) || m_text[m_at] == '.'))
            ++m_at;
        if (m_at > start) {
            v = std::stod(m_text.substr(start, m_at - start));
            any = true;
        }
        while (m_at < m_text.size() && std::isalpha((unsigned char)m_text[m_at])) {
            any = true;
            if (m_text.compare(m_at, 2, "PI") == 0 || m_text.compare(m_at, 2, "pi") == 0) {
                v *= M_PI;
                m_at += 2;
                continue;
            }
            const char letter = m_text[m_at++];
            if (letter == 'i')
                v *= C(0, 1);
            else if (letter == 'e')
                v *= std::exp(1.0);
            else if (m_letters.count(letter))
                v *= m_letters.at(letter);
            else
                m_failed = true;
        }
        // Neither digits nor letters, for example a stray ')', reads as nothing.
        if (!any)
            return std::nullopt;
        return v;
    }

    std::string m_text;
    std::map<char, C> m_letters;
    // Index in m_text of the next unread character, shared by every parsing step.
    size_t m_at = 0;
    bool m_failed = false;
};
