// Solvers the tests use to work a task's key out of the data its page shows,
// shared by both variants. Each takes its data as parameters: the letter
// table, the road list, the calculator's commands, the fragment table, the
// query texts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace solve {

// ---- letter codes

// Every way to read a digit code with a letter table: the code cut into the
// letters' numbers 1 … alphabet.size(), none written with a leading zero.
// {""} for an empty code; empty when the code has no reading.
QStringList readings(const QString &code, const QString &alphabet);

// A word written with the letter table: each letter's number, one after
// another; "" when a letter is not in the table.
QString encode(const QString &word, const QString &alphabet);

// ---- assignments

// The value of an assignment's right side: whole numbers, variables, + - * /
// with * and / first and each level from left to right, as in arithmetic (a
// quotient need not be whole); blanks anywhere. nullopt, with the reason in
// `why`, for a text it cannot read, an unknown variable or a division by 0.
std::optional<double> evaluate(const QString &expression, const std::map<QString, double> &variables,
                               QString *why = nullptr);

// ---- road schemes

// A one-way road: travelled from `first` to `second` only.
using Road = std::pair<char16_t, char16_t>;

// A picture's road list (anything with `.from` and `.to`) as pairs.
template <class Range> std::vector<Road> roadsOf(const Range &roads) {
    std::vector<Road> pairs;
    for (const auto &r : roads)
        pairs.emplace_back(r.from, r.to);
    return pairs;
}

// The number of different paths from `from` to `to` over the roads; nullopt
// when a circle can be reached on the way (there would be endless paths).
std::optional<int> paths(const std::vector<Road> &roads, char16_t from, char16_t to);

// ---- the calculator

// One of the calculator's commands: the digit a program calls it by and what
// it does to the number.
struct Command {
    QChar digit;
    std::function<int(int)> apply;
};
using Commands = std::vector<Command>;

// What a program (a string of command digits) makes of `number`; nullopt when
// a digit calls no command.
std::optional<int> perform(const QString &program, const Commands &commands, int number);

// Every program of `shortest` to `longest` commands that turns `from` into
// `to`, in depth-first order: each program before those that extend it, the
// commands tried in their listed order.
QStringList programs(const Commands &commands, int from, int to, int shortest, int longest);

// ---- addresses from fragments

// A table of fragments: each fragment's letter and its text.
using Fragments = std::vector<std::pair<QString, QString>>;

// A picture's fragment table (anything with `.letter` and `.text`).
template <class Range> Fragments fragmentsOf(const Range &table) {
    Fragments fragments;
    for (const auto &f : table)
        fragments.emplace_back(QString(f.letter), f.text);
    return fragments;
}

// The text that a string of letters spells with the table; nullopt when a
// letter is not in it.
std::optional<QString> spell(const QString &letters, const Fragments &fragments);

// Every string of letters that spells `text` with the table, any fragment
// used any number of times.
QStringList spellings(const QString &text, const Fragments &fragments);

// ---- file transfer

// A size in Kbytes as bits: 1 Kbyte is 1024 bytes of 8 bits.
qint64 kbytesToBits(qint64 kbytes);

// ---- search queries

// A query to a search server: words joined by "&" (AND) and "|" (OR), AND
// binding tighter than OR, parentheses grouping.
class Query {
  public:
    // The query a text writes; nullopt when the text is no well-formed query.
    static std::optional<Query> parse(const QString &text);
    // Every word the query names, in the order they stand, repeats included.
    QStringList words() const;
    // Whether the query finds a page holding exactly these words.
    bool finds(const QStringList &page) const;

  private:
    QStringList postfix_; // words and the operators "&" and "|", in postfix order
};

// Every kind of page the words make: kind p holds words[i] for each bit i set
// in p, so there are 2^words.size() kinds.
QList<QStringList> pageKinds(const QStringList &words);

} // namespace solve
