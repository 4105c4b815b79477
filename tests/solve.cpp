/*
 * Works out answers from task data by plain calculation and exhaustive search. Expressions and
 * queries are read by small recursive-descent readers; a query is kept in postfix order and
 * evaluated on a stack. Codes, roads, command programs and fragments are solved by recursion that
 * tries each choice and collects or counts the complete ones, so the work can grow quickly with
 * the input. No results are kept between calls.
 */
#include "solve.h"

#include <QRegularExpression>

#include <algorithm>

namespace solve {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// An empty text is no number, though all_of alone would say yes.
bool allDigits(const QString &s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), isDigit);
}

// Reads an assignment's right side by recursive descent; the first fault
// found is kept in `fault`.
class Arithmetic {
  public:
    Arithmetic(const QString &text, const std::map<QString, double> &variables)
        : s_(text), variables_(variables) {}

    // Good for one call per object, since the reading position is not reset. Text left over after
    // the sum is a fault too: "2 3" stops at the 3.
    std::optional<double> value(QString *why) {
        const double v = sum();
        skip();
        if (at_ != s_.size())
            fail(QString("cannot read on from \"%1\"").arg(s_.mid(at_)));
        if (!fault_.isEmpty()) {
            if (why)
                *why = fault_ + QString(" in \"%1\"").arg(s_);
            return std::nullopt;
        }
        return v;
    }

  private:
    void skip() {
        while (at_ < s_.size() && s_[at_].isSpace())
            ++at_;
    }
    // Looks past blanks without taking the sign; the caller's at_++ does that.
    bool next(QChar a, QChar b) {
        skip();
        return at_ < s_.size() && (s_[at_] == a || s_[at_] == b);
    }
    void fail(const QString &what) {
        if (fault_.isEmpty())
            fault_ = what;
    }
    double sum() {
        double v = product();
        while (next(u'+', u'-')) {
            const QChar op = s_[at_++];
            const double r = product();
            v = op == u'+' ? v + r : v - r;
        }
        return v;
    }
    double product() {
        double v = operand();
        while (next(u'*', u'/')) {
            const QChar op = s_[at_++];
            const double r = operand();
            // A zero divisor is noted and the reading goes on with 0; value() drops the number
            // because a fault is set.
            if (op == u'/' && r == 0)
                fail("division by 0");
            v = op == u'*' ? v * r : (r == 0 ? 0 : v / r);
        }
        return v;
    }
    // The whole run of letters and digits is one token, so "2x" is refused rather than read as 2.
    // A leading minus is no operand: "-5" gives "an operand is missing".
    double operand() {
        skip();
        const qsizetype from = at_;
        while (at_ < s_.size() && s_[at_].isLetterOrNumber())
            ++at_;
        const QString token = s_.mid(from, at_ - from);
        if (token.isEmpty()) {
            fail("an operand is missing");
            return 0;
        }
        if (allDigits(token))
            return double(token.toLongLong());
        if (!token[0].isLetter()) {
            fail(QString("\"%1\" is neither a number nor a name").arg(token));
            return 0;
        }
        const auto it = variables_.find(token);
        if (it == variables_.end()) {
            fail(QString("unknown variable \"%1\"").arg(token));
            return 0;
        }
        return it->second;
    }

    QString s_;
    const std::map<QString, double> &variables_;
    qsizetype at_ = 0;
    QString fault_;
};

// `way` holds the towns from the start to here, so a repeated town means a circle. With one-way
// roads A-B, A-C, B-C, B-D and C-D, A to D gives 2 paths through B and 1 straight through C, 3 in
// all.
std::optional<int> countPaths(const QList<art::Road> &roads, QChar town, QChar to, std::vector<QChar> &way) {
    if (town == to)
        return 1;
    if (std::find(way.begin(), way.end(), town) != way.end())
        return std::nullopt; // back on the way already walked: a circle
    way.push_back(town);
    int n = 0;
    for (const art::Road &r : roads) {
        if (r.from != town)
            continue;
        const std::optional<int> onward = countPaths(roads, r.to, to, way);
        if (!onward)
            return std::nullopt;
        n += *onward;
    }
    // Taken off again so that another path may pass this town without looking like a circle.
    way.pop_back();
    return n;
}

// Reads a query into postfix order by recursive descent: any := all ("|"
// all)*, all := one ("&" one)*, one := word | "(" any ")".
class QueryReader {
  public:
    explicit QueryReader(const QString &text) {
        static const QRegularExpression token("[()|&]|[^\\s()|&]+");
        for (const QRegularExpressionMatch &m : token.globalMatch(text))
            tokens_ << m.captured();
    }
    std::optional<QStringList> postfix() {
        if (!any() || at_ != tokens_.size())
            return std::nullopt;
        return out_;
    }

  private:
    static bool isWord(const QString &t) { return !QString("()|&").contains(t); }
    // Past the end the empty string equals no operator, which ends the loops below.
    QString peek() const { return at_ < tokens_.size() ? tokens_[at_] : QString(); }
    // The operator is written after both its operands: "a | b & c" becomes a b c & |, while "(a |
    // b) & c" becomes a b | c &, so the brackets need not be kept.
    bool any() {
        if (!all())
            return false;
        while (peek() == u"|") {
            ++at_;
            if (!all())
                return false;
            out_ << "|";
        }
        return true;
    }
    bool all() {
        if (!one())
            return false;
        while (peek() == u"&") {
            ++at_;
            if (!one())
                return false;
            out_ << "&";
        }
        return true;
    }
    bool one() {
        if (at_ >= tokens_.size())
            return false;
        const QString t = tokens_[at_++];
        if (t == u"(") {
            if (!any() || peek() != u")")
                return false;
            ++at_;
            return true;
        }
        if (!isWord(t))
            return false;
        out_ << t;
        return true;
    }

    QStringList tokens_, out_;
    qsizetype at_ = 0;
};

} // namespace

// Takes each possible first number and puts its letter before every reading of the rest. With a
// table of 33 letters "123" gives 1-2-3, 1-23 and 12-3.
QStringList readings(const QString &code, const QString &alphabet) {
    // One empty reading, not none: the caller's loop then adds its letter once when the code is
    // used up.
    if (code.isEmpty())
        return {QString()};
    QStringList all;
    if (code[0] == u'0')
        return all; // no letter's number starts with 0
    const qsizetype widest = QString::number(alphabet.size()).size();
    for (qsizetype digits = 1; digits <= widest && digits <= code.size(); ++digits) {
        const QString number = code.left(digits);
        if (!allDigits(number))
            break;
        const int n = number.toInt();
        if (n < 1 || n > alphabet.size())
            continue;
        for (const QString &rest : readings(code.mid(digits), alphabet))
            all << alphabet[n - 1] + rest;
    }
    return all;
}

QString encode(const QString &word, const QString &alphabet) {
    QString code;
    for (QChar c : word) {
        const qsizetype at = alphabet.indexOf(c);
        if (at < 0)
            return QString();
        code += QString::number(at + 1);
    }
    return code;
}

std::optional<double> evaluate(const QString &expression, const std::map<QString, double> &variables,
                               QString *why) {
    return Arithmetic(expression, variables).value(why);
}

// Rows go from top to bottom and cells from left to right, so a formula finds the values already
// stored. An empty cell or a formula naming a later cell fails in evaluate() and gets no entry.
std::map<QString, double> cellValues(const art::Spreadsheet &sheet) {
    std::map<QString, double> values;
    for (int row = 0; row < sheet.rows.size(); ++row)
        for (int column = 0; column < sheet.rows[row].size(); ++column) {
            const QString &cell = sheet.rows[row][column];
            if (const auto value = evaluate(cell.startsWith(u'=') ? cell.mid(1) : cell, values))
                values[QChar(u'A' + column) + QString::number(row + 1)] = *value;
        }
    return values;
}

std::optional<int> paths(const QList<art::Road> &roads, QChar from, QChar to) {
    std::vector<QChar> way;
    return countPaths(roads, from, to, way);
}

QList<int> wayLengths(const QList<art::Road> &roads, QChar from, QChar to) {
    if (from == to)
        return {0};
    QList<art::Road> onward = roads;
    // Roads at this town are dropped before going on, so no way can return here. For A-B 3, B-C 4
    // and A-C 9, A to C gives 7 and 9.
    onward.removeIf([from](const art::Road &r) { return r.from == from || r.to == from; });
    QList<int> lengths;
    for (const art::Road &r : roads)
        if (r.from == from || r.to == from)
            for (const int rest : wayLengths(onward, r.from == from ? r.to : r.from, to))
                lengths << r.length + rest;
    return lengths;
}

std::optional<int> perform(const QString &program, const Commands &commands, int number) {
    for (QChar digit : program) {
        const auto c = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command &k) { return k.digit == digit; });
        if (c == commands.end())
            return std::nullopt;
        number = c->apply(number);
    }
    return number;
}

QStringList programs(const Commands &commands, int from, int to, int shortest, int longest) {
    QStringList found;
    std::function<void(const QString &)> grow = [&](const QString &p) {
        // A program that reaches `to` is still extended, as a longer one may reach it again. Two
        // commands and a longest of 5 make 63 strings, the empty one included.
        if (p.size() >= shortest && perform(p, commands, from) == to)
            found << p;
        if (p.size() < longest)
            for (const Command &c : commands)
                grow(p + c.digit);
    };
    grow(QString());
    return found;
}

QStringList spellings(const QString &text, const Fragments &fragments) {
    QStringList found;
    std::function<void(qsizetype, const QString &)> cut = [&](qsizetype at, const QString &letters) {
        if (at == text.size()) {
            found << letters;
            return;
        }
        // An empty fragment would leave `at` where it is and recurse without end.
        for (const auto &[letter, fragment] : fragments)
            if (!fragment.isEmpty() && QStringView(text).mid(at).startsWith(fragment))
                cut(at + fragment.size(), letters + letter);
    };
    cut(0, QString());
    return found;
}

std::optional<Query> Query::parse(const QString &text) {
    const std::optional<QStringList> postfix = QueryReader(text).postfix();
    if (!postfix)
        return std::nullopt;
    Query q;
    q.postfix_ = *postfix;
    return q;
}

QStringList Query::words() const {
    QStringList words;
    for (const QString &t : postfix_)
        if (t != u"&" && t != u"|")
            words << t;
    return words;
}

// Expects a query made by parse(), whose postfix order leaves exactly one value on the stack. For
// a page with only a, "a | b & c" pushes true, false, false; & leaves true, false and | leaves
// true.
bool Query::finds(const QStringList &page) const {
    std::vector<bool> stack;
    for (const QString &t : postfix_) {
        if (t == u"&" || t == u"|") {
            const bool right = stack.back();
            stack.pop_back();
            stack.back() = t == u"&" ? stack.back() && right : stack.back() || right;
        } else {
            stack.push_back(page.contains(t));
        }
    }
    return stack.back();
}

// Words a and b give {}, {a}, {b} and {a, b}. A repeated word has a bit of its own, so it gives
// repeated kinds.
QList<QStringList> pageKinds(const QStringList &words) {
    QList<QStringList> kinds;
    for (qsizetype p = 0; p < (qsizetype(1) << words.size()); ++p) {
        QStringList page;
        for (qsizetype i = 0; i < words.size(); ++i)
            if (p & (qsizetype(1) << i))
                page << words[i];
        kinds << page;
    }
    return kinds;
}

} // namespace solve
