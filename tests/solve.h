// Solvers the tests use to work a task's key out of the data its page shows,
// shared by both variants. Each takes its data as parameters: the letter
// table, the road list, the calculator's commands, the fragment table, the
// query texts.
#pragma once

#include "assets/roads.h"
#include "assets/tables.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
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

// The values of a spreadsheet's cells by their names, "A1" and so on. A formula
// may name the cells above it and those left of it; an empty cell has no value.
std::map<QString, double> cellValues(const art::Spreadsheet &sheet);

// ---- road schemes

// The number of different paths from `from` to `to` over the roads; nullopt
// when a circle can be reached on the way (there would be endless paths).
std::optional<int> paths(const QList<art::Road> &roads, QChar from, QChar to);

// The length of every way from `from` to `to` over two-way roads that passes no
// town twice.
QList<int> wayLengths(const QList<art::Road> &roads, QChar from, QChar to);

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

using Fragments = QList<art::Lettered>;

// Every string of letters that spells `text` with the table, any fragment
// used any number of times.
QStringList spellings(const QString &text, const Fragments &fragments);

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
