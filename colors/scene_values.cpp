// A small recursive-descent evaluator:
//   sum     = product { ("+" | "-") product }
//   product = unary { ("*" | "/") unary }
//   unary   = { "+" | "-" } primary { "." member }
//   primary = number | "(" sum ")" | "<" sum { "," sum } ">" | constant
//           | known name | rgb-form sum | color body
//   body    = [ sum ] { [","] component sum | rgb-form sum }
#include "colors/scene_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "colors/color_table.h"
#include "colors/language_words.h"
#include "colors/srgb_transfer.h"

namespace {

// Deeper nesting than any real file holds is refused, not followed.
constexpr int DepthLimit = 200;

// Known is only looked up, while Scanner is the caller's own, so every token taken here is gone
// for the caller too. Depth counts the ReadUnary calls still open.
struct Reader {
    SceneScanner& Scanner;
    const KnownValues& Known;
    int Depth = 0;
};

// Declared ahead because the grammar is a circle: brackets, vectors and colour parts read sums
// again. Each Read function starts on the first token of its piece and, when it succeeds, leaves
// the scanner on the token after it. After false, value may be half filled and must not be used.
bool ReadSum(Reader& reader, SceneValue& value);

// Texts[part], empty for filter and transmit.
std::string_view TextOf(const SceneValue& value, std::size_t part) {
    return part < value.Texts.size() ? value.Texts[part] : std::string_view();
}

void SetText(SceneValue& value, std::size_t part, std::string_view text) {
    if (part < value.Texts.size()) {
        value.Texts[part] = text;
    }
}

const Token& Current(const Reader& reader) { return reader.Scanner.Current; }

// The kind is tested first because a directive's text comes without its "#" and could match a
// word.
const LanguageWord* WordOf(const Token& token) {
    return token.Kind == TokenKind::Name ? FindLanguageWord(token.Text) : nullptr;
}

// A float fills all five parts, so Combine can pair it with a vector or colour part by part: 2 *
// <1, 2, 3> gives 2, 4, 6, 0, 0.
SceneValue FloatValue(double number, std::string_view text = {}) {
    SceneValue value;
    value.Parts.fill(number);
    value.Texts.fill(text);
    return value;
}

void ForgetTexts(SceneValue& value) { value.Texts.fill({}); }

bool AllFinite(const SceneValue& value) {
    return std::all_of(value.Parts.begin(), value.Parts.end(),
                       [](double part) { return std::isfinite(part); });
}

// Kinds rank float, vector, colour: the wider operand decides.
SceneValue Combine(const SceneValue& left, const SceneValue& right, char op, bool& ok) {
    SceneValue result;
    result.Kind = std::max(left.Kind, right.Kind);
    for (std::size_t n = 0; n < ValueParts; ++n) {
        double a = left.Parts[n];
        double b = right.Parts[n];
        switch (op) {
            case '+': result.Parts[n] = a + b; break;
            case '-': result.Parts[n] = a - b; break;
            case '*': result.Parts[n] = a * b; break;
            default:
                // A vector has no filter or transmit to divide; red, green and
                // blue by zero make no colour.
                if (b == 0.0 && n < 3) {
                    ok = false;
                }
                // Filter and transmit over zero become 0: <2, 4, 6> / <1, 2, 3> gives 2, 2, 2, 0,
                // 0, although the last two are 0 / 0.
                result.Parts[n] = b == 0.0 ? 0.0 : a / b;
                break;
        }
    }
    // Overflow refuses the expression: 1e308 * 10 is infinite. An ok that is already false, from
    // reading the right operand, stays false.
    ok = ok && AllFinite(result);
    return result;
}

bool ReadNumber(Reader& reader, SceneValue& value) {
    std::string_view text = Current(reader).Text;
    double number = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Too small to hold is 0; too large is no number a colour can take.
    if (error == std::errc::result_out_of_range) {
        // from_chars reports the same error at both ends of the range and leaves number alone, so
        // a second conversion tells them apart: a size under 1, as from 1e-400, means too small,
        // and the error is cleared.
        number = NumberFromText(std::string(text));
        error = std::fabs(number) < 1.0 ? std::errc() : error;
    }
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return false;
    }
    Advance(reader.Scanner);
    value = FloatValue(number, text);
    return true;
}

bool ReadVector(Reader& reader, SceneValue& value) {
    Advance(reader.Scanner);
    value = SceneValue{};
    value.Kind = ValueKind::Vector;
    for (std::size_t n = 0;; ++n) {
        SceneValue part;
        // After the fifth part's comma n is 5, so a sixth part is refused before it is read. Parts
        // must be floats; those not given stay 0.
        if (n == ValueParts || !ReadSum(reader, part) || part.Kind != ValueKind::Float) {
            return false;
        }
        value.Parts[n] = part.Parts[0];
        SetText(value, n, part.Texts[0]);
        if (IsSymbol(Current(reader), '>')) {
            Advance(reader.Scanner);
            return true;
        }
        if (!IsSymbol(Current(reader), ',')) {
            return false;
        }
        Advance(reader.Scanner);
    }
}

// rgb, rgbf, ... srgbft applied to a float or a vector.
SceneValue RgbColor(const LanguageWord& form, const SceneValue& given) {
    SceneValue color;
    color.Kind = ValueKind::Color;
    const bool single = given.Kind == ValueKind::Float;
    // Index is how many parts the form takes, Fourth where its fourth one goes. With Index 4 and
    // Fourth 4, <.1, .2, .3, .4> sets transmit to .4 and leaves filter 0. A lone float is
    // repeated: .5 with Index 3 gives .5, .5, .5.
    for (std::size_t n = 0; n < std::size_t(form.Index); ++n) {
        std::size_t into = n < 3 ? n : std::size_t(n == 3 ? form.Fourth : 4);
        color.Parts[into] = single ? given.Parts[0] : given.Parts[n];
        SetText(color, into, single ? given.Texts[0] : TextOf(given, n));
    }
    if (form.Srgb) {
        for (std::size_t n = 0; n < 3; ++n) {
            color.Parts[n] = LinearFromSrgb(color.Parts[n]);
            // The file's number is the encoded one, not the linear part now stored, so its text no
            // longer fits.
            color.Texts[n] = {};
        }
    }
    return color;
}

bool ReadRgbForm(Reader& reader, const LanguageWord& form, SceneValue& value) {
    Advance(reader.Scanner);
    SceneValue given;
    // The form takes the whole sum after it: in rgb <1, 1, 1> * .5 the vector is halved first and
    // then made a colour, and an srgb form converts the halved numbers.
    if (!ReadSum(reader, given)) {
        return false;
    }
    value = RgbColor(form, given);
    return AllFinite(value);
}

SceneValue AsColor(SceneValue value) {
    value.Kind = ValueKind::Color;
    return value;
}

bool StartsSum(const Reader& reader) {
    const Token& token = Current(reader);
    switch (token.Kind) {
        case TokenKind::Number: return true;
        case TokenKind::Symbol:
            return IsSymbol(token, '(') || IsSymbol(token, '<') || IsSymbol(token, '-') ||
                   IsSymbol(token, '+');
        case TokenKind::Name: {
            const LanguageWord* word = WordOf(token);
            // A name that is no language word may be a declared value; ReadName looks it up and
            // refuses it if it is not known.
            return word == nullptr || word->Role == WordRole::Constant || word->Role == WordRole::Color;
        }
        default: return false;
    }
}

// A component word here, or after one comma: "red .5, green .6".
const LanguageWord* NextComponent(Reader& reader) {
    const LanguageWord* word = WordOf(Current(reader));
    if (word == nullptr && IsSymbol(Current(reader), ',')) {
        // Only peeked at: a comma with no component word behind it stays the current token, so
        // whoever reads around this colour still finds it.
        word = WordOf(PeekToken(reader.Scanner));
        if (word != nullptr && word->Role == WordRole::Component) {
            Advance(reader.Scanner);
        }
    }
    return word != nullptr && word->Role == WordRole::Component ? word : nullptr;
}

bool ReadComponent(Reader& reader, const LanguageWord& component, SceneValue& color) {
    Advance(reader.Scanner);
    SceneValue amount;
    // The amount is a full sum, so red .5 + .1 sets .6; it ends at the next component word, which
    // is no operator.
    if (!ReadSum(reader, amount) || amount.Kind != ValueKind::Float) {
        return false;
    }
    std::size_t n = std::size_t(component.Index);
    color.Parts[n] = amount.Parts[0];
    SetText(color, n, amount.Texts[0]);
    return true;
}

// After color or colour: a starting value, then the parts it sets, in any
// order; what it does not set is 0.
bool ReadColorBody(Reader& reader, SceneValue& color) {
    Advance(reader.Scanner);
    color = SceneValue{};
    color.Kind = ValueKind::Color;
    bool any = false;
    for (;;) {
        const LanguageWord* word = NextComponent(reader);
        if (word == nullptr) {
            word = WordOf(Current(reader));
        }
        bool ok = true;
        if (word != nullptr && word->Role == WordRole::Component) {
            ok = ReadComponent(reader, *word, color);
        } else if (word != nullptr && word->Role == WordRole::RgbForm) {
            // An rgb form writes all five parts, so in rgb <1, 0, 0> filter .5 the component that
            // follows changes only filter.
            ok = ReadRgbForm(reader, *word, color);
        } else if (!any && StartsSum(reader)) {
            SceneValue start;
            ok = ReadSum(reader, start);
            color = AsColor(start);
        } else {
            return any;
        }
        if (!ok) {
            return false;
        }
        any = true;
    }
}

bool ReadConstant(Reader& reader, const LanguageWord& word, SceneValue& value) {
    Advance(reader.Scanner);
    // A Value of 0 or more is the constant itself. A negative one marks a unit vector, with Index
    // naming its axis: Index 1 gives <0, 1, 0>.
    if (word.Value >= 0.0) {
        value = FloatValue(word.Value);
        return true;
    }
    value = SceneValue{};
    value.Kind = ValueKind::Vector;
    value.Parts[std::size_t(word.Index)] = 1.0;
    return true;
}

bool ReadName(Reader& reader, SceneValue& value) {
    const Token& token = Current(reader);
    if (const LanguageWord* word = WordOf(token)) {
        switch (word->Role) {
            case WordRole::Color: return ReadColorBody(reader, value);
            case WordRole::RgbForm: return ReadRgbForm(reader, *word, value);
            case WordRole::Constant: return ReadConstant(reader, *word, value);
            default: return false;
        }
    }
    // token refers to the scanner's Current, so the lookup must come before Advance changes it.
    const SceneValue* found = FindKnown(reader.Known, token.Text);
    if (found == nullptr) {
        return false;
    }
    Advance(reader.Scanner);
    // An array element or a call: nothing the reader follows.
    if (IsSymbol(Current(reader), '(') || IsSymbol(Current(reader), '[')) {
        return false;
    }
    value = *found;
    return true;
}

bool ReadPrimary(Reader& reader, SceneValue& value) {
    const Token& token = Current(reader);
    if (token.Kind == TokenKind::Number) {
        return ReadNumber(reader, value);
    }
    if (token.Kind == TokenKind::Name) {
        return ReadName(reader, value);
    }
    if (IsSymbol(token, '<')) {
        return ReadVector(reader, value);
    }
    if (IsSymbol(token, '(')) {
        Advance(reader.Scanner);
        if (!ReadSum(reader, value) || !IsSymbol(Current(reader), ')')) {
            return false;
        }
        Advance(reader.Scanner);
        return true;
    }
    return false;
}

// .red, .x and the like pick one part as a float.
bool ReadMembers(Reader& reader, SceneValue& value) {
    while (IsSymbol(Current(reader), '.')) {
        Advance(reader.Scanner);
        static const std::pair<std::string_view, std::size_t> Members[] = {
            {"x", 0}, {"u", 0},    {"red", 0}, {"y", 1},      {"v", 1},        {"green", 1},
            {"z", 2}, {"blue", 2}, {"t", 3},   {"filter", 3}, {"transmit", 4},
        };
        const Token& member = Current(reader);
        auto found = std::find_if(std::begin(Members), std::end(Members),
                                  [&](const auto& m) { return m.first == member.Text; });
        if (member.Kind != TokenKind::Name || found == std::end(Members)) {
            return false;
        }
        Advance(reader.Scanner);
        value = FloatValue(value.Parts[found->second], TextOf(value, found->second));
    }
    return true;
}

bool ReadUnary(Reader& reader, SceneValue& value) {
    // Brackets, vectors, colour parts and repeated signs all nest through this function, so this
    // one count bounds the recursion: 200 open calls are allowed, and the next is refused before
    // it reads a token.
    if (++reader.Depth > DepthLimit) {
        return false;
    }
    bool ok;
    if (IsSymbol(Current(reader), '-') || IsSymbol(Current(reader), '+')) {
        const bool negate = IsSymbol(Current(reader), '-');
        Advance(reader.Scanner);
        // The inner call reads the members as well, so the sign covers them: -c.red is the red
        // part of c, negated.
        ok = ReadUnary(reader, value);
        if (ok && negate) {
            for (double& part : value.Parts) {
                part = -part;
            }
            // The file says .5 where the part is now -.5. A plus sign keeps the text.
            ForgetTexts(value);
        }
    } else {
        ok = ReadPrimary(reader, value) && ReadMembers(reader, value);
    }
    --reader.Depth;
    return ok;
}

bool ReadProduct(Reader& reader, SceneValue& value) {
    if (!ReadUnary(reader, value)) {
        return false;
    }
    while (IsSymbol(Current(reader), '*') || IsSymbol(Current(reader), '/')) {
        const char op = Current(reader).Text[0];
        Advance(reader.Scanner);
        SceneValue right;
        bool ok = ReadUnary(reader, right);
        // Folding into value at once makes the operators work from the left: 8 / 4 / 2 becomes 2 /
        // 2, which is 1.
        value = Combine(value, right, op, ok);
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool ReadSum(Reader& reader, SceneValue& value) {
    if (!ReadProduct(reader, value)) {
        return false;
    }
    while (IsSymbol(Current(reader), '+') || IsSymbol(Current(reader), '-')) {
        const char op = Current(reader).Text[0];
        Advance(reader.Scanner);
        SceneValue right;
        bool ok = ReadProduct(reader, right);
        value = Combine(value, right, op, ok);
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadExpression(SceneScanner& scanner, const KnownValues& known, SceneValue& value) {
    Reader reader{scanner, known};
    return ReadSum(reader, value);
}

bool BeginsLikeColor(const Token& token, const KnownValues& known) {
    if (token.Kind != TokenKind::Name) {
        return false;
    }
    // A language word is settled here, so a declared value of the same name is not looked up.
    if (const LanguageWord* word = FindLanguageWord(token.Text)) {
        return word->Role == WordRole::Color || word->Role == WordRole::RgbForm;
    }
    const SceneValue* found = FindKnown(known, token.Text);
    return found != nullptr && found->Kind == ValueKind::Color;
}
