/*
 * Turns a listing column into the text its program prints. Pascal goes straight to the fpc
 * compiler; the other two languages are cut into statements, matched against a rule table and
 * rewritten, then compiled the same way. A failed step returns its reason in place of the output,
 * so a caller has one string to compare either way.
 */
#include "pascal.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace pascal {

namespace {
// In a pattern, NAME stands for a variable and VALUE for an expression.
struct Rule {
    QString pattern, pascal;

    // The group and the anchors make a rule match a whole statement, even a rule with alternatives
    // such as "кц|все".
    QRegularExpression regex() const {
        QString expanded = pattern;
        expanded.replace("NAME", R"([A-Za-z]+)").replace("VALUE", R"([-+*<>=\w\[\] ]+)");
        return QRegularExpression("^(?:" + expanded + ")$");
    }
};

// The first rule that matches wins. \1 and \2 count capturing brackets, so helper groups have to
// be written (?:...).
const QList<Rule> School = {
    {"алг|нач", ""},
    {"цел (NAME(?:, NAME)*)", R"(var \1: integer;)"},
    {R"(цел таб (NAME)\[(\d+):(\d+)\])", R"(var \1: array[\2..\3] of integer;)"},
    {R"((NAME(?:\[\d+\])?) ?:= ?(VALUE))", R"(\1 := \2;)"},
    {"нц для (NAME) от (VALUE) до (VALUE)", R"(for \1 := \2 to \3 do begin)"},
    {"нц пока (VALUE)", R"(while \1 do begin)"},
    {"если (VALUE) то", R"(if \1 then begin)"},
    {"кц|все", "end;"},
    {"вывод (VALUE)", R"(writeln(\1);)"},
    {"кон", "halt;"},
};

// Applied once an index's round brackets have been made square.
const QList<Rule> Basic = {
    {"DIM (NAME) AS INTEGER", R"(var \1: integer;)"},
    {R"(DIM (NAME)\[(\d+)\] AS INTEGER)", R"(var \1: array[1..\2] of integer;)"},
    {R"((NAME(?:\[\d+\])?) ?= ?(VALUE))", R"(\1 := \2;)"},
    {"FOR k = (VALUE) TO (VALUE)", R"(for k := \1 to \2 do begin)"},
    {"WHILE (VALUE)", R"(while \1 do begin)"},
    {"IF (VALUE) THEN", R"(if \1 then begin)"},
    {"NEXT k|WEND|END IF", "end;"},
    {"PRINT (VALUE)", R"(writeln(\1);)"},
    {"END", "halt;"},
};

QString compileAndRun(const QString &source) {
    const QTemporaryDir dir;
    QFile file(dir.filePath("listing.pas"));
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0)
        return "cannot write " + file.fileName();
    // Closing flushes the text to disk before the compiler reads it.
    file.close();

    QProcess compiler;
    compiler.start("fpc", {"-Cr", "-Co", file.fileName()}); // with range and overflow checks
    if (!compiler.waitForFinished(120'000) || compiler.exitCode() != 0)
        return "fpc failed: " + compiler.readAllStandardOutput();

    QProcess program;
    program.start(dir.filePath("listing"), QStringList());
    if (!program.waitForFinished(20'000))
        return "the program does not end";
    return QString::fromUtf8(program.readAllStandardOutput()).trimmed();
}

// Declarations are gathered apart because Pascal wants them before "begin": "DIM A[10] AS INTEGER"
// becomes "var A: array[1..10] of integer;" and goes first wherever it stood.
QString rewriteAndRun(const QStringList &statements, const QList<Rule> &rules) {
    QString declarations, body;
    for (const QString &indented : statements) {
        QString statement = indented.trimmed();
        const auto rule =
            std::ranges::find_if(rules, [&](const Rule &r) { return statement.contains(r.regex()); });
        if (rule == rules.end())
            return "no rule knows the line: " + statement;
        statement.replace(rule->regex(), rule->pascal);
        (statement.startsWith("var ") ? declarations : body) += statement + u'\n';
    }
    // The closing "end." is added here, which is why "END" and "кон" become "halt;" in the rules.
    return compileAndRun(declarations + "begin\n" + body + "end.\n");
}
} // namespace

QString outputOf(const art::Listing::Column &column) {
    QString text = column.lines.join(u'\n');
    if (column.language == "Паскаль")
        return compileAndRun(text);
    // The rules know an index in square brackets only. The split at ": " parts statements that
    // share a line.
    if (column.language == "Бейсик")
        return rewriteAndRun(text.replace(u'(', u'[').replace(u')', u']').split(QRegularExpression("\n|: ")),
                             Basic);
    if (column.language == "Алгоритмический язык")
        return rewriteAndRun(text.split(QRegularExpression("\n|; ")), School);
    return "unknown language: " + column.language;
}

} // namespace pascal
