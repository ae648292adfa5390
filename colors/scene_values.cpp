// A small recursive-descent evaluator:
//   expression = relation [ "?" expression ":" expression ]
//   relation   = sum [ ("<" | "<=" | "=" | ">=" | ">" | "!=") sum ]
//   sum        = operand { ("+" | "-" | "*" | "/") operand }, "*" and "/"
//                binding more tightly than "+" and "-"
//   operand    = { "+" | "-" } primary { "." member }
//   primary    = number | "(" expression ")" | "<" sum { "," sum } ">"
//              | constant | function "(" expression { "," expression } ")"
//              | known name | rgb-form sum | color body
//   body       = [ sum ] { [","] component sum | rgb-form sum }
// Comparisons and the choice take floats; inside a vector a part is a sum,
// so its ">" ends the vector.
#include "colors/scene_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "colors/known_values.h"
#include "colors/language_words.h"
#include "colors/number_from_text.h"
#include "colors/srgb_transfer.h"

namespace {

// Deeper nesting than any real file holds is refused, not followed.
constexpr int DepthLimit = 200;

struct Reader {
    SceneScanner& Scanner;
    KnownValues& Known;
    int Depth = 0;
    // Why the expression could not be read, when a name was the reason.
    Evaluation Failure = Evaluation::Unreadable;
};

bool ReadSum(Reader& reader, SceneValue& value);
bool ReadChoice(Reader& reader, SceneValue& value);

const Token& Current(const Reader& reader) { return *reader.Scanner.Current; }

void Next(Reader& reader) { Advance(reader.Scanner); }

bool At(const Reader& reader, char symbol) { return IsSymbol(Current(reader), symbol); }

const LanguageWord* WordOf(const Token& token) { return token.Kind == TokenKind::Name ? token.Word : nullptr; }

void SetFloat(SceneValue& value, double number, PartText text = NoText) {
    value.Kind = ValueKind::Float;
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ValueParts; ++n) {
        value.Parts[n] = number;
        value.Texts[n] = text;
    }
}

// Each part looked at apart from the others, none waiting for another.
bool AllFinite(const SceneValue& value) {
    bool finite = true;
#pragma GCC unroll 5
    for (const double part : value.Parts) finite &= std::isfinite(part);
    return finite;
}

// Each part of the left with the same part of the right: false when one
// comes out infinite or not a number. x - x is 0 for a finite x and not a
// number for any other, so one test of the sum of those looks at them all.
template <class Operation>
bool CombineParts(SceneValue& left, const SceneValue& right, Operation operation) {
    std::array<double, ValueParts> zeros;
#pragma GCC unroll 5
    for (std::size_t n = 0; n < ValueParts; ++n) {
        const double part = operation(left.Parts[n], right.Parts[n]);
        left.Parts[n] = part;
        zeros[n] = part - part;
    }
    // Summed in pairs, none waiting for all the others.
    return (zeros[0] + zeros[1]) + (zeros[2] + zeros[3]) + zeros[4] == 0.0;
}

// Kinds rank float, vector, colour: the wider operand decides.
bool Combine(SceneValue& left, const SceneValue& right, char op) {
    left.Kind = std::max(left.Kind, right.Kind);
#pragma GCC unroll 5
    for (PartText& text : left.Texts) text = NoText;
    switch (op) {
        case '+': return CombineParts(left, right, [](double a, double b) { return a + b; });
        case '-': return CombineParts(left, right, [](double a, double b) { return a - b; });
        case '*': return CombineParts(left, right, [](double a, double b) { return a * b; });
        default:
            // A vector has no filter or transmit to divide; red, green and
            // blue by zero make no colour.
            if (right.Parts[0] == 0.0 || right.Parts[1] == 0.0 || right.Parts[2] == 0.0) return false;
            return CombineParts(left, right, [](double a, double b) { return b == 0.0 ? 0.0 : a / b; });
    }
}

bool ReadNumber(Reader& reader, SceneValue& value) {
    const Token& token = Current(reader);
    const std::string_view text = token.Text;
    double number = token.Value;
    if (!token.HasValue && !NumberOfText(text, number)) return false;
    Next(reader);
    SetFloat(value, number, TextOf(text));
    return true;
}

bool EndsOperand(const Token& after);

// A sum that must be a float, into one part: a plain number with nothing
// after it, as most parts are, is taken from its token at once.
bool ReadPart(Reader& reader, double& part, PartText& text) {
    const Token& token = Current(reader);
    if (token.Kind == TokenKind::Number && token.HasValue && EndsOperand(PeekToken(reader.Scanner))) {
        part = token.Value;
        text = TextOf(token.Text);
        Next(reader);
        return true;
    }
    SceneValue sum;
    if (!ReadSum(reader, sum) || sum.Kind != ValueKind::Float) return false;
    part = sum.Parts[0];
    text = sum.Texts[0];
    return true;
}

// The tokens in hand from Current on: Current, then those read ahead.
struct TokensInHand {
    const Token* First;
    const Token* Ahead;
    std::size_t Count;
    const Token& operator[](std::size_t n) const { return n == 0 ? *First : Ahead[n - 1]; }
};

TokensInHand InHandFrom(const Reader& reader) {
    std::size_t count = 0;
    const Token* ahead = TokensAhead(reader.Scanner, count);
    return {reader.Scanner.Current, ahead, count + 1};
}

// A vector of plain numbers, as most are ("<0.5, 0.25, 0.75>"), whose "<"
// is tokens[at], as ReadPart would take each: where it ends (the token
// after its ">", which must be in hand too); 0 for any other.
std::size_t PlainVectorAt(const TokensInHand& tokens, std::size_t at, SceneValue& value) {
    ClearValue(value, ValueKind::Vector);
    const Token* const inside = tokens.Ahead + at;
    for (std::size_t n = 0; n < ValueParts && at + 2 * n + 3 < tokens.Count; ++n) {
        const Token& number = inside[2 * n];
        const char sign = inside[2 * n + 1].Sign;
        if (number.Kind != TokenKind::Number || !number.HasValue || (sign != ',' && sign != '>')) return 0;
        value.Parts[n] = number.Value;
        value.Texts[n] = TextOf(number.Text);
        if (sign == '>') return at + 2 * n + 3;
    }
    return 0;
}

// A plain number or a vector of plain numbers at tokens[at]: where it ends
// (the token after it, in hand too); 0 for any other operand.
std::size_t PlainOperandAt(const TokensInHand& tokens, std::size_t at, SceneValue& value) {
    if (at + 1 >= tokens.Count) return 0;
    const Token& first = tokens[at];
    if (first.Kind == TokenKind::Number && first.HasValue) {
        SetFloat(value, first.Value, TextOf(first.Text));
        return at + 1;
    }
    return IsSymbol(first, '<') ? PlainVectorAt(tokens, at, value) : 0;
}

bool ReadVector(Reader& reader, SceneValue& value) {
    if (const std::size_t end = PlainVectorAt(InHandFrom(reader), 0, value)) {
        SkipAhead(reader.Scanner, end);
        return true;
    }
    Next(reader);
    ClearValue(value, ValueKind::Vector);
    for (std::size_t n = 0;; ++n) {
        if (n == ValueParts || !ReadPart(reader, value.Parts[n], value.Texts[n])) return false;
        if (At(reader, '>')) {
            Next(reader);
            return true;
        }
        if (!At(reader, ',')) return false;
        Next(reader);
    }
}

// rgb, rgbf, ... srgbft applied to a float or a vector.
void RgbColor(const LanguageWord& form, const SceneValue& given, SceneValue& color) {
    ClearValue(color, ValueKind::Color);
    const bool single = given.Kind == ValueKind::Float;
    for (std::size_t n = 0; n < std::size_t(form.Index); ++n) {
        const std::size_t into = n < 3 ? n : std::size_t(n == 3 ? form.Fourth : 4);
        color.Parts[into] = given.Parts[single ? 0 : n];
        color.Texts[into] = given.Texts[single ? 0 : n];
    }
    if (form.Srgb) {
        for (std::size_t n = 0; n < 3; ++n) {
            color.Parts[n] = LinearFromSrgb(color.Parts[n]);
            color.Texts[n] = NoText;
        }
    }
}

bool ReadRgbForm(Reader& reader, const LanguageWord& form, SceneValue& value) {
    Next(reader);
    // Plain rgb of a vector or a colour, as most colours are made, keeps the
    // red, green and blue the sum left in the value: nothing is copied.
    const bool inPlace = form.Index == 3 && !form.Srgb;
    SceneValue given;
    if (!ReadSum(reader, inPlace ? value : given)) return false;
    if (inPlace && value.Kind != ValueKind::Float) {
        value.Kind = ValueKind::Color;
        for (std::size_t n = 3; n < ValueParts; ++n) {
            value.Parts[n] = 0.0;
            value.Texts[n] = NoText;
        }
    } else {
        if (inPlace) given = value;
        RgbColor(form, given, value);
    }
    return AllFinite(value);
}

bool StartsSum(const Reader& reader) {
    const Token& token = Current(reader);
    switch (token.Kind) {
        case TokenKind::Number: return true;
        case TokenKind::Symbol: return At(reader, '(') || At(reader, '<') || At(reader, '-') || At(reader, '+');
        case TokenKind::Name: {
            const LanguageWord* word = WordOf(token);
            return word == nullptr || word->Role == WordRole::Constant || word->Role == WordRole::Color ||
                   word->Role == WordRole::Function;
        }
        default: return false;
    }
}

// A component word here, or after one comma: "red .5, green .6".
const LanguageWord* NextComponent(Reader& reader) {
    const LanguageWord* word = WordOf(Current(reader));
    if (word == nullptr && At(reader, ',')) {
        word = WordOf(PeekToken(reader.Scanner));
        if (word != nullptr && word->Role == WordRole::Component) Next(reader);
    }
    return word != nullptr && word->Role == WordRole::Component ? word : nullptr;
}

bool ReadComponent(Reader& reader, const LanguageWord& component, SceneValue& color) {
    Next(reader);
    const std::size_t n = std::size_t(component.Index);
    return ReadPart(reader, color.Parts[n], color.Texts[n]);
}

// After color or colour: the parts given as a part word and a plain number
// each ("red 0.8, green 0.5 blue 0.2"), as most are, taken from the tokens
// read ahead in one go, as ReadComponent would take each. Leaves Current on
// the first token not taken; false when it took none.
bool ReadPlainComponents(Reader& reader, SceneValue& color) {
    std::size_t count = 0;
    const Token* ahead = TokensAhead(reader.Scanner, count);
    std::size_t at = 0;
    for (;;) {
        const std::size_t word = at + (at + 1 < count && IsSymbol(ahead[at], ',') ? 1 : 0);
        const LanguageWord* component = word + 2 < count ? WordOf(ahead[word]) : nullptr;
        if (component == nullptr || component->Role != WordRole::Component) break;
        const Token& number = ahead[word + 1];
        if (number.Kind != TokenKind::Number || !number.HasValue || !EndsOperand(ahead[word + 2])) break;
        color.Parts[std::size_t(component->Index)] = number.Value;
        color.Texts[std::size_t(component->Index)] = TextOf(number.Text);
        at = word + 2;
    }
    if (at == 0) return false;
    SkipAhead(reader.Scanner, at + 1);
    return true;
}

// After color or colour: a starting value, then the parts it sets, in any
// order; what it does not set is 0.
bool ReadColorBody(Reader& reader, SceneValue& color) {
    ClearValue(color, ValueKind::Color);
    const bool plain = ReadPlainComponents(reader, color);
    if (!plain) Next(reader);
    for (bool any = plain;; any = true) {
        const LanguageWord* word = NextComponent(reader);
        if (word == nullptr) word = WordOf(Current(reader));
        bool ok = true;
        if (word != nullptr && word->Role == WordRole::Component) {
            ok = ReadComponent(reader, *word, color);
        } else if (word != nullptr && word->Role == WordRole::RgbForm) {
            ok = ReadRgbForm(reader, *word, color);
        } else if (!any && StartsSum(reader)) {
            ok = ReadSum(reader, color);
            color.Kind = ValueKind::Color;
        } else {
            return any;
        }
        if (!ok) return false;
    }
}

bool ReadConstant(Reader& reader, const LanguageWord& word, SceneValue& value) {
    Next(reader);
    if (word.Value >= 0.0) {
        SetFloat(value, word.Value);
        return true;
    }
    ClearValue(value, ValueKind::Vector);
    value.Parts[std::size_t(word.Index)] = 1.0;
    return true;
}

// The float functions: how many arguments each takes and what it gives.
// min and max take two or more, one after another.
struct FunctionRule {
    int Arguments;  // 0: two or more
    double (*Apply)(double, double);
};

constexpr FunctionRule FunctionRules[] = {
    {0, [](double a, double b) { return std::min(a, b); }},
    {0, [](double a, double b) { return std::max(a, b); }},
    {1, [](double a, double) { return std::fabs(a); }},
    {1, [](double a, double) { return std::trunc(a); }},
    {1, [](double a, double) { return std::floor(a); }},
    {1, [](double a, double) { return std::ceil(a); }},
    {2, [](double a, double b) { return std::fmod(a, b); }},
    {2, [](double a, double b) { return std::pow(a, b); }},
    {1, [](double a, double) { return std::sqrt(a); }},
    {1, [](double a, double) { return std::exp(a); }},
    {1, [](double a, double) { return std::log(a); }},
    {1, [](double a, double) { return std::sin(a); }},
    {1, [](double a, double) { return std::cos(a); }},
};

// "(" then the arguments, each a float, then ")".
bool ReadFunction(Reader& reader, const LanguageWord& word, SceneValue& value) {
    const FunctionRule& rule = FunctionRules[word.Index];
    Next(reader);
    if (!At(reader, '(')) return false;
    double result = 0.0;
    int count = 0;
    SceneValue argument;
    do {
        Next(reader);
        if (!ReadChoice(reader, argument) || argument.Kind != ValueKind::Float) return false;
        result = count++ == 0 ? argument.Parts[0] : rule.Apply(result, argument.Parts[0]);
    } while (At(reader, ','));
    if (rule.Arguments == 1) result = rule.Apply(result, 0.0);
    const bool counted = rule.Arguments == 0 ? count >= 2 : count == rule.Arguments;
    if (!counted || !At(reader, ')') || !std::isfinite(result)) return false;
    Next(reader);
    SetFloat(value, result);
    return true;
}

bool ReadName(Reader& reader, SceneValue& value) {
    const Token& token = Current(reader);
    if (const LanguageWord* word = WordOf(token)) {
        switch (word->Role) {
            case WordRole::Color: return ReadColorBody(reader, value);
            case WordRole::RgbForm: return ReadRgbForm(reader, *word, value);
            case WordRole::Constant: return ReadConstant(reader, *word, value);
            case WordRole::Function: return ReadFunction(reader, *word, value);
            default: return false;
        }
    }
    switch (FindKnown(reader.Known, token.Text, value)) {
        case NameLookup::Found: break;
        case NameLookup::Undeclared: reader.Failure = Evaluation::Undeclared; return false;
        case NameLookup::NeedsInclude: reader.Failure = Evaluation::NeedsInclude; return false;
        case NameLookup::Unreadable: return false;
    }
    Next(reader);
    // An array element or a call: nothing the reader follows.
    return !At(reader, '(') && !At(reader, '[');
}

bool ReadPrimary(Reader& reader, SceneValue& value) {
    const Token& token = Current(reader);
    if (token.Kind == TokenKind::Number) return ReadNumber(reader, value);
    if (token.Kind == TokenKind::Name) return ReadName(reader, value);
    if (At(reader, '<')) return ReadVector(reader, value);
    if (!At(reader, '(')) return false;
    Next(reader);
    if (!ReadChoice(reader, value) || !At(reader, ')')) return false;
    Next(reader);
    return true;
}

// .red, .x and the like pick one part as a float.
bool ReadMembers(Reader& reader, SceneValue& value) {
    static constexpr std::pair<std::string_view, std::size_t> Members[] = {
        {"x", 0}, {"u", 0},    {"red", 0}, {"y", 1},      {"v", 1},        {"green", 1},
        {"z", 2}, {"blue", 2}, {"t", 3},   {"filter", 3}, {"transmit", 4},
    };
    while (At(reader, '.')) {
        Next(reader);
        const Token& member = Current(reader);
        auto found = std::find_if(std::begin(Members), std::end(Members),
                                  [&](const auto& m) { return m.first == member.Text; });
        if (member.Kind != TokenKind::Name || found == std::end(Members)) return false;
        Next(reader);
        SetFloat(value, value.Parts[found->second], value.Texts[found->second]);
    }
    return true;
}

// Signs, then a primary and its members.
bool ReadOperand(Reader& reader, SceneValue& value) {
    if (++reader.Depth > DepthLimit) return false;
    bool ok;
    if (At(reader, '-') || At(reader, '+')) {
        const bool negate = At(reader, '-');
        Next(reader);
        ok = ReadOperand(reader, value);
        if (ok && negate) {
            for (double& part : value.Parts) part = -part;
            for (PartText& text : value.Texts) text = NoText;
        }
    } else {
        ok = ReadPrimary(reader, value) && (!At(reader, '.') || ReadMembers(reader, value));
    }
    --reader.Depth;
    return ok;
}

// How tightly the token binds as an operator: "*" and "/" before "+" and
// "-"; 0 for any other token.
int BindingOf(const Token& token) {
    switch (token.Sign) {
        case '+':
        case '-': return 1;
        case '*':
        case '/': return 2;
        default: return 0;
    }
}

bool ReadOperation(Reader& reader, SceneValue& value, int least);

// The operator at hand and what follows it, combined with the value. Apart,
// so that an operand without an operator after it needs no room for a
// second value.
[[gnu::noinline]] bool ReadOperator(Reader& reader, SceneValue& value, int binding) {
    const char op = Current(reader).Sign;
    Next(reader);
    SceneValue right;
    return ReadOperation(reader, right, binding + 1) && Combine(value, right, op);
}

// Operands joined by operators that bind at least so tightly.
bool ReadOperation(Reader& reader, SceneValue& value, int least) {
    if (!ReadOperand(reader, value)) return false;
    for (int binding; (binding = BindingOf(Current(reader))) >= least;) {
        if (!ReadOperator(reader, value, binding)) return false;
    }
    return true;
}

// What a number followed by this token leaves as it is: no operator, no
// member, no comparison or choice.
bool EndsOperand(const Token& after) {
    switch (after.Sign) {
        case ',':
        case '>':
        case ';':
        case ')':
        case ':': return true;
        case 0: return after.Kind != TokenKind::Symbol;
        default: return false;
    }
}

// A sum of plain numbers and vectors, as most colours are ("<1, 0.7, 0> *
// 0.5 + <0.1, 0.1, 0.1>"), taken from the tokens in hand at once, as
// ReadOperation would take it: "*" and "/" before "+" and "-", each from
// the left. False, with nothing read, for any other sum, for one not wholly
// in hand and for one that fails (the value may have changed): ReadOperation
// then reads it.
[[gnu::noinline]] bool ReadPlainSum(Reader& reader, SceneValue& value) {
    if (reader.Depth >= DepthLimit) return false;
    const TokensInHand tokens = InHandFrom(reader);
    // The value holds the terms before the last "+" or "-" (pending), and
    // term the one after it.
    SceneValue term;
    SceneValue right;
    char pending = 0;
    std::size_t at = PlainOperandAt(tokens, 0, value);
    for (int binding; at != 0 && (binding = BindingOf(tokens[at])) != 0;) {
        const char op = tokens[at].Sign;
        const bool product = binding == 2;
        if (!product && pending != 0 && !Combine(value, term, pending)) return false;
        at = PlainOperandAt(tokens, at + 1, product ? right : term);
        if (at == 0) return false;
        if (product && !Combine(pending != 0 ? term : value, right, op)) return false;
        pending = product ? pending : op;
    }
    if (at == 0 || IsSymbol(tokens[at], '.') || (pending != 0 && !Combine(value, term, pending))) return false;
    SkipAhead(reader.Scanner, at);
    return true;
}

// An rgb form, as an operand: it takes the whole sum after it, and after a
// sum stands no operator and no member, so ReadOperation would take it
// alone.
bool ReadRgbOperand(Reader& reader, const LanguageWord& form, SceneValue& value) {
    if (++reader.Depth > DepthLimit) return false;
    const bool ok = ReadRgbForm(reader, form, value);
    --reader.Depth;
    return ok;
}

// Most sums are one number, as in a vector or after a colour's part word,
// or a sum of plain numbers and vectors, or an rgb form: taken at once.
bool ReadSum(Reader& reader, SceneValue& value) {
    if (Current(reader).Kind == TokenKind::Number && EndsOperand(PeekToken(reader.Scanner))) {
        return ReadNumber(reader, value);
    }
    const Token& first = Current(reader);
    const bool plain = first.Kind == TokenKind::Number || IsSymbol(first, '<');
    if (plain && ReadPlainSum(reader, value)) return true;
    const LanguageWord* word = WordOf(first);
    if (word != nullptr && word->Role == WordRole::RgbForm) return ReadRgbOperand(reader, *word, value);
    return ReadOperation(reader, value, 1);
}

enum class Comparison { None, Less, LessOrEqual, Equal, GreaterOrEqual, Greater, NotEqual };

// "<", ">", "=" and "!", with a "=" right after them for the two-sign ones.
Comparison ComparisonAt(Reader& reader) {
    const Token& token = Current(reader);
    const char sign = token.Sign;
    if (sign != '<' && sign != '>' && sign != '=' && sign != '!') return Comparison::None;
    const Token& after = PeekToken(reader.Scanner);
    const bool equals = sign != '=' && IsSymbol(after, '=') && after.Start == token.End;
    if (sign == '!' && !equals) return Comparison::None;
    if (equals) Next(reader);
    switch (sign) {
        case '<': return equals ? Comparison::LessOrEqual : Comparison::Less;
        case '>': return equals ? Comparison::GreaterOrEqual : Comparison::Greater;
        case '=': return Comparison::Equal;
        default: return Comparison::NotEqual;
    }
}

bool Compared(Comparison comparison, double a, double b) {
    switch (comparison) {
        case Comparison::Less: return a < b;
        case Comparison::LessOrEqual: return a <= b;
        case Comparison::Equal: return a == b;
        case Comparison::GreaterOrEqual: return a >= b;
        case Comparison::Greater: return a > b;
        default: return a != b;
    }
}

bool ReadRelation(Reader& reader, SceneValue& value) {
    if (!ReadSum(reader, value)) return false;
    const Comparison comparison = ComparisonAt(reader);
    if (comparison == Comparison::None) return true;
    Next(reader);
    SceneValue right;
    if (!ReadSum(reader, right) || value.Kind != ValueKind::Float || right.Kind != ValueKind::Float) {
        return false;
    }
    SetFloat(value, Compared(comparison, value.Parts[0], right.Parts[0]) ? 1.0 : 0.0);
    return true;
}

// CONDITION ? A : B, both read, one taken.
bool ReadChoice(Reader& reader, SceneValue& value) {
    if (!ReadRelation(reader, value)) return false;
    if (!At(reader, '?')) return true;
    if (value.Kind != ValueKind::Float) return false;
    const bool first = value.Parts[0] != 0.0;
    Next(reader);
    SceneValue other;
    if (!ReadChoice(reader, first ? value : other) || !At(reader, ':')) return false;
    Next(reader);
    return ReadChoice(reader, first ? other : value);
}

}  // namespace

bool NumberOfText(std::string_view text, double& number) {
    if (PlainNumberValue(text, number)) return true;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Too small to hold is 0; too large is no number a colour can take.
    if (error == std::errc::result_out_of_range) {
        number = NumberFromText(std::string(text));
        error = std::fabs(number) < 1.0 ? std::errc() : error;
    }
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

Evaluation ReadExpression(SceneScanner& scanner, KnownValues& known, SceneValue& value) {
    Reader reader{scanner, known};
    return ReadChoice(reader, value) ? Evaluation::Value : reader.Failure;
}

bool BeginsLikeColor(const Token& token, KnownValues& known) {
    if (token.Kind != TokenKind::Name) return false;
    if (const LanguageWord* word = token.Word) {
        return word->Role == WordRole::Color || word->Role == WordRole::RgbForm;
    }
    return KnownIsColor(known, token.Text);
}
